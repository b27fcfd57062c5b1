// The stage detail (town 13) from its layout against the local game server: the capacity
// colour, the job-filtered rewards and their strip, the enemies, the start gate in its order,
// the occupier and closing; the tries, cooldown, time windows, sweeps and resets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <cstring>

#include "CommonAnswer.pb.h"
#include "RaidActivitResetRequest.pb.h"
#include "RaidCreateRequest.pb.h"
#include "RaidRoomSurpluAnswer.pb.h"
#include "RaidRoomSurpluRequest.pb.h"
#include "RaidSweepAnswer.pb.h"
#include "RaidSweepRequest.pb.h"
#include "comm/Network.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "game/GameServerData.h"
#include "game/GlobalScheduler.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GuideRectLayer.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/raidUI/RaidDetailMediator.h"
#include "modules/tower/ui/raidUI/RaidResultMediator.h"
#include "modules/tower/ui/raidUI/SweepManager.h"
#include "support/FightStartDrop.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/RequestReports.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/TzGuard.h"
#include "../../common/LocalPosts.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::RaidDetailController;
using fightNS::RaidDetailMediator;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

constexpr int kOrdinaryStage = 1001, kEliteStage = 1201, kLockedStage = 1002, kFiveRewards = 1003, kNoBoss = 1004;

// Stamina 6 and a recommended capacity of 500 are fixed here, and the tests' boundary figures (6
// and 5, 500 and 499) rest on them. A reward or boss id of 0 leaves that part out. The monsters
// must fit iconIds, since they are copied by their count.
tagMapSet stageRow(int id, int kind, int reward, int boss, std::vector<int> monsters) {
    tagMapSet r = tableRow<tagMapSet>(id);
    r.type = kind;
    r.chapter = 1;
    std::snprintf(r.name, sizeof(r.name), "Stage %d", id);
    r.stamina = 6;
    r.recommendPower = 500;
    r.raidRewardId = reward;
    r.bossId = boss;
    r.iconCount = static_cast<int>(monsters.size());
    for (size_t i = 0; i < monsters.size(); ++i) r.iconIds[i] = monsters[i];
    return r;
}

// Swaps the config tables for a few test rows and gives the tests their handles on the screen:
// open() shows a stage, control() reaches its controller, notice() and dialogText() read how a
// start was turned down. RaidSweepTest builds on it and replaces some of the tables.
class RaidDetailTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it is checked
        // here before the scene and the server are used.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        if (!t->hasLoaded()) t->loadData();
        tagMapSet locked = stageRow(kLockedStage, 1, 0, 0, {});
        locked.unlockCount = 1;
        locked.unlock[0] = {1, 99};
        maps_ = std::make_unique<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>>(
            t->m_MapSet, std::vector<tagMapSet>{stageRow(kOrdinaryStage, 1, 1, 501, {502, 503, 504, 505, 506}),
                                                stageRow(kEliteStage, 2, 1, 0, {}), locked,
                                                stageRow(kFiveRewards, 1, 2, 0, {}), stageRow(kNoBoss, 1, 0, 0, {502, 503})});
        // Common reward 11: job filter, 12 entries, 5 to show; 70001 to 70008 are for job 2.
        tagCommonRewardSet filtered = tableRow<tagCommonRewardSet>(11);
        // The player set up below has job 1, so of the twelve entries 70009 to 70012 remain, one
        // fewer than showCount allows. This shows that the filter comes before the limit: cutting
        // the list to its first five would leave nothing for this job.
        filtered.jobFiltered = 1;
        filtered.count = 12;
        filtered.showCount = 5;
        for (int i = 0; i < 12; ++i) filtered.entries[i].itemId = 70001 + i;
        tagCommonRewardSet plain = tableRow<tagCommonRewardSet>(12);
        plain.count = 6;
        plain.showCount = 6;
        // The ids come out as 70020, 70021, 70020, 70023, 70024 and 70025: six entries but five
        // different items, so showCount 6 is not what limits the strip.
        for (int i = 0; i < 6; ++i) plain.entries[i].itemId = i == 2 ? 70020 : 70020 + i;  // one repeated
        common_ = std::make_unique<HolderRows<ResMapTempete<tagCommonRewardSet>, tagCommonRewardSet>>(
            t->m_CommonRewardSet, std::vector<tagCommonRewardSet>{filtered, plain});
        tagRaidRewardSet r1 = tableRow<tagRaidRewardSet>(1), r2 = tableRow<tagRaidRewardSet>(2);
        // A stage reaches its rewards in two steps: its raidRewardId names a raid reward row,
        // whose rewardId names the common reward. Row 1 leads to the filtered list 11, row 2 to
        // the plain list 12.
        r1.rewardId = 11;
        r2.rewardId = 12;
        raidRewards_ = std::make_unique<HolderRows<ResMapTempete<tagRaidRewardSet>, tagRaidRewardSet>>(
            t->m_RaidRewardSet, std::vector<tagRaidRewardSet>{r1, r2});
        std::vector<tagItemAttrSet> items;
        for (int i = 0; i < 8; ++i) {
            tagItemAttrSet item = tableRow<tagItemAttrSet>(70001 + i);
            item.useRule = 3;
            item.param = 2;
            items.push_back(item);
        }
        items_ = std::make_unique<HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet>>(t->m_ItemAttrSet, items);
        tagVIPSet vip = tableRow<tagVIPSet>(0);
        vip.raidResetTimes = 1;
        vips_ = std::make_unique<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>>(t->m_VIPSet, std::vector<tagVIPSet>{vip});
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(468, "Locked"), towntest::text(28, "Stamina short"),
                                                  towntest::text(41, "Buy tries?"), towntest::text(26, "VIP needed")});
        me()->setAttr(fightNS::ATTR_LEVEL, 20);
        me()->setAttr(fightNS::ATTR_JOB, 1);
        me()->setAttr(fightNS::ATTR_POWER, 50);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, 0);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        // The tips manager is a singleton, so a notice left up by an earlier test is hidden here;
        // notice() would otherwise report it as this test's own.
        if (GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()) n->setVisible(false);
        // The server refuses tries questions unless a test wants its answer, so tries a test
        // sets by hand are not overwritten by a late one.
        BattleWorld w = server_.battle().world();
        w.triesResult = 1;
        server_.battle().setWorld(w);
    }
    // The screens go first and get 20 frames to finish, because they were opened on these tables.
    // The rows are then taken away in the reverse of the order in which SetUp put them in, and the
    // base class closes down last.
    void TearDown() override {
        town()->releaseAll();
        frames(20, 0.02f);
        me()->setAttr(fightNS::ATTR_FIGHTING_CAPACITY, 0);
        texts_.reset();
        vips_.reset();
        items_.reset();
        raidRewards_.reset();
        common_.reset();
        maps_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // Shows a stage in the detail, creating the screen on first use and reusing it later, so a
    // node pointer taken before a second open() still serves after it. Message 310 carries the
    // address of a local id. The check is an EXPECT with a plain return because ASSERT macros need
    // a function that returns void.
    RaidDetailMediator* open(int stage) {
        auto* detail = dynamic_cast<RaidDetailMediator*>(town()->getMediator(13, true));
        EXPECT_NE(detail, nullptr);
        if (detail == nullptr) return nullptr;
        detail->registerTarget(scene_);
        int id = stage;
        TMessage::getInstance()->sendMsg(310, &id);
        frames(20, 0.02f);
        return detail;
    }
    RaidDetailMediator* detail() const { return dynamic_cast<RaidDetailMediator*>(town()->getMediator(13, false)); }
    RaidDetailController* control() const { return detail()->getRaidDetailController(); }
    std::string notice() const {
        GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        return n != nullptr && n->isVisible() ? textOf(n->getRegisterNodeByName("desc")) : "";
    }
    std::string dialogText(const char* label) const {
        auto* box = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
        return box != nullptr && box->getView() != nullptr ? textOf(box->getView()->getRegisterNodeByName(label)) : "<none>";
    }
    // Looks at the node's own flag, so a node under a hidden parent still counts as shown. A name
    // the layout does not have reads as not shown.
    bool shown(const std::string& name) const {
        cocos2d::Node* n = detail()->node(name.c_str());
        return n != nullptr && n->isVisible();
    }
    cocos2d::Vec2 worldOf(cocos2d::Node* n) const { return n->getParent()->convertToWorldSpace(n->getPosition()); }

    std::unique_ptr<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>> maps_;
    std::unique_ptr<HolderRows<ResMapTempete<tagCommonRewardSet>, tagCommonRewardSet>> common_;
    std::unique_ptr<HolderRows<ResMapTempete<tagRaidRewardSet>, tagRaidRewardSet>> raidRewards_;
    std::unique_ptr<HolderRows<ResMapTempete<tagItemAttrSet>, tagItemAttrSet>> items_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>> vips_;
    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
};

