#include "modules/common/PVPCountingMediator.h"

#include "engine/Director.h"
#include "inc/GUILayer.h"
#include "modules/common/PVPCountingController.h"

namespace fightNS {

PVPCountingMediator::~PVPCountingMediator() {
    // The view is our own reference as well as its target's: the target may be destroyed
    // first (the battle interface released before this screen).
    if (m_view) {
        m_view->purge();
    }
    m_view = nullptr;
}

void PVPCountingMediator::initContorler() { m_controller = new PVPCountingController(); }

void PVPCountingMediator::inited() {
    m_view.adopt(new GUILayer());
    m_view->loadCCBI("ui/Arena/ArenaTime.ccbi", "ArenaTime", static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Director::getInstance()->getVisibleSize());
    m_view->setTouchEnabled(false);
}

bool PVPCountingMediator::isVisiable() {
    if (!m_view || !m_view->getParent()) return false;
    return m_view->isVisible();
}

void PVPCountingMediator::setVisible(bool visible) {
    if (m_view) m_view->setVisible(visible);
}

}  // namespace fightNS
