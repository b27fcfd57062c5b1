/*
 * Checks the arithmetic for team copies and rooms, and how the parallel lists of two answers
 * become usable records. The number functions are called directly, while addRoom fills a room list
 * answer that roomsOfTeamCopy filters, sorts and shortens. The last test reads the places of a
 * join answer whose lists differ in length.
 */
#include <gtest/gtest.h>

#include "RaidRoomListExAnswer.pb.h"
#include "RaidRoomQuickJoinAnswer.pb.h"
#include "TeamRoomRules.h"

namespace {

// The expected values follow first + second - third: 2 + 1 - 1 = 2 and 2 + 0 - 4 = -2. Callers
// must be ready for a negative result.
TEST(TeamCopies, EntriesLeftAreNotClamped) {
    EXPECT_EQ(teamCopyEntriesLeft(2, 1, 1), 2);
    EXPECT_EQ(teamCopyEntriesLeft(2, 0, 2), 0);
    EXPECT_EQ(teamCopyEntriesLeft(2, 0, 4), -2);
}

// Three places minus the locked ones, stopping at 0; in unsigned arithmetic 3 - 7 would otherwise
// wrap to a huge capacity.
TEST(TeamCopies, CapacityShrinksWithLockedPlaces) {
    EXPECT_EQ(roomCapacity(0), 3u);
    EXPECT_EQ(roomCapacity(2), 1u);
    EXPECT_EQ(roomCapacity(7), 0u);
    EXPECT_TRUE(roomFull(1, 2));  // the leader alone behind two locks: 1/1
    EXPECT_FALSE(roomFull(2, 0));
}

// Adds one entry to every column, because a room is read at the same index from all of them.
void addRoom(RaidRoomListExAnswer& a, uint32_t copy, uint32_t ts, uint64_t uuid) {
    a.add_id(copy);
    a.add_player_id(uuid + 100);
    a.add_name("leader");
    a.add_lv(30);
    a.add_member(1);
    a.add_ts(ts);
    a.add_locker_num(0);
    a.add_job(2);
    a.add_uuid(uuid);
}

TEST(RoomList, OnlyTheSelectedCopyNewestFirstAtMostTen) {
    RaidRoomListExAnswer a;
    addRoom(a, 2, 5, 1);
    addRoom(a, 1, 9, 2);
    // Read as a signed 32-bit number this time would be negative and sort behind 5.
    addRoom(a, 2, 4000000000u, 3);  // compared unsigned
    // Twelve rooms with times 0 to 11 exceed the limit of ten, and the newest, 11, must come
    // first.
    for (int i = 0; i < 12; ++i) addRoom(a, 3, uint32_t(i), 10 + i);
    auto rooms = roomsOfTeamCopy(a, 2);
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0].uuid, 3u);
    EXPECT_EQ(rooms[1].uuid, 1u);
    auto many = roomsOfTeamCopy(a, 3);
    ASSERT_EQ(many.size(), 10u);
    EXPECT_EQ(many.front().ts, 11u);
}

// The place list sets the number of records. The second place has no member, captain or state
// entry, so these read as 0 or false, while its lock is present and is kept.
TEST(RoomPlaces, EntryCountFromPlacesShortListsReadZero) {
    RaidRoomQuickJoinAnswer a;
    a.set_result(0);
    a.set_id(1);
    a.add_pos(0);
    a.add_pos(2);
    a.add_lock(0);
    a.add_lock(1);
    a.add_player_id(4294967299ull);
    a.add_captain(1);
    a.add_state(0);
    auto p = readRoomPlaces(a);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].member, 4294967299ull);
    EXPECT_TRUE(p[0].leader);
    EXPECT_EQ(p[1].pos, 2u);
    EXPECT_TRUE(p[1].locked);
    EXPECT_EQ(p[1].member, 0u);
    EXPECT_FALSE(p[1].ready);
    EXPECT_TRUE(readRoomPlaces(RaidRoomQuickJoinAnswer()).empty());
}

}  // namespace
