/*
 * Reads what result screens report from the battle as it stands at each call, keeping no state of
 * its own. The first entity in the manager's list supplies the attribute figures and the limit
 * timer the seconds, while healthShare works on its arguments alone.
 */
#include "modules/battle/ui/FighterFigures.h"

#include <algorithm>
#include <limits>

#include "comm/GameDebugger.h"

#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "modules/battle/ui/LimitTimerMediator.h"

namespace fightNS {

Entity* ownFighter() {
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr || manager->getEntityList().empty()) return nullptr;
    return manager->getEntityList().front();
}

std::vector<std::pair<uint32_t, float>> fighterFigures() {
    Entity* fighter = ownFighter();
    if (fighter == nullptr || fighter->m_judge == nullptr) return {};
    const EntityJudge& j = *fighter->m_judge;
    return {{1, j.m_hp}, {2, j.m_attack}, {3, j.m_defence}, {7, j.m_dodge}, {8, j.m_crit}};
}

int healthShare(int hp, float maxHp) {
    // The test is written as a negation so that NaN, for which both comparisons are false, is
    // refused too.
    if (!(maxHp >= 0.0f && maxHp < 4294967296.0f)) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "result: the player's maximum HP %g is out of range, no HP share",
                              static_cast<double>(maxHp));
        return 0;
    }
    const uint64_t max = static_cast<uint64_t>(maxHp);
    if (max == 0) return 0;
    // HP 150 of a maximum of 400.9 gives 15000 / 400 = 37. Nothing caps the share at 100: HP 500
    // of 400 gives 125.
    const uint64_t share = static_cast<uint64_t>(std::max(hp, 0)) * 100u / max;
    return share > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(share);
}

unsigned int battleFightSeconds() {
    LimitTimerMediator* timer = LimitTimerMediator::battleTimer();
    return timer ? timer->getTotalTime() : 0;
}

}  // namespace fightNS
