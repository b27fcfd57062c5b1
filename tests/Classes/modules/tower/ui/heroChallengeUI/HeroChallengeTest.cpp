// The hero challenge (town screen 76) over the local game server: the chain drawn from the
// record, the start panel and the stage it keeps, the ordinary and the duel start, the chest
// preview and claim, the reset and its VIP limit, and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../ChallengeBoss/BossScreenFixture.h"
#include "CompetitiveStartRequest.pb.h"
#include "RaidActivitResetRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidRoomSurpluRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "core/GameSceneManage.h"
#include "modules/battle/BattleManager.h"
#include "engine/ControlButton.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/ServerTool.h"
#include "inc/ResMultiMapTempete.h"
#include "modules/tower/ui/heroChallengeUI/HeroChallengeMVC.h"
#include "support/KeptScene.h"
#include "support/FightStartDrop.h"
#include "support/RequestReports.h"
#include "support/TableRows.h"

namespace {

using fightNS::HeroChallengeUIMediator;

// Drives the hero challenge from the record on the local battle server through to the fight, the
// chest or the reset. A test first sets the record and, for duels, the opponents; open() then
// creates screen 76 and waits until the record is drawn. Some tests call the handlers directly to
// check the rules, others send touches to check that the buttons lead to them. Answers are
// withheld where the request alone matters, so no battle replaces the city. The tests that do
// enter a battle keep their scene alive and leave the battle themselves.
constexpr int kStage = 1001, kOtherStage = 1002, kDuel = 8801;
// Needs more than 32 bits: cut to 32 it would become 0x23456789, so a narrowed opponent id fails
// the comparison.
constexpr uint64_t kRival = 0x123456789ull;

// The row starts zeroed and at most size minus one characters are copied, so both strings stay
// terminated and longer ones are cut.
tagMapSet mapRow(int id, const char* name, const char* folder) {
    tagMapSet r{};
    r.id = id;
    std::strncpy(r.name, name, sizeof(r.name) - 1);
    std::strncpy(r.mapFolder, folder, sizeof(r.mapFolder) - 1);
    return r;
}

// Adds the hero challenge's own tables and record to the boss-screen fixture. Rows, pool and
// record must be set before open(), which draws from them.
class HeroChallenge : public BossScreenTest {
protected:
    void SetUp() override {
        BossScreenTest::SetUp();
        if (HasFatalFailure()) return;
        // Three resets for this VIP level are the "3" the tests read with none used; the 0.7
        // raises chest rewards by 70 percent.
        vip(3, 3, 0.7f);
        // A pool of one stage leaves nothing to chance; a test that needs a choice sets its own
        // pool.
        pool({kStage});
        setRows(store_->m_MapSet,
                {mapRow(kStage, "Stage one", "stage1"), mapRow(kOtherStage, "Stage two", "stage2"), mapRow(kDuel, "Duel", "arena")});
        tagRaidRewardSet a{}, b{};
        a.id = 7001;
        a.gold = 100;
        a.huntingCoin = 20;
        b.id = 7002;
        b.gold = 10;
        b.huntingCoin = 5;
        setRows(store_->m_RaidRewardSet, {a, b});
        std::vector<tagAnabasisRewardSet> chests;
        // Each of the fifteen chests gets the same contents, so the preview reads the same
        // whichever closed chest a test picks.
        for (int k = 1; k <= 15; ++k) chests.push_back({k, 100, 1, 7001, 7002, 50});
        chests_ = std::make_unique<TableRows<tagAnabasisRewardSet, ResMultiMapTempete>>(store_->m_AnabasisRewardSet, chests);
    }
    void TearDown() override {
        chests_.reset();
        // The player object is shared between tests, so an opponent left by a duel would carry
        // over into the next one.
        me()->m_heroChallengeOpponent = 0;
        BossScreenTest::TearDown();
        // Released after the base has taken its scene down, as that still needs the scene. It is
        // null unless a test entered a battle.
        if (keptScene_ != nullptr) keptScene_->release();
    }
    // The table row and the player's level are set together, since the lookup finds nothing if
    // they differ.
    void vip(int level, int resets, float bonus) {
        tagVIPSet row{};
        row.id = level;
        row.anabasisResetTimes = resets;
        row.anabasisBoxBonus = bonus;
        setRows(store_->m_VIPSet, {row});
        setAttr(fightNS::ATTR_VIP_LEVEL, level);
    }
    // Gives all fifteen missions the same stages. The count tells how many entries of the fixed
    // array are in use, so the list must not be longer than that array.
    void pool(const std::vector<int>& stages) {
        std::vector<tagAnabasisPassSet> rows;
        for (int m = 1; m <= 15; ++m) {
            tagAnabasisPassSet p{};
            p.id = m;
            p.opponentCount = static_cast<int32_t>(stages.size());
            for (size_t i = 0; i < stages.size(); ++i) p.opponents[i] = stages[i];
            rows.push_back(p);
        }
        setRows(store_->m_AnabasisPassSet, rows);
    }
    // Only the four hero fields change; the opponents and the duel result set by opponents()
    // survive, so the two may be called in either order. With stage 0 no stage is fixed and one is
    // drawn from the pool.
    void record(uint32_t serial, uint32_t rewardState, uint32_t resets = 0, uint32_t stage = 0) {
        BattleWorld w = server_.battle().world();
        w.heroSerial = serial;
        w.heroRewardState = rewardState;
        w.heroResets = resets;
        w.heroStage = stage;
        server_.battle().setWorld(w);
    }
    // Opened as the city's openers do; back once the record is drawn.
    HeroChallengeUIMediator* open() {
        // Taken before the screen exists, so the wait looks for a new request even after the
        // screen was opened before, and the same number is that request's index.
        const size_t asked = sentCount(64);
        auto* s = dynamic_cast<HeroChallengeUIMediator*>(townScreens()->getMediator(76, true));
        if (s == nullptr) return nullptr;
        s->registerTarget(parent_);
        s->setVisible(true);
        TMessage::getInstance()->sendMsg(351);
        EXPECT_TRUE(pump([&] { return sentCount(64) > asked; }));
        const auto r = sentAt<RaidRoomSurpluRequest>(64, asked);
        EXPECT_EQ(r.flag(), 6u);
        EXPECT_EQ(r.id(), 0u);
        // Mission 1 is shown for every serial, so its appearance marks the drawn record.
        EXPECT_TRUE(pump([&] { return shown(s->mission(1)); })) << "no record drawn";
        return s;
    }
    static std::string text(cocos2d::Node* n) { return labelText(n); }
    // A finger's tap at the node's centre, then a frame.
    void tapNode(cocos2d::Node* n) {
        // A failed assertion leaves this helper alone; the calling test carries on.
        ASSERT_NE(n, nullptr);
        const cocos2d::Vec2 p = centreOf(n);
        tap(p.x, p.y);
        frame();
    }
    // The start panel's own start button (the layout names it not).
    static cocos2d::Node* startButton(HeroChallengeUIMediator* s) {
        cocos2d::Node* panel = s->node("Tips2");
        if (panel == nullptr) return nullptr;
        // Takes the first ControlButton among the panel's direct children. When there is none, the
        // null result fails in tapNode() instead of tapping something else.
        for (cocos2d::Node* child : panel->getChildren())
            if (dynamic_cast<cocos2d::extension::ControlButton*>(child) != nullptr) return child;
        return nullptr;
    }
    // The start panel of the current mission opened by its button, its open effect played.
    void openPanel(HeroChallengeUIMediator* s, int missionNumber) {
        tapNode(s->mission(missionNumber));
        // Without this check a panel that stayed closed would surface later as a missing start
        // request.
        ASSERT_TRUE(shown(s->node("Tips2"))) << "mission " << missionNumber << " opened no panel";
        frames(20);
    }
    static fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    // A duelResult of 0 accepts the duel, another value such as 12 refuses it. The rest of the
    // world, the record included, is kept.
    void opponents(std::vector<uint64_t> ids, uint32_t duelResult) {
        BattleWorld w = server_.battle().world();
        w.heroOpponents = std::move(ids);
        w.duelResult = duelResult;
        server_.battle().setWorld(w);
    }

