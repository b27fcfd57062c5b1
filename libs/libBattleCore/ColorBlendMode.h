#pragma once
#include <cstdint>
#include <string>

#include "EntityRunTime.h"
#include "GFrameConfigColorPercent.h"

namespace fightNS {

class EntityAction;

// Tints the visible sprite items from the start to the end colour transform, stepping the
// packed 0xRRGGBB colour as one integer; normal drawing, white and opaque again at the end.
class ColorBlendMode : public EntityRunTime {
public:
    ColorBlendMode() { m_kind = kColor; }
    void onInit(EntityAction* entry, float rate);
    int onRun() override;

    int m_count = 0;
    int m_duration = 0;
    int32_t m_startColor = 0;
    float m_startPercent = 0;
    float m_startAlpha = 0;
    int32_t m_colorStep = 0;
    float m_percentStep = 0;
    float m_alphaStep = 0;
    std::string m_blendMode;

private:
    GFrameConfigColorPercent m_tint;
};

}  // namespace fightNS
