/*
 * Computes what the debt-collection screens show from a run's start time, its reward answer and
 * its plunder records. plunderLoss() is the shared core: shownDebtReward() applies it to the gold
 * and to the item counts. Nothing is stored between calls.
 */
#include "DebtCollectionRules.h"

#include <algorithm>
#include <cstdio>

#include "MyBeHijackListAnswer.pb.h"
#include "ParallelColumns.h"
#include "ZhuizhaiRewardAnswer.pb.h"

int debtRunState(uint32_t runMachai, uint32_t starttime, uint64_t now, uint32_t duration) {
    if (runMachai == 0) return 1;
    // The first test guards the unsigned subtraction, which would wrap to a huge value for a start
    // ahead of now. Start 100 and duration 60 give 2 at 159 and 3 at 160.
    if (now > starttime && now - starttime >= duration) return 3;
    return 2;
}

int64_t debtRunSecondsLeft(uint32_t starttime, uint64_t now, uint32_t duration) {
    return int64_t(starttime) + duration - int64_t(now);
}

std::string debtCountdownText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    // Minutes do not roll over into hours: 3725 seconds reads "62:05".
    std::snprintf(text, sizeof text, "%02d:%02d", int(seconds / 60), int(seconds % 60));
    return text;
}

int64_t plunderLoss(uint32_t amount, float ratePercent, uint32_t plunders) {
    int64_t loss = 0;
    for (uint32_t i = 0; i < plunders; ++i) {
        // The cut happens in every round, so fractions never add up: 99 at 10 percent goes 9, 18,
        // 27 after three plunders, not 29.
        int64_t next = static_cast<int64_t>(float(loss) + float(amount) * ratePercent / 100.0f);
        // Once a plunder no longer changes the sum, none of the rest will: stop early.
        if (next == loss) break;
        loss = next;
    }
    return loss;
}

// Both times are cut to whole days before subtracting, so 86399 and 86400 are one day apart
// although a second separates them.
int64_t plunderDaysAgo(uint32_t time, uint64_t now) { return int64_t(now / 86400) - int64_t(time / 86400); }

std::vector<const HijackData*> plundersNewestFirst(const MyBeHijackListAnswer& records) {
    std::vector<const HijackData*> out;
    // The result points into `records`, which must outlive it and stay unchanged. The stable sort
    // below leaves records of equal time in answer order.
    for (const HijackData& d : records.data()) out.push_back(&d);
    std::stable_sort(out.begin(), out.end(), [](const HijackData* a, const HijackData* b) { return a->time() > b->time(); });
    return out;
}

ShownDebtReward shownDebtReward(const ZhuizhaiRewardAnswer& r, const MyBeHijackListAnswer& records, bool prayed,
                                float rate, const std::set<uint32_t>& protectedItems) {
    ShownDebtReward s;
    const uint32_t plunders = prayed ? 0 : r.behijackcount();
    s.gold = int64_t(r.gold()) - plunderLoss(r.gold(), rate, plunders);
    s.exp = r.exp();
    for (int i = 0; i < r.itemid_size(); ++i) {
        const uint32_t id = r.itemid(i);
        const uint32_t num = cellAt(r.itemnum(), i);
        const bool full = protectedItems.count(id) != 0;
        s.items.push_back({id, int64_t(num) - (full ? 0 : plunderLoss(num, rate, plunders))});
    }
    const int64_t lostEach =
        r.itemnum_size() < 2 ? 0 : static_cast<int64_t>(float(r.itemnum(1)) * rate / 100.0f);
    // Bounded by both numbers, so the loop never reads past the records. It uses the raw count
    // because `plunders` is 0 after a prayer.
    const size_t listed = std::min<size_t>(r.behijackcount(), size_t(records.data_size()));
    for (size_t i = 0; i < listed; ++i) {
        const HijackData& d = records.data(int(i));
        s.plunderers.push_back({d.vip(), d.name(), lostEach, d.lostgold()});
    }
    return s;
}
