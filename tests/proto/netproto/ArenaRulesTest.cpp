/*
 * Checks the arena's rules as plain calls on values and messages: which places are stored, how a
 * fight's outcome is packed, how an opponent is picked from a list and how a past fight is marked.
 * No state passes between the tests.
 */
#include <gtest/gtest.h>

#include "ArenaRules.h"
#include "CompetitiveCompleteRequest.pb.h"
#include "CompetitiveNumberListAnswer.pb.h"

namespace {

TEST(ArenaPlace, OutsideTheRankingStoresZero) {
    // Places 1 to 5000 are kept as they are. 5001 becomes 0, the same value an unranked player
    // has.
    EXPECT_EQ(storedArenaPlace(0), 0u);
    EXPECT_EQ(storedArenaPlace(1), 1u);
    EXPECT_EQ(storedArenaPlace(5000), 5000u);
    EXPECT_EQ(storedArenaPlace(5001), 0u);
}

TEST(ArenaOutcome, FiveAttributesInOrder) {
    for (bool won : {true, false}) {
        CompetitiveCompleteRequest r = makeArenaOutcome(won, {1500.f, 320.5f, 80.f, 0.1f, 0.25f});
        EXPECT_EQ(r.state(), won ? 1u : 0u);
        ASSERT_EQ(r.attr_size(), 5);
        // Values are matched to ids by position, and the ids jump from 3 to 7, so the index cannot
        // stand in for the id.
        const uint32_t ids[] = {1, 2, 3, 7, 8};
        const float values[] = {1500.f, 320.5f, 80.f, 0.1f, 0.25f};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(r.attr(i).id(), ids[i]);
            EXPECT_FLOAT_EQ(r.attr(i).value(), values[i]);
        }
        EXPECT_TRUE(r.IsInitialized());
    }
}

TEST(HeroChallenge, OpponentKeepsAll64Bits) {
    CompetitiveNumberListAnswer a;
    a.add_playerinfo()->set_playerid(12);
    // This id needs more than 32 bits; cut to 32 it would be 0x34567890. An index past the end, or
    // an empty list, gives no value.
    a.add_playerinfo()->set_playerid(0x1234567890ull);
    EXPECT_EQ(heroOpponentId(a, 1), 0x1234567890ull);
    EXPECT_EQ(heroOpponentId(a, 0), 12u);
    EXPECT_FALSE(heroOpponentId(a, 2).has_value());
    EXPECT_FALSE(heroOpponentId(CompetitiveNumberListAnswer(), 0).has_value());
}

TEST(ArenaHistory, MarksByState) {
    // States 0 and 1 are wins, 2 is a loss. The place is shown for 0, where it moves up, and for
    // 2, where it moves down; 1 and 3 show none.
    EXPECT_TRUE(arenaHistoryMarks(0).won);
    EXPECT_EQ(arenaHistoryMarks(0).placeMove, 1);
    EXPECT_TRUE(arenaHistoryMarks(0).showsPlace);
    EXPECT_TRUE(arenaHistoryMarks(1).won);
    EXPECT_FALSE(arenaHistoryMarks(1).showsPlace);
    EXPECT_EQ(arenaHistoryMarks(1).placeMove, 0);
    EXPECT_FALSE(arenaHistoryMarks(2).won);
    EXPECT_EQ(arenaHistoryMarks(2).placeMove, -1);
    EXPECT_TRUE(arenaHistoryMarks(2).showsPlace);
    EXPECT_FALSE(arenaHistoryMarks(3).showsPlace);
}

}  // namespace
