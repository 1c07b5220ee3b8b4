// panel/AccessibleTree.cpp
#include "panel/AccessibleTree.h"

namespace {

// The canvas's children in order.
constexpr TreeChild kCanvasChildren[] = {
    {kTargetBoost, 0}, {kTargetSurround, 0}, {0, kPresetGroupNode}, {kTargetGraph, 0}};
constexpr LONG kCanvasChildCount = sizeof kCanvasChildren / sizeof kCanvasChildren[0];

bool IsGroup(int node) { return node >= 1 && node <= kTreeGroupCount; }

const TreeGroup &GroupOf(int node) { return kTreeGroups[node - 1]; }

}  // namespace

LONG TreeChildCount(int node) {
  if (node == kCanvasNode) return kCanvasChildCount;
  return IsGroup(node) ? GroupOf(node).targets : 0;
}

TreeChild TreeChildOf(int node, LONG childId) {
  if (childId < 1 || childId > TreeChildCount(node)) return TreeChild{};
  if (node == kCanvasNode) return kCanvasChildren[childId - 1];
  return TreeChild{GroupOf(node).firstTarget + childId - 1, 0};
}

TreePlace TreePlaceOf(LONG target) {
  for (int node = 1; node <= kTreeGroupCount; ++node) {
    const TreeGroup &group = GroupOf(node);
    if (target >= group.firstTarget && target < group.firstTarget + group.targets)
      return TreePlace{node, target - group.firstTarget + 1};
  }
  for (LONG child = 1; child <= kCanvasChildCount; ++child)
    if (kCanvasChildren[child - 1].target == target && target != 0)
      return TreePlace{kCanvasNode, child};
  return TreePlace{kCanvasNode, 0};
}

LONG TreeObjectId(int node) {
  return IsGroup(node) ? GroupOf(node).objectId : static_cast<LONG>(OBJID_CLIENT);
}

int TreeNodeOfObjectId(LONG objectId) {
  if (objectId == static_cast<LONG>(OBJID_CLIENT)) return kCanvasNode;
  for (int node = 1; node <= kTreeGroupCount; ++node)
    if (GroupOf(node).objectId == objectId) return node;
  return -1;
}
