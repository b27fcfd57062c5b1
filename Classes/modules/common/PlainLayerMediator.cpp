/*
 * Makes a bare layer the size of the visible area and hangs it on the target, if there is one.
 */
#include "modules/common/PlainLayerMediator.h"

#include "engine/Director.h"
#include "inc/GUILayer.h"

namespace fightNS {

PlainLayerMediator::PlainLayerMediator() : LayoutMediator(Leave::Purge) {}

void PlainLayerMediator::dropView() {
    if (m_view == nullptr) return;
    m_view->purge();
    m_view = nullptr;
}

void PlainLayerMediator::inited() {
    // A second call would otherwise leave the earlier layer behind.
    dropView();
    m_view.adopt(new GUILayer());
    m_view->setContentSize(cocos2d::Director::getInstance()->getVisibleSize());
    if (auto* parent = static_cast<cocos2d::Node*>(getTarget())) parent->addChild(m_view);
}

}  // namespace fightNS
