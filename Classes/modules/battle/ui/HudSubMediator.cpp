/*
 * Finds a display's parts by name on each request, starting from the target node, and keeps no
 * node of its own.
 */
#include "modules/battle/ui/HudSubMediator.h"

#include "engine/Node.h"

namespace fightNS {

cocos2d::Node* HudSubMediator::getView() const { return static_cast<cocos2d::Node*>(getTarget()); }

bool HudSubMediator::isVisiable() {
    cocos2d::Node* view = getView();
    return view != nullptr && view->getParent() != nullptr && view->isVisible();
}

void HudSubMediator::setVisible(bool visible) {
    if (cocos2d::Node* view = getView()) view->setVisible(visible);
}

cocos2d::Node* HudSubMediator::part(const std::string& name) const { return findBelow(getView(), name); }

// A child is tested before its own subtree, and that subtree before the next sibling, so the first
// match in this order wins. The root itself is not compared.
cocos2d::Node* HudSubMediator::findBelow(cocos2d::Node* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    for (cocos2d::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (cocos2d::Node* found = findBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace fightNS
