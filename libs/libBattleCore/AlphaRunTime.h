#pragma once
#include "EntityRunTime.h"

namespace fightNS {

class EntityAction;

// A fade of every sprite item from the start to the end alpha; opaque again the step after.
class AlphaRunTime : public EntityRunTime {
public:
    AlphaRunTime() { m_kind = kAlpha; }
    void onInit(EntityAction* entry, float rate);
    int onRun() override;

    int m_count = 0;
    int m_duration = 0;
    float m_step = 0;
    float m_start = 0;
};

}  // namespace fightNS
