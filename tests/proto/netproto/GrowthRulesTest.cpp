// Fields that mean more than their value: support slots, hunt-level bits, pet attributes and
// dealer hit points, title expiry, price rows, VIP masks and periods, the red gift's id.
#include <gtest/gtest.h>

#include "GrowthRules.h"
#include "MaChaiData.pb.h"
#include "PetAttr.pb.h"
#include "PetDealerData.pb.h"
#include "RedGiftNotify.pb.h"
#include "SkillConfig.pb.h"
#include "SkillListAnswer.pb.h"
#include "TitleData.pb.h"

namespace {

TEST(Henchmen, SupportSlotsAndPlaces) {
    EXPECT_EQ(supportSlot(1, 0), 0u);
    // Groups hold five slots each: (2, 3) gives 1 x 5 + 3 = 8.
    EXPECT_EQ(supportSlot(2, 3), 8u);
    EXPECT_EQ(supportSlot(3, 4), 14u);

    MaChaiData h;
    h.set_state(1);
    // The stored position counts from 1 across all groups, so the place is the remainder of (6 -
    // 1) / 5, here 0. Position 15 gives 4, while 0 and 16 lie outside the fifteen slots and have
    // no place.
    h.set_statepos(6);
    EXPECT_EQ(supportPlace(h), 0u);
    h.set_statepos(11);
    EXPECT_EQ(supportPlace(h), 0u);
    h.set_statepos(15);
    EXPECT_EQ(supportPlace(h), 4u);
    h.set_statepos(16);
    EXPECT_FALSE(supportPlace(h).has_value());
    h.set_statepos(0);
    EXPECT_FALSE(supportPlace(h).has_value());
    // Only state 1 counts as support, so a valid position is ignored in other states.
    for (uint32_t idleOrMaintained : {0u, 2u}) {
        h.set_state(idleOrMaintained);
        h.set_statepos(3);
        EXPECT_FALSE(supportPlace(h).has_value());
    }
}

TEST(LifeGrid, HighestLitHuntLevelBecomesCurrent) {
    // 0x13 has bits 0, 1 and 4 set. Bit 4 is the highest, and bits count from 0, so the level is
    // 5.
    EXPECT_EQ(currentHuntLevel(0x13, 1), 5u);
    // The lit bits override the level passed in, even when they point to a lower one. The passed
    // level stays only when no usable bit is set.
    EXPECT_EQ(currentHuntLevel(0x03, 5), 2u);
    EXPECT_EQ(currentHuntLevel(0, 3), 3u);
    EXPECT_EQ(currentHuntLevel(0x20, 3), 3u);  // no level behind bit 5
}

TEST(Pets, AttributesAndDealerHitPoints) {
    PetAttr a;
    a.set_base_value(10.6f);
    a.set_addition_value(2.6f);
    // The sum 13.2 is cut once. Cutting both parts first would give 12, and the next case shows
    // that 10.6 is not rounded up.
    EXPECT_EQ(petAttrShown(a), 13);
    a.set_addition_value(0.0f);
    EXPECT_EQ(petAttrShown(a), 10);

    EXPECT_EQ(dealerHpPercent(0, 1000), 0u);
    // 0.1 percent is raised to 1, so a dealer with hit points left does not read as 0. Further up,
    // 98.9 is cut to 98, yet 99.5 already reads 100.
    EXPECT_EQ(dealerHpPercent(1, 1000), 1u);
    EXPECT_EQ(dealerHpPercent(500, 1000), 50u);
    EXPECT_EQ(dealerHpPercent(989, 1000), 98u);
    EXPECT_EQ(dealerHpPercent(995, 1000), 100u);
    EXPECT_EQ(dealerHpPercent(5, 0.0f), 100u);  // a missing maximum counts as 1
}

TEST(Pets, DealerMaximumIsItsFirstAttributeOne) {
    PetDealerData dealer;
    EXPECT_FLOAT_EQ(dealerMaxHp(dealer), 1.0f);
    PlayerAttr* attack = dealer.add_attr();
    attack->set_id(2);
    attack->set_value(50.0f);
    PlayerAttr* hp = dealer.add_attr();
    hp->set_id(1);
    hp->set_value(1000.0f);
    // A second attribute with id 1 must not replace the first.
    PlayerAttr* later = dealer.add_attr();
    later->set_id(1);
    later->set_value(5.0f);
    EXPECT_FLOAT_EQ(dealerMaxHp(dealer), 1000.0f);
}

TEST(Skills, ListKeepsTheFirstFiftyNonZeroIds) {
    SkillListAnswer list;
    // The leading zero is skipped and takes none of the fifty places, so the kept ids run from
    // 1000 to 50000.
    list.add_skilllist(0);
    for (uint32_t i = 1; i <= 60; ++i) list.add_skilllist(1000 * i);
    const auto kept = keptSkills(list);
    ASSERT_EQ(kept.size(), 50u);
    EXPECT_EQ(kept.front(), 1000u);
    EXPECT_EQ(kept.back(), 50000u);
}

TEST(Skills, BarReadsFourValuesByPositionAndSavesOnlyFilledSlots) {
    SkillConfig received;
    for (uint32_t v : {7u, 0u, 9u, 4u, 8u}) received.add_skillconf(v);
    // A received 0 falls back to the default at the same position, here 2, and the fifth value is
    // ignored. A bar that is too short takes defaults for the missing places.
    EXPECT_EQ(skillBarOf(received, {1, 2, 3, 5}), (std::array<uint32_t, 4>{7, 2, 9, 4}));
    SkillConfig shortBar;
    shortBar.add_skillconf(6);
    EXPECT_EQ(skillBarOf(shortBar, {1, 2, 3, 5}), (std::array<uint32_t, 4>{6, 2, 3, 5}));

    const SkillConfig two = skillBarRequest({11, 12, 0, 0});
    EXPECT_EQ(two.result(), 0u);
    ASSERT_EQ(two.skillconf_size(), 2);
    EXPECT_FALSE(two.has_job());
    EXPECT_EQ(skillBarRequest({11, 12, 13, 14}).skillconf_size(), 4);
    // Empty slots are dropped, so the filled ones close up. The length 6 is passed because the
    // literal contains a zero byte, which would otherwise end the string early.
    EXPECT_EQ(skillBarRequest({0, 12, 0, 14}).SerializePartialAsString(), std::string("\x08\x00\x12\x02\x0c\x0e", 6));
}

TEST(Titles, AllBitsSetNeverExpires) {
    TitleData t;
    t.set_ts(0xFFFFFFFFu);
    // This time is beyond the largest 32-bit value, so a plain comparison would call the title
    // expired.
    EXPECT_FALSE(titleExpired(t, 5000000000LL));
    t.set_ts(1000);
    EXPECT_FALSE(titleExpired(t, 1000));
    EXPECT_TRUE(titleExpired(t, 1001));
}

TEST(Rows, PriceRowsAndTiers) {
    EXPECT_EQ(nextPriceRow(0, 3), 1u);
    EXPECT_EQ(nextPriceRow(5, 3), 3u);
    EXPECT_EQ(nextPriceRow(6, 10), 7u);
    EXPECT_EQ(nextPriceRow(11, 10), 10u);
    // Adding one here would wrap to 0 in 32 bits, so the limit must hold before that can happen.
    EXPECT_EQ(nextPriceRow(0xFFFFFFFFu, 10), 10u);
    EXPECT_EQ(huntingCoinTier(1), 1u);
    // Ten purchases share a tier: 10 is the last of tier 1, 11 starts tier 2, and tiers stop at
    // 10.
    EXPECT_EQ(huntingCoinTier(10), 1u);
    EXPECT_EQ(huntingCoinTier(11), 2u);
    EXPECT_EQ(huntingCoinTier(91), 10u);
    EXPECT_EQ(huntingCoinTier(500), 10u);
    EXPECT_EQ(luckyShown(130), 100u);
    EXPECT_EQ(luckyShown(42), 42u);
}

TEST(Vip, GiftMasks) {
    // The mask 5 has bits 0 and 2 set, which stand for levels 1 and 3.
    EXPECT_TRUE(vipGiftTaken(5, 1));
    EXPECT_FALSE(vipGiftTaken(5, 2));
    EXPECT_TRUE(vipGiftTaken(5, 3));
    EXPECT_TRUE(vipGiftTaken(0x80000000u, 32));
    // Levels outside 1 to 32 have no bit in the mask and read as not taken, even with all bits
    // set.
    EXPECT_FALSE(vipGiftTaken(0xFFFFFFFFu, 0));
    EXPECT_FALSE(vipGiftTaken(0xFFFFFFFFu, 33));
    EXPECT_EQ(firstUntakenVipGift(5, 3), 2);
    // -1 means there is no gift to point at, either because the level is 0 or because all gifts up
    // to it are taken.
    EXPECT_EQ(firstUntakenVipGift(5, 0), -1);
    EXPECT_EQ(firstUntakenVipGift(7, 3), -1);
}

TEST(Vip, RefreshPeriodAndCardDays) {
    EXPECT_EQ(vipRefreshPeriod(0), 600u);
    EXPECT_EQ(vipRefreshPeriod(599), 1u);
    // The subtraction from 600 is unsigned, so one second too many wraps to the largest value.
    EXPECT_EQ(vipRefreshPeriod(601), 4294967295u);
    EXPECT_EQ(monthCardDaysLeft(1000, 1000), 0u);
    EXPECT_EQ(monthCardDaysLeft(1001, 1000), 1u);
    EXPECT_EQ(monthCardDaysLeft(1000 + 86400, 1000), 2u);
    EXPECT_EQ(vipScreenCardDaysLeft(1001, 1000), 1u);
    // The two day counts differ on whole days: with exactly 86400 s left the function above gives
    // 2, while this one rounds up and gives 1.
    EXPECT_EQ(vipScreenCardDaysLeft(1000 + 86400, 1000), 1u);
    EXPECT_EQ(vipScreenCardDaysLeft(1001 + 86400, 1000), 2u);
}

TEST(RedGift, GrabIdIsWidenedWithZeros) {
    RedGiftNotify n;
    // The id lies above the int32 range, so widening it as a signed number would set the upper 32
    // bits.
    n.set_id(4000000000u);
    EXPECT_EQ(redGiftGrabId(n), 4000000000ull);
}

}  // namespace