    std::unique_ptr<TableRows<tagAnabasisRewardSet, ResMultiMapTempete>> chests_;
    // Set by the tests that enter a battle; the extra reference taken there is given back in
    // TearDown.
    cocos2d::Scene* keptScene_ = nullptr;
};

TEST_F(HeroChallenge, DrawsTheChainInGroupsOfThreeFromTheRecord) {
    struct Case {
        uint32_t serial, reward;
        int shownCount;
        std::vector<int> enabled;  // missions enabled among those shown
        int arrowOver;             // mission whose button the arrow stands over (80), 0 none
        int claimable;             // chest with tag 1 (arrow 60 above it), 0 none
    };
    const std::vector<Case> cases = {
        {0, 0, 3, {1}, 1, 0},
        {4, 1, 6, {1, 2, 3, 4}, 0, 4},
        {4, 0, 6, {1, 2, 3, 4, 5}, 5, 0},
        {15, 0, 15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0, 0},
        {15, 1, 15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0, 15},
    };
    for (const Case& c : cases) {
        record(c.serial, c.reward);
        HeroChallengeUIMediator* s = open();
        ASSERT_NE(s, nullptr);
        const std::string at = "serial " + std::to_string(c.serial) + " reward " + std::to_string(c.reward);
        for (int k = 1; k <= 15; ++k) {
            const bool in = k <= c.shownCount;
            EXPECT_EQ(shown(s->mission(k)), in) << at << " mission " << k;
            // Chests and buttons beyond the shown groups are not checked further.
            if (!in) continue;
            const bool on = std::find(c.enabled.begin(), c.enabled.end(), k) != c.enabled.end();
            EXPECT_EQ(enabled(s->mission(k)), on) << at << " mission " << k;
            const bool passed = k <= static_cast<int>(c.serial);
            const bool claim = k == c.claimable;
            // A passed mission's chest is drawn open unless its reward still waits; then it stays
            // closed and carries tag 1, which makes a click claim instead of preview.
            EXPECT_EQ(shown(s->closeBox(k)), !passed || claim) << at << " chest " << k;
            EXPECT_EQ(shown(s->openBox(k)), passed && !claim) << at << " chest " << k;
            EXPECT_EQ(s->closeBox(k)->getTag(), claim ? 1 : 0) << at << " chest " << k;
        }
        cocos2d::Node* arrow = s->node("arrow");
        EXPECT_EQ(shown(arrow), c.arrowOver != 0 || c.claimable != 0) << at;
        if (c.arrowOver != 0) {
            // The tolerance covers the 10 points of bobbing and half a point for rounding.
            EXPECT_NEAR(arrow->getPositionY(), s->mission(c.arrowOver)->getPositionY() + 80, 10.5f) << at;  // it bobs by 10
        }
        if (c.claimable != 0) {
            EXPECT_NEAR(arrow->getPositionY(), s->closeBox(c.claimable)->getPositionY() + 60, 10.5f) << at;
        }
        EXPECT_EQ(text(s->node("rest_times")), "3") << at;
        // The record is read when the screen opens, so the next case needs a new screen.
        townScreens()->releaseMediator(76);
    }
}

TEST_F(HeroChallenge, TheChainIsAtLeastTheScreenWideAndAtMost2272By640) {
    // The expected widths fit 240 points a passed mission: 5 gives 1200, 3 gives 720 and is raised
    // to 960, 12 gives 2880 and is held at 2272.
    for (auto [serial, w, h] : {std::tuple{3u, 960.0f, 640.0f}, std::tuple{12u, 2272.0f, 640.0f}, std::tuple{5u, 1200.0f, 640.0f}}) {
        record(serial, 0);
        HeroChallengeUIMediator* s = open();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->scrollView()->getContentSize().width, w) << serial;
        EXPECT_EQ(s->scrollView()->getContentSize().height, h) << serial;
        townScreens()->releaseMediator(76);
    }
}

