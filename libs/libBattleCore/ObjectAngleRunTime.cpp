/*
 * Sweeps sprite rotation linearly, with onInit fixing the step size and onRun applying it.
 */
#include "ObjectAngleRunTime.h"

#include "EntityAction.h"
#include "GFrame.h"

namespace fightNS {

void ObjectAngleRunTime::onInit(EntityAction* entry, float rate) {
    const auto& d = *static_cast<ObjectAngleSet*>(entry)->getData();
    m_count = 0;
    m_duration = durationOf(rate, d.framecount());
    m_start = static_cast<float>(d.startangle());
    m_step = m_duration > 0 ? static_cast<float>(d.endangle() - d.startangle()) / static_cast<float>(m_duration) : 0;
}

// From 0 to 90 over 10 counts the step is 9: counts 0 to 9 set 0 to 81, count 10 leaves 81
// standing, and count 11 resets and ends.
int ObjectAngleRunTime::onRun() {
    if (m_count < m_duration) {
        for (GFrame* item : spriteItems())
            if (item->isVisible()) item->setRotation(m_start + m_step * static_cast<float>(m_count));
    }
    if (m_count > m_duration) {
        for (GFrame* item : spriteItems())
            if (item->isVisible()) item->setRotation(0);
        return -1;
    }
    if (!waiting()) ++m_count;
    return 0;
}

}  // namespace fightNS
