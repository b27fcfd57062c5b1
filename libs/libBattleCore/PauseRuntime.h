#pragma once
#include "EntityRunTime.h"

namespace fightNS {

class EntityAction;

// Freezes every other active entity for the pause time at its start, then only counts it.
class PauseRuntime : public EntityRunTime {
public:
    PauseRuntime() { m_kind = kPause; }
    void onInit(EntityAction* entry, float rate);
    int onRun() override;

    int m_count = 0;
    int m_duration = 0;
};

}  // namespace fightNS
