#pragma once
#include "EntityRunTime.h"

namespace fightNS {

class EntityAction;

// Turns the visible sprite items from the start to the end angle; upright again at the end.
class ObjectAngleRunTime : public EntityRunTime {
public:
    ObjectAngleRunTime() { m_kind = kAngle; }
    void onInit(EntityAction* entry, float rate);
    int onRun() override;

    int m_count = 0;
    int m_duration = 0;
    float m_step = 0;
    float m_start = 0;
};

}  // namespace fightNS
