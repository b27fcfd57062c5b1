/*
 * Starts a freeze of the other entities in onInit and then merely counts its length.
 */
#include "PauseRuntime.h"

#include "EntityAction.h"
#include "EntityManager.h"
#include "IBattleInterface.h"

namespace fightNS {

void PauseRuntime::onInit(EntityAction* entry, float rate) {
    const auto& d = *static_cast<PauseFrameSet*>(entry)->getData();
    m_count = 0;
    m_duration = durationOf(rate, d.allpausetime());
    if (EntityManager* manager = IBattleInterface::entityManager) manager->pauseEntityExcept(entity(), m_duration);
}

int PauseRuntime::onRun() {
    // With a duration of 3, four calls return 0 and the fifth ends the run.
    if (m_count > m_duration) return -1;
    ++m_count;
    return 0;
}

}  // namespace fightNS
