#pragma once
#include <cstdint>

// The fighting-capacity competition lasts 600 s from `fight_ts`; its reward is the first of
// the row's two when the competitor's capacity is below the player's, the second otherwise.
constexpr uint32_t kCompetitionSeconds = 600;

inline int64_t competitionSecondsLeft(uint32_t fightTs, uint64_t now) {
    int64_t left = int64_t(fightTs) + kCompetitionSeconds - int64_t(now);
    return left > 0 ? left : 0;
}

inline bool competitionEarnsFirstReward(uint32_t competitorFc, uint64_t ownFc) { return competitorFc < ownFc; }