TEST_F(HeroChallenge, RecordsOfOtherFeaturesLeaveTheChainAlone) {
    record(4, 0, 1);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    RaidRoomSurpluRequest other;
    // The same request (64) serves other features; the flag tells them apart, and this screen's
    // own flag is 6.
    other.set_flag(2);
    other.set_id(1001);
    tool_->send(64, other);
    flushed();
    frames(10);
    EXPECT_TRUE(shown(s->mission(6)));
    // Taking over the foreign record would change the serial, the shown missions or the resets
    // left, which are 3 minus the 1 used.
    EXPECT_EQ(s->model().serial, 4);
    EXPECT_EQ(text(s->node("rest_times")), "2");
}

TEST_F(HeroChallenge, OnlyTheCurrentMissionOpensItsPanelAndKeepsItsStage) {
    record(1, 0);
    // Two stages make the draw real, so either id is accepted but it must stay the same
    // afterwards.
    pool({kStage, kDuel});
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // One mission passed makes mission 2 the current one; 1 and 3 must both be refused by the
    // handler itself.
    press(s->getView(), "onIcon1Click");
    EXPECT_FALSE(shown(s->node("Tips2"))) << "a passed mission";
    press(s->getView(), "onIcon3Click");
    EXPECT_FALSE(shown(s->node("Tips2"))) << "a later mission";
    press(s->getView(), "onIcon2Click");
    ASSERT_TRUE(shown(s->node("Tips2")));
    EXPECT_EQ(fightNS::GameServerData::getInstance()->getPlayerMyself()->getHeroMissionIdx(), 2);
    EXPECT_EQ(text(s->node("Tips2")->getChildByName("checkpoint")), "2/15");
    const uint32_t drawn = s->chosenStage();
    ASSERT_TRUE(drawn == static_cast<uint32_t>(kStage) || drawn == static_cast<uint32_t>(kDuel)) << drawn;
    EXPECT_EQ(text(s->node("boss_name")), drawn == static_cast<uint32_t>(kStage) ? "Stage one" : "Duel");
    // If each opening drew anew from two equally likely stages, eight openings would all agree
    // with the first only once in 256 runs.
    for (int again = 0; again < 8; ++again) {
        press(s->getView(), "onIcon2Click");
        EXPECT_EQ(s->chosenStage(), drawn);
    }
}

