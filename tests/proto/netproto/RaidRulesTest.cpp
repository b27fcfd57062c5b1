#include <gtest/gtest.h>

#include "RaidCreateRequest.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "RaidRules.h"
#include "RaidSectionStarGiftGetRequest.pb.h"

namespace {

TEST(RaidCreate, CostOnlyFromTheHelperScreen) {
    RaidCreateRequest plain = makeRaidCreateRequest(2601);
    EXPECT_FALSE(plain.has_cost());
    EXPECT_EQ(plain.playerid(), 0u);
    RaidCreateRequest free = makeHelperRaidCreateRequest(3005, 4294967297ull, 0);
    ASSERT_TRUE(free.has_cost());
    EXPECT_EQ(free.cost(), 0u);
    EXPECT_EQ(free.playerid(), 4294967297ull);
    EXPECT_EQ(makeHelperRaidCreateRequest(3005, 7, 20).cost(), 1u);
}

TEST(TowerReward, OptionalFlagsOnlyWhenMet) {
    RaidGetRewardRequest r = makeTowerRewardRequest({80, 12000, 7001, 600, false, true});
    EXPECT_TRUE(r.has_ten_second());
    EXPECT_EQ(r.ten_second(), 600u);
    EXPECT_FALSE(r.has_continuous());
    EXPECT_TRUE(r.has_unharmed());
    EXPECT_EQ(r.attr_size(), 0);
}

TEST(Helpers, PriceRowAndCooldown) {
    EXPECT_EQ(helperPriceRow(0), 1u);
    EXPECT_EQ(helperPriceRow(1), 2u);
    EXPECT_EQ(helperPriceRow(2), 3u);
    EXPECT_EQ(helperPriceRow(9), 3u);
    EXPECT_EQ(helperPriceRow(4294967295u), 3u);
    EXPECT_TRUE(helperCooling(100000 + 71999, 100000));
    EXPECT_FALSE(helperCooling(100000 + 72000, 100000));
}

struct ChestCase {
    const char* name;
    uint32_t total;
    uint32_t star;
    uint32_t rewardnum;
    ChestState expected[3];
};

class Chests : public ::testing::TestWithParam<ChestCase> {};

TEST_P(Chests, StateByStarsAndBits) {
    const ChestCase& c = GetParam();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(chestState(k, c.star, c.total, c.rewardnum), c.expected[k]) << "chest " << k;
}

INSTANTIATE_TEST_SUITE_P(Chapters, Chests, ::testing::Values(
    ChestCase{"threeStagesAt3", 9, 3, 0, {kChestOpenable, kChestLocked, kChestLocked}},
    ChestCase{"threeStagesAt6", 9, 6, 0, {kChestOpenable, kChestOpenable, kChestLocked}},
    ChestCase{"threeStagesAt9", 9, 9, 0, {kChestOpenable, kChestOpenable, kChestOpenable}},
    ChestCase{"fourStagesAt7", 12, 7, 0, {kChestOpenable, kChestLocked, kChestLocked}},
    ChestCase{"fourStagesAt8", 12, 8, 0, {kChestOpenable, kChestOpenable, kChestLocked}},
    ChestCase{"openedWhateverTheStars", 9, 0, 0b101, {kChestOpened, kChestLocked, kChestOpened}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ChestTags, EncodeTheRequest) {
    uint32_t tag = chestTag(12, 2, 1, kChestOpenable);
    EXPECT_EQ(tag, 122021u);
    RaidSectionStarGiftGetRequest r = starGiftRequestForTag(tag);
    EXPECT_EQ(r.sectionid(), 12u);
    EXPECT_EQ(r.maptype(), 2u);
    EXPECT_EQ(r.num(), 2u);
}

TEST(RemainingEntries, EliteMayGoNegativeActivitiesStopAtZero) {
    EXPECT_EQ(eliteEntriesLeft(3, 1, 4), 2);
    EXPECT_EQ(eliteEntriesLeft(3, 0, 5), -2);
    EXPECT_EQ(activityEntriesLeft(3, 0, 5), 0);
    EXPECT_EQ(activityEntriesLeft(5, 2, 12), 3);
}

}  // namespace
