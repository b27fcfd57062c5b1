#include "DebtCollectionRules.h"

#include <cstdio>

int debtRunState(uint32_t runMachai, uint32_t starttime, uint64_t now, uint32_t duration) {
    if (runMachai == 0) return 1;
    if (now > starttime && now - starttime >= duration) return 3;
    return 2;
}

int64_t debtRunSecondsLeft(uint32_t starttime, uint64_t now, uint32_t duration) {
    return int64_t(starttime) + duration - int64_t(now);
}

std::string debtCountdownText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", int(seconds / 60), int(seconds % 60));
    return text;
}

int64_t plunderLoss(uint32_t amount, uint32_t ratePercent, uint32_t plunders) {
    int64_t loss = 0;
    for (uint32_t i = 0; i < plunders; ++i) {
        int64_t next = static_cast<int64_t>(float(loss) + float(amount) * float(ratePercent) / 100.0f);
        // Once a plunder no longer changes the sum, none of the rest will: stop early.
        if (next == loss) break;
        loss = next;
    }
    return loss;
}

int64_t plunderDaysAgo(uint32_t time, uint64_t now) { return int64_t(now / 86400) - int64_t(time / 86400); }