TEST_F(HeroChallenge, AnOrdinaryStageIsCreatedADuelAsksForOpponents) {
    record(0, 0, 0, kStage);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Without an answer to the creation no battle starts, so the screen stays for the checks that
    // follow.
    server_.battle().setMode(51, AnswerMode::Withhold);
    press(s->getView(), "onIcon1Click");
    press(s->getView(), "onRenovateClick");
    const auto create = sentAt<RaidCreateRequest>(51, 0);
    EXPECT_EQ(create.raidid(), static_cast<uint32_t>(kStage));
    // An ordinary stage names no opponent.
    EXPECT_EQ(create.playerid(), 0u);
    EXPECT_EQ(sentCount(265), 0u);
    townScreens()->releaseMediator(76);

    BattleWorld w = server_.battle().world();
    w.heroOpponents = {kRival};
    server_.battle().setWorld(w);
    // The opponents' list is still answered, but the duel's start is not, so the city stays in
    // place.
    server_.battle().setMode(267, AnswerMode::Withhold);
    record(0, 0, 0, kDuel);
    s = open();
    ASSERT_NE(s, nullptr);
    press(s->getView(), "onIcon1Click");
    press(s->getView(), "onRenovateClick");
    sentAt<CommonRequest>(265, 0);
    flushed();
    // The one creation counted is from the first half of the test.
    EXPECT_EQ(sentCount(51), 1u) << "a duel creates no stage";
}

