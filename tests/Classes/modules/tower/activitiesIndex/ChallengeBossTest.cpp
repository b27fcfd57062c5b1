// The boss challenge (town 29) against the local game server: the tiers' cards and their order,
// the default boss, the grid, the details and lock notices, the sweep's gates and answers, the
// helper choice it opens and which raid start is its own.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "RaidActivitResetRequest.pb.h"
#include "RaidSweepAnswer.pb.h"
#include "RaidSweepRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "comm/TMessage.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/ResetManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/activitiesIndex/ChallengeBossMVC.h"
#include "modules/tower/ui/bossHelper/ChallengeBossHelperMVC.h"
#include "modules/tower/ui/raidUI/SweepManager.h"
#include "framework/game/LinkFixture.h"
#include "support/BusLog.h"
#include "support/HolderRows.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::ChallengeBossController;
using fightNS::ChallengeBossMediator;

// Runs the boss screen with config tables swapped for small made-up rows and checks what it draws,
// stores in the player singleton and sends over the wire. A test first lays down its raids and the
// player's state, then opens the screen, presses its buttons by selector string and reads the
// result back through the controller and the view's named nodes. Rows and player state have to be
// in place before the screen opens, so tests that change them midway release the screens and open
// again. Checks on the network side count requests by message number and pump frames until the
// answer has been handled. Screens, floating notices and the player outlive a single step, so the
// fixture and the longer loops clear them by hand.
constexpr int kMonster = 6001, kReward = 6101, kBundle = 6201, kQuest = 640;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// An aggregate, so a test writes just the leading fields it cares about: {305} is raid 305 in tier
// 3 with no lock, and {971, 3, 30, 641} adds a level and a quest condition.
struct Boss {
    int raid;
    int tier = 3;
    int level = 0;  // level condition, 0 none
    int quest = 0;  // main-quest condition, 0 none
};

