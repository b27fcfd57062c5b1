/*
 * Checks how the column-wise friend list answer becomes one row per player and how those rows are
 * sorted for display.
 */
#include <gtest/gtest.h>

#include "FriendListAnswer.pb.h"
#include "FriendRows.h"

namespace {

TEST(FriendRows, RowCountComesFromIdsAndShortColumnsReadZero) {
    FriendListAnswer a;
    a.set_result(0);
    a.add_playerid(4294967297ull);
    a.add_playerid(2);
    a.add_name("one");  // only one name for two players
    a.add_fc(500);
    a.add_fc(600);
    a.add_state(0);
    a.add_state(1700000000);
    // job, viplevel and the power columns are absent, as in the application lists
    auto rows = readFriendRows(a);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].playerid, 4294967297ull);
    EXPECT_EQ(rows[0].name, "one");
    EXPECT_EQ(rows[1].name, "");
    EXPECT_EQ(rows[1].fc, 600u);
    EXPECT_EQ(rows[1].state, 1700000000u);
    // A column that is missing or too short reads as 0 or empty text instead of being indexed past
    // its end.
    EXPECT_EQ(rows[1].job, 0u);
    EXPECT_EQ(rows[0].powerRecv, 0u);
}

// State 0 means online, and other values are the time last seen. Players 4 and 2 are online and go
// by fc, 50 before 10. Among the rest the later time wins, and the tie at 300 is settled by fc, so
// 5 precedes 3.
TEST(FriendRows, OnlineFirstByStrengthThenMostRecentlyOnline) {
    std::vector<FriendRow> f(5);
    f[0].playerid = 1, f[0].state = 100, f[0].fc = 900;
    f[1].playerid = 2, f[1].state = 0, f[1].fc = 10;
    f[2].playerid = 3, f[2].state = 300, f[2].fc = 1;
    f[3].playerid = 4, f[3].state = 0, f[3].fc = 50;
    f[4].playerid = 5, f[4].state = 300, f[4].fc = 7;
    sortFriends(f);
    std::vector<uint64_t> order;
    for (const auto& r : f) order.push_back(r.playerid);
    EXPECT_EQ(order, (std::vector<uint64_t>{4, 2, 5, 3, 1}));
}

}  // namespace
