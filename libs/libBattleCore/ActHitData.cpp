/*
 * Looks up per-target hit counts, giving 0 for a target not yet hit, and empties the pooled record
 * for reuse.
 */
#include "ActHitData.h"

namespace fightNS {

ObjectPool<ActHitData> ACT_HIT_POOL;

int ActHitData::getHitTimes(Entity* target) const {
    auto it = m_hits.find(target);
    return it != m_hits.end() ? it->second : 0;
}

void ActHitData::reset() {
    m_managerIndex = kNoGroup;
    m_hits.clear();
}

}  // namespace fightNS
