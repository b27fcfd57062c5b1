#include "modules/battle/ui/FighterFigures.h"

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

unsigned int battleFightSeconds() {
    LimitTimerMediator* timer = LimitTimerMediator::battleTimer();
    return timer ? timer->getTotalTime() : 0;
}

}  // namespace fightNS
