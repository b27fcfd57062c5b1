/*
 * Clears a pooled buff and finds its fighter and judge through the owning controller, giving null
 * where a link is missing; m_giveBack survives reset.
 */
#include "BattleBuf.h"

#include "Entity.h"
#include "EntityController.h"

namespace fightNS {

void BattleBuf::reset() {
    m_type = 0;
    m_endTime = 0;
    m_owner = nullptr;
    m_value = 0;
}

Entity* BattleBuf::getEntity() const { return m_owner != nullptr ? m_owner->m_entity : nullptr; }

EntityJudge* BattleBuf::getJudge() const {
    Entity* entity = getEntity();
    return entity != nullptr ? entity->m_judge : nullptr;
}

}  // namespace fightNS
