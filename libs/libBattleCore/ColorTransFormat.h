#pragma once
#include <cstdint>

namespace fightNS {

// A colour state of an after-image, or its change per second.
struct ColorTransFormat {
    int32_t color = 0;  // 0xRRGGBB
    float colorPercent = 0;
    float alphaMultiplier = 0;
    void reset() {
        color = 0;
        colorPercent = 0;
        alphaMultiplier = 0;
    }
};

}  // namespace fightNS
