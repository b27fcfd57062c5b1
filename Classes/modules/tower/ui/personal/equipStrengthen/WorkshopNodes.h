#pragma once
#include "engine/Node.h"

namespace fightNS {

// The node chore the workshop's pages share beside the kit's; it ignores a missing node, as a
// layout that lacks one is outside input.
namespace workshop_nodes {

inline void colour(cocos2d::Node* node, cocos2d::Color3B c) {
    if (node != nullptr) node->setColor(c);
}

}  // namespace workshop_nodes
}  // namespace fightNS
