#pragma once
#include <cstdint>

namespace fightNS {

class EntityJudge;

// A fighter or effect on the battle map, as far as the combat rules reach it: its id, its
// judge (null for effects) and the hit stop that holds its act.
class Entity {
public:
    virtual ~Entity() = default;

    uint64_t getEntityId() const { return m_entityId; }
    // Steps the entity is still held in a hit stop.
    int getWaitFrame() const { return m_waitFrame; }

    EntityJudge* m_judge = nullptr;
    unsigned char m_active = 0;
    uint64_t m_entityId = 0;
    int m_waitFrame = 0;
};

}  // namespace fightNS
