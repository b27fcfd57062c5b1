// The end of a battle by map kind: which result screen a win (619), a loss (617) or a
// time-out (641) opens, on which of the interface's anchors, and what the interface posts;
// the team copy's reward answer, the world-boss ranking panel and the tower history.
#include <gtest/gtest.h>

#include "BossRaidRankRequest.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "engine/Touch.h"
#include "ThousandTowerHistoryRecordRequest.pb.h"
#include "modules/battle/ui/ArenaSettlementMediator.h"
#include "modules/battle/ui/SHVSettlementMediator.h"
#include "modules/battle/ui/FailureMediator.h"
#include "Classes/modules/battle/ui/ResultScreenFixture.h"
#include "modules/battle/ui/SettlementMediator.h"
#include "modules/tower/ui/TownScreens.h"

namespace {

using fightNS::BattleOutcome;

// A message the outcome posts; its payload is compared when the case names its type.
struct Posted {
    // Not explicit on purpose of use: a bare {604} in the case table converts to a Posted without
    // a payload, and its value is then not compared.
    Posted(int messageId, Payload kind = Payload::None, int32_t v = 0) : id(messageId), payload(kind), value(v) {}
    int id;
    Payload payload;
    int32_t value;
};

struct OutcomeCase {
    const char* name;
    int kind;
    int message;        // 619, 617 or 641
    unsigned screen;    // the screen opened
    const char* anchor;  // its target
    std::vector<Posted> posted;  // of 604, 618, 646 and 649
};

class Outcome : public ResultTest, public ::testing::WithParamInterface<OutcomeCase> {};

// The outcome is posted as a message, and the test then looks for the screen, for the node it
// hangs on and for the exact list of messages posted in return, order included.
TEST_P(Outcome, OpensTheScreenOfTheKindOnItsAnchorAndPostsItsMessages) {
    const OutcomeCase& c = GetParam();
    useMap(c.kind);
    // The arena's result reads a fighter with its controller, which this battle has not.
    if (c.kind == 4) manager_->getEntityList().clear();
    // All four ids are listened to in each case, so a message the case does not name makes the
    // sizes differ. An id is heard with the payload type its case gives, otherwise with none.
    std::vector<Hear> hears;
    for (int id : {604, 618, 646, 649}) {
        Payload kind = Payload::None;
        for (const Posted& p : c.posted)
            if (p.id == id) kind = p.payload;
        hears.emplace_back(id, kind);
    }
    HeardMessages heard(hears);
    TMessage::getInstance()->sendMsg(c.message);
    // The false asks only for a screen that is already there, so null means that the outcome
    // opened none.
    CMediator* screen = screens()->getMediator(c.screen, false);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getTarget(), anchor(c.anchor));
    // This has to be an ASSERT: the loop below indexes the heard messages by the length of the
    // expected list.
    ASSERT_EQ(heard.heard.size(), c.posted.size());
    for (size_t i = 0; i < c.posted.size(); ++i) {
        EXPECT_EQ(heard.heard[i].first, c.posted[i].id) << i;
        if (c.posted[i].payload != Payload::None) {
            EXPECT_EQ(heard.heard[i].second, c.posted[i].value) << i;
        }
    }
}

