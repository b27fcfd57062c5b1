/*
 * Attaches and detaches a view that already exists; the parent checks make a repeated show or
 * close do nothing, and show also needs a target that is still there.
 */
#include "modules/common/FirstLayerMediator.h"

#include "engine/Node.h"
#include "inc/GUILayer.h"

namespace fightNS {

FirstLayerMediator::FirstLayerMediator() : LayoutMediator(Leave::Purge) {}

cocos2d::Node* FirstLayerMediator::getParentNode() const { return static_cast<cocos2d::Node*>(getTarget()); }

void FirstLayerMediator::show() {
    cocos2d::Node* parent = getParentNode();
    if (m_view && parent && m_view->getParent() == nullptr) parent->addChild(m_view);
}

void FirstLayerMediator::close() {
    if (m_view && m_view->getParent()) m_view->removeFromParentAndCleanup(true);
}

}  // namespace fightNS
