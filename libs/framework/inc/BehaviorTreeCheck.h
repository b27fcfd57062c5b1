#pragma once
#include <functional>
#include <string>

#include "BehaviorTreeData.pb.h"

namespace fightNS {

// Tree files can arrive by update, so a tree is checked before it is built. A tree is refused
// when its root is missing, a node kind is not one of 10001 to 10010, a child's sort index lies
// outside its parent's child count or two children claim one slot, an action node names an
// action id that its family has not registered, sub-behaviour references lead back to a tree
// that is being expanded, or the expanded tree nests deeper than kMaxBehaviorTreeDepth levels
// or holds more than kMaxBehaviorTreeSlots child slots in all. References to tree ids the file
// lacks are allowed (they leave a slot empty). `why` receives the reason for the log line.
bool checkBehaviorTree(const toolData::behavior::BehaviorsSetD& file,
                       const toolData::behavior::BehaviorTreeSetD& tree,
                       const std::function<bool(int)>& isActionRegistered, std::string* why = nullptr);

// Node kind ids of the runtime.
constexpr int kFirstBNodeKind = 10001;
constexpr int kActionBNodeKind = 10008;
constexpr int kLastBNodeKind = 10010;

// Bounds on a built tree, references expanded: its nesting (each level is a few stack frames
// when children report at once) and its child slots (memory and build time).
constexpr int kMaxBehaviorTreeDepth = 256;
constexpr long long kMaxBehaviorTreeSlots = 65536;

}  // namespace fightNS