// The table rows are held by unique_ptr members so that a test can drop one set and put another in
// its place while it runs, as the boss list and the quest rows do.
class BossTest : public OverLocalServer<ScreenTest> {
protected:
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so the check is
        // needed to keep this one from going on with a half-built scene or server.
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<TableRows<tagChinese>>(
            t->m_Chinese,
            std::vector<tagChinese>{towntest::text(28, "体力不足"), towntest::text(36, "级"), towntest::text(91, "开启"),
                                    towntest::text(39, "三星才能扫荡"), towntest::text(90, "扫荡券不足"),
                                    towntest::text(113, "次数不足"), towntest::text(117, "重置已用完"),
                                    towntest::text(118, "需要"), towntest::text(193, "完成任务"),
                                    towntest::text(468, "未通关")});
        std::vector<tagVIPSet> vips;
        // Level 0 gets bossSweepOpen 0 and level 1 gets 1, so moving the player between the two
        // VIP levels switches the sweep off and on. Both levels allow two resets.
        for (int level = 0; level <= 1; ++level) {
            tagVIPSet v = tableRow<tagVIPSet>(level);
            v.bossSweepOpen = level;
            v.bossResetTimes = 2;
            vips.push_back(v);
        }
        vips_ = std::make_unique<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>>(t->m_VIPSet, vips);
        tagMonsterSet monster = tableRow<tagMonsterSet>(kMonster);
        std::snprintf(monster.name, sizeof monster.name, "Ogre");
        monster.level = 33;
        monsters_ = std::make_unique<TableRows<tagMonsterSet>>(t->m_MonsterSet, std::vector<tagMonsterSet>{monster});
        tagRaidRewardSet reward = tableRow<tagRaidRewardSet>(kReward);
        reward.exp = 250;
        reward.rewardId = kBundle;
        rewards_ = std::make_unique<TableRows<tagRaidRewardSet>>(t->m_RaidRewardSet, std::vector<tagRaidRewardSet>{reward});
        tagCommonRewardSet bundle = tableRow<tagCommonRewardSet>(kBundle);
        // Five items on purpose: the details have room for four icons, so 70012 at the end must
        // stay out of sight.
        bundle.count = 5;
        const int items[5] = {70010, 10004, 92001, 70011, 70012};
        for (int i = 0; i < 5; ++i) bundle.entries[i].itemId = items[i];
        bundles_ = std::make_unique<TableRows<tagCommonRewardSet>>(t->m_CommonRewardSet, std::vector<tagCommonRewardSet>{bundle});
        tagItemAttrSet book = tableRow<tagItemAttrSet>(83002);
        book.buyPrice = 15;
        items_ = std::make_unique<TableRows<tagItemAttrSet>>(t->m_ItemAttrSet, std::vector<tagItemAttrSet>{book});
        tagQuestSet quest = tableRow<tagQuestSet>(kQuest);
        std::snprintf(quest.name, sizeof quest.name, "Dragon");
        quests_ = std::make_unique<TableRows<tagQuestSet>>(t->m_QuestSet, std::vector<tagQuestSet>{quest});
        // The player object is shared by the whole process, so the attributes about to be
        // overwritten are kept here and TearDown writes them back.
        for (uint32_t attr : {fightNS::ATTR_LEVEL, fightNS::ATTR_VIP_LEVEL, fightNS::ATTR_POWER, fightNS::ATTR_SWEEP_BOOK})
            saved_.push_back({attr, me()->getAttr(attr)});
        me()->setAttr(fightNS::ATTR_LEVEL, 40);
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, 1);
        me()->setAttr(fightNS::ATTR_POWER, 100);
        me()->setAttr(fightNS::ATTR_SWEEP_BOOK, 3);
        // The player stands at quest 640 with state 1, so a raid that asks for quest 641 is still
        // locked for him.
        me()->m_mainQuestId = kQuest;
        me()->m_mainQuestState = 1;
        me()->m_raidRecords.clear();
        me()->m_activityEntriesLeft.clear();
        me()->m_activityResets.clear();
        // Key 4 is the id of the activity row that bosses() fills, so this is the number of boss
        // tries left. Tests that need another number overwrite it before they open the screen.
        me()->m_activityEntriesLeft[4] = 3;
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    // The screens go first, while the rows they were built from are still in place. After an early
    // return from SetUp the row pointers are null and saved_ is empty, so the resets and the loop
    // do nothing.
    void TearDown() override {
        town()->releaseAll();
        me()->m_raidRecords.clear();
        me()->m_activityEntriesLeft.clear();
        me()->m_mainQuestId = 0;
        me()->m_mainQuestState = 0;
        for (const auto& [attr, value] : saved_) me()->setAttr(attr, value);
        activity_.reset();
        maps_.reset();
        quests_.reset();
        items_.reset();
        bundles_.reset();
        rewards_.reset();
        monsters_.reset();
        vips_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
    }
    // Row 4 lists the bosses in the order given; each raid costs 10 stamina.
    void bosses(const std::vector<Boss>& list) {
        // Both holders are emptied before new ones are built. Plain assignment would construct the
        // new rows while the old holder is still alive and destroy the old one afterwards, so the
        // two would overlap on the same table.
        activity_.reset();
        maps_.reset();
        tagActivitySet row = tableRow<tagActivitySet>(4);
        std::vector<tagMapSet> maps;
        for (const Boss& b : list) {
            // Relies on a fresh row having a raidCount of 0. The list {305, 301, 303} fills
            // raidIds in just that order with a count of 3; nothing is sorted here, which leaves
            // the sorting to the screen.
            row.raidIds[row.raidCount++] = b.raid;
            tagMapSet m = tableRow<tagMapSet>(b.raid);
            m.type = 1;
            // The chapter decides the tab a raid appears under: the tests find chapter 1 under the
            // blue tab and chapter 2 under the purple one.
            m.chapter = b.tier;
            m.stamina = 10;
            m.recommendPower = 4321;
            m.bossId = kMonster;
            m.raidRewardId = kReward;
            int c = 0;
            // Conditions are packed from index 0 without gaps, the level before the quest. A boss
            // with level 0 and quest 641 gets unlock[0] = {4, 641} and a count of 1; with both
            // set, the level is the one met first.
            if (b.level != 0) m.unlock[c++] = tagUnLockCond{1, b.level};
            if (b.quest != 0) m.unlock[c++] = tagUnLockCond{4, b.quest};
            m.unlockCount = c;
            maps.push_back(m);
        }
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        activity_ = std::make_unique<TableRows<tagActivitySet>>(t->m_ActivitySet, std::vector<tagActivitySet>{row});
        maps_ = std::make_unique<TableRows<tagMapSet>>(t->m_MapSet, maps);
    }
    // Consecutive ids in one tier with no locks: numbered(701, 7) gives 701 to 707.
    static std::vector<Boss> numbered(int first, int n, int tier = 3) {
        std::vector<Boss> list;
        for (int k = 0; k < n; ++k) list.push_back({first + k, tier});
        return list;
    }
    // Uses EXPECT because ASSERT returns without a value and will not compile in a function that
    // returns a pointer. The result can therefore be null, and callers assert on it before going
    // on. The frames let the new screen settle before anything is read from it.
    ChallengeBossMediator* open() {
        auto* s = dynamic_cast<ChallengeBossMediator*>(town()->getMediator(ChallengeBossMediator::kScreen, true));
        EXPECT_NE(s, nullptr);
        if (s != nullptr) s->registerTarget(scene_);
        frames(20);
        return s;
    }
    // Passing false looks the screen up without creating it, so null means it is closed. The
    // helpers below dereference the result unchecked and need an open screen.
    ChallengeBossMediator* boss() const {
        return dynamic_cast<ChallengeBossMediator*>(town()->getMediator(ChallengeBossMediator::kScreen, false));
    }
    ChallengeBossController* controller() const { return boss()->controller(); }
    cocos2d::Node* node(const char* name) const { return boss()->node(name); }
    // Sends the selector straight to the view's dispatcher, without a touch, so it says nothing
    // about whether the button can be hit. The test that picks a card uses tap() with real
    // coordinates instead.
    void press(const char* selector) { boss()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // The raid id travels as the tag of the card's frame, so the list holds the raids in the order
    // the controller keeps its frames.
    std::vector<int> shownRaids() const {
        std::vector<int> raids;
        for (cocos2d::Node* frame : controller()->cardFrames()) raids.push_back(frame->getTag());
        return raids;
    }
    // Screen 42 serves the stamina warning, the reset offer and the VIP tip alike, so tests tell
    // them apart by the text of their labels. It is looked up afresh on every call because a
    // confirm can close it or put another in its place.
    fightNS::CommonTipsWindowMediator* dialog() const {
        return dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
    }
    // The bag's potions as the server's notice (391) brings them.
    void setPotions(uint32_t small) {
        // Starts from the server's present holdings so that just the potions change. The fourth
        // slot is the one the bag reports as getMinPowerPotionNum, and the pump waits for that
        // number because the notice arrives over the link some frames later.
        HoldingsWorld w = server_.holdings().world();
        w.potions = {0, 0, 0, small, 0};
        server_.holdings().setWorld(w);
        ASSERT_TRUE(server_.pushNotice(391));
        fightNS::BagItems* bag = fightNS::GameServerData::getInstance()->getBagItems();
        ASSERT_TRUE(pump([&] { return bag->getMinPowerPotionNum() == static_cast<int>(small); }, 30000));
    }
    void clearNotice() { fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()->setVisible(false); }

    std::vector<std::pair<uint32_t, double>> saved_;
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagVIPSet>, tagVIPSet>> vips_;
    std::unique_ptr<TableRows<tagMonsterSet>> monsters_;
    std::unique_ptr<TableRows<tagRaidRewardSet>> rewards_;
    std::unique_ptr<TableRows<tagCommonRewardSet>> bundles_;
    std::unique_ptr<TableRows<tagItemAttrSet>> items_;
    std::unique_ptr<TableRows<tagQuestSet>> quests_;
    std::unique_ptr<TableRows<tagActivitySet>> activity_;
    std::unique_ptr<TableRows<tagMapSet>> maps_;
};

