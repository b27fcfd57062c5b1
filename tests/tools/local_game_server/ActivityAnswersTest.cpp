// The local game server's activity rewards: a list's record, a claim that moves its id to the
// received ones, the refusals, the claims of the two cards (the social area's), the worships
// and the henchman star-up day's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaishenjiadaoInfoAnswer.pb.h"
#include "CaishenjiadaoRewardAnswer.pb.h"
#include "CaishenjiadaoRewardNotify.pb.h"
#include "FrameClient.h"
#include "GetRichangVipCardFlagAnswer.pb.h"
#include "GetRichangVipCardRewardRequest.pb.h"
#include "HuodesuipianInfoAnswer.pb.h"
#include "LeijichongzhiInfoAnswer.pb.h"
#include "LeijichongzhiRewardRequest.pb.h"
#include "LocalGameServer.h"
#include "MachaiShengxingriInfoAnswer.pb.h"
#include "MachaiShengxingriRewardRequest.pb.h"
#include "TiantianyouliInfoAnswer.pb.h"

namespace {

// server_ and client_ come from the base. In these tests an answer's id is the request's plus one,
// and idsOf is compared with the whole list, so an extra frame fails as surely as a missing one.
class ActivityAnswersTest : public LinkedServerTest {
protected:
    // The same request type is sent to several claim ids (565, 425, 577), whatever the name of the
    // list it claims from.
    static std::string claim(uint32_t id) {
        LeijichongzhiRewardRequest r;
        r.set_id(id);
        return r.SerializeAsString();
    }
    // Records are keyed by the id that asks for the list, not by the one that claims from it: 563
    // is claimed through 565. The world is copied, changed and set back whole, so the other
    // records stay as they were.
    void setRecord(uint16_t ask, std::vector<uint32_t> available, std::vector<uint32_t> received) {
        ActivityWorld w = server_.activities().world();
        w.records[ask].available = std::move(available);
        w.records[ask].received = std::move(received);
        server_.activities().setWorld(w);
    }
};

std::vector<uint32_t> listOf(const google::protobuf::RepeatedField<uint32_t>& f) { return {f.begin(), f.end()}; }

TEST_F(ActivityAnswersTest, AClaimOfAClaimableIdMovesItToTheReceivedOnes) {
    setRecord(563, {2, 3}, {1});
    std::vector<Frame> frames = client_->ask(563, "");
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{564}));
    LeijichongzhiInfoAnswer record;
    ASSERT_TRUE(record.ParseFromString(frames[0].body));
    EXPECT_EQ(listOf(record.avaliableid()), (std::vector<uint32_t>{2, 3}));

    // Id 3 leaves {2, 3} and joins {1}, giving {2} and {1, 3}. The claim's answer carries the
    // lists as they stand after the move, in the same message type as the record.
    frames = client_->ask(565, claim(3));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{566}));
    LeijichongzhiInfoAnswer after;
    ASSERT_TRUE(after.ParseFromString(frames[0].body));
    EXPECT_EQ(after.result(), 0u);
    EXPECT_EQ(listOf(after.avaliableid()), (std::vector<uint32_t>{2}));
    EXPECT_EQ(listOf(after.receivedid()), (std::vector<uint32_t>{1, 3}));
    // The second family's list is another.
    frames = client_->ask(557, "");
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{558}));
    LeijichongzhiInfoAnswer twin;
    ASSERT_TRUE(twin.ParseFromString(frames[0].body));
    // A record shared between the families would show ids 1 and 3 here.
    EXPECT_TRUE(twin.receivedid().empty());
}

TEST_F(ActivityAnswersTest, RefusedClaimsChangeNothing) {
    setRecord(423, {2}, {1});
    struct Case {
        const char* name;
        uint32_t id, setResult, expected;
    };
    // Id 5 is in neither list and id 1 was received already, so both get 1. Id 2 could be claimed,
    // but the result set in the world wins and is sent back unchanged as 9.
    for (const Case& c : {Case{"notClaimable", 5, 0, 1}, Case{"received", 1, 0, 1}, Case{"serverRefusal", 2, 9, 9}}) {
        SCOPED_TRACE(c.name);
        ActivityWorld w = server_.activities().world();
        w.claimResult = c.setResult;
        server_.activities().setWorld(w);
        const std::vector<Frame> frames = client_->ask(425, claim(c.id));
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{426}));
        TiantianyouliInfoAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.result(), c.expected);
        // The cases run one after another on the same world, so a claim that slipped through would
        // also spoil the ones after it.
        EXPECT_EQ(listOf(a.avaliableid()), (std::vector<uint32_t>{2}));
        EXPECT_EQ(listOf(a.receivedid()), (std::vector<uint32_t>{1}));
    }
    // A lone 0xff is a varint that never ends, so it cannot be parsed as a message. Such a request
    // gets no frame at all, not a refusal.
    EXPECT_TRUE(client_->ask(425, std::string("\xff", 1)).empty());
}