// At 500 against the recommended 500 both numbers share a colour, so equality is enough; 499 turns
// the own figure red. The stage is opened again after the change so that the label is filled from
// the new value.
TEST_F(RaidDetailTest, TheOwnCapacityIsRedOnlyBelowTheRecommendedOne) {
    me()->setAttr(fightNS::ATTR_FIGHTING_CAPACITY, 500);
    ASSERT_NE(open(kOrdinaryStage), nullptr);
    const cocos2d::Color3B recommended = detail()->node("fight_num1")->getColor();
    EXPECT_EQ(textOf(detail()->node("fight_num2")), "500");
    EXPECT_TRUE(detail()->node("fight_num2")->getColor() == recommended);
    me()->setAttr(fightNS::ATTR_FIGHTING_CAPACITY, 499);
    open(kOrdinaryStage);
    EXPECT_TRUE(detail()->node("fight_num2")->getColor() == cocos2d::Color3B(255, 0, 0));
    EXPECT_EQ(textOf(detail()->node("raid_title")), "Stage 1001");
    EXPECT_EQ(textOf(detail()->node("strength")), "6");
}

TEST_F(RaidDetailTest, JobFilteredRewardsShowTheFourThatSuitAndTheStripFitsThem) {
    ASSERT_NE(open(kOrdinaryStage), nullptr);
    EXPECT_EQ(control()->getShownRewards(), 4);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(control()->getRewardItem(slot), 70009 + slot);
    EXPECT_TRUE(shown("item4"));
    EXPECT_FALSE(shown("item5"));
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(detail()->node("scroll"));
    // 4 x 90 + 55 = 415: the width follows the four rewards shown, not showCount, which would
    // already give 505 here.
    EXPECT_FLOAT_EQ(scroll->getContentSize().width, 415.0f);
    // Five different items (one entry repeats) widen it to 5 x 90 + 55.
    open(kFiveRewards);
    EXPECT_EQ(control()->getShownRewards(), 5);
    EXPECT_FLOAT_EQ(scroll->getContentSize().width, 505.0f);
}

// Boss 501 and five monsters make six enemies for five slots, so one is left out. The second stage
// has two monsters and no reward row, which shows that slots filled by the first stage are hidden
// again.
TEST_F(RaidDetailTest, ABossAndFiveMonstersFillFiveSlotsAndTheNextStageClearsThem) {
    ASSERT_NE(open(kOrdinaryStage), nullptr);
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(shown("enemy" + std::to_string(n))) << n;
    open(kNoBoss);
    EXPECT_TRUE(shown("enemy1"));
    EXPECT_TRUE(shown("enemy2"));
    for (int n = 3; n <= 5; ++n) EXPECT_FALSE(shown("enemy" + std::to_string(n))) << n;
    // And its rewards: the earlier stage's are gone.
    EXPECT_EQ(control()->getShownRewards(), 0);
    EXPECT_FALSE(shown("item1"));
}