// Precision shows in the label. In float 1 + 0.7f rounds to 1.7f and 150 times that is 255. Kept
// in double the factor is about 1.69999999, the product about 254.999998, and cut to a whole
// number the label would read 264 instead of 265.
TEST_F(HeroChallenge, AClosedChestPreviewsItsRewardWithTheVipBonusInSinglePrecision) {
    record(0, 0);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Chest 2 has tag 0, as nothing is passed yet, so the click previews instead of claiming.
    s->onBoxClicked(s->closeBox(2));
    ASSERT_TRUE(shown(s->node("reward")));
    // (50 + 100) x 1.7f = 255 and 20 x 1.7f = 34 in float, then the second row's 10 and 5.
    EXPECT_EQ(labelText(s->cell(1).label), "265");
    EXPECT_EQ(labelText(s->cell(2).label), "39");
    EXPECT_EQ(labelText(s->cell(3).label), "随机奖励265");
    EXPECT_TRUE(shown(s->cell(3).icon));
    EXPECT_FALSE(shown(s->cell(4).icon));
    flushed();
    EXPECT_EQ(sentCount(247), 0u);
}

TEST_F(HeroChallenge, TheWaitingChestPlaysItsEffectThenClaimsAndTheRecordIsAskedAgain) {
    record(4, 1);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Remembered so that the reload after the claim can be told from the request made on opening.
    const size_t asked = sentCount(64);
    ASSERT_EQ(s->closeBox(4)->getTag(), 1);
    s->onBoxClicked(s->closeBox(4));
    flushed();
    EXPECT_EQ(sentCount(247), 0u) << "not before the six frames";
    // More than enough frames for the effect, whose end sends the claim.
    frames(40);
    sentAt<CommonRequest>(247, 0);
    EXPECT_TRUE(pump([&] { return sentCount(64) > asked; })) << "reloaded after the reward";
    EXPECT_TRUE(pump([&] { return s->model().rewardState == 0; }));
    // The waiting chest is claimed straight away, without the preview panel.
    EXPECT_FALSE(shown(s->node("reward")));
}

TEST_F(HeroChallenge, ResettingAsksFirstAndNoResetLeftSendsNothing) {
    // All three resets of the VIP level are used up.
    record(2, 0, 3);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s->node("rest_times")), "0");
    press(s->getView(), "onRestartClick");
    // Confirms without going through the dialog, so the limit must also hold at the moment of
    // sending.
    s->onSure(nullptr);
    flushed();
    EXPECT_EQ(sentCount(66), 0u);
    townScreens()->releaseMediator(76);

    record(2, 0, 1);
    s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(text(s->node("rest_times")), "2");
    press(s->getView(), "onRestartClick");
    // The click just opens the confirmation, screen 42; the request goes out with onSure().
    ASSERT_NE(townScreens()->getMediator(42, false), nullptr);
    const size_t asked = sentCount(64);
    s->onSure(nullptr);
    const auto r = sentAt<RaidActivitResetRequest>(66, 0);
    // The same 6 that marks this feature in the record request.
    EXPECT_EQ(r.activittype(), 6u);
    EXPECT_EQ(r.flagid(), 0u);
    EXPECT_TRUE(pump([&] { return sentCount(64) > asked; }));
    // The reset answer triggers a reload, and the new record starts the chain from the beginning.
    EXPECT_TRUE(pump([&] { return s->model().serial == 0; }));
}

TEST_F(HeroChallenge, TheCloseButtonReleasesTheScreenInTheCity) {
    record(0, 0);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // The flag follows the screen: set while it is open and cleared on closing. After
    // onClickClose() the pointer s must not be used.
    EXPECT_TRUE(fightNS::GameServerData::getInstance()->getPlayerMyself()->m_heroChallengeOpen);
    s->onClickClose();
    EXPECT_EQ(townScreens()->getMediator(76, false), nullptr);
    EXPECT_FALSE(fightNS::GameServerData::getInstance()->getPlayerMyself()->m_heroChallengeOpen);
}

