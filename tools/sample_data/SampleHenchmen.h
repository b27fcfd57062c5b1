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

// Levels: the experience table reaches level 110; a star allows 10 + 10 x star levels; level L
// of dan d begins at d x 50 x L x (L - 1) experience in all.
inline constexpr int kHenchmanTopLevel = 110;
inline constexpr int henchmanMaxLevel(int star) { return 10 + 10 * star; }
inline constexpr int henchmanLevelExp(int level, int dan) { return dan * 50 * level * (level - 1); }

// A swallowed henchman gives its merge value and half its experience (formula constant 40).
inline constexpr int kHenchmanMergeValue = 100;
inline constexpr float kHenchmanMergeShare = 0.5f;
inline uint32_t henchmanMergeExp(uint32_t levelexp) {
    return static_cast<uint32_t>(static_cast<float>(kHenchmanMergeValue) + static_cast<float>(levelexp) * kHenchmanMergeShare);
}

// The dan of a sample henchman; 0 for an id not in the rows.
inline int sampleHenchmanDan(int id) {
    for (const SampleHenchman& h : kSampleHenchmen)
        if (h.id == id) return h.dan;
    return 0;
}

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