// The message tells which rule stopped the start. The elite case has neither tries nor stamina and
// must show the tries dialog, so tries are checked before stamina. 5 stamina against a cost of 6
// is the nearest shortage.
TEST_F(RaidDetailTest, TheStartGateStopsAtTheFirstFailingRuleInOrder) {
    struct Case {
        const char* name;
        int stage, stamina, triesLeft, resetsUsed;
        const char* notice;
        const char* dialog;
    };
    const Case cases[] = {
        {"conditions", kLockedStage, 50, 10, 0, "Locked", "<none>"},
        {"eliteNoTriesResetsLeft", kEliteStage, 0, 0, 0, "", "Buy tries?"},
        {"staminaShort", kOrdinaryStage, 5, 10, 0, "", "Stamina short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        me()->setAttr(fightNS::ATTR_POWER, static_cast<uint32_t>(c.stamina));
        ASSERT_NE(open(c.stage), nullptr);
        control()->setTries(c.triesLeft, 0, c.resetsUsed);
        detail()->getView()->getDispatcher()->dispatchEventWith("onStartBattleClick");
        EXPECT_EQ(notice(), c.notice);
        EXPECT_EQ(dialogText(c.stage == kEliteStage ? "label1" : "desc"), c.dialog);
        town()->releaseMediator(42);
        if (GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()) n->setVisible(false);
        frames(20, 0.02f);
    }
    flushed();
    EXPECT_EQ(sent(51), 0u);
}

TEST_F(RaidDetailTest, AnOpenStageWithStaminaSendsItsCreationAndAnotherStagesStartIsIgnored) {
    me()->setAttr(fightNS::ATTR_POWER, 6);
    ASSERT_NE(open(kEliteStage), nullptr);
    detail()->getView()->getDispatcher()->dispatchEventWith("onStartBattleClick");
    ASSERT_TRUE(pump([&] { return sent(51) == 1; }, 30000));
    RaidCreateRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(51).front().body));
    EXPECT_EQ(asked.raidid(), static_cast<uint32_t>(kEliteStage));
    EXPECT_EQ(asked.playerid(), 0u);
    EXPECT_FALSE(asked.has_cost());
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kEliteStage));
    // 999 serves as a marker: a start notice for stage 1001 must leave it untouched while the
    // screen stands on 1201.
    me()->setRaidRestTimes(999);
    control()->onRaidStartNotify(kOrdinaryStage);
    EXPECT_EQ(me()->getRaidRestTimes(), 999);
}

// A start spends stamina and a try: a second start before the creation's answer sends nothing;
// the creation's report after a drop leaves the button usable again.
TEST_F(RaidDetailTest, ASecondStartBeforeTheAnswerSendsNothing) {
    server_.battle().setMode(51, AnswerMode::Withhold);
    me()->setAttr(fightNS::ATTR_POWER, 6);
    ASSERT_NE(open(kEliteStage), nullptr);
    for (const SecondTapCase& c : kSecondTapCases) {
        if (c.after == SecondTapAfter::Refusal) continue;  // the local server grants every creation
        SCOPED_TRACE(c.name);
        // Requests of earlier cases stay in the server's record, so each case measures from its
        // own count. The answer to 51 is withheld, which keeps the first start pending while the
        // second is pressed.
        const size_t before = sent(51);
        detail()->getView()->getDispatcher()->dispatchEventWith("onStartBattleClick");
        ASSERT_TRUE(pump([&] { return sent(51) == before + 1; }, 30000));
        reportIfDropped(c.after, 51);
        detail()->getView()->getDispatcher()->dispatchEventWith("onStartBattleClick");
        flushed();
        EXPECT_EQ(sent(51), before + c.sentAfterTwo);
        reportNoAnswer(51, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
    }
}

// The link drops before the creation's answer and the re-login completes in the city: nothing
// makes the stage anew, so the player is told and the start takes the next tap.
TEST_F(RaidDetailTest, AStartCutByADropIsGivenBackWithTheLostLinksText) {
    server_.battle().setMode(51, AnswerMode::Withhold);
    me()->setAttr(fightNS::ATTR_POWER, 6);
    ASSERT_NE(open(kEliteStage), nullptr);
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return pump(done, 30000); },
        [this] { detail()->getView()->getDispatcher()->dispatchEventWith("onStartBattleClick"); },
        [this] { return sent(51); });
}

TEST_F(RaidDetailTest, TheOccupierOfAnOrdinaryStageOpensThePlayerViewInTheCity) {
    // The same occupier is put on both stages in turn, so the different results of the tap come
    // from the stage's kind: the ordinary one posts 355 and opens player view 97, the elite one
    // does neither.
    for (int stage : {kEliteStage, kOrdinaryStage}) {
        SCOPED_TRACE(stage);
        ASSERT_NE(open(stage), nullptr);
        BattleWorld w = server_.battle().world();
        w.occupiers = {{static_cast<uint32_t>(stage), 777, "Holder", 1234, 0, 30, 0}};
        server_.battle().setWorld(w);
        ASSERT_TRUE(server_.pushNotice(393));
        ASSERT_TRUE(pump([&] { return textOf(detail()->node("name")) == "Holder"; }, 30000));
        EXPECT_EQ(textOf(detail()->node("highest_num")), "1234");
        EXPECT_FALSE(shown("vip"));
        EXPECT_EQ(me()->m_occupier.id, 777u);
        LocalPosts posts({355});
        const cocos2d::Vec2 head = worldOf(detail()->node("playerPic"));
        tap(head.x + 100, head.y + 20);
        EXPECT_EQ(posts.of(355).size(), stage == kOrdinaryStage ? 1u : 0u);
        EXPECT_EQ(town()->getMediator(97, false) != nullptr, stage == kOrdinaryStage);
        town()->releaseMediator(97);
    }
}