// ------------------------------------------------------------------ tiers and order

TEST_F(BossTest, ATiersBossesShowInAscendingRaidIdWhateverTheRowsOrder) {
    bosses({{305}, {301}, {303}});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(shownRaids(), (std::vector<int>{301, 303, 305}));
    // 305 is the first without stars in the row's order: picked after its tier is shown.
    EXPECT_EQ(controller()->getDefaultRaid(), 305);
    EXPECT_EQ(controller()->getPickedRaid(), 305);
    // Cards are indexed in the order shown, not in the row's order: 305 stands first in the row
    // but is the third card.
    EXPECT_TRUE(controller()->card(2)->node("light1")->isVisible());
    EXPECT_FALSE(controller()->card(0)->node("light1")->isVisible());
}

TEST_F(BossTest, TheFirstBossWithoutStarsIsTheDefaultAndItsTierShowsFirst) {
    bosses({{501, 3}, {502, 1}, {503, 2}});
    // Three stars take 501 out of the running, so the choice falls on 502, the next in the row,
    // and its tier 1 is opened although the row starts with a raid of tier 3.
    me()->m_raidRecords[501] = 3;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(controller()->getDefaultRaid(), 502);
    EXPECT_EQ(controller()->getShownTier(), 1);
    EXPECT_EQ(controller()->getPickedRaid(), 502);
    EXPECT_TRUE(node("HighBlue")->isVisible());
    EXPECT_FALSE(node("GreyBlue")->isVisible());
    // Every other tab in its unselected look, orange too.
    EXPECT_FALSE(node("HighOrange")->isVisible());
    EXPECT_TRUE(node("GreyOrange")->isVisible());
    EXPECT_FALSE(node("Green")->isVisible());
}

TEST_F(BossTest, WithStarsOnEveryRaidTheRowsLastRaidIsTheDefault) {
    bosses({{501, 3}, {502, 1}, {503, 2}});
    // One star is enough for a raid to count as beaten. With no raid left to suggest, the choice
    // falls back to the end of the row, 503, and so to tier 2.
    for (int raid : {501, 502, 503}) me()->m_raidRecords[raid] = 1;
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(controller()->getDefaultRaid(), 503);
    EXPECT_EQ(controller()->getShownTier(), 2);
}

TEST_F(BossTest, SevenBossesFillThreeColumnsFromTheTopOfAFixedArea) {
    bosses(numbered(701, 7));
    ASSERT_NE(open(), nullptr);
    cocos2d::extension::ScrollView* scroll = boss()->getScroll();
    EXPECT_FLOAT_EQ(scroll->getContentSize().width, 370);
    EXPECT_FLOAT_EQ(scroll->getContentSize().height, 400);
    // Columns and rows are both 113 apart: x is 83 + 113 * (k % 3) and y is 340 - 113 * (k / 3).
    // Card 6 is column 0 of row 2 and lands on (83, 114). Three rows take 339, so the content
    // keeps its height of 400.
    const float xs[3] = {83, 196, 309}, ys[3] = {340, 227, 114};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        GUINode* root = controller()->card(k)->root();
        EXPECT_TRUE(root->isVisible());
        EXPECT_FLOAT_EQ(root->getPositionX(), xs[k % 3]);
        EXPECT_FLOAT_EQ(root->getPositionY(), ys[k / 3]);
        EXPECT_EQ(root->getTag(), 701 + k);
    }
    EXPECT_EQ(controller()->card(7), nullptr);
}

TEST_F(BossTest, TwelveBossesMakeFourRowsAndADefaultOnCardElevenScrollsItsRowIntoView) {
    bosses(numbered(801, 12));
    // Raids 801 to 810 have stars, so the default is 811 at index 10. 10 / 3 = 3 puts it in the
    // fourth row, which is below the part shown when the tier opens.
    for (int raid = 801; raid <= 810; ++raid) me()->m_raidRecords[raid] = 3;
    ASSERT_NE(open(), nullptr);
    cocos2d::extension::ScrollView* scroll = boss()->getScroll();
    EXPECT_FLOAT_EQ(scroll->getContentSize().height, 462);
    EXPECT_EQ(controller()->getDefaultRaid(), 811);
    // (0, -62) from the tier, then 4 x 113 - 400 = 52 more.
    EXPECT_FLOAT_EQ(scroll->getContentOffset().y, -10);
}

