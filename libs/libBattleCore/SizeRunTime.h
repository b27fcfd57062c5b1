#pragma once
#include "EntityRunTime.h"

namespace fightNS {

class EntityAction;

// Scales every sprite item from the start to the end scale, shows the end one and returns to
// (1, 1) the step after.
class SizeRunTime : public EntityRunTime {
public:
    SizeRunTime() { m_kind = kSize; }
    void onInit(EntityAction* entry, float rate);
    int onRun() override;

    int m_count = 0;
    int m_duration = 0;
    float m_startX = 1, m_stepX = 0, m_startY = 1, m_stepY = 0;
};

}  // namespace fightNS