TEST_F(RaidDetailTest, CloseInTheCityPostsTheKindAndReleasesTheDetail) {
    ASSERT_NE(open(kEliteStage), nullptr);
    // The posted value 2 is the kind that stageRow gave this stage, not its id. 325 is watched
    // too, to show that it is not sent by a close in the city.
    LocalPosts posts({316, 325});
    const cocos2d::Vec2 at = worldOf(detail()->node("rotary"));
    tap(at.x, at.y);
    ASSERT_EQ(posts.of(316).size(), 1u);
    EXPECT_EQ(posts.of(316)[0].value, 2);
    EXPECT_TRUE(posts.of(325).empty());
    EXPECT_EQ(town()->getMediator(13, false), nullptr);
}

// The stage is locked, so the start itself is turned down, yet the press still removes the frame
// and posts 918. Ending the step must therefore not depend on the start being allowed.
TEST_F(RaidDetailTest, TheStartGuideFramesTheStartButtonAndStartingEndsTheStep) {
    ASSERT_NE(open(kLockedStage), nullptr);
    fightNS::GuiPareStruct step;
    ASSERT_TRUE(detail()->enterBattleGuide(step));
    cocos2d::Node* start = detail()->node("startBattle");
    const cocos2d::Vec2 origin = start->convertToWorldSpace(cocos2d::Vec2(0, 0));
    fightNS::GuideRectLayer* overlay = detail()->guides().rectLayer;
    ASSERT_NE(overlay, nullptr);
    EXPECT_FLOAT_EQ(overlay->getObRect().origin.x, origin.x);
    EXPECT_FLOAT_EQ(overlay->getObRect().size.width, start->getContentSize().width);
    LocalPosts posts({918});
    detail()->getView()->getDispatcher()->dispatchEventWith("onStartBattleClick");
    EXPECT_EQ(detail()->guides().rectLayer.get(), nullptr);
    EXPECT_EQ(posts.of(918).size(), 1u);
}


// ---------------------------------------------------------------- tries, sweeps and resets

constexpr int kSweepElite = 1211, kActivityStage = 1301, kActivity = 4;

// Adds what sweeps and resets depend on: an elite stage with 3 tries a day, an activity with 2 per
// reset, prices, level limits, VIP rights, three-star records, books, diamonds and stamina. They
// start out sufficient, so a test takes one away to see which rule answers.
class RaidSweepTest : public RaidDetailTest {
protected:
    void SetUp() override {
        RaidDetailTest::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        tagMapSet elite = stageRow(kSweepElite, 2, 0, 0, {});
        elite.dailyLimit = 3;
        tagMapSet activity = stageRow(kActivityStage, 3, 0, 0, {});
        // The old holder goes before the new one is built. Assigning make_unique straight to maps_
        // would build the second holder first and destroy the old one afterwards, with the new
        // rows already in place. texts_ and vips_ are replaced in the same order.
        maps_.reset();
        maps_ = std::make_unique<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>>(
            t->m_MapSet, std::vector<tagMapSet>{stageRow(kOrdinaryStage, 1, 0, 0, {}), elite, activity});
        tagActivitySet a = tableRow<tagActivitySet>(kActivity);
        a.timesPerReset = 2;
        a.raidCount = 1;
        a.raidIds[0] = kActivityStage;
        a.timeGroupCount = 1;
        a.timeGroups[0] = {0, 0, 0, 23, 59};
        activities_ = std::make_unique<HolderRows<ResMapTempete<tagActivitySet>, tagActivitySet>>(
            t->m_ActivitySet, std::vector<tagActivitySet>{a});
        setVip(0.0f, 1, 1);
        tagVIPResetSet price = tableRow<tagVIPResetSet>(1);
        price.raidResetPrice = 20;
        price.activityResetPrice = 30;
        prices_ = std::make_unique<HolderRows<ResMapTempete<tagVIPResetSet>, tagVIPResetSet>>(
            t->m_VIPResetSet, std::vector<tagVIPResetSet>{price});
        // One sweep from level 10, ten from level 15.
        tagFormulaConstantSet levels = tableRow<tagFormulaConstantSet>(44);
        const float one = 10.0f, ten = 15.0f;
        // memcpy puts the float's bits into the field as they are, where a plain assignment could
        // convert the number to the field's own type and change what the reader of those bits
        // gets.
        std::memcpy(&levels.value2, &one, sizeof(one));
        std::memcpy(&levels.value3, &ten, sizeof(ten));
        formulas_ = std::make_unique<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>>(
            t->m_FormulaConstant, std::vector<tagFormulaConstantSet>{levels});
        texts_.reset();
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese,
            std::vector<tagChinese>{towntest::text(28, "Stamina short"), towntest::text(39, "Three stars first"),
                                    towntest::text(41, "Buy tries?"), towntest::text(26, "VIP needed"),
                                    towntest::text(87, "Sweep "), towntest::text(88, " times"),
                                    towntest::text(92, "No tries"), towntest::text(90, "Books short"),
                                    towntest::text(387, "Level %s needed")});
        me()->m_raidRecords[kSweepElite] = 3;
        me()->m_raidRecords[kOrdinaryStage] = 3;
        me()->m_raidRecords[kActivityStage] = 3;
        me()->setAttr(fightNS::ATTR_SWEEP_BOOK, 20);
        me()->setAttr(fightNS::ATTR_DIAMOND, 100);
        // Sixty stamina pays for exactly ten runs at 6 each, the most that one press sweeps.
        fightNS::GlobalScheduler::getInstance()->setStrength(60);
    }
    // Records, books and diamonds sit on the shared player and would carry over into other tests.
    // The base TearDown releases the screens before the three extra tables go, so no screen
    // outlives these rows.
    void TearDown() override {
        me()->m_raidRecords.clear();
        me()->setAttr(fightNS::ATTR_SWEEP_BOOK, 0);
        me()->setAttr(fightNS::ATTR_DIAMOND, 0);
        me()->setAttr(fightNS::ATTR_LEVEL, 20);
        fightNS::GlobalScheduler::getInstance()->setStrength(0);
        RaidDetailTest::TearDown();
        formulas_.reset();
        prices_.reset();
        activities_.reset();
    }
    // coolFree above zero lifts the activity cooldown, as 0.5 does in the cooldown test; the two
    // switches allow one sweep and ten. The player stays at VIP level 0, so a test changes its
    // rights by replacing this one row.
    void setVip(float coolFree, int sweepOne, int sweepTen) {
        tagVIPSet vip = tableRow<tagVIPSet>(0);
        vip.raidResetTimes = 1;
        vip.activityResetTimes = 1;
        vip.noRaidCooldown = coolFree;
        vip.sweepOpen = sweepOne;
        vip.sweep10Open = sweepTen;
        vip.type3SweepOpen = 1;
        vip.type3Sweep10Open = 1;
        vips_.reset();
        vips_ = std::make_unique<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>>(fightNS::GameConfigData::getInstance()->m_VIPSet,
                                                                                 std::vector<tagVIPSet>{vip});
    }
    fightNS::RaidDetailModle* model() const { return static_cast<fightNS::RaidDetailModle*>(control()->getModle()); }
    // Counts the sweep answers (81) the client hears, whichever screen they answer.
    struct SweepsHeard {
        size_t count = 0;
        void on(TEvent*) { ++count; }
        // The handle keeps this object's address, so the object must stay where it is while it
        // listens, and removeMsg has to come before it goes out of scope.
        TEventHandle<SweepsHeard> handle{this, &SweepsHeard::on};
    };
    // A successful sweep of the elite stage saying `times` rounds, with `rounds` rounds of rewards.
    static RaidSweepAnswer sweepAnswer(uint32_t times, uint32_t rounds) {
        // The stated rounds and the number of rewards are separate, so that an answer can claim a
        // count its rewards do not match, as 0x80000000 with one round does.
        RaidSweepAnswer a;
        a.set_result(0);
        a.set_raidid(kSweepElite);
        a.set_times(times);
        for (uint32_t i = 0; i < rounds; ++i) {
            a.add_reward()->set_gold(100);
            a.add_crit(0);
        }
        return a;
    }
    // Hands the answer to the model directly, without the server, so its effect is there when the
    // call returns. Both sections are filled alike and flag tells which one counts: 2 for the
    // elite stage, 3 for the activity. The elite stage then has 3 * (1 + resets) - used tries
    // left, not below 0; (2, 0, 5) gives 18.
    void triesAnswer(uint32_t flag, uint32_t used, uint32_t resets, uint32_t coolingTime = 0) {
        RaidRoomSurpluAnswer a;
        a.set_result(0);
        a.set_flag(flag);
        a.mutable_elite_raid()->set_count(used);
        a.mutable_elite_raid()->set_reset_count(resets);
        a.mutable_activ_raid()->set_activ_count(used);
        a.mutable_activ_raid()->set_reset_count(resets);
        a.mutable_activ_raid()->set_cooling_time(coolingTime);
        TEvent event(nullptr, &a);
        model()->onEliteRaidInfoBack(&event);
    }
    // Sends the layout's event without going through the button, so a disabled button does not
    // hold it back. A test that expects nothing from a press is thus testing the handler's own
    // rule.
    void press(const char* selector) { detail()->getView()->getDispatcher()->dispatchEventWith(selector); }
    bool enabled(const char* name) const {
        auto* button = dynamic_cast<cocos2d::extension::Control*>(detail()->node(name));
        return button != nullptr && button->isEnabled();
    }
    uint32_t now() const { return static_cast<uint32_t>(clock_.now() / 1000); }
    void clearNotice() {
        if (GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()) n->setVisible(false);
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagActivitySet>, tagActivitySet>> activities_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPResetSet>, tagVIPResetSet>> prices_;
    std::unique_ptr<HolderRows<ResMapTempete<tagFormulaConstantSet>, tagFormulaConstantSet>> formulas_;
};