TEST_F(BossTest, TwelveBossesWithTheDefaultInTheFirstRowKeepTheTiersOffset) {
    bosses(numbered(801, 12));
    ASSERT_NE(open(), nullptr);
    // The default is 801 in the top row, so no further scrolling is added. 400 - 462 = -62 is the
    // offset that lines the top of the content up with the top of the area.
    EXPECT_FLOAT_EQ(boss()->getScroll()->getContentOffset().y, -62);
}

TEST_F(BossTest, SwitchingTiersShowsOnlyThatTiersCardsAndAnEmptyTierKeepsTheDetails) {
    bosses({{901, 3}, {902, 3}, {903, 2}});
    ASSERT_NE(open(), nullptr);
    press("onPurpleClick");
    EXPECT_EQ(shownRaids(), std::vector<int>{903});
    EXPECT_TRUE(controller()->card(0)->root()->isVisible());
    // The second card was made for tier 3, which has two bosses. It still exists after the switch
    // and is merely hidden, so a check for null would not tell whether it is shown.
    EXPECT_FALSE(controller()->card(1)->root()->isVisible());
    EXPECT_EQ(controller()->getPickedRaid(), 903);
    EXPECT_TRUE(node("HighPurple")->isVisible());
    EXPECT_FALSE(node("HighOrange")->isVisible());
    // Tier 1 has no boss here. With nothing to pick, the controller keeps 903 from the tier
    // before, so the details stay filled.
    press("onBlueClick");
    EXPECT_TRUE(shownRaids().empty());
    EXPECT_EQ(controller()->getPickedRaid(), 903);
    EXPECT_TRUE(node("bossDetail")->isVisible());
}

TEST_F(BossTest, LockedBossesCarryAGreyCopy) {
    bosses({{951, 3, 50}, {952, 3}});
    ASSERT_NE(open(), nullptr);
    // The player is at level 40, so 951 with its condition of 50 is locked and 952 is open. The
    // grey copy is a child of the boss picture, which makes the child count the test for it; the
    // locked picture also keeps scale 1 where the open one is enlarged to 1.15.
    EXPECT_EQ(controller()->card(0)->node("boss1")->getChildrenCount(), 1);
    EXPECT_FLOAT_EQ(controller()->card(0)->node("boss1")->getScale(), 1.0f);
    EXPECT_EQ(controller()->card(1)->node("boss1")->getChildrenCount(), 0);
    EXPECT_FLOAT_EQ(controller()->card(1)->node("boss1")->getScale(), 1.15f);
}

TEST_F(BossTest, APickedBossShowsItsDetailsStarsAndFourRewards) {
    bosses({{961}, {962}});
    me()->m_raidRecords[962] = 2;
    ASSERT_NE(open(), nullptr);
    // This pick goes through a real touch on the middle of the card, so it also covers the hit
    // area. The card must be the second one, since the first is already picked on opening.
    const cocos2d::Vec2 second = centreOf(controller()->card(1)->node("frame1"));
    tap(second.x, second.y);
    EXPECT_EQ(controller()->getPickedRaid(), 962);
    EXPECT_EQ(textOf(node("name")), "Ogre");
    EXPECT_EQ(textOf(node("lv")), "Lv33");
    EXPECT_EQ(textOf(node("fightCap")), "4321");
    // The tries come from m_activityEntriesLeft[4], the 10 stamina from the map row, the books
    // from the player's attribute and the 250 experience from the reward row, so the details
    // gather from four sources.
    EXPECT_EQ(textOf(node("today_times")), "3");
    EXPECT_EQ(textOf(node("phy")), "10");
    EXPECT_EQ(textOf(node("bookNum")), "x3");
    EXPECT_EQ(textOf(node("Exp_num")), "+250");
    EXPECT_TRUE(node("yellow_star1")->isVisible());
    EXPECT_TRUE(node("yellow_star2")->isVisible());
    EXPECT_FALSE(node("yellow_star3")->isVisible());
    const int items[4] = {70010, 10004, 92001, 70011};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        char name[16];
        std::snprintf(name, sizeof name, "icon%d", i);
        EXPECT_TRUE(node(name)->isVisible());
        EXPECT_EQ(node(name)->getTag(), items[i - 1]);
        std::snprintf(name, sizeof name, "frame%d", i);
        EXPECT_TRUE(node(name)->isVisible());
    }
    EXPECT_TRUE(controller()->card(1)->node("light1")->isVisible());
    EXPECT_FALSE(controller()->card(0)->node("light1")->isVisible());
}

// ------------------------------------------------------------------ challenge