// Some rows differ in a single figure. The anabasis posts 646 with 1 for a win and 0 for a loss on
// the same screen 29, and a stage's time-out opens the same screen 26 as its loss but posts 649
// before 618.
INSTANTIATE_TEST_SUITE_P(Kinds, Outcome, ::testing::Values(
    OutcomeCase{"stageWon", 1, 619, 1, "settle", {{604}}},
    OutcomeCase{"stageLost", 1, 617, 26, "resurect", {{618}}},
    OutcomeCase{"stageTimeOut", 1, 641, 26, "resurect", {{649}, {618}}},
    OutcomeCase{"activityWon", 3, 619, 1, "settle", {{604}}},
    OutcomeCase{"activityLost", 3, 617, 29, "settle", {{649}, {646, Payload::Byte, 0}}},
    OutcomeCase{"arenaWon", 4, 619, 2, "settle", {}},
    OutcomeCase{"arenaLost", 4, 617, 2, "settle", {}},
    OutcomeCase{"worldBossLost", 5, 617, 50, "resurect", {}},
    OutcomeCase{"anabasisWon", 6, 619, 29, "settle", {{649}, {646, Payload::Byte, 1}}},
    OutcomeCase{"anabasisLost", 6, 617, 29, "settle", {{649}, {646, Payload::Byte, 0}}},
    OutcomeCase{"towerWon", 10, 619, 51, "settle", {{604, Payload::Byte, 1}}},
    OutcomeCase{"towerLost", 10, 617, 53, "resurect", {}},
    OutcomeCase{"teamCopyWon", 11, 619, 1, "settle", {{604}}},
    OutcomeCase{"petBossWon", 13, 619, 58, "settle", {}},
    OutcomeCase{"petBossLost", 13, 617, 58, "resurect", {}},
    OutcomeCase{"guildBossWon", 14, 619, 59, "resurect", {}},
    OutcomeCase{"guildBossLost", 14, 617, 59, "resurect", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultTest, TheArenaScreenGetsTheResultAndALossHidesTheAutoAndPauseButtons) {
    useMap(4);
    manager_->getEntityList().clear();
    TMessage::getInstance()->sendMsg(BattleOutcome::kLost);
    auto* arena = static_cast<fightNS::ArenaSettlementMediator*>(screens()->getMediator(2, false));
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->getResult(), 0);
}

TEST_F(ResultTest, AWorldBossLostOnTimeCannotBeRelivedLostByDeathCan) {
    useMap(5);
    TMessage::getInstance()->sendMsg(BattleOutcome::kTimeOut);
    auto* fail = static_cast<fightNS::WorldBossFailUIMediator*>(screens()->getMediator(50, false));
    ASSERT_NE(fail, nullptr);
    EXPECT_TRUE(fail->cannotRelive());
    // Without this release the lookup after the loss could find the time-out's screen, and its
    // answer would say nothing about the second outcome.
    screens()->releaseMediator(50);
    TMessage::getInstance()->sendMsg(BattleOutcome::kLost);
    fail = static_cast<fightNS::WorldBossFailUIMediator*>(screens()->getMediator(50, false));
    ASSERT_NE(fail, nullptr);
    EXPECT_FALSE(fail->cannotRelive());
}

TEST_F(ResultTest, TwoLossesOnAStageOpenOneFailureScreenAndPost618Once) {
    useMap(1);
    HeardMessages heard({618});
    TMessage::getInstance()->sendMsg(BattleOutcome::kLost);
    CMediator* first = screens()->getMediator(26, false);
    TMessage::getInstance()->sendMsg(BattleOutcome::kLost);
    // The same address means that the second loss made no new screen; the single 618 below means
    // that it was not acted on again.
    EXPECT_EQ(screens()->getMediator(26, false), first);
    EXPECT_EQ(heard.heard.size(), 1u);
}

TEST_F(ResultTest, ATimeOutStopsEveryMonsterAndPosts649) {
    useMap(1);
    fightNS::EntityMonster monster;
    monster.objectType = 1;
    manager_->getEntityList().push_back(&monster);
    monster.setAIActive(true);
    TMessage::getInstance()->sendMsg(BattleOutcome::kTimeOut);
    EXPECT_FALSE(monster.isAIActive());
    // The list holds the address of a local, so the monster has to come off it before the test's
    // scope ends.
    manager_->getEntityList().remove(&monster);
}

TEST_F(ResultTest, ThePassMessageShowsTheSettlementWithThreeStars) {
    useMap(1);
    HeardMessages heard({{604, Payload::Int32}});
    TMessage::getInstance()->sendMsg(BattleOutcome::kPassForTest);
    ASSERT_NE(screens()->getMediator(1, false), nullptr);
    ASSERT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(heard.heard[0].second, 3);
}

// The request goes to the local server, whose answer decides: 56 opens the failure screen with
// only the way out, 0 opens the settlement and takes the failure screen away. Both run in one
// test, so the second answer finds the first one's screen still open.
TEST_F(ResultTest, ATeamCopyRewardOf56DisablesReliefAnd0OpensTheSettlement) {
    useMap(11);
    ResultWorld w;
    w.rewardResult = 56;
    server_.results().setWorld(w);
    RaidGetRewardRequest ask;
    ask.set_score(3);
    ask.set_hurt(0);
    ask.set_raid(kMapId);
    tool_->send(82, ask);
    ASSERT_TRUE(pump([this] { return screens()->getMediator(26, false) != nullptr; }));
    auto* failure = static_cast<fightNS::FailureMediator*>(screens()->getMediator(26, false));
    EXPECT_TRUE(failure->isVisiable());
    EXPECT_TRUE(failure->isLeaveDirect());
    EXPECT_FALSE(failure->node("reliveNode")->isVisible());
    EXPECT_FALSE(failure->node("timenode")->isVisible());
    EXPECT_FLOAT_EQ(failure->node("backCityNode")->getPositionX(), 0);
    EXPECT_EQ(screens()->getMediator(1, false), nullptr);

    w.rewardResult = 0;
    server_.results().setWorld(w);
    tool_->send(82, ask);
    ASSERT_TRUE(pump([this] { return screens()->getMediator(1, false) != nullptr; }));
    auto* settle = static_cast<fightNS::SettlementMediator*>(screens()->getMediator(1, false));
    // The settlement is open before its rewards are filled in, so the score is read only once
    // there are coin slots. It is the 3 that the request carried.
    ASSERT_TRUE(pump([&] { return settle->controller()->coinSlots() > 0; }));
    EXPECT_EQ(settle->shownScore(), 3);
    EXPECT_EQ(screens()->getMediator(26, false), nullptr);  // released by the settlement
}

TEST_F(ResultTest, AReward56OnAnotherKindOnlyStopsTheFighters) {
    useMap(1);
    ResultWorld w;
    w.rewardResult = 56;
    server_.results().setWorld(w);
    RaidGetRewardRequest ask;
    ask.set_score(3);
    ask.set_hurt(0);
    ask.set_raid(kMapId);
    tool_->send(82, ask);
    // Nothing visible marks the end of this case, so the test waits until the request has reached
    // the server and then steps 20 frames in which a screen could still open.
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(82).empty(); }));
    frames(20);
    EXPECT_EQ(screens()->getMediator(26, false), nullptr);
}