TEST_F(RaidSweepTest, AnEliteStageAsksItsTriesAndTheServersAnswerShowsWhatIsLeft) {
    BattleWorld w = server_.battle().world();
    // Lifts the refusal that the base SetUp put on tries questions, so the figures come from the
    // server: with a limit of 3 and one reset bought, 3 * 2 - 4 = 2 are left.
    w.triesResult = 0;
    w.eliteUsed = 4;
    w.eliteResets = 1;
    server_.battle().setWorld(w);
    ASSERT_NE(open(kSweepElite), nullptr);
    ASSERT_TRUE(pump([&] { return textOf(detail()->node("restTime")) == "2"; }, 30000));
    RaidRoomSurpluRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(64).front().body));
    EXPECT_EQ(asked.flag(), 2u);
    EXPECT_EQ(asked.id(), static_cast<uint64_t>(kSweepElite));
    EXPECT_EQ(textOf(detail()->node("eliminate10Pic")), "Sweep 2 times");
    EXPECT_EQ(control()->getResetsUsed(), 1);
    // All used: none left, and the label says so.
    triesAnswer(2, 7, 1);
    // Seven used out of 3 * 2 = 6 would make -1; the count stops at 0.
    EXPECT_EQ(control()->getTriesLeft(), 0);
    EXPECT_EQ(textOf(detail()->node("eliminate10Pic")), "No tries");
}

TEST_F(RaidSweepTest, AnActivityWaitsOutItsCooldownOnTheServerClock) {
    ASSERT_NE(open(kActivityStage), nullptr);
    flushed();
    ASSERT_FALSE(server_.receivedWithId(64).empty());
    RaidRoomSurpluRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(64).back().body));
    // An activity is asked for by flag 3 and its own id, 4, where an elite stage sends flag 2 and
    // the stage id.
    EXPECT_EQ(asked.flag(), 3u);
    EXPECT_EQ(asked.id(), static_cast<uint64_t>(kActivity));
    // The cooldown runs 300 seconds from the time in the answer, so 299 seconds ago leaves 00:01.
    triesAnswer(3, 0, 0, now() - 299);
    EXPECT_FALSE(control()->isReady());
    EXPECT_TRUE(shown("Time"));
    EXPECT_EQ(textOf(detail()->node("Time")), "00:01");
    control()->playCoolDownTime(0);  // the first tick counts at once
    EXPECT_EQ(textOf(detail()->node("Time")), "00:00");
    // The label is at 00:00, but readiness follows the clock, on which 299 seconds have passed.
    // Once the clock has moved on by 1000 ms, the next tick frees the activity.
    EXPECT_FALSE(control()->isReady());
    clock_.advance(1000);
    control()->playCoolDownTime(0);
    EXPECT_TRUE(control()->isReady());
    EXPECT_FALSE(shown("Time"));
    EXPECT_EQ(control()->getTriesLeft(), 2);
    // A cooldown-free VIP level is ready at once.
    setVip(0.5f, 1, 1);
    triesAnswer(3, 0, 0, now());
    EXPECT_TRUE(control()->isReady());
    EXPECT_FALSE(shown("Time"));
}

