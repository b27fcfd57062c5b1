/*
 * Null-tolerant setters, so that screens can pass on nodes their layout may not have.
 */
#include "modules/common/NodeHelpers.h"

#include "engine/Label.h"
#include "engine/Node.h"

namespace fightNS {

void setShown(cocos2d::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

void setText(cocos2d::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(node)) label->setString(text);
}

}  // namespace fightNS
