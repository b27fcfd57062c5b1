#pragma once
#include "EntityRunTime.h"

namespace fightNS {

class EntityAction;

// Gives the map camera another follow speed and acceleration for the span plus one step; the
// defaults return when it ends or is freed.
class CameraRuntime : public EntityRunTime {
public:
    CameraRuntime() { m_kind = kCamera; }
    ~CameraRuntime() override;
    void onInit(EntityAction* entry, float rate);
    int onRun() override;
    void reset() override;

    int m_count = 0;
    int m_duration = 0;
};

}  // namespace fightNS
