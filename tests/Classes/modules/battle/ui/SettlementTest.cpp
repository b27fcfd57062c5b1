// The stage result screen (battle 1): the rating, the figures it collects during its post of
// 622, the reward request (437, then 82) and answer (83) against the local game server on
// loopback, the count-up and item slots, its touches and star sounds.
#include <gtest/gtest.h>

#include "FightCheckData.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "game/EnterTowerCallback.h"
#include "modules/battle/ui/FailureMediator.h"
#include "Classes/modules/battle/ui/ResultScreenFixture.h"
#include "modules/battle/ui/SettlementMediator.h"
#include "Classes/modules/common/KitLog.h"

namespace {

using fightNS::SettlementMediator;

// One row of the rating table. With activityOne false, the rows vary hpPercent and seconds and
// leave monsterHp at 0; with it true, the expected stars follow monsterHp alone, even against 500
// seconds or full health.
struct RatingCase {
    const char* name;
    bool activityOne;
    int monsterHp;
    int hpPercent;
    int seconds;
    int stars;
};

// Needs no screen, server or battle: each row goes straight into rateFight, so a failure here
// points at the formula and not at the result screen.
class Rating : public ::testing::TestWithParam<RatingCase> {};

// Worked by hand from 100 + h (0.25 + 0.002 h + 0.0002 h sqrt h) - 0.65 t', t' in 30..120.
TEST_P(Rating, GivesTheStarsOfTheScore) {
    const RatingCase& c = GetParam();
    EXPECT_EQ(fightNS::rateFight(c.activityOne, c.monsterHp, c.hpPercent, c.seconds), c.stars);
}

// The ordinary names end in the score, with an underscore for the decimal point: hp30in60s_71_3 is
// 100 + 10.3 - 39 = 71.3. Pairs of rows close in on the star limits: 38 s scores 75.3 and gives
// three, 40 s scores 74.0 and gives two; 61 s scores 60.35 and gives two, 62 s scores 59.7 and
// gives one. Under 30 s counts as 30, so 10 s costs 19.5 points. The activity rows do the same for
// monsterHp: 0 gives three, 1 to 49 two, 50 and above one.
INSTANTIATE_TEST_SUITE_P(Fights, Rating, ::testing::Values(
    RatingCase{"noHpQuick_80_5", false, 0, 0, 10, 3},
    RatingCase{"hp30in60s_71_3", false, 0, 30, 60, 2},
    RatingCase{"hp50in120s_43_0", false, 0, 50, 120, 1},
    RatingCase{"fullHpQuick_145_5", false, 0, 100, 10, 3},
    RatingCase{"noHp38s_75_3", false, 0, 0, 38, 3},
    RatingCase{"noHp40s_74_0", false, 0, 0, 40, 2},
    RatingCase{"noHp61s_60_35", false, 0, 0, 61, 2},
    RatingCase{"noHp62s_59_7", false, 0, 0, 62, 1},
    RatingCase{"overTwoMinutesCountsAs120", false, 0, 50, 900, 1},
    RatingCase{"activityMonsterDead", true, 0, 0, 500, 3},
    RatingCase{"activityMonsterAt1", true, 1, 0, 500, 2},
    RatingCase{"activityMonsterAt49", true, 49, 100, 10, 2},
    RatingCase{"activityMonsterAt50", true, 50, 100, 10, 1},
    RatingCase{"activityNoMonster", true, 100, 100, 10, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A won ordinary stage (map kind 1); the displays report a combo of 12, HP 1000 of 1000,
// 40 s and 4321 damage unless a test says otherwise.
class Settlement : public ResultTest {
protected:
    // The map kind has to be set before win(); a test of another kind calls useMap again first, as
    // the team copy does with 11.
    void SetUp() override {
        ResultTest::SetUp();
        useMap(1);
    }
    // Posts the won outcome as the battle would, then looks the screen up with false, which does
    // not create it. A null result therefore means that the message opened no screen, which is why
    // tests assert on it before using screen_.
    SettlementMediator* win() {
        TMessage::getInstance()->sendMsg(fightNS::BattleOutcome::kWon);
        screen_ = static_cast<SettlementMediator*>(screens()->getMediator(1, false));
        return screen_;
    }
    // Null before the first win(), so a lookup made too early fails an expectation instead of
    // dereferencing a null screen.
    cocos2d::Node* node(const char* name) { return screen_ ? screen_->node(name) : nullptr; }
    // Call it before win(): the win itself sends the reward request, and the server answers from
    // the world it holds then.
    void setReward(const ResultWorld& w) { server_.results().setWorld(w); }
    bool rewarded() {
        return pump([this] { return !server_.receivedWithId(49).empty(); });  // 49 follows the filled answer
    }
    // Steps at most 40 frames of 0.05 s, two seconds of game time, and returns without a failure
    // if the timeline is still running. The caller's own expectations have to catch that.
    void waitForTimeline() {
        for (int i = 0; i < 40 && !screen_->controller()->aniFinished(); ++i) frame(0.05f);
    }
    // Whether the sprite shows the named frame of the loaded sheets (same picture, same place).
    static bool shows(cocos2d::Node* node, const char* frameName) {
        // A missing node or one that is no sprite becomes null here and ends as false, as does a
        // frame name the cache does not know.
        auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
        cocos2d::SpriteFrame* want = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
        cocos2d::SpriteFrame* got = sprite ? sprite->getSpriteFrame() : nullptr;
        // Frames of one sheet share a texture, so the origin of the rectangle is what tells them
        // apart.
        return want && got && got->getTexture() == want->getTexture() && got->getRect().origin.x == want->getRect().origin.x && got->getRect().origin.y == want->getRect().origin.y;
    }
    // Set by win() and not owned. After releaseMediator(1) it must not be used until the next
    // win() has replaced it.
    SettlementMediator* screen_ = nullptr;
};

TEST_F(Settlement, OpensOnSettleAsksTheFiguresAndSendsTheRecordThenTheRequest) {
    HeardMessages heard({622, 606, 604});
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(screen_->getView()->getParent(), anchor("settle"));
    EXPECT_EQ(heard.order(), (std::vector<int>{622, 606, 604}));
    EXPECT_EQ(displays_.asked, 1);
    EXPECT_EQ(text(node("hits")), "12");
    EXPECT_EQ(text(node("blood")), "100%");
    EXPECT_EQ(text(node("totalTime")), "0'40\"");
    EXPECT_EQ(text(node("hurt")), "4321");
    for (const char* star : {"star_node1", "star_node2", "star_node3"}) EXPECT_TRUE(node(star)->isVisible()) << star;
    // The record goes out before the request, so once 82 has arrived 437 can be counted too,
    // without a wait of its own.
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(82).empty(); }));
    auto records = server_.receivedWithId(437);
    auto requests = server_.receivedWithId(82);
    ASSERT_EQ(records.size(), 1u);
    ASSERT_EQ(requests.size(), 1u);
    FightCheckData record;
    EXPECT_TRUE(record.ParsePartialFromString(records[0].body));
    RaidGetRewardRequest request = lastReceived<RaidGetRewardRequest>(82);
    EXPECT_EQ(request.score(), 3u);
    EXPECT_EQ(request.raid(), static_cast<uint32_t>(kMapId));
    EXPECT_EQ(request.hurt(), 4321u);
    ASSERT_EQ(request.attr_size(), 5);
    // Compared by index, so the order of the attributes counts as well as their values. Id 1
    // carries the full health of 1000.
    const uint32_t ids[5] = {1, 2, 3, 7, 8};
    const float values[5] = {1000, 210, 55, 7, 9};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(request.attr(i).id(), ids[i]);
        EXPECT_FLOAT_EQ(request.attr(i).value(), values[i]);
    }
}

