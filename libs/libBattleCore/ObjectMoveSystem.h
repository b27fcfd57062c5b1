#pragma once
#include "comm/ObjectPool.h"
#include "comm/PoolItem.h"
#include "engine/Types.h"

namespace fightNS {

class EntityController;
class ObjectMoveSet;

// One key-framed push on an entity: its own speeds and accelerations for a number of steps,
// added to the entity's motion by its gravity integrator.
class ObjectMoveSystem : public PoolItem {
public:
    // Mirrored in X for a left-facing entity; lasts trunc(frame count x time scale) steps.
    void config(EntityController* controller, ObjectMoveSet* set, float timeScale);
    // Adds this step's displacement (metres) to the position (X, height); a fall ends on the
    // ground. -1 once its steps are used up.
    int run(cocos2d::Vec2& position);
    float getSpeedX() const { return m_speedX; }
    float getSpeedY() const { return m_speedY; }
    void clearX() { m_speedX = m_accX = 0; }
    void clearY() { m_speedY = m_accY = 0; }
    void reset() override;

    bool m_coverX = false;
    bool m_coverY = false;
    float m_speedX = 0, m_speedY = 0, m_accX = 0, m_accY = 0;
    int m_stepIndex = 0;
    int m_stepCount = 0;
    EntityController* m_controller = nullptr;
};

extern ObjectPool<ObjectMoveSystem> STATIC_OBJECTMOVEPOOL;

}  // namespace fightNS