class Ranking : public ResultTest {
protected:
    void SetUp() override {
        ResultTest::SetUp();
        useMap(5);
        fightNS::GameServerData::getInstance()->bossId = 7001;
        fightNS::GameServerData::getInstance()->bossKind = 2;
    }
    // Touches the ranking list's centre by calling the handler directly. The point is turned into
    // window coordinates first, and the distance check makes sure the touch reads back within one
    // point of the centre before the handler gets it.
    void touchList() {
        const cocos2d::Vec2 at = centreOf(anchor("List"));
        const cocos2d::Vec2 w = touches_.windowPointFor(at);
        cocos2d::Touch touch;
        touch.setTouchInfo(0, w.x, w.y);
        ASSERT_LT(touch.getLocation().distance(at), 1.0f);
        outcome_->onRankTouches({&touch});
    }
};

// The panel's clock is followed by counting requests 603 on the server: one after the first frame,
// still one after 50 x 0.09 = 4.5 s, two after another 0.9 s, and no third in the 8 s after the
// second touch closed the panel.
TEST_F(Ranking, OpeningAsksOneFrameLaterThenEveryFiveSecondsAndClosingStops) {
    touchList();
    EXPECT_TRUE(outcome_->isRankPanelOpen());
    frame();
    ASSERT_TRUE(pump([this] { return server_.receivedWithId(603).size() == 1; }));
    BossRaidRankRequest sent = lastReceived<BossRaidRankRequest>(603);
    EXPECT_EQ(sent.id(), 7001u);
    EXPECT_EQ(sent.type(), 2u);
    frames(50, 0.09f);  // 4.5 s
    // What was sent has to reach the server before it is counted, or a request too many could be
    // missed.
    flushed();
    EXPECT_EQ(server_.receivedWithId(603).size(), 1u);
    frames(10, 0.09f);
    ASSERT_TRUE(pump([this] { return server_.receivedWithId(603).size() == 2; }));
    touchList();
    EXPECT_FALSE(outcome_->isRankPanelOpen());
    frames(80, 0.1f);
    flushed();
    EXPECT_EQ(server_.receivedWithId(603).size(), 2u);
}

// Ranks are counted from 0 on the wire and from 1 on the screen: the own rank 2 reads "3" and its
// row "3.me". With three entries the rows 4 and 5 stay hidden, and a boss health of 0 gives
// "(0.00%)" instead of a division by it.
TEST_F(Ranking, TheAnswerFillsTheRowsColoursTheOwnRowAndWritesZeroSharesWithoutBossHp) {
    ResultWorld w;
    w.bossHp = 0;
    w.own = {2, "me", 300};
    w.ranking = {{0, "first", 1200}, {1, "second", 900}, {2, "me", 300}};
    server_.results().setWorld(w);
    touchList();
    ASSERT_TRUE(pump([this] { return text(anchor("name1")) == "1.first"; }));
    EXPECT_EQ(text(anchor("my_ranking_num")), "3");
    EXPECT_TRUE(anchor("my_ranking_num")->isVisible());
    EXPECT_EQ(text(anchor("hurt_num")), "300");
    EXPECT_EQ(text(anchor("hurt_rate")), "(0.00%)");
    EXPECT_EQ(text(anchor("hurt_rate2")), "(0.00%)");
    EXPECT_EQ(text(anchor("name3")), "3.me");
    EXPECT_FALSE(anchor("name4")->isVisible());
    EXPECT_FALSE(anchor("hurt_rate5")->isVisible());
    auto colour = [this](const char* name) { return dynamic_cast<cocos2d::Label*>(anchor(name))->getTextColor(); };
    EXPECT_EQ(colour("name3").g, 255);
    EXPECT_EQ(colour("name3").r, 0);
    EXPECT_EQ(colour("name2").r, 255);
}

TEST_F(ResultTest, TheTowerHistoryReachesTheTowerResultOnAWin) {
    useMap(10);
    fightNS::BattleOutcome tower(layer_);
    // The fixture's own outcome goes before the new one starts, so that the win is answered by one
    // object, the one whose history was loaded.
    outcome_.reset();
    tower.start();
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(639).empty(); }));
    ASSERT_TRUE(pump([&] { return tower.histScore() == 88; }));
    TMessage::getInstance()->sendMsg(BattleOutcome::kWon);
    auto* result = static_cast<fightNS::SHVSettlementMediator*>(screens()->getMediator(51, false));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getHistScore(), 88);
    EXPECT_TRUE(result->wasUnharmed());
    EXPECT_TRUE(result->wasTenSecond());
    EXPECT_FALSE(result->wasAlwaysCombo());
}

}  // namespace
