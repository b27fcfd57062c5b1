// The local game server's wings: wearing and taking off tell the role its wing (48) before the
// answer, activation grants the sample activation wing for its gold through the one purse, the
// growths raise the owned wing, and a refusal changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "FrameClient.h"
#include "HoldingsWings.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "WingTakeAnswer.pb.h"
#include "WingTakeoffRequest.pb.h"
#include "WingTakeonRequest.pb.h"
#include "WingUpgradeAnswer.pb.h"
#include "WingUpgradeRequest.pb.h"

namespace {

using Wing = HoldingsWorld::Wing;

// The take-off test sends this same body with 149, so it relies on the id being read there the
// same way as for wearing.
std::string wingId(uint32_t id) {
    WingTakeonRequest r;
    r.set_id(id);
    return r.SerializeAsString();
}
// One body serves the three growths; the request id alone (153, 581 or 583) tells which one is
// meant.
std::string growth(uint32_t id) {
    WingUpgradeRequest r;
    r.set_id(id);
    r.set_more(0);
    r.set_costdiamond(0);
    return r.SerializeAsString();
}

class HoldingsWingAnswersTest : public LinkedServerTest {
protected:
    // Sets the owned wings and the result together. As the result defaults to 0, a call without it
    // also clears a refusal set earlier.
    void serve(const std::vector<Wing>& wings, uint32_t result = 0) {
        HoldingsWorld w = server_.holdings().world();
        w.wings = wings;
        w.wingResult = result;
        server_.holdings().setWorld(w);
    }
    std::vector<Wing> wings() { return server_.holdings().world().wings; }
    // Indexing reads a missing attribute as 0 instead of throwing, which suits attribute 36, the
    // worn wing, where 0 means none.
    uint32_t attr(uint32_t id) { return server_.playerWorld().world().attrs[id]; }
    // Gives -1 when the answer doesn't hold exactly one attribute. That is neither a wing id nor
    // the 0 of a wing taken off, so the comparison in the test fails.
    static float attrIn(const Frame& f) {
        PlayerAttrByIdAnswer a;
        EXPECT_TRUE(a.ParseFromString(f.body));
        return a.attr_size() == 1 ? a.attr(0).value() : -1.0f;
    }
};

TEST_F(HoldingsWingAnswersTest, WearingMarksOneWingAndTellsTheRoleFirst) {
    // Each wing is written as id, state, star and quality, with state 1 for the one worn. 57001
    // starts out worn, so wearing 57002 must also clear its mark.
    serve({{57001, 1, 0, 0}, {57002, 0, 3, 1}});
    std::vector<Frame> frames = client_->ask(147, wingId(57002));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{48, 148}));
    // The attribute travels as a float; ids of this size are held exactly, so a plain comparison
    // will do.
    EXPECT_EQ(attrIn(frames[0]), 57002.0f);
    WingTakeAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[1].body));
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(a.id(), 57002u);
    EXPECT_EQ(wings()[0].state, 0u);
    EXPECT_EQ(wings()[1].state, 1u);
    EXPECT_EQ(attr(36), 57002u);

    frames = client_->ask(149, wingId(57002));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{48, 150}));
    // Taking off tells the role wing 0, again before the answer itself.
    EXPECT_EQ(attrIn(frames[0]), 0.0f);
    EXPECT_EQ(wings()[1].state, 0u);
    EXPECT_EQ(attr(36), 0u);
}

TEST_F(HoldingsWingAnswersTest, AWingNotOwnedOrARefusalChangesNothing) {
    // Two ways to fail: with result 0 the request names 57009, which isn't owned, and the server
    // refuses by itself; with result 3 it names the owned 57001 and the set result refuses it.
    for (uint32_t result : {0u, 3u}) {
        serve({{57001, 0, 0, 0}}, result);
        const uint32_t asked = result == 0 ? 57009 : 57001;
        const std::vector<Frame> frames = client_->ask(147, wingId(asked));
        // The answer comes alone, for the role's wing hasn't changed and there is no 48 to send.
        // The streamed result tells which round failed.
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{148})) << result;
        WingTakeAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.result(), result == 0 ? holdings_wings::kNoSuchWing : 3u);
        EXPECT_EQ(wings()[0].state, 0u);
    }
}

TEST_F(HoldingsWingAnswersTest, ActivationGrantsTheFirstWingForItsGoldOnce) {
    serve({});
    const uint32_t gold = attr(37);
    // Without enough gold the activation couldn't be paid for, and the unsigned subtraction
    // checked further down would wrap round.
    ASSERT_GE(gold, holdings_wings::kActivationGold);
    CommonRequest none;
    std::vector<Frame> frames = client_->ask(579, none.SerializeAsString());
    // Here the answer comes first and the purse after it, the reverse of wearing a wing.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{580, 48}));
    CommonAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), 0u);
    ASSERT_EQ(wings().size(), 1u);
    EXPECT_EQ(wings()[0].id, holdings_wings::kActivationWing);
    EXPECT_EQ(wings()[0].star, 0u);
    EXPECT_EQ(attr(37), gold - holdings_wings::kActivationGold);

    // Asked again with the wing now owned, the activation is refused: no 48 follows, so no gold is
    // taken, and the wing isn't added a second time.
    frames = client_->ask(579, none.SerializeAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{580}));
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_NE(a.result(), 0u);
    EXPECT_EQ(wings().size(), 1u);
}

struct GrowthCase {
    const char* name;
    uint16_t request;
    // The wing expected after the growth, as id, state, star and quality.
    Wing after;
};

class WingGrowths : public HoldingsWingAnswersTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(WingGrowths, RaiseTheOwnedWingAndAnswerItsNewLevel) {
    const GrowthCase& c = GetParam();
    // Star 10 and quality 2 are both above zero, so a growth that resets one of them can be told
    // from one that leaves it alone.
    serve({{57001, 1, 10, 2}});
    const std::vector<Frame> frames = client_->ask(c.request, growth(57001));
    // The answer's id is the request's plus one. The sum is an int, so without the cast the braces
    // would reject it as a narrowing conversion.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{static_cast<uint16_t>(c.request + 1)}));
    WingUpgradeAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(a.id(), c.after.id);
    EXPECT_EQ(a.star(), c.after.star);
    EXPECT_EQ(a.quality(), c.after.quality);
    ASSERT_EQ(wings().size(), 1u);
    EXPECT_EQ(wings()[0].id, c.after.id);
    // The wing was worn before and must stay worn, even when the evolution gives it another id.
    EXPECT_EQ(wings()[0].state, 1u);
}

// From star 10 and quality 2, the star growth gives 11 and 2, the step puts the star back to 0 and
// raises the quality to 3, and the evolution turns 57001 into 57002 with both at 0.
INSTANTIATE_TEST_SUITE_P(Growths, WingGrowths,
                         ::testing::Values(GrowthCase{"star", 153, {57001, 1, 11, 2}},
                                           GrowthCase{"step", 581, {57001, 1, 0, 3}},
                                           GrowthCase{"evolution", 583, {57002, 1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