TEST_F(HeroChallenge, TheCurrentMissionsStageStartsByTouchesOnTheScreensButtons) {
    record(1, 0, 0, kStage);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    server_.battle().setMode(51, AnswerMode::Withhold);
    // The same rule as with direct presses, here through real touches on the buttons of a passed
    // and a later mission.
    for (int other : {1, 3}) {
        tapNode(s->mission(other));
        EXPECT_FALSE(shown(s->node("Tips2"))) << "mission " << other << " is not the current one";
    }
    openPanel(s, 2);
    EXPECT_EQ(me()->getHeroMissionIdx(), 2);
    EXPECT_EQ(text(s->node("Tips2")->getChildByName("checkpoint")), "2/15");
    const size_t created = sentCount(51);
    tapNode(startButton(s));
    const auto create = sentAt<RaidCreateRequest>(51, created);
    EXPECT_EQ(create.raidid(), static_cast<uint32_t>(kStage));
    EXPECT_EQ(create.playerid(), 0u);
    // The scene id is set when the start is sent, as the creation is never answered here.
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kStage));
    flushed();
    EXPECT_EQ(sentCount(265), 0u) << "an ordinary stage asks for no opponents";
}

TEST_F(HeroChallenge, ATouchOutsideClosesThePanelAndTheCloseButtonLeavesTheCity) {
    record(1, 0);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    openPanel(s, 2);
    tap(480, 560);  // outside both start panels
    frame();
    EXPECT_FALSE(shown(s->node("Tips2")));
    // Pressed on the close button, lifted off it: the screen stays.
    const cocos2d::Vec2 close = centreOf(s->node("close_bt"));
    began(close.x, close.y);
    frame();
    // A press that ends elsewhere is no click, so lifting the finger off the button must leave the
    // screen open.
    ended(close.x - 200, close.y - 200);
    frame();
    ASSERT_EQ(townScreens()->getMediator(76, false), s);
    tapNode(s->node("close_bt"));
    EXPECT_EQ(townScreens()->getMediator(76, false), nullptr);
    EXPECT_FALSE(me()->m_heroChallengeOpen);
}

TEST_F(HeroChallenge, AClosedChestTappedShowsItsPreviewAndTheNextTouchClosesIt) {
    record(1, 0);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    // Pressed on a chest and lifted elsewhere: nothing opens.
    const cocos2d::Vec2 chest = centreOf(s->closeBox(3));
    // The finger is lifted 150 points above the chest, so neither the preview nor a claim may
    // follow.
    began(chest.x, chest.y);
    frame();
    ended(chest.x, chest.y + 150);
    frame();
    EXPECT_FALSE(shown(s->node("reward")));
    tapNode(s->closeBox(3));
    ASSERT_TRUE(shown(s->node("reward")));
    EXPECT_EQ(labelText(s->cell(1).label), "265");
    // The touch that closes the preview lands away from the chests, so it cannot open another one.
    tap(480, 560);
    frame();
    EXPECT_FALSE(shown(s->node("reward")));
    flushed();
    EXPECT_EQ(sentCount(247), 0u) << "a preview claims nothing";
}

