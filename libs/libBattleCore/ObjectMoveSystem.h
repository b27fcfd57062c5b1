#pragma once
#include "comm/ObjectPool.h"
#include "comm/PoolItem.h"
#include "engine/Types.h"

namespace fightNS {

class EntityController;
class ObjectMoveSet;

// One key-framed push on an entity: its own speeds and accelerations for a number of steps.
class ObjectMoveSystem : public PoolItem {
public:
    // Mirrored in X for a left-facing entity; lasts trunc(scale x frame count) steps.
    void config(EntityController* controller, ObjectMoveSet* set, float scale);
    // Adds this step's displacement (metres) to `p`; -1 once its steps are used up.
    int run(cocos2d::Vec2& p);
    float getSpeedX() const { return m_vx; }
    float getSpeedY() const { return m_vy; }
    void clearX() { m_vx = m_ax = 0; }
    void clearY() { m_vy = m_ay = 0; }
    void reset() override;

    bool m_coverX = false;
    bool m_coverY = false;
    float m_vx = 0, m_vy = 0, m_ax = 0, m_ay = 0;
    int m_steps = 0;
    int m_counter = 0;
};

extern ObjectPool<ObjectMoveSystem> STATIC_OBJECTMOVEPOOL;

}  // namespace fightNS