TEST_F(RaidSweepTest, TimeWindowsIncludeTheirLastMinuteAndMatchTheirWeekday) {
    TzGuard zone("UTC");
    // 2024-01-07 is a Sunday.
    const uint64_t sunday = 1704585600ull;
    struct Case {
        const char* name;
        tagUnlockTimeGroup group;
        uint64_t at;
        bool open;
    };
    // A group reads weekday, start hour and minute, end hour and minute. An end of 10:30 lasts
    // through 10:30:59 and is over at 10:31:00. Weekday 7 is Sunday, so the same group is closed
    // 24 hours after it was open.
    const Case cases[] = {
        {"lastSecond", {0, 10, 0, 10, 30}, sunday + 10 * 3600 + 30 * 60 + 59, true},
        {"afterIt", {0, 10, 0, 10, 30}, sunday + 10 * 3600 + 31 * 60, false},
        {"beforeStart", {0, 10, 0, 10, 30}, sunday + 9 * 3600 + 59 * 60 + 59, false},
        {"sundayOnSunday", {7, 0, 0, 23, 59}, sunday + 12 * 3600, true},
        {"sundayOnMonday", {7, 0, 0, 23, 59}, sunday + 86400 + 12 * 3600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock_.set(c.at * 1000);
        EXPECT_EQ(RaidDetailController::checkTimeAvailable(&c.group, 1), c.open);
    }
    EXPECT_FALSE(RaidDetailController::checkTimeAvailable(&cases[0].group, 0));
}

TEST_F(RaidSweepTest, TenSweepsOfAnEliteStageStopAtTheFirstShortage) {
    struct Case {
        const char* name;
        int books, stamina;
        bool buyPopup;
        const char* dialog;
    };
    // Two tries are left, so the ten sweeps shrink to two and need 2 books and 12 stamina. With 1
    // book the player is offered ten of item 83002; with both books but 6 stamina the dialog comes
    // up. Neither case sends a smaller sweep instead.
    const Case cases[] = {
        {"oneBookForTwoTries", 1, 60, true, "<none>"},
        {"staminaForOneRun", 2, 6, false, "Stamina short"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(kSweepElite), nullptr);
        flushed();
        triesAnswer(2, 1, 0);
        ASSERT_EQ(control()->getTriesLeft(), 2);
        me()->setAttr(fightNS::ATTR_SWEEP_BOOK, c.books);
        // The controller is told of the change by hand, so that the press is judged by the new
        // number of books.
        control()->onRefreshAttr(nullptr);
        fightNS::GlobalScheduler::getInstance()->setStrength(c.stamina);
        press("onEliminate10Click");
        auto* buy = dynamic_cast<fightNS::BuyItemConfirmMediator*>(town()->getMediator(146, false));
        EXPECT_EQ(buy != nullptr, c.buyPopup);
        if (buy != nullptr) {
            EXPECT_EQ(buy->getItemId(), 83002);
            EXPECT_EQ(buy->getCount(), 10);
        }
        EXPECT_EQ(dialogText("desc"), c.dialog);
        town()->releaseMediator(146);
        town()->releaseMediator(42);
        frames(5, 0.02f);
    }
    flushed();
    EXPECT_EQ(sent(80), 0u);
}

TEST_F(RaidSweepTest, OneSweepRulesComeInTheirOrder) {
    struct Case {
        const char* name;
        int level, sweepOpen;
        bool threeStars;
        int tries;
        const char* notice;
        int vipTip;
    };
    // Each case spoils one condition and keeps the others good, so the message names the rule that
    // failed. Level 9 is one below the 10 that a single sweep needs; a vipTip of -1 means that the
    // tip's kind is not looked at.
    const Case cases[] = {
        {"levelLow", 9, 1, true, 2, "Level 10 needed", -1},
        {"noPermission", 20, 0, true, 2, "", 9},
        {"notThreeStars", 20, 1, false, 2, "Three stars first", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        me()->setAttr(fightNS::ATTR_LEVEL, c.level);
        setVip(0.0f, c.sweepOpen, 1);
        me()->m_raidRecords[kSweepElite] = c.threeStars ? 3 : 2;
        ASSERT_NE(open(kSweepElite), nullptr);
        flushed();
        triesAnswer(2, 3 - c.tries, 0);
        press("onEliminateClick");
        EXPECT_EQ(notice(), c.notice);
        if (c.vipTip >= 0) {
            EXPECT_EQ(control()->getVipTipKind(), c.vipTip);
        }
        clearNotice();
    }
    flushed();
    EXPECT_EQ(sent(80), 0u);
}

// Tries do not limit an ordinary stage: ten rounds are asked for and the 10 tries left stay 10.
// The 60 stamina from SetUp covers exactly these ten runs.
TEST_F(RaidSweepTest, TenSweepsOfAnOrdinaryStageSendTenAndTheServersAnswerStartsThePlayback) {
    ASSERT_NE(open(kOrdinaryStage), nullptr);
    LocalPosts posts({313});
    press("onEliminate10Click");
    // Both buttons are shut at the press, before an answer is awaited, and remain so when the
    // playback starts; they come back at its end.
    EXPECT_FALSE(enabled("eliminate1"));
    EXPECT_FALSE(enabled("eliminate10"));
    ASSERT_NE(town()->getMediator(14, false), nullptr);
    EXPECT_EQ(detail()->node("resultNode")->getLocalZOrder(), 102);
    ASSERT_TRUE(pump([&] { return posts.of(313).size() == 1; }, 30000));
    RaidSweepRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(80).front().body));
    EXPECT_EQ(asked.raidid(), static_cast<uint32_t>(kOrdinaryStage));
    EXPECT_EQ(asked.times(), 10u);
    EXPECT_EQ(control()->getTriesLeft(), 10);
    // The result list is sized for the rounds and plays them; the buttons wait for its end.
    auto* result = dynamic_cast<fightNS::RaidResultMediator*>(town()->getMediator(14, false));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getCount(), 10);
    EXPECT_FLOAT_EQ(result->getScrollView()->getContentSize().height, 2630);
    EXPECT_EQ(fightNS::SweepManager::getInstance()->getTimes(), 10);
    EXPECT_FALSE(enabled("eliminate10"));
    ASSERT_TRUE(pump([&] { return enabled("eliminate10"); }, 30000));
    EXPECT_TRUE(enabled("eliminate1"));
    EXPECT_NE(fightNS::SweepManager::getInstance()->getCell(9), nullptr);
}

