#pragma once
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"

namespace fightNS {

// Small node chores the workshop's pages share; each ignores a missing node, as a layout that
// lacks one is outside input.
namespace workshop_nodes {

inline void show(cocos2d::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}
inline void setLabel(cocos2d::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(node)) label->setString(text);
}
inline void colour(cocos2d::Node* node, cocos2d::Color3B c) {
    if (node != nullptr) node->setColor(c);
}
// The node's position in world space; its own position without a parent.
inline cocos2d::Vec2 worldOf(const cocos2d::Node* n) {
    return n->getParent() != nullptr ? n->getParent()->convertToWorldSpace(n->getPosition()) : n->getPosition();
}

}  // namespace workshop_nodes
}  // namespace fightNS
