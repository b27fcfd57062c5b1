/*
 * Checks the model of a team room with its places, and the list of invitations held by the player.
 * A room is first filled by enter from the lists of a join answer; ready, lock, kick and leave
 * notices then change single places, found by member id or by place number. The room and status
 * helpers build the messages, and each test starts with a fresh object, so nothing carries over
 * between them.
 */
#include <gtest/gtest.h>

#include "RaidRoomInviteNotify.pb.h"
#include "RaidRoomLeaveNotify.pb.h"
#include "RaidRoomLockAnswer.pb.h"
#include "RaidRoomQuickJoinAnswer.pb.h"
#include "RaidRoomStatusNotify.pb.h"
#include "RaidRoomTirenNotify.pb.h"
#include "TeamRoomPlaces.h"

namespace {

// 2^32 + 5 does not fit in 32 bits, so a truncated id would no longer match.
constexpr uint64_t kOwn = 4294967301ull;
constexpr uint64_t kLeader = 77;

// Leader in place 0 (marked ready on the wire, which a leader does not show), the player in
// place 1, place 2 locked although it names a member.
RaidRoomQuickJoinAnswer room() {
    RaidRoomQuickJoinAnswer a;
    a.set_result(0);
    a.set_id(2);
    const uint32_t pos[] = {0, 1, 2};
    const uint32_t lock[] = {0, 0, 1};
    const uint64_t member[] = {kLeader, kOwn, 99};
    const uint32_t captain[] = {1, 0, 0};
    const uint32_t state[] = {1, 0, 1};
    // The five lists are parallel columns: entry i of each one describes the same place, so they
    // must grow together.
    for (int i = 0; i < 3; ++i) {
        a.add_pos(pos[i]);
        a.add_lock(lock[i]);
        a.add_player_id(member[i]);
        a.add_captain(captain[i]);
        a.add_state(state[i]);
    }
    return a;
}

// A result of 0 means success; tests pass another value to build a failed notice.
RaidRoomStatusNotify status(uint64_t who, uint32_t value, uint32_t result = 0) {
    RaidRoomStatusNotify n;
    n.set_result(result);
    n.set_player_id(who);
    n.set_status(value);
    return n;
}

TEST(TeamRoom, EnterDrawsEveryListedPlace) {
    TeamRoomPlaces r;
    r.enter(room());
    EXPECT_EQ(r.place(0).member, kLeader);
    EXPECT_TRUE(r.place(0).leader);
    EXPECT_FALSE(r.place(0).ready);
    EXPECT_EQ(r.place(1).member, kOwn);
    EXPECT_TRUE(r.place(2).locked);
    // The lock wins over the member id 99 that the answer lists for this place.
    EXPECT_EQ(r.place(2).member, 0u);

    RaidRoomQuickJoinAnswer empty;
    empty.set_result(0);
    // Entering again replaces the old room completely: an answer without places must not leave the
    // former members behind.
    r.enter(empty);
    EXPECT_EQ(r.place(0).member, 0u);
}

TEST(TeamRoom, ReadyByMemberLockByPlace) {
    TeamRoomPlaces r;
    r.enter(room());
    r.applyReady(status(kOwn, 1));
    EXPECT_TRUE(r.place(1).ready);
    r.applyReady(status(12345, 1));  // holds no place: nothing
    r.applyReady(status(kOwn, 0, 7));  // a failed notice: ignored
    EXPECT_TRUE(r.place(1).ready);
    r.applyReady(status(kOwn, 0));
    EXPECT_FALSE(r.place(1).ready);
    // Readiness looks up the place by the member's id, whereas here the same field is used
    // directly as a zero-based place number, so 2 is the third place.
    r.applyLock(status(2, 0));  // under 681 the id names the third place
    EXPECT_FALSE(r.place(2).locked);
    r.applyLock(status(9, 1));  // no such place
    RaidRoomLockAnswer lock;
    lock.set_result(0);
    lock.set_pos(2);
    // The status 3 also locks the place, so the value is not compared with exactly 1.
    lock.set_status(3);
    r.applyLock(lock);
    EXPECT_TRUE(r.place(2).locked);
}

// The return value tells whether the kicked member is the player. For another member it is false,
// and that member's place is emptied.
TEST(TeamRoom, KickOfSelfClosesKickOfOtherEmpties) {
    TeamRoomPlaces r;
    r.enter(room());
    RaidRoomTirenNotify kick;
    kick.set_result(0);
    kick.set_player_id(kOwn);
    EXPECT_TRUE(r.applyKick(kick, kOwn));
    kick.set_player_id(kLeader);
    EXPECT_FALSE(r.applyKick(kick, kOwn));
    EXPECT_EQ(r.place(0).member, 0u);
}

TEST(TeamRoom, LeaveMovesTheLeadership) {
    TeamRoomPlaces r;
    r.enter(room());
    // The player is made ready first so that the last check means something: becoming leader has
    // to clear the mark.
    r.applyReady(status(kOwn, 1));
    RaidRoomLeaveNotify leave;
    leave.set_playerid(kLeader);
    leave.set_arbiterplayerid(kOwn);
    r.applyLeave(leave);
    EXPECT_EQ(r.place(0).member, 0u);
    EXPECT_TRUE(r.isLeader(kOwn));
    EXPECT_FALSE(r.place(1).ready);
}

RaidRoomInviteNotify invitation(uint32_t copy, uint64_t room) {
    RaidRoomInviteNotify n;
    n.set_id(copy);
    n.set_uuid(room);
    n.set_peer_id(5);
    n.set_name("inviter");
    return n;
}

// A repeat is recognised by copy and room together, so the same room with another copy is
// accepted. An invitation is also refused when the flag is false or the first number exceeds the
// second, as with 21 and 20. Refused ones are not stored, which leaves two.
TEST(TeamRoom, InvitationsDropRepeatsAndRoomsOutOfReach) {
    HeldInvitations held;
    EXPECT_TRUE(held.take(invitation(1, 4294967296ull), true, 10, 20));
    EXPECT_FALSE(held.take(invitation(1, 4294967296ull), true, 10, 20));
    EXPECT_TRUE(held.take(invitation(2, 4294967296ull), true, 10, 20));  // same room, other copy
    EXPECT_FALSE(held.take(invitation(3, 1), false, 0, 20));
    EXPECT_FALSE(held.take(invitation(4, 1), true, 21, 20));
    ASSERT_EQ(held.held().size(), 2u);
    EXPECT_EQ(held.held()[0].inviter, "inviter");
}

}  // namespace
