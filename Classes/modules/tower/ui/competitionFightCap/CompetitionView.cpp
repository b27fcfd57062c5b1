#include "modules/tower/ui/competitionFightCap/CompetitionView.h"

#include "comm/GameDebugger.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "inc/CControler.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

namespace fightNS {

CompetitionPopupMediator::~CompetitionPopupMediator() {
    delete m_controller;
    m_controller = nullptr;
    if (m_view) m_view->purge();
    m_view = nullptr;
}

bool CompetitionPopupMediator::isVisiable() { return m_view && m_view->getParent() && m_view->isVisible(); }

cocos2d::Node* CompetitionPopupMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void CompetitionPopupMediator::loadView(const char* file, const char* owner) {
    loadGangView(m_view, file, owner, this);
    if (!m_view) return;
    cocos2d::Node* panel = m_view->getChildren().empty() ? nullptr : m_view->getChildren().front();
    if (panel == nullptr) {
        GameDebugger::sendLog("competition", 0, "%s: empty layout", file);
    } else if (cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene()) {
        const cocos2d::Size size = running->getContentSize();
        panel->setPosition(size.width / 2, size.height / 2);
    }
    m_view->setLocalZOrder(kZOrder);
}

}  // namespace fightNS
