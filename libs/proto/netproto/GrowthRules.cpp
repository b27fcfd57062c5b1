/*
 * Small, independent rules that turn raw message fields into the numbers, choices and flags the
 * growth, bag and VIP screens use. They keep no state, and the current time is passed in where it
 * matters. Most of the care goes into limits: values are clamped and ranges checked before a cast,
 * shift or addition could overflow.
 */
#include "GrowthRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "MaChaiData.pb.h"
#include "PetAttr.pb.h"
#include "PetDealerData.pb.h"
#include "RedGiftNotify.pb.h"
#include "SkillConfig.pb.h"
#include "SkillListAnswer.pb.h"
#include "TitleData.pb.h"

namespace {
constexpr int64_t kDay = 86400;
constexpr uint32_t kNeverExpires = 0xFFFFFFFFu;
}  // namespace

uint32_t supportSlot(uint32_t dan, uint32_t place) { return (dan - 1) * 5 + place; }

std::optional<uint32_t> supportPlace(const MaChaiData& henchman) {
    // The place is the remainder of the slot number supportSlot builds: statepos 7 is slot 6,
    // which is place 1 of dan 2.
    if (henchman.state() != 1 || henchman.statepos() < 1 || henchman.statepos() > 15) return std::nullopt;
    return (henchman.statepos() - 1) % 5;
}

uint32_t currentHuntLevel(uint32_t levelBits, uint32_t current) {
    for (uint32_t level = 5; level >= 1; --level) {
        if (levelBits & (1u << (level - 1))) return level;
    }
    return current;
}

int32_t petAttrShown(const PetAttr& attr) {
    const float sum = attr.base_value() + attr.addition_value();
    if (std::isnan(sum)) return 0;
    // As a float this literal is 2147483648, so every sum that passes both limits fits the cast;
    // NaN passes neither comparison and is handled first.
    if (sum >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (sum <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(sum);
}

uint32_t dealerHpPercent(uint32_t curHp, float maxHp) {
    if (curHp == 0) return 0;
    const double max = (std::isnan(maxHp) || maxHp < 1.0f) ? 1.0 : static_cast<double>(maxHp);
    const double percent = std::trunc(static_cast<double>(curHp) * 100.0 / max);
    // With a maximum of 1000, 1 hit point gives 0.1 and shows 1, 985 shows 98, and 990 already
    // shows 100.
    if (percent < 1.0) return 1;
    if (percent >= 99.0) return 100;
    return static_cast<uint32_t>(percent);
}

float dealerMaxHp(const PetDealerData& dealer) {
    for (const PlayerAttr& a : dealer.attr()) {
        if (a.id() == 1) return a.value();
    }
    return 1.0f;
}

std::vector<uint32_t> keptSkills(const SkillListAnswer& answer) {
    std::vector<uint32_t> kept;
    for (uint32_t id : answer.skilllist()) {
        if (kept.size() == kMaxKeptSkills) break;
        if (id != 0) kept.push_back(id);
    }
    return kept;
}

std::array<uint32_t, 4> skillBarOf(const SkillConfig& bar, const std::array<uint32_t, 4>& defaults) {
    std::array<uint32_t, 4> slots = defaults;
    for (int i = 0; i < bar.skillconf_size() && i < 4; ++i) {
        if (bar.skillconf(i) > 0) slots[static_cast<size_t>(i)] = bar.skillconf(i);
    }
    return slots;
}

SkillConfig skillBarRequest(const std::array<uint32_t, 4>& slots) {
    SkillConfig bar;
    bar.set_result(0);
    for (uint32_t seq : slots) {
        if (seq != 0) bar.add_skillconf(seq);
    }
    return bar;
}

bool titleExpired(const TitleData& title, int64_t now) {
    return title.ts() != kNeverExpires && static_cast<int64_t>(title.ts()) < now;
}

uint32_t luckyShown(uint32_t luckyValue) { return std::min(luckyValue, 100u); }

uint32_t nextPriceRow(uint32_t count, uint32_t lastRow) {
    // The comparison comes first so that count + 1 cannot wrap to 0 at the largest count.
    return count >= lastRow ? lastRow : std::min(count + 1, lastRow);
}

uint32_t huntingCoinTier(uint32_t exchangeNumber) {
    // Exchange 0 must leave here, since 0 - 1 would wrap and land in tier 10. Exchanges 1 to 10
    // give tier 1, 11 gives tier 2, and 91 onwards tier 10.
    if (exchangeNumber == 0) return 1;
    return std::min((exchangeNumber - 1) / 10 + 1, 10u);
}

// The range test must precede the shift, because shifting a 32-bit value by 32 or more is
// undefined.
bool vipGiftTaken(uint32_t mask, uint32_t level) { return level >= 1 && level <= 32 && (mask >> (level - 1)) & 1u; }

int32_t firstUntakenVipGift(uint32_t mask, uint32_t vipLevel) {
    for (uint32_t level = 1; level <= std::min(vipLevel, 32u); ++level) {
        if (!vipGiftTaken(mask, level)) return static_cast<int32_t>(level);
    }
    return -1;
}

uint32_t vipRefreshPeriod(uint32_t ts) { return 600u - ts; }

uint32_t monthCardDaysLeft(int64_t deadline, int64_t now) {
    if (now >= deadline) return 0;
    // Exactly 86400 seconds left gives 2 here but 1 in vipScreenCardDaysLeft; with a single second
    // left both give 1.
    return static_cast<uint32_t>((deadline - now) / kDay + 1);
}

uint32_t vipScreenCardDaysLeft(int64_t deadline, int64_t now) {
    if (now >= deadline) return 0;
    return static_cast<uint32_t>((deadline - now + kDay - 1) / kDay);
}

uint64_t redGiftGrabId(const RedGiftNotify& notice) { return static_cast<uint64_t>(notice.id()); }
