// The local game server's VIP gifts: a free gift claimed (188 -> 189) or a VIP gift bought
// (350 -> 351) sets bit level - 1 of its flags, told as the answer's buyflag; a bought gift takes
// its price from the one purse and tells the diamonds (48) after the answer; a gift taken already,
// above the VIP level or out of the bits, and a VIP gift dearer than the diamonds, are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrameClient.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "VipGetGiftAnswer.pb.h"
#include "VipGetGiftRequest.pb.h"

namespace {

// Each test sets the VIP level, the diamonds and both sets of flags with hold, sends a claim or a
// purchase for one level, and checks the answer against the world the server holds afterwards.
// Claims and purchases share their messages but keep separate flags, so the request's id decides
// which flags are read and set. Only a purchase that succeeds touches the purse and brings a
// second frame.
std::string gift(uint32_t level) {
    VipGetGiftRequest r;
    r.set_level(level);
    return r.SerializeAsString();
}

VipGetGiftAnswer answerOf(const Frame& f) {
    VipGetGiftAnswer a;
    EXPECT_TRUE(a.ParseFromString(f.body));
    return a;
}

class VipGiftAnswersTest : public LinkedServerTest {
protected:
    // Attribute 31 is the VIP level and 38 the diamonds. All four values are written on each call,
    // so nothing from the sample world decides the outcome unseen.
    void hold(uint32_t vip, uint32_t diamonds, uint32_t freeBits, uint32_t giftBits) {
        PlayerWorld w = server_.playerWorld().world();
        w.attrs[31] = vip;
        w.attrs[38] = diamonds;
        w.vipFreeGiftFlags = freeBits;
        w.vipGiftFlags = giftBits;
        server_.playerWorld().setWorld(w);
    }
    PlayerWorld world() { return server_.playerWorld().world(); }
};

TEST_F(VipGiftAnswersTest, AClaimSetsTheLevelsBitAndCostsNothing) {
    // Level 1 is taken already. Claiming level 3 sets bit 2: 0b001 | 0b100 = 0b101, so the earlier
    // gift stays marked.
    hold(3, 500, 0b001, 0);
    const std::vector<Frame> frames = client_->ask(188, gift(3));
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{189}));
    const VipGetGiftAnswer a = answerOf(frames[0]);
    EXPECT_EQ(a.result(), 0u);
    EXPECT_EQ(a.level(), 3u);
    EXPECT_EQ(a.buyflag(), 0b101u);
    EXPECT_EQ(world().vipFreeGiftFlags, 0b101u);
    EXPECT_EQ(world().attrs.at(38), 500u);
}

TEST_F(VipGiftAnswersTest, APurchasePaysThePriceAndTellsTheDiamondsLeft) {
    // Level 2 sets bit 1, 0b01 | 0b10 = 0b11, and 150 - 120 = 30 diamonds are left.
    hold(2, 150, 0, 0b01);
    const std::vector<Frame> frames = client_->ask(350, gift(2));  // the sample price of level 2 is 120
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{351, 48}));
    EXPECT_EQ(answerOf(frames[0]).result(), 0u);
    EXPECT_EQ(answerOf(frames[0]).buyflag(), 0b11u);
    PlayerAttrByIdAnswer purse;
    ASSERT_TRUE(purse.ParseFromString(frames[1].body));
    ASSERT_EQ(purse.attr_size(), 1);
    EXPECT_EQ(purse.attr(0).id(), 38u);
    EXPECT_EQ(purse.attr(0).value(), 30.0f);
    EXPECT_EQ(world().attrs.at(38), 30u);
    EXPECT_EQ(world().vipGiftFlags, 0b11u);
}

struct RefusedCase {
    const char* name;
    uint16_t request;
    uint32_t vip, diamonds, level, freeBits, giftBits, result;
};

// The base fixture is a plain one, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class VipGiftRefusals : public VipGiftAnswersTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(VipGiftRefusals, TakeNothingAndTellTheFlagsAsTheyWere) {
    const RefusedCase& c = GetParam();
    hold(c.vip, c.diamonds, c.freeBits, c.giftBits);
    const std::vector<Frame> frames = client_->ask(c.request, gift(c.level));
    // Both answers have the id after their request's, 189 and 351. The sum is an int, and the cast
    // avoids a narrowing conversion inside the braces. One frame alone means that no diamonds were
    // told.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{static_cast<uint16_t>(c.request + 1)}));
    const VipGetGiftAnswer a = answerOf(frames[0]);
    EXPECT_EQ(a.result(), c.result);
    // The answer tells the flags of the gift asked for: the free ones for 188, the bought ones for
    // 350.
    EXPECT_EQ(a.buyflag(), c.request == 188 ? c.freeBits : c.giftBits);
    EXPECT_EQ(world().vipFreeGiftFlags, c.freeBits);
    EXPECT_EQ(world().vipGiftFlags, c.giftBits);
    EXPECT_EQ(world().attrs.at(38), c.diamonds);
}

// Result 1 refuses the gift itself, result 2 the price. Level 0 has no bit, as level - 1 would
// wrap round in unsigned arithmetic, and level 33 would need bit 32 of a 32-bit value. That case
// has VIP level 40 and 99999 diamonds so that neither of them is the reason for the refusal.
INSTANTIATE_TEST_SUITE_P(Gifts, VipGiftRefusals, ::testing::Values(
    RefusedCase{"claimedAlready", 188, 3, 500, 2, 0b10, 0, 1},
    RefusedCase{"aboveTheVipLevel", 188, 3, 500, 4, 0, 0, 1},
    RefusedCase{"levelZero", 188, 3, 500, 0, 0, 0, 1},
    RefusedCase{"levelPastTheBits", 350, 40, 99999, 33, 0, 0, 1},
    RefusedCase{"boughtAlready", 350, 3, 500, 1, 0, 0b1, 1},
    RefusedCase{"oneDiamondShort", 350, 3, 179, 3, 0, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VipGiftAnswersTest, ASetResultAnswersBothInstead) {
    hold(5, 1000, 0, 0);
    // Read after hold, so that the result is added to the values just set.
    PlayerWorld w = world();
    w.vipGiftResult = 7;
    server_.playerWorld().setWorld(w);
    for (uint16_t request : {uint16_t{188}, uint16_t{350}}) {
        const std::vector<Frame> frames = client_->ask(request, gift(1));
        // The set result stands in for the server's own decision on both requests: one frame each,
        // no bought flag set and no diamonds taken.
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(answerOf(frames[0]).result(), 7u);
    }
    EXPECT_EQ(world().vipGiftFlags, 0u);
    EXPECT_EQ(world().attrs.at(38), 1000u);
}

}  // namespace
