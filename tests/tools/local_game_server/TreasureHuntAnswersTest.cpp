// The local game server's treasure hunt: the state (243 -> 244) tells the world's free-draw
// time, tokens and lucky value; a draw (245 -> 246) answers the world's result and prizes, and
// only a diamond draw that succeeds takes its diamonds from the one purse (48 after the answer).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommonRequest.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "TenContinuousActiveBuyAnswer.pb.h"
#include "TenContinuousActiveBuyRequest.pb.h"
#include "TenContinuousActiveListAnswer.pb.h"

namespace {

// The tests set the purse, the draw's result, its prizes and its cost in the player world, send a
// state or draw request, and compare the frames with that world. A draw's type decides whether
// diamonds are charged: type 2 takes them on result 0, type 1 does not. The purse is checked in
// the server's world after each draw, and in the pushed frame where one is due.
std::string drawOf(uint32_t type, uint32_t count) {
    TenContinuousActiveBuyRequest r;
    r.set_type(type);
    r.set_count(count);
    return r.SerializeAsString();
}

class TreasureHuntAnswersTest : public LinkedServerTest {
protected:
    // The cost is set whatever the type and result, so a draw that wrongly charged would show in
    // the purse. The rest of the player world is kept, since a copy of it is changed.
    void hold(uint32_t diamonds, uint32_t result, uint32_t cost) {
        PlayerWorld w = server_.playerWorld().world();
        w.attrs[38] = diamonds;
        w.tenPropNum = 7;
        w.tenDrawResult = result;
        w.tenDrawItems = {{70010, 2}, {101001, 1}};
        w.tenDrawLucky = 30;
        w.tenDrawDiamonds = cost;
        server_.playerWorld().setWorld(w);
    }
};

TEST_F(TreasureHuntAnswersTest, TheStateTellsTheWorldsFreeDrawTimeTokensAndLuck) {
    PlayerWorld w = server_.playerWorld().world();
    w.tenDiamondTs = 1700000000;
    w.tenPropNum = 12;
    w.tenLuckyValue = 150;
    server_.playerWorld().setWorld(w);
    const std::vector<Frame> frames = client_->ask(243, CommonRequest().SerializeAsString());
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{244}));
    TenContinuousActiveListAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.diamond_ts(), 1700000000u);
    EXPECT_EQ(a.propnum(), 12u);
    EXPECT_EQ(a.lucky_value(), 150u);
}

TEST_F(TreasureHuntAnswersTest, ADiamondDrawAnswersThePrizesThenTheDiamondsLeft) {
    // 500 - 450 = 50 diamonds are left. The cost is taken once for the request, although it asks
    // for five draws.
    hold(500, 0, 450);
    const std::vector<Frame> frames = client_->ask(245, drawOf(2, 5));
    // The order matters: the prizes are told first, then the purse.
    ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{246, 48}));
    TenContinuousActiveBuyAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), 0u);
    // The answer carries the two prizes set in hold, not one for each of the five draws asked for.
    ASSERT_EQ(a.items_size(), 2);
    EXPECT_EQ(a.items(1).id(), 101001u);
    EXPECT_EQ(a.items(0).count(), 2u);
    EXPECT_EQ(a.propnum(), 7u);
    EXPECT_EQ(a.luckyval(), 30u);
    PlayerAttrByIdAnswer purse;
    ASSERT_TRUE(purse.ParseFromString(frames[1].body));
    ASSERT_EQ(purse.attr_size(), 1);
    // Attribute values travel as floats; 50 is held exactly, so a plain comparison will do.
    EXPECT_EQ(purse.attr(0).value(), 50.0f);
    EXPECT_EQ(server_.playerWorld().world().attrs.at(38), 50u);
}

TEST_F(TreasureHuntAnswersTest, AGoldDrawOrARefusedOneLeavesThePurse) {
    // A gold draw that succeeds, then two diamond draws refused with different results.
    for (const auto& [type, result] : {std::pair<uint32_t, uint32_t>{1, 0}, {2, 13}, {2, 5}}) {
        SCOPED_TRACE(testing::Message() << "type " << type << " result " << result);
        // Filling the purse again for each case keeps a charge in one from showing up in the next.
        hold(500, result, 450);
        const std::vector<Frame> frames = client_->ask(245, drawOf(type, 1));
        // A single frame: with no diamonds taken, no 48 follows.
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{246}));
        TenContinuousActiveBuyAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.result(), result);
        EXPECT_EQ(server_.playerWorld().world().attrs.at(38), 500u);
    }
}

}  // namespace
