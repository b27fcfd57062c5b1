#include "modules/common/FirstLayerMediator.h"

#include "engine/Node.h"
#include "inc/GUILayer.h"

namespace fightNS {

FirstLayerMediator::~FirstLayerMediator() {
    if (m_view) {
        m_view->purge();
        m_view->release();
    }
    m_view = nullptr;
}

void FirstLayerMediator::registerTarget(void* target) {
    m_parent = static_cast<cocos2d::Node*>(target);
    CMediator::registerTarget(target);
}

bool FirstLayerMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

void FirstLayerMediator::show() {
    if (m_view && m_parent && m_view->getParent() == nullptr) m_parent->addChild(m_view);
}

void FirstLayerMediator::close() {
    if (m_view && m_view->getParent()) m_view->removeFromParentAndCleanup(true);
}

}  // namespace fightNS