// A mission's fight costs a try: a second start before the answer of the stage's creation, the
// duel's list or the duel's start sends nothing; the request's report after a drop leaves the
// start usable again.
TEST_F(HeroChallenge, ASecondStartBeforeTheFightsAnswerSendsNothing) {
    BattleWorld w = server_.battle().world();
    w.heroOpponents = {kRival};
    server_.battle().setWorld(w);
    struct Way {
        const char* name;
        int stage;
        uint16_t request;  // the one withheld, and counted
    };
    // One way for each answer a start waits on. The last two share the duel stage but withhold
    // different requests, first the opponents' list and then the duel itself.
    for (const Way& way : {Way{"stage", kStage, 51}, Way{"opponents", kDuel, 265}, Way{"duel", kDuel, 267}}) {
        SCOPED_TRACE(way.name);
        server_.battle().setMode(way.request, AnswerMode::Withhold);
        record(0, 0, 0, way.stage);
        HeroChallengeUIMediator* s = open();
        ASSERT_NE(s, nullptr);
        press(s->getView(), "onIcon1Click");
        for (const SecondTapCase& c : kSecondTapCases) {
            if (c.after == SecondTapAfter::Refusal) continue;  // the refused duel has its own test
            SCOPED_TRACE(c.name);
            // Counted afresh for each case, since one screen serves all the cases of a way.
            const size_t before = sentCount(way.request), lists = sentCount(265);
            press(s->getView(), "onRenovateClick");
            ASSERT_TRUE(pump([&] { return sentCount(way.request) == before + 1; }));
            reportIfDropped(c.after, way.request);
            press(s->getView(), "onRenovateClick");
            // A repeated start that should go out is waited for; one that should not is checked
            // after the flush, when a stray request would have arrived.
            if (c.sentAfterTwo > 1) {
                ASSERT_TRUE(pump([&] { return sentCount(way.request) == before + c.sentAfterTwo; }));
            }
            flushed();
            EXPECT_EQ(sentCount(way.request), before + c.sentAfterTwo);
            // A start released after a drop begins again from the opponents' list, so a duel adds
            // one list for each start sent, and an ordinary stage adds none.
            EXPECT_EQ(sentCount(265), lists + (way.stage == kDuel ? c.sentAfterTwo : 0u));  // a duel starts at its list
            reportNoAnswer(way.request, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        }
        townScreens()->releaseMediator(76);
        // The server's mode outlasts the screen, and the next way needs this request answered
        // again: the duel cannot start without its list.
        server_.battle().setMode(way.request, AnswerMode::Normal);
    }
}

// The link drops before the stage's creation is answered and the re-login completes in the
// city: nothing makes the stage anew, so the player is told and the start takes the next tap.
TEST_F(HeroChallenge, AStageStartCutByADropIsGivenBackWithTheLostLinksText) {
    server_.battle().setMode(51, AnswerMode::Withhold);
    record(0, 0, 0, kStage);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    press(s->getView(), "onIcon1Click");
    // The shared check gets the pump, the start press and the count of creations; the creation is
    // withheld so the drop always finds the start unanswered.
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return pump(done); }, [&] { press(s->getView(), "onRenovateClick"); },
        [this] { return sentCount(51); });
}

TEST_F(HeroChallenge, ADuelStartsAgainstAnOpponentOfTheServersListAndLeavesTheCity) {
    // The battle scene replaces the running one; this test's scene must outlive that.
    scene_->retain();
    keptScene_ = scene_;
    // Result 0 makes the server accept the duel, so the battle really starts.
    opponents({kRival}, 0);
    record(0, 0, 0, kDuel);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    openPanel(s, 1);
    tapNode(startButton(s));
    ASSERT_TRUE(pump([&] { return sentCount(267) > 0; })) << "no duel after the opponents' list (265, 266)";
    const auto duel = sentAt<CompetitiveStartRequest>(267, 0);
    EXPECT_EQ(duel.playerid(), kRival) << "all 64 bits of the opponent";
    EXPECT_EQ(duel.raid(), static_cast<uint32_t>(kDuel));
    EXPECT_EQ(me()->m_heroChallengeOpponent, kRival);
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kDuel));
    ASSERT_TRUE(pump([] { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE; }));
    // Entering the battle releases the screen, so s must not be used any more.
    EXPECT_EQ(townScreens()->getMediator(76, false), nullptr);
    EXPECT_EQ(sentCount(51), 0u) << "a duel creates no stage";
    fightNS::BattleManager::getInstance()->exitBattle();
    // Left on no scene: a later test's link drop must not go through this battle's way out.
    keepTheManagersScene();
    GameSceneManage::getInstance()->forgetCurrentScene();
}

