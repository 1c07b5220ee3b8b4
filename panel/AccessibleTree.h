// panel/AccessibleTree.h
// The shape of the canvas's accessible tree, as plain rules over the targets
// (PanelTargets.h). The canvas's object (OBJID_CLIENT, node 0) has four
// children: Boost Volume and Virtual 3D, the group of the eight presets and
// "Custom", and the band graph, a group of its ten band sliders. A group is
// an accessible object of its own, reached as a child of the canvas, through
// WM_GETOBJECT with its own object id, and by the events of its children,
// which are its targets in order.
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
  LabelId name;      // the caption the panel shows over it, unless it is `self`
  LONG self;         // the target the group itself is (its name, value, action), or 0
};

// Node 1 on: a group each.
constexpr TreeGroup kTreeGroups[] = {
    {1, 3, kTargetFirstPreset, kTargetPresets, LBL_EQUALIZER, 0},
    {2, 4, kTargetFirstBand, kTargetBands, LBL_EQUALIZER, kTargetGraph},
};
constexpr int kTreeGroupCount = sizeof kTreeGroups / sizeof kTreeGroups[0];
constexpr int kTreeNodeCount = 1 + kTreeGroupCount;
constexpr int kPresetGroupNode = 1;
constexpr int kGraphGroupNode = 2;

// The target a group node itself is, or 0 (the canvas, the presets' group).
LONG TreeGroupSelf(int node);

// What a child id of a node stands for: a target (a simple element), a
// group (a node of its own), or nothing (both 0).
struct TreeChild {
  LONG target = 0;
  int group = 0;
};

LONG TreeChildCount(int node);
TreeChild TreeChildOf(int node, LONG childId);

// Where a target sits: the node whose child it is, and its child id there;
// for a group's own target, the group's place among the canvas's children.
struct TreePlace {
  int node = kCanvasNode;
  LONG childId = 0;
};
TreePlace TreePlaceOf(LONG target);

// The object id of a node's object (OBJID_CLIENT for the canvas), and the
// node of an object id (-1 for none of them).
LONG TreeObjectId(int node);
int TreeNodeOfObjectId(LONG objectId);
