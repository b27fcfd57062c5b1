/*
 * Fades sprite items: onInit turns an alpha range into an opacity step, and onRun applies it until
 * it returns -1.
 */
#include "AlphaRunTime.h"

#include <algorithm>

#include "EntityAction.h"
#include "GFrame.h"

namespace fightNS {

void AlphaRunTime::onInit(EntityAction* entry, float rate) {
    const auto& d = *static_cast<ObjectAlphaSet*>(entry)->getData();
    m_count = 0;
    m_duration = durationOf(rate, d.framecount());
    // From 1 to 0.5 over 10 steps this is -0.5 / 10 * 255 = -12.75; a duration of 0 would divide
    // by zero.
    m_step = m_duration > 0 ? (d.endalpha() - d.startalpha()) / static_cast<float>(m_duration) * 255 : 0;
    m_start = d.startalpha() * 255;
}

int AlphaRunTime::onRun() {
    if (m_count < m_duration) {
        const int opacity = static_cast<int>(std::max(m_start + m_step * static_cast<float>(m_count), 0.0f));
        for (GFrame* item : spriteItems()) item->setOpacity(static_cast<uint8_t>(opacity & 0xff));
    }
    // At m_count == m_duration neither branch runs, so the last opacity stays until the count
    // moves on.
    if (m_count > m_duration) {
        for (GFrame* item : spriteItems()) item->setOpacity(255);
        return -1;
    }
    if (!waiting()) ++m_count;
    return 0;
}

}  // namespace fightNS