TEST_F(HeroChallenge, ARefusedDuelOrAnotherFeaturesDuelAnswerKeepsTheCity) {
    opponents({kRival}, 12);
    record(0, 0, 0, kDuel);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    openPanel(s, 1);
    heard_.listen(268);  // after the screen: heard here, the screen has had it
    tapNode(startButton(s));
    // Waiting for the answer itself matters: checked earlier, the screen would still be there
    // simply because nothing had arrived.
    waitHeard(268, 1);
    EXPECT_EQ(townScreens()->getMediator(76, false), s) << "refused";
    // The arena's own duel, accepted: not this screen's to act on.
    opponents({kRival}, 0);
    // Sent on the same request (267) as the hero duel but with another opponent and stage. Its
    // answer is an acceptance, so the screen must tell that it did not ask for this duel.
    CompetitiveStartRequest arena;
    arena.set_playerid(7);
    arena.set_raid(2601);
    tool_->send(267, arena);
    waitHeard(268, 2);
    frames(2);
    EXPECT_NE(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_BATTLE);
    EXPECT_EQ(townScreens()->getMediator(76, false), s);
}

TEST_F(HeroChallenge, OnlyTheDrawnStagesStartLeavesTheCity) {
    // The battle scene replaces the running one; this test's scene must outlive that.
    scene_->retain();
    keptScene_ = scene_;
    record(1, 0, 0, kStage);
    HeroChallengeUIMediator* s = open();
    ASSERT_NE(s, nullptr);
    openPanel(s, 2);
    // The drawn stage is what the start notice is compared with, so it must be settled before the
    // notices are sent.
    ASSERT_EQ(s->chosenStage(), static_cast<uint32_t>(kStage));
    RaidStartNotify start;
    start.set_hosttype(2);
    start.set_camp_type(1);
    // Another stage screen's ordinary stage, with its own map row.
    start.set_raid_id(kOtherStage);
    // The stage has a map row, so it is passed over for its id and not for a missing map.
    ServerTool::getInstance()->sendMsg(77, &start);
    frames(2);
    EXPECT_NE(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_BATTLE);
    ASSERT_EQ(townScreens()->getMediator(76, false), s);
    // The same notice with just the id changed, so the id alone decides whether the city is left.
    start.set_raid_id(kStage);
    ServerTool::getInstance()->sendMsg(77, &start);
    ASSERT_TRUE(pump([] { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE; }));
    EXPECT_EQ(townScreens()->getMediator(76, false), nullptr);
    fightNS::BattleManager::getInstance()->exitBattle();
    // Left on no scene: a later test's link drop must not go through this battle's way out.
    keepTheManagersScene();
    GameSceneManage::getInstance()->forgetCurrentScene();
}

// Two taps before the answer send one reset or one chest claim.
TEST_F(HeroChallenge, ASecondTapBeforeTheAnswerSendsNothing) {
    struct TapCase {
        const char* name;
        uint16_t request;
        std::function<void(HeroChallengeUIMediator*)> tap;
    };
    const TapCase cases[] = {
        {"reset", 66, [](HeroChallengeUIMediator* s) { s->onSure(nullptr); }},
        {"chest", 247, [](HeroChallengeUIMediator* s) { s->onBoxClicked(s->closeBox(4)); }},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One record serves both cases: chest 4 waits to be claimed and two resets are left.
        record(4, 1, 1);
        HeroChallengeUIMediator* s = open();
        ASSERT_NE(s, nullptr);
        const size_t before = sentCount(c.request);
        c.tap(s);
        c.tap(s);
        // The chest's claim goes out after its effect, so the first request has to be waited for;
        // the flush that follows would bring in a second one.
        ASSERT_TRUE(pump([&] { return sentCount(c.request) > before; }));
        flushed();
        EXPECT_EQ(sentCount(c.request), before + 1);
        townScreens()->releaseMediator(76);
    }
}

}  // namespace
