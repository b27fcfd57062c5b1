#pragma once
#include <vector>

#include "comm/PoolItem.h"

namespace fightNS {

class Entity;
class EntityController;
class GFrame;

// One timed effect of an act's key frame, run once per logic step by its entity's run-time
// manager until onRun reports -1. Pooled by kind; reset forgets the owner.
class EntityRunTime : public PoolItem {
public:
    enum Kind { kShake = 0, kSize = 1, kAlpha = 2, kAngle = 3, kRemainShadow = 4, kColor = 5, kCamera = 6,
                kPause = 7 };

    void reset() override { m_owner = nullptr; }
    // One logic step: 0 to go on, -1 when finished.
    virtual int onRun() = 0;

    EntityController* m_owner = nullptr;
    int m_kind = 0;

protected:
    // Steps of a span: frame count times the play rate, in single precision, truncated.
    static int durationOf(float rate, int frames) { return static_cast<int>(rate * static_cast<float>(frames)); }
    Entity* entity() const;
    // The owner's entity is held in a hit stop.
    bool waiting() const;
    // The entity's sprite items; empty without an entity.
    const std::vector<GFrame*>& spriteItems() const;
};

}  // namespace fightNS
