// The local game server's daily rewards: the status, today's sign-in and the login-day claim
// are each answered by the next id with the record after the request, which a sign-in or a
// claim moves on only while it is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameClient.h"
#include "GetDailyRewardAnswer.pb.h"
#include "LocalGameServer.h"

namespace {

// Sends the three daily requests to a server whose record a test has set and checks the record
// that comes back. The fixture's ask() handles the exchange and threeDays() gives the common
// starting record. The parameterized suite builds on that fixture, overwrites the counters row by
// row, and reads the status again afterwards to see that the change was stored and not just
// answered.
class DailyRewardAnswersTest : public LinkedServerTest {
protected:
    // Expects the answer's id to be the request's plus one. Failures are recorded without
    // stopping, so a missing answer gives back an empty message and the caller's own checks still
    // run.
    GetDailyRewardAnswer ask(uint16_t request) {
        const std::vector<Frame> frames = client_->ask(request, "");
        GetDailyRewardAnswer a;
        // The answer, then the item bag when a sign-in put the day's item there.
        std::vector<uint16_t> ids = idsOf(frames);
        // Only a bag push directly after the answer is forgiven. Any other extra frame, or a bag
        // push in first place, still fails the comparison.
        if (ids.size() == 2 && ids[1] == 27) ids.pop_back();
        EXPECT_EQ(ids, (std::vector<uint16_t>{static_cast<uint16_t>(request + 1)}));
        if (!frames.empty()) {
            EXPECT_TRUE(a.ParseFromString(frames[0].body)) << "every required field present";
        }
        return a;
    }
    // One of three days is signed, so a sign-in still has a day to move to. Both the sign-in and
    // the login claim are open.
    static DailyRewardWorld threeDays() {
        DailyRewardWorld w;
        w.sign = 1;
        w.online = 6;
        w.signreceive = 1;
        w.onlinereceive = 1;
        w.itemid = {3001, 3002, 3003};
        w.itemnum = {1, 5, 2};
        w.viplist = {0, 2, 0};
        return w;
    }
};

// Copies the repeated field into a vector so that it can be compared with a literal list and
// printed when it differs.
std::vector<uint32_t> listOf(const google::protobuf::RepeatedField<uint32_t>& f) { return {f.begin(), f.end()}; }

TEST_F(DailyRewardAnswersTest, TheStatusCarriesTheRecordAndItsDayLists) {
    server_.dailyRewards().setWorld(threeDays());
    const GetDailyRewardAnswer a = ask(210);
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(a.sign(), 1u);
    EXPECT_EQ(a.online(), 6u);
    EXPECT_EQ(a.signreceive(), 1u);
    EXPECT_EQ(a.onlinereceive(), 1u);
    EXPECT_EQ(listOf(a.itemid()), (std::vector<uint32_t>{3001, 3002, 3003}));
    EXPECT_EQ(listOf(a.itemnum()), (std::vector<uint32_t>{1, 5, 2}));
    EXPECT_EQ(listOf(a.viplist()), (std::vector<uint32_t>{0, 2, 0}));
    // The neighbours are not this area's.
    for (uint16_t other : {209, 211, 213, 215}) EXPECT_TRUE(client_->ask(other, "").empty()) << other;
}

// The first group of numbers is the record before the request and the second what must be
// answered. The rows fill them by position, so a field added or moved here shifts every row.
struct MoveCase {
    const char* name;
    uint16_t request;
    uint32_t setResult, sign, signOpen, online, onlineOpen;
    uint32_t result, signAfter, signOpenAfter, onlineAfter, onlineOpenAfter;
};

class DailyRewardMoves : public DailyRewardAnswersTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(DailyRewardMoves, ASignInOrClaimMovesOnlyWhileOpen) {
    const MoveCase& c = GetParam();
    DailyRewardWorld w = threeDays();
    w.result = c.setResult;
    w.sign = c.sign;
    w.signreceive = c.signOpen;
    w.online = c.online;
    w.onlinereceive = c.onlineOpen;
    server_.dailyRewards().setWorld(w);
    const GetDailyRewardAnswer a = ask(c.request);
    EXPECT_EQ(a.result(), c.result);
    EXPECT_EQ(a.sign(), c.signAfter);
    EXPECT_EQ(a.signreceive(), c.signOpenAfter);
    EXPECT_EQ(a.online(), c.onlineAfter);
    EXPECT_EQ(a.onlinereceive(), c.onlineOpenAfter);
    // The status request changes nothing itself, so it shows what the server kept.
    const GetDailyRewardAnswer again = ask(210);
    EXPECT_EQ(again.sign(), c.signAfter) << "kept";
    EXPECT_EQ(again.online(), c.onlineAfter) << "kept";
}

// An open sign-in goes from 1 to 2 and closes; an open claim goes from 6 to 7 and closes. A closed
// one is refused with 9, and so is a sign-in when all 3 of 3 days are signed, although it is still
// marked open. A result set by the test is answered as it is and leaves both counters and both
// marks alone.
INSTANTIATE_TEST_SUITE_P(
    Requests, DailyRewardMoves,
    ::testing::Values(MoveCase{"signInOpen", 212, 0, 1, 1, 6, 1, 0, 2, 0, 6, 1},
                      MoveCase{"signInClosed", 212, 0, 1, 0, 6, 1, 9, 1, 0, 6, 1},
                      MoveCase{"signInNoDayLeft", 212, 0, 3, 1, 6, 1, 9, 3, 1, 6, 1},
                      MoveCase{"signInSetFailure", 212, 5, 1, 1, 6, 1, 5, 1, 1, 6, 1},
                      MoveCase{"claimOpen", 214, 0, 1, 1, 6, 1, 0, 1, 1, 7, 0},
                      MoveCase{"claimClosed", 214, 0, 1, 1, 6, 0, 9, 1, 1, 6, 0},
                      MoveCase{"claimSetFailure", 214, 9, 1, 1, 6, 1, 9, 1, 1, 6, 1},
                      MoveCase{"statusChangesNothing", 210, 0, 1, 1, 6, 1, 0, 1, 1, 6, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyRewardAnswersTest, ASecondSignInTheSameDayIsRefused) {
    server_.dailyRewards().setWorld(threeDays());
    EXPECT_EQ(ask(212).result(), 0u);
    // The first sign-in closed the day, so the count stays at the 2 it reached and does not go on
    // to 3.
    const GetDailyRewardAnswer second = ask(212);
    EXPECT_EQ(second.result(), 9u);
    EXPECT_EQ(second.sign(), 2u);
}

TEST_F(DailyRewardAnswersTest, WithheldAnswersAndBadBodies) {
    server_.dailyRewards().setWorld(threeDays());
    // The mode belongs to one request id, so the status and the login claim are still answered
    // while the sign-in is silent.
    server_.dailyRewards().setMode(212, AnswerMode::Withhold);
    EXPECT_TRUE(client_->ask(212, "").empty());
    EXPECT_EQ(ask(210).sign(), 1u) << "a withheld sign-in signs nothing";
    EXPECT_EQ(idsOf(client_->ask(214, "")), (std::vector<uint16_t>{215})) << "only the withheld request is silent";
    // A length-delimited field cut short is no request.
    EXPECT_TRUE(client_->ask(214, std::string("\x0a\x05" "ab", 4)).empty());
    // Both 214 requests are on record, the answered one and the broken one, so silence does not
    // mean the frame was lost. The literal above is split in two because the letters after the
    // length byte are hex digits and would otherwise be read as part of its escape.
    EXPECT_EQ(server_.receivedWithId(214).size(), 2u);
}

}  // namespace
