// The local game server's guild-boss encouragement (785 -> 786): each one costs the place's next
// price in diamonds (10, 20, then 30 for every later one), taken through the purse and pushed
// (48), and counts one more; short of diamonds or refused it moves nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FrameClient.h"
#include "GuildBossCommonRequest.pb.h"
#include "GuildEncourageAnswer.pb.h"
#include "LocalGameServer.h"

namespace {

constexpr uint32_t kDiamonds = 38;

class GuildEncourageAnswersTest : public LinkedServerTest {
protected:
    void diamonds(uint32_t held) {
        PlayerWorld player = server_.playerWorld().world();
        player.attrs[kDiamonds] = held;
        server_.playerWorld().setWorld(player);
    }
    // One encouragement of `place`: its answer, and the diamonds pushed after it (none: absent).
    std::pair<GuildEncourageAnswer, std::map<uint32_t, uint32_t>> encourage(uint32_t place) {
        GuildBossCommonRequest r;
        r.set_domainid(place);
        const std::vector<Frame> frames = client_->ask(785, r.SerializeAsString());
        GuildEncourageAnswer a;
        EXPECT_FALSE(frames.empty());
        if (!frames.empty()) {
            EXPECT_EQ(frames[0].id, 786);
            EXPECT_TRUE(a.ParseFromString(frames[0].body));
        }
        return {a, pushedAttrs(frames)};
    }
};

// The sample's first place has one encouragement bought: the next costs row 2's 20 diamonds.
TEST_F(GuildEncourageAnswersTest, EachEncouragementChargesThePlacesNextPrice) {
    diamonds(100);
    struct Step {
        uint32_t count, diamondsAfter;
    };
    for (const Step& s : {Step{2, 80}, Step{3, 50}, Step{4, 20}}) {
        SCOPED_TRACE(s.count);
        const auto [answer, pushed] = encourage(1);
        EXPECT_EQ(answer.result(), 0u);
        EXPECT_EQ(answer.encouragecount(), s.count);
        ASSERT_EQ(pushed.count(kDiamonds), 1u) << "no diamonds pushed after the encouragement";
        EXPECT_EQ(pushed.at(kDiamonds), s.diamondsAfter);
        EXPECT_EQ(server_.playerWorld().world().attrs[kDiamonds], s.diamondsAfter);
    }
    const auto [shortOf, nothing] = encourage(1);
    EXPECT_EQ(shortOf.result(), HoldingsWorld::kShortOfDiamonds) << "20 diamonds do not buy a 30-diamond encouragement";
    EXPECT_TRUE(nothing.empty());
    EXPECT_EQ(server_.playerWorld().world().attrs[kDiamonds], 20u);
    EXPECT_EQ(server_.holdings().world().domains[0].encourageCount, 4u);
}

TEST_F(GuildEncourageAnswersTest, ARefusalMovesNothing) {
    diamonds(100);
    HoldingsWorld w = server_.holdings().world();
    w.encourageResult = 68;
    server_.holdings().setWorld(w);
    const auto [answer, pushed] = encourage(1);
    EXPECT_EQ(answer.result(), 68u);
    EXPECT_TRUE(pushed.empty());
    EXPECT_EQ(server_.playerWorld().world().attrs[kDiamonds], 100u);
    EXPECT_EQ(server_.holdings().world().domains[0].encourageCount, 1u);
}

}  // namespace