TEST_F(BossTest, ALevelLockNamesTheLevelAndAQuestLockTheQuest) {
    bosses({{971, 3, 30, kQuest + 1}});
    // At level 25 both conditions fail, 30 for the level and 641 for the quest, and the notice
    // names the level. The expected text is put together from the rows 118, 36 and 91 around the
    // number.
    me()->setAttr(fightNS::ATTR_LEVEL, 25);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(controller()->isUnlocked());
    press("onChallengeClick");
    EXPECT_EQ(towntest::notice(), "需要30级开启");
    town()->releaseAll();
    me()->setAttr(fightNS::ATTR_LEVEL, 40);
    // At level 40 the level condition holds and the quest is what remains. Its name is read from
    // the quest table, so 641 needs a row of its own beside the player's current 640.
    tagQuestSet unfinished = tableRow<tagQuestSet>(kQuest + 1);
    std::snprintf(unfinished.name, sizeof unfinished.name, "Dragon");
    quests_.reset();
    quests_ = std::make_unique<TableRows<tagQuestSet>>(fightNS::GameConfigData::getInstance()->m_QuestSet,
                                                       std::vector<tagQuestSet>{tableRow<tagQuestSet>(kQuest), unfinished});
    ASSERT_NE(open(), nullptr);
    clearNotice();
    press("onChallengeClick");
    EXPECT_EQ(towntest::notice(), "完成任务Dragon");
    EXPECT_EQ(town()->getMediator(30, false), nullptr);
}

TEST_F(BossTest, ChallengingWithTriesAndStaminaOpensTheHelperChoiceOnThePickedRaid) {
    bosses({{981}, {982}});
    ASSERT_NE(open(), nullptr);
    press("onChallengeClick");
    auto* helper = dynamic_cast<fightNS::ChallengeBossHelperMediator*>(town()->getMediator(30, false));
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->getRaidId(), 981);
    EXPECT_TRUE(helper->isVisiable());
}

TEST_F(BossTest, NoTriesOrTooLittleStaminaStopTheChallenge) {
    bosses({{985}});
    me()->m_activityEntriesLeft[4] = 0;
    ASSERT_NE(open(), nullptr);
    press("onChallengeClick");
    EXPECT_EQ(towntest::notice(), "次数不足");
    town()->releaseAll();
    me()->m_activityEntriesLeft[4] = 2;
    // One below the raid's cost of 10. Missing stamina is told in the dialog, while missing tries
    // are told in the floating notice; neither opens the helper choice, screen 30.
    me()->setAttr(fightNS::ATTR_POWER, 9);
    ASSERT_NE(open(), nullptr);
    press("onChallengeClick");
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(textOf(dialog()->getView()->getRegisterNodeByName("desc")), "体力不足");
    EXPECT_EQ(town()->getMediator(30, false), nullptr);
}

TEST_F(BossTest, OnlyThePickedRaidsStartIsTheScreens) {
    bosses({{991}, {992}});
    ASSERT_NE(open(), nullptr);
    // 999 is a marker that no count of tries here could produce. If it is still there after the
    // start of 992, the screen took no notice of a raid that was not the picked one.
    me()->setRaidRestTimes(999);
    RaidStartNotify other;
    other.set_hosttype(2);
    other.set_camp_type(1);
    other.set_raid_id(992);
    ServerTool::getInstance()->sendMsg(77, &other);
    EXPECT_EQ(me()->getRaidRestTimes(), 999);
    ASSERT_NE(boss(), nullptr);
    // With the helper choice open, it is the helper choice that leaves the town.
    press("onChallengeClick");
    ASSERT_NE(town()->getMediator(30, false), nullptr);
    // Called directly for the picked raid. It stores the tries that remain after this entry, 3 - 1
    // = 2, which replaces the marker.
    controller()->onRaidStart(991);
    EXPECT_EQ(me()->getRaidRestTimes(), 2);
}

// ------------------------------------------------------------------ sweep

TEST_F(BossTest, TheSweepsGatesInTheirOrder) {
    struct Gate {
        const char* name;
        int stars, vip, tries, level, books, power;
        const char* notice;
    };
    // Every row spoils a single condition and leaves the others met, so the answer can come from
    // that gate alone. An empty notice stands for a gate that answers with a window: the VIP tip
    // of type 20, the purchase screen 146 or the stamina dialog.
    const Gate gates[] = {{"twoStars", 2, 1, 3, 0, 3, 100, "三星才能扫荡"},
                          {"noVipSweep", 3, 0, 3, 0, 3, 100, ""},
                          {"noTries", 3, 1, 0, 0, 3, 100, "次数不足"},
                          {"locked", 3, 1, 3, 50, 3, 100, "未通关"},
                          {"noBooks", 3, 1, 3, 0, 0, 100, ""},
                          {"noStamina", 3, 1, 3, 0, 3, 9, ""}};
    for (const Gate& g : gates) {
        SCOPED_TRACE(g.name);
        town()->releaseAll();
        // The floating notice outlives the screen. Left visible, the text of the row before could
        // be read as the answer of a gate that is expected to show none.
        clearNotice();
        bosses({{1101, 3, g.level}});
        me()->m_raidRecords[1101] = g.stars;
        me()->setAttr(fightNS::ATTR_VIP_LEVEL, static_cast<uint32_t>(g.vip));
        me()->m_activityEntriesLeft[4] = g.tries;
        me()->setAttr(fightNS::ATTR_SWEEP_BOOK, static_cast<uint32_t>(g.books));
        me()->setAttr(fightNS::ATTR_POWER, static_cast<uint32_t>(g.power));
        ASSERT_NE(open(), nullptr);
        const size_t before = sent(80);
        press("onSweepClick");
        EXPECT_EQ(towntest::notice(), g.notice);
        if (std::string(g.name) == "noVipSweep") {
            EXPECT_EQ(fightNS::ResetManager::getInstance()->getType(), 20);
        }
        if (std::string(g.name) == "noBooks") {
            auto* buy = dynamic_cast<fightNS::BuyItemConfirmMediator*>(town()->getMediator(146, false));
            ASSERT_NE(buy, nullptr);
            EXPECT_TRUE(buy->isVisiable());
        }
        if (std::string(g.name) == "noStamina") {
            ASSERT_NE(dialog(), nullptr);
            EXPECT_EQ(textOf(dialog()->getView()->getRegisterNodeByName("desc")), "体力不足");
        }
        EXPECT_EQ(town()->getMediator(14, false), nullptr);
        // Flushing comes before the count, so that a sweep request still on its way would be seen;
        // otherwise the check could pass just by looking too early.
        flushed();
        EXPECT_EQ(sent(80), before);
    }
}

