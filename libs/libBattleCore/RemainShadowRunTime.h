#pragma once
#include "EntityRunTime.h"

namespace fightNS {

class EntityAction;
class RemainShadowSet;

// Leaves `totalcount` after-images of the main-layer image behind the entity, spread evenly
// over the entry's frames; several in one step when they are due faster than one a step, but
// never more than remain.
class RemainShadowRunTime : public EntityRunTime {
public:
    RemainShadowRunTime() { m_kind = kRemainShadow; }
    void onInit(EntityAction* entry, float rate);
    int onRun() override;

    int m_total = 0;
    int m_made = 0;
    float m_interval = 0;
    int m_count = 0;
    RemainShadowSet* m_entry = nullptr;

private:
    void makeOne();
};

}  // namespace fightNS
