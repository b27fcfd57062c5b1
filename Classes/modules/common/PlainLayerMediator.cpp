#include "modules/common/PlainLayerMediator.h"

#include "engine/Director.h"
#include "inc/GUILayer.h"

namespace fightNS {

PlainLayerMediator::~PlainLayerMediator() {
    if (m_view) m_view->purge();
}

void PlainLayerMediator::inited() {
    if (m_view) m_view->purge();
    m_view = new GUILayer();
    m_view->setContentSize(cocos2d::Director::getInstance()->getVisibleSize());
    if (auto* parent = static_cast<cocos2d::Node*>(getTarget())) parent->addChild(m_view);
    m_view->release();
}

bool PlainLayerMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

}  // namespace fightNS