TEST_F(RaidSweepTest, AnEliteStageSweepsAtMostTenAtOnce) {
    ASSERT_NE(open(kSweepElite), nullptr);
    flushed();
    triesAnswer(2, 0, 5);  // 18 tries
    ASSERT_EQ(control()->getTriesLeft(), 18);
    // Eighteen tries are left, yet one press asks for ten and takes those ten from the count,
    // which leaves 8.
    press("onEliminate10Click");
    ASSERT_TRUE(pump([&] { return sent(80) == 1; }, 30000));
    RaidSweepRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(80).front().body));
    EXPECT_EQ(asked.times(), 10u);
    EXPECT_EQ(control()->getTriesLeft(), 8);
}

// 81 answers every sweep screen: only the sweep this screen sent plays, once, and the tries
// taken are the rounds the server says it swept.
TEST_F(RaidSweepTest, ASweepTakesTheRoundsTheServerSweptAndAnUnaskedOrRepeatedAnswerPlaysNothing) {
    ASSERT_NE(open(kSweepElite), nullptr);
    flushed();
    triesAnswer(2, 0, 5);  // 18 tries
    ASSERT_EQ(control()->getTriesLeft(), 18);
    LocalPosts posts({313});
    SweepsHeard heard;
    tool_->listenMsg(81, heard.handle);
    auto answerOf = [](uint32_t times) { return sweepAnswer(times, times); };
    struct Step {
        const char* name;
        bool press;       // else the server sends the answer on its own
        uint32_t rounds;  // what the answer says was swept
        size_t playbacks;
        int triesLeft;
    };
    // An unasked answer changes nothing. The press takes 10 of 18 and the answer of 4 rounds gives
    // 6 back, 18 - 10 + 6 = 14. The same answer again finds no sweep waiting and leaves 14.
    // playbacks is a running total over the steps.
    const Step steps[] = {
        {"unaskedBeforeAnySweep", false, 3, 0, 18},
        {"tenAskedFourSwept", true, 4, 1, 14},
        {"thatAnswerAgain", false, 4, 1, 14},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // An ignored answer leaves no mark on the screen, so its arrival is known from the
        // listener's count; without that wait the checks could run before it came.
        const size_t before = heard.count;
        if (s.press) {
            BattleWorld w = server_.battle().world();
            w.sweepRounds = s.rounds;
            server_.battle().setWorld(w);
            press("onEliminate10Click");
        } else {
            ASSERT_TRUE(server_.sendMessage(81, answerOf(s.rounds)));
        }
        ASSERT_TRUE(pump([&] { return heard.count > before; }, 30000));
        EXPECT_EQ(posts.of(313).size(), s.playbacks);
        EXPECT_EQ(control()->getTriesLeft(), s.triesLeft);
        EXPECT_EQ(textOf(detail()->node("restTime")), std::to_string(s.triesLeft));
    }
    tool_->removeMsg(81, heard.handle);
    RaidSweepRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(80).front().body));
    EXPECT_EQ(asked.times(), 10u);
    EXPECT_EQ(textOf(detail()->node("eliminate10Pic")), "Sweep 14 times");
    EXPECT_EQ(fightNS::SweepManager::getInstance()->getTimes(), 4);
}

// Rounds past the signed range would read negative: the answer is dropped as a refusal is.
TEST_F(RaidSweepTest, AnAnswerWhoseRoundsAreNoCountPlaysNothingAndGivesTheTriesBack) {
    ASSERT_NE(open(kSweepElite), nullptr);
    flushed();
    triesAnswer(2, 0, 5);  // 18 tries
    LocalPosts posts({313});
    SweepsHeard heard;
    tool_->listenMsg(81, heard.handle);
    // The server holds back its own answer, so the one sent by hand below is the first this sweep
    // gets.
    server_.battle().setMode(80, AnswerMode::Withhold);
    press("onEliminate10Click");
    ASSERT_EQ(control()->getTriesLeft(), 8);
    ASSERT_NE(town()->getMediator(14, false), nullptr);
    // 0x80000000 is one past the largest signed 32-bit number and would read as -2147483648. The
    // answer is dropped, so the ten tries taken at the press come back and 8 becomes 18 again.
    ASSERT_TRUE(server_.sendMessage(81, sweepAnswer(0x80000000u, 1)));
    ASSERT_TRUE(pump([&] { return heard.count > 0; }, 30000));
    tool_->removeMsg(81, heard.handle);
    EXPECT_TRUE(posts.of(313).empty());
    EXPECT_EQ(town()->getMediator(14, false), nullptr);
    EXPECT_EQ(control()->getTriesLeft(), 18);
    EXPECT_EQ(textOf(detail()->node("restTime")), "18");
    EXPECT_TRUE(enabled("eliminate1"));
    EXPECT_TRUE(enabled("eliminate10"));
}

