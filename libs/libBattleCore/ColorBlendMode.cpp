/*
 * Fades the visible sprite items between two colour transforms. onInit reduces the transforms to a
 * start value and a change per step, and onRun computes each value from the start and the count,
 * so nothing is read back from the items. The call that finds the count at the duration restores
 * normal drawing and returns -1.
 */
#include "ColorBlendMode.h"

#include "EntityAction.h"
#include "GFrame.h"
#include "GFrameConfigNomal.h"

namespace fightNS {

void ColorBlendMode::onInit(EntityAction* entry, float rate) {
    const auto& d = *static_cast<ColorBlendModeSet*>(entry)->getData();
    m_count = 0;
    m_duration = durationOf(rate, d.framecount());
    m_blendMode = d.blendmode();
    const auto& from = d.startcolortransform();
    const auto& to = d.endcolortransform();
    m_startColor = static_cast<int32_t>(from.color());
    m_startAlpha = from.alphamultiplier();
    m_startPercent = from.colorpercent();
    const bool span = m_duration > 0;
    // A zero duration skips the divisions and onRun goes straight to the restore. The integer step
    // truncates: 0x000000 to 0x0000ff over 10 steps changes by 25, and the last step drawn, count
    // 9, shows 225.
    m_colorStep = span ? (static_cast<int32_t>(to.color()) - m_startColor) / m_duration : 0;
    m_alphaStep = span ? (to.alphamultiplier() - m_startAlpha) / static_cast<float>(m_duration) : 0;
    m_percentStep = span ? (to.colorpercent() - m_startPercent) / static_cast<float>(m_duration) : 0;
}

int ColorBlendMode::onRun() {
    if (m_count < m_duration) {
        const int32_t colour = m_startColor + m_count * m_colorStep;
        const cocos2d::Color3B rgb(static_cast<uint8_t>((colour >> 16) & 0xff), static_cast<uint8_t>((colour >> 8) & 0xff),
                                   static_cast<uint8_t>(colour & 0xff));
        const float percent = m_startPercent + m_percentStep * static_cast<float>(m_count);
        const int opacity = static_cast<int>((m_startAlpha + static_cast<float>(m_count) * m_alphaStep) * 255);
        for (GFrame* item : spriteItems()) {
            if (!item->isVisible()) continue;
            m_tint.setColorPercent(percent);
            item->setFrameConfig(m_tint);
            item->setColor(rgb);
            item->setOpacity(static_cast<uint8_t>(opacity & 0xff));
        }
        // While waiting() holds, the count stands still and the same values are written again,
        // which lengthens the effect.
        if (!waiting()) ++m_count;
        return 0;
    }
    GFrameConfigNomal normal;
    for (GFrame* item : spriteItems()) {
        if (!item->isVisible()) continue;
        item->setFrameConfig(normal);
        item->setColor(cocos2d::Color3B(255, 255, 255));
        item->setOpacity(255);
    }
    return -1;
}

}  // namespace fightNS
