// The better-stone rule behind the red points of the life grid and the hunt.
#include <gtest/gtest.h>

#include <string>

#include "inc/tables/GemLifeGridRecords.h"
#include "modules/tower/ui/personal/lifeGrid/LifeGridRules.h"
#include "support/TableRows.h"

namespace {

// The required level defaults to 1, so the player's level decides nothing unless a case sets it.
tagMinggeSet row(int kind, int quality, int level, uint32_t required = 1) {
    tagMinggeSet r = tableRow<tagMinggeSet>(8000 + kind);
    r.type = kind;
    r.quality = quality;
    r.level = level;
    r.equipLevel = required;
    return r;
}

// Quality 2 at level 3 and quality 1 at level 1 are what candidates of kinds 2 and 3 have to beat.
const tagMinggeSet kWornKind2 = row(2, 2, 3);
const tagMinggeSet kWornKind3 = row(3, 1, 1);

struct RuleCase {
    const char* name;
    tagMinggeSet stone;
    int wornCount;  // slots holding a stone (with or without a record)
    int openSlots;
    unsigned int playerLevel;
    int better;
};

class BetterStone : public ::testing::TestWithParam<RuleCase> {};

TEST_P(BetterStone, AgainstTheWornKindOrAnOpenEmptySlot) {
    const RuleCase& c = GetParam();
    fightNS::WornStones worn;
    worn.records = {&kWornKind2, &kWornKind3};
    // The count is set apart from the two records, so a case can have more stones worn than
    // records known.
    worn.count = c.wornCount;
    worn.openSlots = c.openSlots;
    EXPECT_EQ(fightNS::betterThanWorn(&c.stone, worn, c.playerLevel), c.better);
}

// Within a worn kind quality decides first and level breaks ties: quality 3 level 1 beats quality
// 2 level 3, quality 1 level 9 does not. A new kind needs an open slot left (2 worn of 3) and its
// required level, which 30 meets exactly and 29 misses.
INSTANTIATE_TEST_SUITE_P(Rule, BetterStone, ::testing::Values(
    RuleCase{"experienceStone", row(99, 4, 9), 2, 8, 50, 0},
    RuleCase{"equalQualityAndLevel", row(2, 2, 3), 2, 8, 50, 0},
    RuleCase{"higherQuality", row(2, 3, 1), 2, 8, 50, 1},
    RuleCase{"lowerQualityHigherLevel", row(2, 1, 9), 2, 8, 50, 0},
    RuleCase{"equalQualityHigherLevel", row(2, 2, 4), 2, 8, 50, 1},
    RuleCase{"wornKindWithSlotsFull", row(3, 2, 1), 2, 2, 50, 1},
    RuleCase{"newKindSlotsFull", row(5, 4, 9), 2, 2, 50, 0},
    RuleCase{"newKindLevelReached", row(5, 0, 1, 30), 2, 3, 30, 1},
    RuleCase{"newKindLevelShort", row(5, 0, 1, 30), 2, 3, 29, 0},
    // A worn stone without its record still takes its slot.
    RuleCase{"newKindSlotTakenByUnknown", row(5, 4, 9), 3, 3, 50, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Eight open slots and level 99 would let a new kind in, so the null record alone gives the 0.
TEST(BetterStone, AStoneWithoutARecordIsNeverBetter) {
    fightNS::WornStones none;
    none.openSlots = 8;
    EXPECT_EQ(fightNS::betterThanWorn(nullptr, none, 99), 0);
}

}  // namespace
