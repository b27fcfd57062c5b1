/*
 * Steps the scale of an entity's sprite items linearly over a number of logic steps, then sets it
 * back to 1. The scale is computed from the count each time, so rounding does not add up, and
 * while waiting() holds the count the same scale is applied again.
 */
#include "SizeRunTime.h"

#include "EntityAction.h"
#include "GFrame.h"

namespace fightNS {

void SizeRunTime::onInit(EntityAction* entry, float rate) {
    const auto& d = *static_cast<ObjectSizeSet*>(entry)->getData();
    m_count = 0;
    m_duration = durationOf(rate, d.framecount());
    const float n = static_cast<float>(m_duration);
    m_startX = d.startscalex();
    m_startY = d.startscaley();
    // From 1 to 2 over 4 the step is 0.25: counts 0 to 4 give 1 to 2, and count 5 restores 1. A
    // duration of 0 shows the start scale once.
    m_stepX = m_duration > 0 ? (d.endscalex() - d.startscalex()) / n : 0;
    m_stepY = m_duration > 0 ? (d.endscaley() - d.startscaley()) / n : 0;
}

int SizeRunTime::onRun() {
    if (m_count <= m_duration) {
        const float c = static_cast<float>(m_count);
        for (GFrame* item : spriteItems()) {
            item->setScaleX(m_startX + m_stepX * c);
            item->setScaleY(m_startY + m_stepY * c);
        }
    }
    if (m_count > m_duration) {
        for (GFrame* item : spriteItems()) {
            item->setScaleX(1);
            item->setScaleY(1);
        }
        return -1;
    }
    if (!waiting()) ++m_count;
    return 0;
}

}  // namespace fightNS
