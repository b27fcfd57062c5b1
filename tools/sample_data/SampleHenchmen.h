#pragma once
#include <cstdint>

#include "SampleCapacityWeights.h"

// The newer henchmen's rows and star factors, read both by the sample data's writer and by the
// local game server (the capacity it serves for a henchman), so the two never differ.
namespace sample_data {

struct SampleHenchman {
    int id;
    const char* name;
    int dan, quality, chip;
    float life, attack;  // at level 0; each level adds a tenth
};
inline constexpr SampleHenchman kSampleHenchmen[] = {{101001, "赤焰", 1, 2, 78001, 500, 60},
                                                    {101002, "青锋", 1, 1, 78002, 400, 50},
                                                    {101003, "白羽", 1, 0, 78003, 300, 40},
                                                    {102001, "玄甲", 2, 3, 78010, 800, 90},
                                                    {103001, "紫电", 3, 4, 78020, 1200, 130}};

// Star s multiplies both the base and the growth by 1 + s / 2.
inline constexpr float starFactor(int star) { return 1.0f + 0.5f * static_cast<float>(star); }

// A sample henchman's fighting capacity at a level and star: its life and attack by the star's
// factor, weighed as the player's are; 0 for an id not in the rows.
inline uint32_t sampleHenchmanCapacity(int id, int level, int star) {
    for (const SampleHenchman& h : kSampleHenchmen) {
        if (h.id != id) continue;
        const float f = starFactor(star);
        const float values[2] = {h.life * f + static_cast<float>(level) * h.life / 10 * f,
                                 h.attack * f + static_cast<float>(level) * h.attack / 10 * f};
        float sum = 0.0f;
        for (int i = 0; i < kCapacityWeightCount && i < 2; ++i) sum += values[i] * kCapacityWeights[i];
        return sum > 0.0f ? static_cast<uint32_t>(sum) : 0u;
    }
    return 0;
}

}  // namespace sample_data