TEST_F(BossTest, TheStaminaDialogsConfirmLeadsToThePotionsWithPotionsElseToThePurchase) {
    bosses({{1111}});
    me()->setAttr(fightNS::ATTR_POWER, 1);
    // The cost is 10 and the player has 1, so the same dialog comes up in both rounds and the
    // potion count alone decides which message its confirm posts.
    for (int potions : {2, 0}) {
        SCOPED_TRACE(potions);
        town()->releaseAll();
        setPotions(static_cast<uint32_t>(potions));
        ASSERT_NE(open(), nullptr);
        press("onChallengeClick");
        ASSERT_NE(dialog(), nullptr);
        // Created once the dialog is up, so the counts cover the confirm and nothing that opening
        // the screen may have posted.
        BusLog bus({913, 914});
        dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
        EXPECT_EQ(bus.count(914), potions > 0 ? 1 : 0);
        EXPECT_EQ(bus.count(913), potions > 0 ? 0 : 1);
    }
    setPotions(0);
}

TEST_F(BossTest, ASweepSendsOneRoundWaitsForItsAnswerAndLowersTheTries) {
    bosses({{1201}});
    me()->m_raidRecords[1201] = 3;
    ASSERT_NE(open(), nullptr);
    const size_t before = sent(80);
    press("onSweepClick");
    press("onSweepClick");  // waits for the answer
    // The result screen, number 14, opens with the request and not with the answer. A refused or
    // lost sweep therefore has to close it again.
    EXPECT_NE(town()->getMediator(14, false), nullptr);
    ASSERT_TRUE(pump([&] { return controller()->isReady(); }, 30000));
    EXPECT_EQ(sent(80), before + 1);
    RaidSweepRequest request;
    ASSERT_TRUE(request.ParseFromString(server_.receivedWithId(80).back().body));
    EXPECT_EQ(request.raidid(), 1201u);
    EXPECT_EQ(request.times(), 1u);
    EXPECT_EQ(controller()->getTriesLeft(), 2);
    EXPECT_EQ(textOf(node("today_times")), "2");
}

// A sweep lost with the link (its report after the drop) opens the button again: the next tap
// sends a new sweep.
TEST_F(BossTest, ASweepLostWithTheLinkSweepsAgainOnTheNextTap) {
    bosses({{1201}});
    me()->m_raidRecords[1201] = 3;
    ASSERT_NE(open(), nullptr);
    // The server takes the request in but does not answer, which keeps the controller waiting for
    // as long as the test needs.
    server_.battle().setMode(80, AnswerMode::Withhold);
    const size_t before = sent(80);
    press("onSweepClick");
    press("onSweepClick");
    ASSERT_TRUE(server_.waitUntil([&](const LocalGameServer& s) { return s.receivedWithId(80).size() > before; }, 30000));
    EXPECT_FALSE(controller()->isReady());
    // The report is made by hand and no link is cut. It carries the newest ticket for message 80,
    // which marks it as the fate of the sweep just sent and not of some earlier one.
    fightNS::HeldRequests::NoAnswer lost{80, fightNS::HeldRequests::Fate::Failed, fightNS::HeldRequests::instance().newestTicketOf(80)};
    TMessage::getInstance()->sendMsg(fightNS::HeldRequests::kMsgNotResent, &lost);
    EXPECT_TRUE(controller()->isReady());
    EXPECT_EQ(town()->getMediator(14, false), nullptr) << "the empty result stays";
    press("onSweepClick");
    ASSERT_TRUE(server_.waitUntil([&](const LocalGameServer& s) { return s.receivedWithId(80).size() > before + 1; }, 30000));
    EXPECT_EQ(sent(80), before + 2);
}

