#include "modules/common/PlainLayerMediator.h"

#include "engine/Director.h"
#include "inc/GUILayer.h"

namespace fightNS {

PlainLayerMediator::~PlainLayerMediator() { dropView(); }

void PlainLayerMediator::dropView() {
    if (m_view == nullptr) return;
    m_view->purge();
    if (m_holdsView) m_view->release();
    m_view = nullptr;
    m_holdsView = false;
}

void PlainLayerMediator::inited() {
    dropView();
    m_view = new GUILayer();
    m_view->setContentSize(cocos2d::Director::getInstance()->getVisibleSize());
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    if (parent != nullptr) parent->addChild(m_view);
    m_holdsView = m_outlivesTarget || parent == nullptr;
    if (!m_holdsView) m_view->release();  // the target keeps it
}

bool PlainLayerMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

}  // namespace fightNS