TEST_F(RaidSweepTest, ARefusedSweepGivesItsTryBackAndAShortStaminaAnswerShowsTheDialog) {
    ASSERT_NE(open(kSweepElite), nullptr);
    flushed();
    triesAnswer(2, 1, 0);
    BattleWorld w = server_.battle().world();
    w.sweepResult = 5;
    server_.battle().setWorld(w);
    press("onEliminateClick");
    // The press takes one of the two tries before the server has answered; the refusal puts it
    // back, 2 - 1 + 1 = 2.
    EXPECT_EQ(control()->getTriesLeft(), 1);
    // A second press while the result screen is up sends nothing.
    press("onEliminateClick");
    ASSERT_TRUE(pump([&] { return town()->getMediator(14, false) == nullptr; }, 30000));
    EXPECT_EQ(sent(80), 1u);
    EXPECT_EQ(control()->getTriesLeft(), 2);
    EXPECT_TRUE(enabled("eliminate1"));
    EXPECT_TRUE(enabled("eliminate10"));
    w.sweepResult = 8;
    // w is a copy, so the changed result reaches the server through setWorld. Result 8 is the one
    // that brings up the stamina dialog.
    server_.battle().setWorld(w);
    press("onEliminateClick");
    ASSERT_NE(town()->getMediator(14, false), nullptr);
    ASSERT_TRUE(pump([&] { return town()->getMediator(14, false) == nullptr; }, 30000));
    EXPECT_EQ(dialogText("desc"), "Stamina short");
    EXPECT_EQ(control()->getTriesLeft(), 2);
}

TEST_F(RaidSweepTest, TheResetDialogsCertainBuysTriesOnTheServer) {
    ASSERT_NE(open(kSweepElite), nullptr);
    flushed();
    triesAnswer(2, 3, 0);
    ASSERT_EQ(control()->getTriesLeft(), 0);
    press("onEliminateClick");
    EXPECT_EQ(dialogText("label1"), "Buy tries?");
    // The dialog's confirmation is called straight on the controller. One reset raises the
    // allowance to 3 * 2 = 6, so with 3 used there are 3 again.
    control()->onResetCertainClick(nullptr);
    ASSERT_TRUE(pump([&] { return control()->getResetsUsed() == 1; }, 30000));
    RaidActivitResetRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(66).front().body));
    EXPECT_EQ(asked.activittype(), 2u);
    EXPECT_EQ(asked.flagid(), static_cast<uint32_t>(kSweepElite));
    EXPECT_EQ(control()->getTriesLeft(), 3);
    EXPECT_EQ(textOf(detail()->node("restTime")), "3");
    // The same answer again (repeated, or another screen's reset): no second reset is counted.
    struct Heard {
        int count = 0;
        void on(TEvent*) { ++count; }
        TEventHandle<Heard> handle{this, &Heard::on};
    } heard;
    tool_->listenMsg(67, heard.handle);
    CommonAnswer again;
    again.set_result(0);
    ASSERT_TRUE(server_.sendMessage(67, again));
    // The outcome is kept and the listener removed before anything is asserted: a failing ASSERT
    // returns at once, and heard would be destroyed while still registered.
    const bool arrived = pump([&] { return heard.count == 1; }, 30000);
    tool_->removeMsg(67, heard.handle);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(control()->getResetsUsed(), 1);
    // The last allowed reset is bought: the next one explains the VIP levels and sends nothing.
    control()->onResetCertainClick(nullptr);
    // VIP row 0 allows one reset, which is now used, so this second confirmation sends nothing:
    // the count of 66 stays at 1 and the tip of kind 0 is chosen instead.
    flushed();
    EXPECT_EQ(sent(66), 1u);
    EXPECT_EQ(control()->getVipTipKind(), 0);
}

TEST_F(RaidSweepTest, AnActivityResetNamesTheActivity) {
    ASSERT_NE(open(kActivityStage), nullptr);
    flushed();
    triesAnswer(3, 2, 0, 0);
    control()->onResetCertainClick(nullptr);
    ASSERT_TRUE(pump([&] { return sent(66) == 1; }, 30000));
    RaidActivitResetRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(66).front().body));
    EXPECT_EQ(asked.activittype(), 3u);
    // The reset names activity 4 and not stage 1301, just as the activity's tries question does.
    EXPECT_EQ(asked.flagid(), static_cast<uint32_t>(kActivity));
}

// flag picks the section of the tries answer, and used equals the kind's whole allowance (3 for
// the elite stage, 2 for the activity), so each case starts with no tries left and a reset is due.
struct ResetCase {
    const char* name;
    int stage;
    uint32_t flag, used;
};

class RaidResetTaps : public RaidSweepTest, public ::testing::WithParamInterface<ResetCase> {};

// Two certains before the answer buy one reset; a third after it buys the next.
TEST_P(RaidResetTaps, ASecondCertainBeforeTheAnswerSendsNoSecondReset) {
    const ResetCase& c = GetParam();
    ASSERT_NE(open(c.stage), nullptr);
    flushed();
    triesAnswer(c.flag, c.used, 0);
    control()->onResetCertainClick(nullptr);
    // This call follows with no frame or answer in between, the moment at which a double tap could
    // buy twice.
    control()->onResetCertainClick(nullptr);
    flushed();
    EXPECT_EQ(sent(66), 1u);
    ASSERT_TRUE(pump([&] { return control()->getResetsUsed() == 1; }, 30000));
    // Flushing once more gives a late second answer the chance to arrive before the resets are
    // counted again.
    flushed();
    EXPECT_EQ(control()->getResetsUsed(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RaidResetTaps,
                         ::testing::Values(ResetCase{"Elite", kSweepElite, 2, 3}, ResetCase{"Activity", kActivityStage, 3, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
