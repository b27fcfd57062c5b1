#pragma once
#include <cstdint>

namespace fightNS {

class EntityJudge;

// The fighter a battle display last heard of through a judge (the hit-point records of 613).
// The entity pool may take that fighter back and lend it to another, or free it with the
// battle, so the display keeps the fighter's entity id and finds the judge again on each read.
class WatchedFighter {
public:
    // Watches the listed fighter that carries `judge`; nothing when none does.
    void watch(const EntityJudge* judge);
    // The watched fighter's judge; null before any watch and once the fighter has left.
    EntityJudge* judge() const;

private:
    bool m_watching = false;
    uint64_t m_entityId = 0;
};

}  // namespace fightNS
