#pragma once
#include <cstdint>
// The gold activity's raids (activity 1), read both by the sample data's writer (their map
// rows) and by the local game server (the raids its tries answer lists), so the two never differ.
namespace sample_data {

struct GoldRaidRow {
    uint32_t raid;
    int unlockLevel;
    const char* name;
};

// The third one stays locked for the run's player.
inline constexpr GoldRaidRow kGoldRaids[] = {{5101, 1, "金币试炼"}, {5102, 5, "金币宝库"}, {5103, 60, "黄金秘境"}};

}  // namespace sample_data
