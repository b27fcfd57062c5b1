/*
 * Lets a timed effect reach the entity behind its owning controller; after a reset, with no owner,
 * it finds no entity, does not wait and sees no sprite items.
 */
#include "EntityRunTime.h"

#include "Entity.h"
#include "EntityController.h"
#include "RootInner.h"

namespace fightNS {

Entity* EntityRunTime::entity() const { return m_owner != nullptr ? m_owner->m_entity : nullptr; }

bool EntityRunTime::waiting() const {
    Entity* e = entity();
    return e != nullptr && e->getWaitFrame() > 0;
}

const std::vector<GFrame*>& EntityRunTime::spriteItems() const {
    static const std::vector<GFrame*> kNone;
    Entity* e = entity();
    return e != nullptr ? e->getHolder()->m_root->m_items : kNone;
}

}  // namespace fightNS
