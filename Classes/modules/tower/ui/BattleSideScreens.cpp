#include "modules/tower/ui/BattleSideScreens.h"

#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "inc/GUILayer.h"

namespace fightNS {

bool HeroChallengeUIMediator::IsMusicOpen = false;
bool HeroChallengeUIMediator::IsSoundOpen = false;

void HeroChallengeUIMediator::setVisible(bool visible) {
    record("setVisible", visible);
    if (m_view) m_view->setVisible(visible);
}

RaidDetailMediator::RaidDetailMediator() { TMessage::getInstance()->listenMsg(kShowRaidDetail, m_show); }

RaidDetailMediator::~RaidDetailMediator() { TMessage::getInstance()->removeMsg(kShowRaidDetail, m_show); }

void RaidDetailMediator::onShowRaid(TEvent* event) {
    record("showRaid", event && event->data ? *static_cast<const int*>(event->data) : 0);
}

}  // namespace fightNS