TEST_F(Settlement, WritesTimeAsMinutesAndSecondsAndHpAsAnIntegerShare) {
    displays_.currentHp = 333;
    // Moves the start of the fight into the past instead of waiting: 125 s is 2 minutes and 5
    // seconds, and the seconds are written without a leading zero. The 333 of 1000 HP is 33.3
    // percent, cut to 33.
    displays_.startSecond = fightNS::ServerTimeManager::getInstance()->getNowTimeSec() - 125;
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(text(node("totalTime")), "2'5\"");
    EXPECT_EQ(text(node("blood")), "33%");
}

// Strong heroes are rated by the share of health they kept, whatever their health. Stars by
// hand: h 100 at 120 s scores 100 + 65 - 78 = 87 (3); h 20 at 60 s 100 + 6.16 - 39 = 67.2 (2);
// h 0 at 40 s 100 - 26 = 74 (2); HP below zero keeps no health: h 0 at 120 s 100 - 78 = 22 (1).
TEST_F(Settlement, AStrongHeroIsRatedByTheShareOfHealthHeKept) {
    const struct {
        const char* name;
        double maxHp;
        int hp;
        int seconds;
        const char* blood;
        uint32_t stars;
        bool refused;  // the maximum is named as out of range
    } cases[] = {
        {"fiftyMillionUnhurtAfter120s", 50e6, 50000000, 120, "100%", 3, false},
        {"aBillionUnhurtAfter120s", 1e9, 1000000000, 120, "100%", 3, false},
        {"fiftyMillionAFifthLeftAfter60s", 50e6, 10000000, 60, "20%", 2, false},
        {"maximumBeyondTheUnsignedRange", 5e9, 2147483647, 40, "0%", 2, true},
        {"maximumBelowOne", 0.5, 1000, 40, "0%", 2, false},
        {"negativeHpAfter120s", 1000, -5, 120, "0%", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KitLog log;
        me()->setAttr(fightNS::ATTR_MAX_HP, c.maxHp);
        displays_.currentHp = c.hp;
        displays_.startSecond = fightNS::ServerTimeManager::getInstance()->getNowTimeSec() - c.seconds;
        // The server keeps the requests of earlier rounds, so each round waits for one more than
        // it found. Waiting for a non-empty list would pass at once from the second round on, and
        // the score read would be the previous one.
        const size_t before = server_.receivedWithId(82).size();
        ASSERT_NE(win(), nullptr);
        EXPECT_EQ(text(node("blood")), c.blood);
        // Checked in both directions: 5e9 lies above the unsigned 32-bit limit of 4294967295 and
        // must be reported, while the other five maxima, 0.5 included, must not be.
        EXPECT_EQ(KitLog::has("maximum HP 5e+09 is out of range"), c.refused);
        ASSERT_TRUE(pump([&] { return server_.receivedWithId(82).size() > before; }));
        EXPECT_EQ(lastReceived<RaidGetRewardRequest>(82).score(), c.stars);
        EXPECT_EQ(screen_->shownScore(), static_cast<int>(c.stars));
        // Closes this round's screen so that the next win() opens one with its own figures.
        screens()->releaseMediator(1);
    }
}

TEST_F(Settlement, TheRewardCountsUpAfterTheTimelineAndFillsTheItemSlotsWithFrames) {
    ResultWorld w;
    w.exp = 120;
    w.gold = 300;
    w.items = {{70010, 2}, {10001, 1}};
    setReward(w);
    ASSERT_NE(win(), nullptr);
    ASSERT_TRUE(rewarded());
    EXPECT_TRUE(screen_->isVisiable());
    auto* coin1 = dynamic_cast<cocos2d::Sprite*>(node("coin1"));
    auto* coin2 = dynamic_cast<cocos2d::Sprite*>(node("coin2"));
    ASSERT_NE(coin1, nullptr);
    EXPECT_TRUE(coin1->isVisible());
    EXPECT_TRUE(shows(coin1, "EXP.png"));
    EXPECT_TRUE(shows(coin2, "GoldCoin.png"));
    EXPECT_FALSE(node("coin3")->isVisible());
    // The amounts hold at zero while the timeline runs, so this has to be read before
    // waitForTimeline().
    EXPECT_EQ(text(node("value1")), "+0");
    waitForTimeline();
    // Three seconds of game time for the count-up to reach its final amounts.
    frames(60, 0.05f);
    EXPECT_EQ(text(node("value1")), "+120");
    EXPECT_EQ(text(node("value2")), "+300");
    EXPECT_TRUE(node("icon1")->isVisible());
    EXPECT_TRUE(node("frame1")->isVisible());
    EXPECT_TRUE(node("icon2")->isVisible());
    EXPECT_FALSE(node("icon3")->isVisible());
    // A count is written only for more than one piece: the first item comes twice and shows x2,
    // the single second item hides its number.
    EXPECT_EQ(text(node("num1")), "x2");
    EXPECT_TRUE(node("num1")->isVisible());
    EXPECT_FALSE(node("num2")->isVisible());
    // The slots of this array are counted from 1, like the node names icon1 to icon6.
    EXPECT_EQ(fightNS::items[1], 70010);
    EXPECT_EQ(fightNS::items[2], 10001);
    ASSERT_EQ(recordsOf("7").size(), 1u);  // levelComplete
    EXPECT_EQ(recordsOf("7")[0].at("levelId"), std::to_string(kMapId));
    // Without a drawn frame the test ends here; the pixel checks below need one.
    if (!render()) return;
    savePicture("battle_result_screen");
    const cocos2d::Vec2 star = centreOf(node("star_node1"));
    EXPECT_TRUE(near(pixel(static_cast<int>(star.x), static_cast<int>(star.y)), 255, 215, 0));
    // A node's position is in its parent's coordinates, so the parent does the conversion.
    const cocos2d::Vec2 exp = coin1->getParent()->convertToWorldSpace(coin1->getPosition());
    EXPECT_TRUE(near(pixel(static_cast<int>(exp.x), static_cast<int>(exp.y)), 60, 220, 90));
}

TEST_F(Settlement, SevenItemsShowTheFirstSixAndOnlyExperienceAndHuntingCoinsTakeSlotsOneAndTwo) {
    ResultWorld w;
    w.exp = 50;
    // No gold means no gold slot: the hunting coins move up to slot two, and slots three and four
    // stay hidden.
    w.gold = 0;
    w.huntingCoins = 7;
    w.items = {{70010, 1}, {70011, 1}, {70012, 3}, {10001, 1}, {10002, 1}, {999999, 1}, {70013, 1}};
    setReward(w);
    ASSERT_NE(win(), nullptr);
    ASSERT_TRUE(rewarded());
    EXPECT_EQ(screen_->controller()->coinSlots(), 2);
    EXPECT_TRUE(shows(node("coin2"), "HuntingCoin.png"));
    EXPECT_FALSE(node("coin3")->isVisible());
    EXPECT_FALSE(node("coin4")->isVisible());
    for (int n = 1; n <= 6; ++n) EXPECT_TRUE(node(("icon" + std::to_string(n)).c_str())->isVisible()) << n;
    // The sixth slot takes the sixth item, although its id is outside the tips ranges; the
    // seventh, 70013, gets no slot.
    EXPECT_EQ(fightNS::items[6], 999999);
}

// The reward is an id of no tips range, so the touch opens no panel (and needs no tips layer).
TEST_F(Settlement, ATouchBeforeTheTimelineEndsShowsTheAmountsAtOnceAfterItAnIconGrows) {
    ResultWorld w;
    w.items = {{999999, 1}};
    setReward(w);
    ASSERT_NE(win(), nullptr);
    ASSERT_TRUE(rewarded());
    // The tap must land while the timeline still runs, otherwise it would not test the skipping.
    EXPECT_FALSE(screen_->controller()->aniFinished());
    tap(10, 10);
    frame();
    EXPECT_TRUE(screen_->controller()->aniFinished());
    // The experience is not set in this test, so the 120 is the default of ResultWorld.
    EXPECT_EQ(text(node("value1")), "+120");
    cocos2d::Node* icon = node("icon1");
    const cocos2d::Vec2 at = icon->getParent()->convertToWorldSpace(icon->getPosition());
    began(at.x, at.y);
    EXPECT_FLOAT_EQ(icon->getScale(), 1.1f);
    ended(at.x, at.y);
    EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
}

TEST_F(Settlement, RevivesTakeStarsOffAboveOneButNeverBelowOne) {
    struct Case {
        int hp;
        int relives;
        uint32_t score;
        int relivesAfter;
    };
    // At 1000 HP and 40 s the fight earns three stars: one revive leaves two, five stop at one,
    // and the revives are used up to 0. At 0 HP and 200 s it earns only one star, so nothing is
    // taken off and the two revives remain.
    const Case cases[] = {{1000, 1, 2, 0}, {1000, 5, 1, 0}, {0, 2, 1, 2}};
    for (const Case& c : cases) {
        displays_.currentHp = c.hp;
        displays_.startSecond = fightNS::ServerTimeManager::getInstance()->getNowTimeSec() - (c.hp == 0 ? 200 : 40);
        me()->setReliveTimes(c.relives);
        const size_t before = server_.receivedWithId(82).size();
        ASSERT_NE(win(), nullptr);
        ASSERT_TRUE(pump([&] { return server_.receivedWithId(82).size() > before; }));
        EXPECT_EQ(lastReceived<RaidGetRewardRequest>(82).score(), c.score) << c.relives;
        EXPECT_EQ(screen_->shownScore(), static_cast<int>(c.score));
        EXPECT_EQ(me()->getReliveTimes(), c.relivesAfter);
        screens()->releaseMediator(1);
    }
}

TEST_F(Settlement, ATeamCopyShowsThreeStarsPausesTheLimitReleasesTheFailureScreenAndAsksNoReward) {
    useMap(11);
    displays_.currentHp = 0;
    // The failure screen is created first, so that finding none after the win shows it was
    // released.
    screens()->getMediator(fightNS::FailureMediator::kScreen, true)->registerTarget(anchor("resurect"));
    HeardMessages heard({{642, Payload::Byte}});
    ASSERT_NE(win(), nullptr);
    EXPECT_EQ(screen_->shownScore(), 3);
    ASSERT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(heard.heard[0].second, 1);
    EXPECT_EQ(screens()->getMediator(fightNS::FailureMediator::kScreen, false), nullptr);
    // An empty list proves nothing while a request may still be on its way, so the marker has to
    // arrive before the two checks.
    flushed();
    EXPECT_TRUE(server_.receivedWithId(82).empty());
    EXPECT_TRUE(server_.receivedWithId(437).empty());
}

TEST_F(Settlement, ARefusedRewardKeepsTheStarsAndShowsNoReward) {
    ResultWorld w;
    w.rewardResult = 3;
    setReward(w);
    ASSERT_NE(win(), nullptr);
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(82).empty(); }));
    flushed();
    // Gives the client some frames to handle the refusal before the screen is checked for staying
    // without a reward.
    frames(5);
    EXPECT_TRUE(node("star_node3")->isVisible());
    EXPECT_FALSE(node("coin1")->isVisible());
    EXPECT_FALSE(node("icon1")->isVisible());
    EXPECT_TRUE(server_.receivedWithId(49).empty());
}

