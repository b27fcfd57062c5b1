/*
 * Records each visibility change of the hero challenge screen before applying it to an existing
 * view, and defines two flags starting false.
 */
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

}  // namespace fightNS
