#include "modules/battle/ui/HudSubMediator.h"

#include "engine/Node.h"

namespace fightNS {

void HudSubMediator::inited() { m_view = static_cast<cocos2d::Node*>(m_target); }

bool HudSubMediator::isVisiable() { return m_view != nullptr && m_view->getParent() != nullptr && m_view->isVisible(); }

void HudSubMediator::setVisible(bool visible) {
    if (m_view != nullptr) m_view->setVisible(visible);
}

cocos2d::Node* HudSubMediator::part(const std::string& name) const { return findBelow(m_view, name); }

cocos2d::Node* HudSubMediator::findBelow(cocos2d::Node* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    for (cocos2d::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (cocos2d::Node* found = findBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace fightNS