TEST_F(ActivityAnswersTest, ProgressListsSendTheirProgress) {
    ActivityWorld w = server_.activities().world();
    // Each piece is an id and a number, so {1, 5} comes back below as num 5. The record sits under
    // 575 and is claimed through 577.
    w.records[575].pieces = {{1, 5}, {2, 1}};
    w.records[575].available = {1};
    server_.activities().setWorld(w);
    const std::vector<Frame> frames = client_->ask(577, claim(1));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{578}));
    HuodesuipianInfoAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), 0u);
    // The claim's answer repeats the progress of both pieces, not just the claimed one.
    ASSERT_EQ(a.pieces_size(), 2);
    EXPECT_EQ(a.pieces(0).num(), 5u);
    EXPECT_EQ(listOf(a.receivedid()), (std::vector<uint32_t>{1}));
}

TEST_F(ActivityAnswersTest, ACardIsClaimedOnceADayAndOnlyWhenHeld) {
    SocialWorld w = server_.social().world();
    // The cards live in the social area's world, yet the claim goes to the activities' side. Only
    // the month card gets a deadline here, which is why type 1 is granted and type 2 refused.
    w.monthDeadline = 2000000000;
    server_.social().setWorld(w);
    auto claimCard = [this](uint32_t type) {
        GetRichangVipCardRewardRequest r;
        r.set_type(type);
        const std::vector<Frame> frames = client_->ask(515, r.SerializeAsString());
        GetRichangVipCardFlagAnswer a;
        // EXPECT is used because an ASSERT needs a function returning void, and this lambda
        // returns the answer. The check for an empty list then guards frames[0].
        EXPECT_EQ(idsOf(frames), (std::vector<uint16_t>{516}));
        if (!frames.empty()) {
            EXPECT_TRUE(a.ParseFromString(frames[0].body));
        }
        return a;
    };
    EXPECT_EQ(claimCard(2).result(), 1u);  // no lifetime card
    const GetRichangVipCardFlagAnswer first = claimCard(1);
    EXPECT_EQ(first.result(), 0u);
    EXPECT_EQ(first.monthrewardstate(), 1u);
    EXPECT_EQ(claimCard(1).result(), 1u);
    // 513 only asks for the state; it shows that the claim was kept and that the refused second
    // try did not disturb it.
    const std::vector<Frame> state = client_->ask(513, "");
    ASSERT_EQ(idsOf(state), (std::vector<uint16_t>{514}));
    GetRichangVipCardFlagAnswer s;
    ASSERT_TRUE(s.ParseFromString(state[0].body));
    EXPECT_EQ(s.monthdeadline(), 2000000000u);
    EXPECT_EQ(s.monthrewardstate(), 1u);
}

// An empty string would parse as a message full of defaults. The byte 0x01 is a tag with field
// number 0, which protobuf rejects, so a missing frame fails the caller's parse check.
std::string firstBody(const std::vector<Frame>& frames) { return frames.empty() ? std::string("\x01") : frames[0].body; }

