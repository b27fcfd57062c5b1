// The damage ranking opened in town: it asks for the chosen boss's ranking of the hub's kind
// (607), takes the answer under either id the server may use (604, 608) and closes itself.
#include <gtest/gtest.h>

#include <string>

#include "BossRaidRankRequest.pb.h"
#include "BossScreenFixture.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossRankList.h"

namespace {

using fightNS::WorldBossRankListMediator;

constexpr uint64_t kOwnId = 8001;

class RankTown : public BossScreenTest, public ::testing::WithParamInterface<uint16_t> {
protected:
    // The player's id is set after the base SetUp, so that the ranking line carrying kOwnId can be
    // recognised as the player's own.
    void SetUp() override {
        BossScreenTest::SetUp();
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(kOwnId);
    }
    // The id lives in a singleton that outlasts the test, so it goes back to 0 before the base
    // tears down.
    void TearDown() override {
        fightNS::GameServerData::getInstance()->getPlayerMyself()->setId(0);
        BossScreenTest::TearDown();
    }
    // Passing false looks the screen up without creating it, which is why a null result can prove
    // that it closed.
    static WorldBossRankListMediator* screen() {
        return dynamic_cast<WorldBossRankListMediator*>(townScreens()->getMediator(WorldBossRankListMediator::kTownScreen, false));
    }
};

TEST_P(RankTown, AsksForTheBossAndFillsFromTheAnswer) {
    CityWorld w = server_.city().world();
    // The answer's id, line count and player must be in the server's world before inited, because
    // inited sends the request.
    w.bossRankAnswerId = GetParam();
    w.bossRankLines = 3;
    w.bossRankHp = 1000;
    w.bossRankPlayer = kOwnId;
    server_.city().setWorld(w);
    fightNS::GameServerData::getInstance()->bossKind = 2;
    auto* s = dynamic_cast<WorldBossRankListMediator*>(townScreens()->getMediator(WorldBossRankListMediator::kTownScreen, true));
    ASSERT_NE(s, nullptr);
    s->inited(parent_, 32, 2);
    const auto r = sentAt<BossRaidRankRequest>(607, 0);
    EXPECT_EQ(r.type(), 2u);
    EXPECT_EQ(r.id(), 32u);
    // The rate label doubles as the signal that the answer has been painted; the label checks
    // below rely on this wait.
    ASSERT_TRUE(pump([&] { return labelText(s->node("my_rate1")) == "10.00%"; })) << labelText(s->node("my_rate1"));
    EXPECT_EQ(labelText(s->node("title")), "召唤首领伤害排行");
    EXPECT_EQ(labelText(s->node("my_rank")), "1");
    // Three lines were served, so row 3 is the last one shown and row 4 stays hidden.
    EXPECT_TRUE(shown(s->node("name3")));
    EXPECT_FALSE(shown(s->node("name4")));
    EXPECT_FALSE(shown(s->node("last_name1"))) << "no last hit";
    press(s->getView(), "onCloseClick");
    EXPECT_EQ(screen(), nullptr);
    // Flushing before the count gives a leave request sent by the close time to arrive and be
    // seen.
    flushed();
    EXPECT_EQ(sentCount(599), 0u) << "closing in town leaves no fight";
}

INSTANTIATE_TEST_SUITE_P(AnswerIds, RankTown, ::testing::Values(604, 608),
                         [](const auto& info) { return "under" + std::to_string(info.param); });

}  // namespace