// The rounds an answer names take the tries, down to none, and play as far as the result screen
// holds; rounds past the signed range would read negative, so that answer is dropped.
TEST_F(BossTest, TheRoundsOfASweepAnswerTakeTheTriesAndPlayAtMostTen) {
    bosses({{1203}});
    me()->m_raidRecords[1203] = 3;
    ASSERT_NE(open(), nullptr);
    server_.battle().setMode(80, AnswerMode::Withhold);
    struct Step {
        const char* name;
        uint32_t times;
        bool resultShown;
        int triesLeft, playedRounds;
    };
    // The order matters. As a signed 32-bit number 0x80000000 is -2147483648, so that answer is
    // dropped and all 3 tries are left for the next step. 0x7FFFFFFF is the largest positive
    // value: 3 minus that stops at 0, and the rounds played stop at 10.
    const Step steps[] = {
        {"pastTheSignedRange", 0x80000000u, false, 3, 0},
        {"theTopOfTheSignedRange", 0x7FFFFFFFu, true, 0, 10},
    };
    // The sweep manager is a singleton and may hold rounds from an earlier test. Starting from 0
    // lets the first step show that a dropped answer writes nothing to it.
    fightNS::SweepManager::getInstance()->setTimes(0);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const size_t before = sent(80);
        press("onSweepClick");
        ASSERT_FALSE(controller()->isReady());
        // The answer is pushed by the test itself, so it waits until the request has reached the
        // server; sent earlier, the answer could overtake it.
        ASSERT_TRUE(pump([&] { return sent(80) == before + 1; }, 30000));
        RaidSweepAnswer a;
        a.set_result(0);
        a.set_raidid(1203);
        a.set_times(s.times);
        a.add_reward()->set_gold(100);
        a.add_crit(0);
        ASSERT_TRUE(server_.sendMessage(81, a));
        // The controller becomes ready after the dropped answer too, so a bad answer does not
        // leave the sweep button blocked.
        ASSERT_TRUE(pump([&] { return controller()->isReady(); }, 30000));
        EXPECT_EQ(town()->getMediator(14, false) != nullptr, s.resultShown);
        EXPECT_EQ(controller()->getTriesLeft(), s.triesLeft);
        EXPECT_EQ(textOf(node("today_times")), std::to_string(s.triesLeft));
        EXPECT_EQ(fightNS::SweepManager::getInstance()->getTimes(), s.playedRounds);
    }
}

TEST_F(BossTest, ASweepRefusedForStaminaClosesTheResultAndShowsTheDialog) {
    bosses({{1202}});
    me()->m_raidRecords[1202] = 3;
    BattleWorld w = server_.battle().world();
    // The player has 100 stamina against a cost of 10, so the screen's own gate lets the sweep
    // through and the refusal comes from the server's result code.
    w.sweepResult = 8;
    server_.battle().setWorld(w);
    ASSERT_NE(open(), nullptr);
    press("onSweepClick");
    ASSERT_TRUE(pump([&] { return controller()->isReady(); }, 30000));
    EXPECT_EQ(town()->getMediator(14, false), nullptr);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(textOf(dialog()->getView()->getRegisterNodeByName("desc")), "体力不足");
    EXPECT_EQ(controller()->getTriesLeft(), 3);
}

TEST_F(BossTest, ClosingPostsTheHubsShowAndReleasesTheScreen) {
    bosses({{1301}});
    ASSERT_NE(open(), nullptr);
    BusLog bus({323});
    press("onCloseClick");
    EXPECT_EQ(bus.count(323), 1);
    // The screen is looked up one frame after the close. boss() does not create it, so null means
    // it was released.
    frames(1);
    EXPECT_EQ(boss(), nullptr);
}

TEST_F(BossTest, ARaidWithoutAMapRowGetsNoCard) {
    bosses({{1401}});
    // bosses() makes a map row for each raid it lists, so the activity row is replaced afterwards
    // to name 1499 as well. That raid comes first and has no stars, yet it must neither take a
    // card nor disturb the one for 1401.
    tagActivitySet row = tableRow<tagActivitySet>(4);
    row.raidCount = 2;
    row.raidIds[0] = 1499;  // no map row
    row.raidIds[1] = 1401;
    activity_.reset();
    activity_ = std::make_unique<TableRows<tagActivitySet>>(fightNS::GameConfigData::getInstance()->m_ActivitySet,
                                                            std::vector<tagActivitySet>{row});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(shownRaids(), std::vector<int>{1401});
}

TEST_F(BossTest, TheSelectedCardIsDrawnWithItsLight) {
    if (!drawing()) GTEST_SKIP() << "no drawing";
    bosses({{1501}, {1502}});
    ASSERT_NE(open(), nullptr);
    frames(30);
    ASSERT_TRUE(render());
    savePicture("boss_challenge");
    // The light (250, 250, 180) shows around the first card, not the second.
    cocos2d::Node* first = controller()->card(0)->node("light1");
    // getPosition is relative to the parent, so the parent converts it to screen space. 51 above
    // the centre lies on the rim of the light, beyond what the card covers. The same point on the
    // second card serves as the contrast.
    const cocos2d::Vec2 edge = first->getParent()->convertToWorldSpace(first->getPosition()) + cocos2d::Vec2(0, 51);
    EXPECT_TRUE(near(pixel(static_cast<int>(edge.x), static_cast<int>(edge.y)), 250, 250, 180, 8));
    cocos2d::Node* second = controller()->card(1)->node("light1");
    const cocos2d::Vec2 other = second->getParent()->convertToWorldSpace(second->getPosition()) + cocos2d::Vec2(0, 51);
    EXPECT_FALSE(near(pixel(static_cast<int>(other.x), static_cast<int>(other.y)), 250, 250, 180, 8));
}

}  // namespace