// The frame times add up over the test, and the checks close in on each sound: the first falls
// between 150 and 240 ms, the second between 480 and 570 ms. The last 60 frames add 900 ms, long
// enough for the third and for a fourth to show up if there were one.
TEST_F(Settlement, StarSoundsStartAfter200MsAndFollowAbout300MsApart) {
    ASSERT_NE(win(), nullptr);
    fightNS::SettlementController* c = screen_->controller();
    frames(10, 0.015f);  // 150 ms
    EXPECT_EQ(c->starSounds(), 0);
    frames(6, 0.015f);  // 240 ms
    EXPECT_EQ(c->starSounds(), 1);
    frames(16, 0.015f);  // 480 ms
    EXPECT_EQ(c->starSounds(), 1);
    frames(6, 0.015f);  // 570 ms
    EXPECT_EQ(c->starSounds(), 2);
    frames(60, 0.015f);
    EXPECT_EQ(c->starSounds(), 3);
}

TEST_F(Settlement, TheMainCityButtonSendsTheLeaveAndQueuesTheEnterCityCallback) {
    ASSERT_NE(win(), nullptr);
    // The callback queue is a singleton and may already hold entries, so the test compares with
    // the count before the click.
    const size_t queued = fightNS::EnterTowerCallback::getInstance()->entries().size();
    screen_->getView()->getDispatcher()->dispatchEventWith("onBackCityClick");
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(78).empty(); }));
    EXPECT_EQ(fightNS::EnterTowerCallback::getInstance()->entries().size(), queued + 1);
    // Leaving through this button must not send 678 as well; the check runs once 78 has arrived.
    EXPECT_TRUE(server_.receivedWithId(678).empty());
}

}  // namespace
