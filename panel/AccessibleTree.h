// panel/AccessibleTree.h
// The shape of the canvas's accessible tree, as plain rules over the targets
// (PanelTargets.h). The canvas's object (OBJID_CLIENT, node 0) has four
// children: Boost Volume and Virtual 3D, the group of the eight presets, and
// the band graph. A group is an accessible object of its own, reached as a
// child of the canvas, through WM_GETOBJECT with its own object id, and by
// the events of its children, which are its targets in order.
#pragma once
#include <windows.h>
#include "panel/PanelTargets.h"
#include "core/LabelTable.h"

constexpr int kCanvasNode = 0;

struct TreeGroup {
  LONG objectId;     // positive: the server's own object id
  LONG childId;      // its child id in the canvas's object
  LONG firstTarget;  // its children 1 to `targets` are these targets
  LONG targets;
  LabelId name;      // the caption the panel shows over it
};

// Node 1 on: a group each.
constexpr TreeGroup kTreeGroups[] = {
    {1, 3, kTargetFirstPreset, kTargetPresets, LBL_EQUALIZER},
};
constexpr int kTreeGroupCount = sizeof kTreeGroups / sizeof kTreeGroups[0];
constexpr int kTreeNodeCount = 1 + kTreeGroupCount;
constexpr int kPresetGroupNode = 1;

// What a child id of a node stands for: a target (a simple element), a
// group (a node of its own), or nothing (both 0).
struct TreeChild {
  LONG target = 0;
  int group = 0;
};

LONG TreeChildCount(int node);
TreeChild TreeChildOf(int node, LONG childId);

// Where a target sits: the node whose child it is, and its child id there.
struct TreePlace {
  int node = kCanvasNode;
  LONG childId = 0;
};
TreePlace TreePlaceOf(LONG target);

// The object id of a node's object (OBJID_CLIENT for the canvas), and the
// node of an object id (-1 for none of them).
LONG TreeObjectId(int node);
int TreeNodeOfObjectId(LONG objectId);