namespace {

// ------------------------------------------------------------------ resets

struct ResetCase {
    const char* name;
    int openSlots;
    int tries;
};
class BossResets : public BossTest, public ::testing::WithParamInterface<ResetCase> {};

// The tries after a reset are the open slots plus one, capped at five: 2 slots give 3, and 5 slots
// would give 6 but are held to 5.
TEST_P(BossResets, NoTriesLeftOffersAResetThatGivesTheOpenSupportSlotsPlusOneAtMostFive) {
    const ResetCase& c = GetParam();
    std::vector<tagMaChaiSupportOpenSet> places;
    for (int row = 1; row <= c.openSlots; ++row) {
        tagMaChaiSupportOpenSet p = tableRow<tagMaChaiSupportOpenSet>(row);
        p.openLevel = 10;  // the player is at 40
        places.push_back(p);
    }
    TableRows<tagMaChaiSupportOpenSet> support(fightNS::GameConfigData::getInstance()->m_MaChaiSupportOpenSet, places);
    std::vector<tagVIPResetSet> prices;
    for (int n = 1; n <= 3; ++n) {
        tagVIPResetSet p = tableRow<tagVIPResetSet>(n);
        // Prices rise with the number of the reset: 20, 40, 60. One is already bought in this
        // test, so the offer is for the second at 40.
        p.activityResetPrice = 20 * n;
        prices.push_back(p);
    }
    TableRows<tagVIPResetSet> priced(fightNS::GameConfigData::getInstance()->m_VIPResetSet, prices);
    bosses({{985}});
    me()->m_activityEntriesLeft[4] = 0;
    me()->m_activityResets[4] = 1;  // one of the VIP level's two bought
    ASSERT_NE(open(), nullptr);
    ASSERT_EQ(controller()->getResetsLeft(), 1);
    press("onChallengeClick");
    EXPECT_EQ(towntest::notice(), "次数不足");
    ASSERT_NE(dialog(), nullptr);
    ASSERT_TRUE(dialog()->isVisiable());
    const std::string left = textOf(dialog()->getView()->getRegisterNodeByName("label2"));
    // Compares the end of the label, so the wording before the number does not matter. The leading
    // space is part of the check: " 1" does not match a label that ends in 11, just as " 40" below
    // does not match 140.
    EXPECT_EQ(left.substr(left.size() - 2), " 1") << left;  // the resets left
    const std::string price = textOf(dialog()->getView()->getRegisterNodeByName("label3"));
    EXPECT_EQ(price.substr(price.size() - 3), " 40") << price;  // the second reset's price
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    // The offer opened and confirmed again before the answer sends no second reset.
    press("onChallengeClick");
    ASSERT_NE(dialog(), nullptr);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    // The tries change when the answer has been handled, so this waits for the answer. The flush
    // after it gives a second request the time to show up before exactly one is counted.
    ASSERT_TRUE(pump([&] { return controller()->getTriesLeft() == c.tries; }, 30000)) << controller()->getTriesLeft();
    flushed();
    const auto resets = server_.receivedWithId(66);
    ASSERT_EQ(resets.size(), 1u);
    RaidActivitResetRequest r;
    ASSERT_TRUE(r.ParseFromString(resets.back().body));
    EXPECT_EQ(r.flagid(), 4u);
    EXPECT_EQ(r.activittype(), 3u);
    EXPECT_EQ(controller()->getResetsLeft(), 0);
    EXPECT_EQ(textOf(node("today_times")), std::to_string(c.tries));
    EXPECT_EQ(town()->getMediator(42, false), nullptr) << "the confirm closes the offer";
}

INSTANTIATE_TEST_SUITE_P(Slots, BossResets,
                         ::testing::Values(ResetCase{"twoSlots", 2, 3}, ResetCase{"fiveSlots", 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossTest, ARefusedResetEndsTheWaitAndTheOfferSendsAgain) {
    BattleWorld w = server_.battle().world();
    w.resetResult = 5;
    server_.battle().setWorld(w);
    bosses({{985}});
    me()->m_activityEntriesLeft[4] = 0;
    me()->m_activityResets[4] = 1;
    ASSERT_NE(open(), nullptr);
    // Listens for 67, the answer to a reset request. A refusal leaves the tries at 0, so there is
    // no change on the screen to wait for, and the arrival of the answer itself is the signal.
    DispatchRecorder answers;
    answers.listen(67);
    press("onChallengeClick");
    ASSERT_NE(dialog(), nullptr);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    ASSERT_TRUE(pump([&] { return answers.withId(67).size() == 1; }, 30000));
    EXPECT_EQ(controller()->getTriesLeft(), 0);
    press("onChallengeClick");
    ASSERT_NE(dialog(), nullptr);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    flushed();
    // The second confirm goes out because the refusal released the wait. With the lock still held
    // the count would stay at 1.
    EXPECT_EQ(server_.receivedWithId(66).size(), 2u);
}

TEST_F(BossTest, WithNoResetsLeftTheOffersConfirmSendsNothing) {
    bosses({{985}});
    me()->m_activityEntriesLeft[4] = 0;
    me()->m_activityResets[4] = 2;  // all the VIP level allows
    // In town the VIP tip is a dialog of its own.
    struct InTown {
        bool saved = fightNS::GameServerData::getInstance()->inTown;
        InTown() { fightNS::GameServerData::getInstance()->inTown = true; }
        ~InTown() { fightNS::GameServerData::getInstance()->inTown = saved; }
    } inTown;
    ASSERT_NE(open(), nullptr);
    press("onChallengeClick");
    ASSERT_NE(dialog(), nullptr);
    dialog()->getView()->getDispatcher()->dispatchEventWith("onCertainClick");
    frames(5);
    EXPECT_TRUE(server_.receivedWithId(66).empty());
    EXPECT_EQ(controller()->getTriesLeft(), 0);
    // The offer and the tip share screen 42, so finding a dialog is not enough; the text in the
    // next line shows that the confirm led to the VIP tip.
    ASSERT_NE(dialog(), nullptr) << "the VIP tip";
    EXPECT_EQ(textOf(dialog()->getView()->getRegisterNodeByName("text1")), "重置已用完");
}

}  // namespace
