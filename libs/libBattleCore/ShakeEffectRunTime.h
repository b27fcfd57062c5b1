#pragma once
#include "EntityRunTime.h"
#include "engine/Types.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

class EntityAction;

// Shakes the node that carries the battle map along one direction (or a new random one each
// step) through `frequency` sine periods, then puts it back at its rest position. Not held by
// hit stops. The rest position is taken by the first shake after it was forgotten (at start-up
// and whenever a battle's entities are cleared), so a map standing elsewhere in a later battle
// is put back to its own place.
class ShakeEffectRunTime : public EntityRunTime {
public:
    ShakeEffectRunTime() { m_kind = kShake; }
    void onInit(EntityAction* entry, float rate);
    int onRun() override;
    // Puts the map back and forgets the owner.
    void reset() override;

    static void forgetRestPosition();

    int m_count = 0;
    int m_duration = 0;
    float m_angularSpeed = 0;
    int m_amplitude = 0;
    float m_direction = 0;
    bool m_randomDirection = false;
    cocos2d::Vec2 m_lastOffset;

private:
    static cocos2d::Node* shakenNode();
    void putBack();
};

}  // namespace fightNS
