#pragma once
#include <cstdint>

#include "comm/PoolItem.h"

namespace fightNS {

class Entity;
class EntityController;
class EntityJudge;

// One timed change of a fighter, kept by its buff manager under its type. onEnter applies the
// change with the current value, onExit undoes it with the same value; the manager runs each
// exactly once per life. Pooled per kind.
class BattleBuf : public PoolItem {
public:
    void reset() override;
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void onRun() {}

    Entity* getEntity() const;
    EntityJudge* getJudge() const;

    int m_type = 0;
    uint64_t m_endTime = 0;  // server milliseconds
    EntityController* m_owner = nullptr;
    int m_value = 0;
    // Gives the buff back to the pool of its kind.
    void (*m_giveBack)(BattleBuf*) = nullptr;
};

}  // namespace fightNS
