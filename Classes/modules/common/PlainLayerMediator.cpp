#include "modules/common/PlainLayerMediator.h"

#include "engine/Director.h"
#include "inc/GUILayer.h"

namespace fightNS {

PlainLayerMediator::~PlainLayerMediator() { dropView(); }

void PlainLayerMediator::dropView() {
    if (m_view == nullptr) return;
    m_view->purge();
    m_view = nullptr;
}

void PlainLayerMediator::inited() {
    dropView();
    m_view.adopt(new GUILayer());
    m_view->setContentSize(cocos2d::Director::getInstance()->getVisibleSize());
    if (auto* parent = static_cast<cocos2d::Node*>(getTarget())) parent->addChild(m_view);
}

bool PlainLayerMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

}  // namespace fightNS