// A worship counts in its own family, draws the world's multipliers in turn (the last
// repeating) and is told to everyone; a refused one counts nothing.
TEST_F(ActivityAnswersTest, WorshipsCountDrawAndAreNoticed) {
    {
        ActivityWorld w = server_.activities().world();
        w.worshipRates = {1.5f, 10.0f};
        w.worshipper = "甲";
        w.worshipperVip = 3;
        w.worshipperId = 77;
        server_.activities().setWorld(w);
    }
    // Two rates are set and three worships made: 1.5, then 10, then 10 again as the last one
    // repeats.
    const struct {
        uint32_t count;
        float rate;
    } draws[] = {{1, 1.5f}, {2, 10.0f}, {3, 10.0f}};
    for (const auto& d : draws) {
        std::vector<Frame> frames = client_->ask(420, "");
        // The worshipper gets its own answer first and then the notice, which goes to it as well.
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{421, 422}));
        CaishenjiadaoRewardAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.result(), 0u);
        // The id field carries the running count of worships, not an identifier.
        EXPECT_EQ(a.id(), d.count);
        // Exact comparison works because 1.5 and 10 have exact float values and protobuf carries a
        // float's bits unchanged.
        EXPECT_EQ(a.diamond(), d.rate);
        CaishenjiadaoRewardNotify n;
        ASSERT_TRUE(n.ParseFromString(frames[1].body));
        EXPECT_EQ(n.name(), "甲");
        EXPECT_EQ(n.vip(), 3u);
        EXPECT_EQ(n.playerid(), 77u);
        EXPECT_EQ(n.rate(), d.rate);
    }
    CaishenjiadaoInfoAnswer count;
    ASSERT_TRUE(count.ParseFromString(firstBody(client_->ask(418, ""))));
    EXPECT_EQ(count.id(), 3u);
    std::vector<Frame> twin = client_->ask(464, "");
    ASSERT_EQ(idsOf(twin), (std::vector<uint16_t>{465}));
    ASSERT_TRUE(count.ParseFromString(twin[0].body));
    // Three worships through 420 leave the other family's count at 0.
    EXPECT_EQ(count.id(), 0u);
    ASSERT_EQ(idsOf(client_->ask(466, "")), (std::vector<uint16_t>{467, 468}));

    // The world is read afresh so that the count of 3 is kept; setting back the earlier copy would
    // undo it.
    ActivityWorld w = server_.activities().world();
    w.worshipResult = 5;
    server_.activities().setWorld(w);
    std::vector<Frame> refused = client_->ask(420, "");
    // No 422 follows a refusal, and the answer still reports the count of 3.
    ASSERT_EQ(idsOf(refused), (std::vector<uint16_t>{421}));
    CaishenjiadaoRewardAnswer a;
    ASSERT_TRUE(a.ParseFromString(refused[0].body));
    EXPECT_EQ(a.result(), 5u);
    EXPECT_EQ(a.id(), 3u);
    ASSERT_TRUE(count.ParseFromString(firstBody(client_->ask(418, ""))));
    EXPECT_EQ(count.id(), 3u);
}

// A star-up row is claimed once, from state 1 only; a set result refuses every claim.
TEST_F(ActivityAnswersTest, StarUpRowsAreClaimedOnceFromClaimable) {
    {
        ActivityWorld w = server_.activities().world();
        w.starLevel = 3;
        w.starUpStates = {2, 1, 0};
        server_.activities().setWorld(w);
    }
    auto claimRow = [](uint32_t id) {
        MachaiShengxingriRewardRequest r;
        r.set_id(id);
        return r.SerializeAsString();
    };
    MachaiShengxingriInfoAnswer a;
    ASSERT_TRUE(a.ParseFromString(firstBody(client_->ask(453, ""))));
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(a.star_level(), 3u);
    EXPECT_EQ(listOf(a.state()), (std::vector<uint32_t>{2, 1, 0}));
    // The claims run in order on one world. Row 1 turns {2, 1, 0} into {2, 2, 0}; after that the
    // same row again, row 2 at state 0, row 0 at state 2 and row 9 past the end are each refused
    // with 1 and change nothing.
    const struct {
        uint32_t row, result;
        std::vector<uint32_t> after;
    } claims[] = {{1, 0, {2, 2, 0}}, {1, 1, {2, 2, 0}}, {2, 1, {2, 2, 0}}, {0, 1, {2, 2, 0}}, {9, 1, {2, 2, 0}}};
    for (const auto& c : claims) {
        SCOPED_TRACE(c.row);
        std::vector<Frame> frames = client_->ask(455, claimRow(c.row));
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{456}));
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.result(), c.result);
        EXPECT_EQ(listOf(a.state()), c.after);
    }
    ActivityWorld w = server_.activities().world();
    // The one row could be claimed, so only the set result can explain the refusal, and its state
    // must stay 1.
    w.starUpStates = {1};
    w.starUpClaimResult = 6;
    server_.activities().setWorld(w);
    ASSERT_TRUE(a.ParseFromString(firstBody(client_->ask(455, claimRow(0)))));
    EXPECT_EQ(a.result(), 6u);
    EXPECT_EQ(listOf(a.state()), (std::vector<uint32_t>{1}));
}

}  // namespace
