// The city's player panel over the sample interface layout: the experience bar by level and
// experience, the labels and money sounds, the stamina maximum with the privileges, the capacity
// change shown, held back or queued, the level reward's item and the touch zones of the plus
// signs and the VIP arrow.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../../common/KitSounds.h"
#include "../../common/LocalPosts.h"
#include "AttrIdDefine.h"
#include "LevelRewardNotify.pb.h"
#include "VipOnlineTimeNotify.pb.h"
#include "comm/ServerTimeManager.h"
#include "engine/Label.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/LevelGiftItemNumManage.h"
#include "game/GlobalScheduler.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "modules/common/Slot.h"
#include "game/VipDataManage.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/effect/NumberEffect.h"
#include "modules/tower/ui/mainCityUI/MainCityMVC.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/mainCityUI/MainCityPanel.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/VipScreenView.h"

namespace {

using fightNS::MainCityPanel;

// The player is a singleton that outlives a test, so whatever a test relies on has to be set again
// in SetUp.
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

// Here exp is a running total, not the cost of one level: with 100 for level 2 and 400 for level
// 3, level 2 takes 300 points to finish.
tagExpSet level(int id, int exp, int stamina) {
    tagExpSet e = tableRow<tagExpSet>(id);
    e.exp = exp;
    e.maxStamina = stamina;
    return e;
}
// The float's bytes are copied unchanged into value4, so reading the field back as a float gives
// 10.0. A plain assignment could convert the number to the field's own type instead.
tagFormulaConstantSet constant(int id, float third) {
    tagFormulaConstantSet c = tableRow<tagFormulaConstantSet>(id);
    std::memcpy(&c.value4, &third, sizeof(third));
    return c;
}

// Builds the panel over the real layout with small tables of its own. The rows and the player's
// values must be in place before the panel exists, and the panel must be gone before they are.
class MainCityPanelTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        auto* t = fightNS::GameConfigData::getInstance();
        // Levels 4 to 98 are left out on purpose: level 3 then has no next row, while 99 and 100
        // give a step of 1000 points and a last level. Level 2's maximum of 60 is the base for the
        // stamina cases.
        exp_ = std::make_unique<TableRows<tagExpSet>>(
            t->m_ExpSet, std::vector<tagExpSet>{level(1, 0, 50), level(2, 100, 60), level(3, 400, 70), level(99, 9000, 80),
                                                level(100, 10000, 90)});
        // Rows 29 and 30 carry the stamina added by the two cards: 60 + 10 = 70 with the timed
        // one, 60 + 20 = 80 with the lifetime one, 90 with both.
        constants_ = std::make_unique<TableRows<tagFormulaConstantSet>>(
            t->m_FormulaConstant, std::vector<tagFormulaConstantSet>{constant(29, 10.0f), constant(30, 20.0f)});
        // These values come before the panel is built because it takes its first gold and diamond
        // amounts from them; set later, they would count as a change and start a sound.
        me()->setAttr(fightNS::ATTR_LEVEL, 2);
        me()->setAttr(fightNS::ATTR_EXP, 100);
        me()->setAttr(fightNS::ATTR_GOLD, 1234567);
        me()->setAttr(fightNS::ATTR_DIAMOND, 1000);
        me()->setAttr(fightNS::ATTR_FIGHTING_CAPACITY, 500);
        me()->m_timedCardActive = false;
        me()->m_lifetimeCardOwned = false;
        // Slot 1 holds the capacity last shown and slot 6 the VIP experience baseline. Zero in
        // either means there is nothing to compare with yet, so no effect appears.
        for (int& v : me()->m_screenValues) v = 0;
        // Zero stands for not having entered the game, which holds back the capacity and VIP
        // effects until a test sets a time.
        me()->m_enterGameTime = 0;
        fightNS::GameServerData::getInstance()->inTown = true;
        fightNS::GameServerData::getInstance()->sceneLoaded = true;
        city_ = town()->screen<fightNS::MainCityUIMediator>(0);
        city_->registerTarget(scene_);
        main_ = new GUILayer();
        main_->loadCCBI("ui/MainInterface/MainInterface.ccbi", "MainCity", scene_, cocos2d::Size(960, 640));
        // new left one reference with this fixture. After the release main_ is a borrowed pointer,
        // kept alive by the tree it was loaded into, and must not be released again.
        main_->release();
        panel_ = std::make_unique<MainCityPanel>(main_, scene_);
    }
    void TearDown() override {
        // The panel goes first because it works on main_ and the scene, which are taken down after
        // it.
        panel_.reset();
        town()->releaseAll();
        me()->m_enterGameTime = 0;
        for (int& v : me()->m_screenValues) v = 0;
        fightNS::GameServerData::getInstance()->sceneLoaded = false;
        ScreenTest::TearDown();
        // The table rows go last, in the reverse order of their creation, so that nothing torn
        // down above can still need them.
        constants_.reset();
        exp_.reset();
    }
    std::string label(const char* name) const {
        auto* l = dynamic_cast<cocos2d::Label*>(main_->getRegisterNodeByName(name));
        return l != nullptr ? l->getString() : "<none>";
    }
    uint64_t now() const { return fightNS::ServerTimeManager::getInstance()->getNowTimeSec(); }
    // Passing false looks the mediator up without creating it, so null means that no such effect
    // was shown. The tests use 45 for a capacity rise, 46 for a fall and 141 for a stamina rise.
    fightNS::NumberEffectMediator* effect(unsigned id) const {
        return dynamic_cast<fightNS::NumberEffectMediator*>(town()->getMediator(id, false));
    }

    std::unique_ptr<TableRows<tagExpSet>> exp_;
    std::unique_ptr<TableRows<tagFormulaConstantSet>> constants_;
    // city_ and main_ are not owned here. The unique_ptr members are, and panel_ is declared last
    // so that it would also be destroyed first.
    fightNS::MainCityUIMediator* city_ = nullptr;
    GUILayer* main_ = nullptr;
    std::unique_ptr<MainCityPanel> panel_;
};

// The filled part is (exp - this level's exp) / (next level's exp - this level's exp). At level 2
// with 175 points that is 75 / 300, so 75 of 300 wide and "25%". The percentage is cut, not
// rounded: 48 / 1000 is 4.8 and shows "4%".
TEST_F(MainCityPanelTest, TheExperienceBarByLevelAndExperience) {
    // The expected widths below are worked out from this full width. With 300 points in level 2,
    // one point there is exactly one unit wide.
    ASSERT_FLOAT_EQ(panel_->fullExpWidth(), 300.0f);
    cocos2d::Node* bar = main_->getRegisterNodeByName("expBlue");
    const struct {
        int level, exp;
        bool shown;
        float width;
        const char* text;
    } cases[] = {
        {1, 50, true, 150, "50%"},      // level 1 counts from nothing: 50 of 100
        {2, 100, false, 0, "0%"},       // nothing yet of the 300 to level 3
        {2, 101, true, 13, "0%"},       // one point: a width of 1 shows 13
        {99, 9041, true, 13, "4%"},     // 41 of 1000: 12.3 wide shows 13 as well
        {99, 9048, true, 14, "4%"},     // 48 of 1000: 14.4 wide shows 14
        {2, 175, true, 75, "25%"},
        {2, 325, true, 225, "75%"},
        {2, 500, true, 300, "100%"},    // beyond the next level: full
        {100, 20000, false, 0, "0%"},   // the last level
        {3, 450, false, 0, "0%"},       // no row of level 4: logged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.exp));
        me()->setAttr(fightNS::ATTR_LEVEL, c.level);
        me()->setAttr(fightNS::ATTR_EXP, c.exp);
        // Starting from the opposite visibility proves that the update sets it in both directions,
        // rather than leaving what the last case left.
        bar->setVisible(!c.shown);
        panel_->UpDateTheExpWidth();
        EXPECT_EQ(bar->isVisible(), c.shown);
        // The width is checked only for a visible bar; for a hidden one the cases make no promise
        // about it.
        if (c.shown) { EXPECT_FLOAT_EQ(bar->getContentSize().width, c.width); }
        EXPECT_EQ(label("current_exp"), c.text);
    }
}

TEST_F(MainCityPanelTest, LabelsStaminaAndMoneySounds) {
    KitSounds sounds(build_);
    // The current stamina, the number before the slash, comes from the scheduler, while the
    // maximum after it is worked out from level and cards.
    fightNS::GlobalScheduler::getInstance()->setStrength(42);
    const struct {
        bool first, second;
        const char* stamina;
    } cases[] = {{false, false, "42/60"}, {true, false, "42/70"}, {false, true, "42/80"}, {true, true, "42/90"}};
    for (const auto& c : cases) {
        me()->m_timedCardActive = c.first;
        me()->m_lifetimeCardOwned = c.second;
        panel_->resetMyselInfo();
        EXPECT_EQ(label("current_phy"), c.stamina);
    }
    EXPECT_EQ(label("goldNum"), "1,234,567");
    EXPECT_EQ(label("diamondNum"), "1,000");
    EXPECT_EQ(label("levelNum"), "2");
    EXPECT_EQ(label("fightCap"), "500");
    EXPECT_EQ(sounds.started("fx/run"), 0);  // the caches started from the player's values
    me()->setAttr(fightNS::ATTR_GOLD, 1234000);
    panel_->resetMyselInfo();
    // The second refresh sees the same gold as the first, so the count of one below shows that the
    // sound follows a change and not a refresh. A fall in gold, as here, starts it too.
    panel_->resetMyselInfo();
    EXPECT_EQ(sounds.started("fx/run"), 1);
    EXPECT_EQ(label("goldNum"), "1,234,000");
    // The diamonds have a sound of their own, once per change too.
    sounds.give(19, "fx/warn");
    // Without clearing, the gold sound counted above would still be there and the check for zero
    // below would fail.
    sounds.clear();
    me()->setAttr(fightNS::ATTR_DIAMOND, 1234567);
    panel_->resetMyselInfo();
    panel_->resetMyselInfo();
    EXPECT_EQ(sounds.started("fx/warn"), 1);
    EXPECT_EQ(sounds.started("fx/run"), 0);
    EXPECT_EQ(label("diamondNum"), "1,234,567");
}

// The player's capacity is 500 throughout, so the last shown value decides the case: 400 is a rise
// of 100, 650 a fall of 150, 500 no change, and 0 means nothing was shown before.
TEST_F(MainCityPanelTest, TheCapacityChangeIsShownQueuedOrHeldBack) {
    // The time is read once so that all entering times are counted back from the same moment. Two
    // seconds after entering still holds the effect back, three seconds lets it through.
    const uint64_t t = now();
    const struct {
        const char* what;
        uint32_t lastShown;
        uint64_t entered;  // seconds before now, or 0 for not entered
        bool inTown;
        int up, down, queued;
    } cases[] = {
        {"first refresh after entering", 0, 10, true, 0, 0, 0},
        {"within 3 s of entering", 400, 2, true, 0, 0, 0},
        {"a rise", 400, 3, true, 1, 0, 0},
        {"a fall", 650, 60, true, 0, 1, 0},
        {"no change", 500, 60, true, 0, 0, 0},
        {"in battle: queued", 400, 60, false, 0, 0, 1},
        {"not entered", 400, 0, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both effect mediators are dropped before each case, since their nodes would otherwise
        // add up from case to case.
        town()->releaseMediator(45);
        town()->releaseMediator(46);
        me()->m_screenValues[1] = static_cast<int32_t>(c.lastShown);
        me()->m_enterGameTime = c.entered == 0 ? 0 : t - c.entered;
        fightNS::GameServerData::getInstance()->inTown = c.inTown;
        // Entries stay in the queue between cases and others may be there already, so only the
        // growth is compared.
        const size_t before = fightNS::EnterTowerCallback::getInstance()->entries().size();
        panel_->resetMyselInfo();
        EXPECT_EQ(effect(45) != nullptr ? effect(45)->effectNodes().size() : 0u, static_cast<size_t>(c.up));
        EXPECT_EQ(effect(46) != nullptr ? effect(46)->effectNodes().size() : 0u, static_cast<size_t>(c.down));
        EXPECT_EQ(fightNS::EnterTowerCallback::getInstance()->entries().size() - before, static_cast<size_t>(c.queued));
        // This holds for the held-back cases too: the last shown value moves on to 500, so a
        // change hidden just after entering is dropped and does not turn up at a later refresh.
        EXPECT_EQ(me()->m_screenValues[1], 500);  // what is shown now
    }
    // The queued rise of 100 waits for frame 30 of the next city and is shown there.
    fightNS::GameServerData::getInstance()->inTown = true;
    // The effect counted at the end must come from the queue alone, so one left by a case must not
    // remain.
    town()->releaseMediator(45);
    auto* queue = fightNS::EnterTowerCallback::getInstance();
    // The result points into the queue's own entries and may not survive a run of the queue, so it
    // is looked up afresh each time instead of being stored.
    auto queued = [&] {
        for (const auto& e : queue->entries())
            if (e.callback == fightNS::enterTowerMainCityCallBack) return &e;
        // The cast gives both returns the same pointer type; a bare nullptr would keep the
        // lambda's return type from being deduced.
        return static_cast<const fightNS::enterTowerCallbackEntry*>(nullptr);
    };
    ASSERT_NE(queued(), nullptr);
    // 500 now less the 400 last shown.
    EXPECT_EQ(queued()->parameter, 100u);
    EXPECT_EQ(queued()->minFrame, 30);
    // Frame 30 just meets the entry's minimum. Other entries may take their turn first, hence
    // several runs, and the limit of ten makes a stuck entry fail the check below instead of
    // looping forever.
    for (int k = 0; k < 10 && queued() != nullptr; ++k) queue->runEnterTowerCallback(30);
    EXPECT_EQ(queued(), nullptr);
    ASSERT_NE(effect(45), nullptr);
    EXPECT_EQ(effect(45)->effectNodes().size(), 1u);
}

TEST_F(MainCityPanelTest, AQueuedChangeIsShownWhenTheCityIsEntered) {
    // The queue's parameter is unsigned, so a fall travels as a wrapped value: -120 becomes 2^64 -
    // 120. The callback has to read it back as signed, or it would show an enormous rise instead
    // of a fall.
    fightNS::enterTowerMainCityCallBack(static_cast<unsigned long long>(-120LL), 0);
    ASSERT_NE(effect(46), nullptr);
    EXPECT_EQ(effect(46)->effectNodes().size(), 1u);
    fightNS::enterTowerMainCityCallBackPhysicalUp(7, 0);
    ASSERT_NE(effect(141), nullptr);
    EXPECT_EQ(effect(141)->effectNodes().size(), 1u);
    // The count stays at the one node from the rise of 7.
    fightNS::enterTowerMainCityCallBackPhysicalUp(0, 0);  // no rise, no effect
    EXPECT_EQ(effect(141)->effectNodes().size(), 1u);
}

TEST_F(MainCityPanelTest, TheVipExperienceGainedSinceTheBaselineShowsAsAStaminaRise) {
    VipOnlineTimeNotify vip;
    vip.set_result(0);
    vip.set_ts(0);
    vip.set_score(150);
    vip.set_daily_score(0);
    // The score arrives the way the server sends it, through the message handler, which fills the
    // VIP data that the panel reads.
    ServerTool::getInstance()->sendMsg(349, &vip);
    // The cases depend on this 150, so the test stops here if the notice was not taken in.
    ASSERT_EQ(fightNS::GameServerData::getInstance()->getVipDataManage()->getCueExp(), 150);
    const uint64_t t = now();
    const struct {
        const char* what;
        // The baseline goes into slot 6 and the rise is the current 150 less this value. Zero
        // means no baseline, not a rise of 150.
        int32_t baseline;
        uint64_t entered;  // seconds before now, or 0 for not entered
        bool inTown;
        size_t shown, queued;
    } cases[] = {
        {"no baseline", 0, 60, true, 0, 0},
        {"not entered", 100, 0, true, 0, 0},
        {"within 3 s of entering", 100, 2, true, 0, 0},
        {"in town", 100, 3, true, 1, 0},
        {"in battle: queued", 100, 60, false, 0, 1},
    };
    auto* queue = fightNS::EnterTowerCallback::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        town()->releaseMediator(141);
        me()->m_screenValues[6] = c.baseline;
        me()->m_enterGameTime = c.entered == 0 ? 0 : t - c.entered;
        fightNS::GameServerData::getInstance()->inTown = c.inTown;
        const size_t before = queue->entries().size();
        panel_->checkIsNeedShowVipTips2();
        EXPECT_EQ(effect(141) != nullptr ? effect(141)->effectNodes().size() : 0u, c.shown);
        // This stops the test on a mismatch, because the block below looks for the entry that was
        // just added.
        ASSERT_EQ(queue->entries().size() - before, c.queued);
        if (c.queued == 1) {
            const fightNS::enterTowerCallbackEntry* rise = nullptr;
            // There is no break, so the last matching entry in the queue is the one examined.
            for (const auto& e : queue->entries())
                if (e.callback == fightNS::enterTowerMainCityCallBackPhysicalUp) rise = &e;
            ASSERT_NE(rise, nullptr);
            EXPECT_EQ(rise->parameter, 50u);  // 150 - 100
            EXPECT_EQ(rise->minFrame, 30);
        }
    }
    fightNS::GameServerData::getInstance()->inTown = true;
    // The VIP data belongs to a singleton, so the score of 150 would otherwise carry over into
    // later tests.
    fightNS::GameServerData::getInstance()->getVipDataManage()->clear();
}

// A reward's own amounts come before its common reward: row 1 has both and gives 83300. Among the
// amounts, row 3 with all five set gives 83303, and row 2 gives 83301 although 83300 is larger, so
// order decides and not size.
TEST_F(MainCityPanelTest, TheLevelRewardsItemByTheFirstAmountThenTheCommonReward) {
    tagLevelRewardSet base = tableRow<tagLevelRewardSet>(1);
    // The amounts are passed in the order in which the lookup is expected to prefer them, not in
    // the order of their numbers.
    auto row = [&](int id, int a83303, int a87300, int a83301, int a83302, int a83300, int reward) {
        tagLevelRewardSet r = base;
        r.id = id;
        r.amount83303 = a83303;
        r.amount87300 = a87300;
        r.amount83301 = a83301;
        r.amount83302 = a83302;
        r.amount83300 = a83300;
        r.rewardId = reward;
        return r;
    };
    // For row 4 the entries are tried in turn: 20001 is for job 3 and the player has job 1, 20002
    // has no equipment row, and 20003 has job 0, which fits everyone. The usable 70001 after it is
    // never reached.
    tagCommonRewardSet reward = tableRow<tagCommonRewardSet>(500);
    reward.count = 4;
    reward.entries[0].itemId = 20001;  // equipment of another job
    reward.entries[1].itemId = 20002;  // equipment without a row
    reward.entries[2].itemId = 20003;  // equipment for every job
    reward.entries[3].itemId = 70001;
    // Row 5 shows that an entry which is neither equipment nor a known item is passed over, not
    // returned: 95000 is skipped and 70001 is the answer.
    tagCommonRewardSet items = tableRow<tagCommonRewardSet>(501);
    items.count = 2;
    items.entries[0].itemId = 95000;  // neither kind
    items.entries[1].itemId = 70001;
    tagEquipAttrSet other = tableRow<tagEquipAttrSet>(20001), any = tableRow<tagEquipAttrSet>(20003);
    other.job = 3;
    any.job = 0;
    auto* t = fightNS::GameConfigData::getInstance();
    TableRows<tagLevelRewardSet> rewards(t->m_LevelRewardSet,
                                         {row(1, 0, 0, 0, 0, 9, 500), row(2, 0, 0, 5, 0, 9, 0), row(3, 1, 1, 1, 1, 1, 0),
                                          row(4, 0, 0, 0, 0, 0, 500), row(5, 0, 0, 0, 0, 0, 501), row(6, 0, 0, 0, 0, 0, 777),
                                          row(7, 0, 2, 0, 0, 0, 0), row(8, 0, 0, 0, 3, 0, 0)});
    TableRows<tagCommonRewardSet> commons(t->m_CommonRewardSet, {reward, items});
    // No row for 20002 is given here; the lookup must take the missing row as no match.
    TableRows<tagEquipAttrSet> equips(t->m_EquipAttrSet, {other, any});
    TableRows<tagItemAttrSet> itemRows(t->m_ItemAttrSet, {tableRow<tagItemAttrSet>(70001)});
    me()->setAttr(fightNS::ATTR_JOB, 1);
    // Pairs of reward id and expected item. Reward 6 names common reward 777, which has no row,
    // and reward 9 has no row itself; both give 0.
    const int expected[][2] = {{1, 83300}, {2, 83301}, {3, 83303}, {4, 20003}, {5, 70001}, {6, 0}, {7, 87300}, {8, 83302}, {9, 0}};
    for (const auto& e : expected) EXPECT_EQ(MainCityPanel::getTheLeveRewardEquipId(e[0]), e[1]) << "reward " << e[0];
}

TEST_F(MainCityPanelTest, ThePlusZonesReachFortyOnePointsRightAndOneHundredTwentyLeft) {
    cocos2d::Node* plus1 = main_->getRegisterNodeByName("plus1");
    // A node's position is relative to its parent, while touches come in world coordinates, so the
    // parent does the conversion.
    const cocos2d::Vec2 p = plus1->getParent()->convertToWorldSpace(plus1->getPosition());
    // The horizontal limits belong to the zone: 41 and -120 hit, while 42 and -121 miss.
    // Vertically 60 above still hits and 61 below does not.
    const struct {
        float dx, dy;
        bool hit;
    } cases[] = {{41, 0, true}, {42, 0, false}, {-120, 0, true}, {-121, 0, false}, {0, 60, true}, {0, -61, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        // A fresh recorder for each case keeps an earlier hit's message out of this count.
        LocalPosts posts({353});
        panel_->onTouchDown(cocos2d::Vec2(p.x + c.dx, p.y + c.dy));
        EXPECT_EQ(posts.of(353).size(), c.hit ? 1u : 0u);
        // A hit both posts message 353 once and opens mediator 77; a miss does neither.
        EXPECT_EQ(town()->getMediator(77, false) != nullptr, c.hit);
        // Closed again so that the next case's miss cannot find the screen opened by this hit.
        town()->releaseMediator(77);
    }
}

// Both nodes open the same mediator, 43, and differ in the view it starts with. The arrow's zone
// includes its corner at 60 right and 60 down and ends before 61.
TEST_F(MainCityPanelTest, TheSecondPlusAndTheArrowOpenTheVipScreenWithTheirViews) {
    const struct {
        const char* node;
        float dx, dy;
        const char* view;  // null: not opened
    } cases[] = {{"plus2", 0, 0, "recharge"}, {"plus2", 42, 0, nullptr}, {"arrow1", 60, -60, "privileges"},
                 {"arrow1", 61, 0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + std::to_string(c.dx));
        cocos2d::Node* n = main_->getRegisterNodeByName(c.node);
        const cocos2d::Vec2 p = n->getParent()->convertToWorldSpace(n->getPosition());
        panel_->onTouchDown(cocos2d::Vec2(p.x + c.dx, p.y + c.dy));
        auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(town()->getMediator(43, false));
        if (c.view == nullptr) {
            EXPECT_EQ(vip, nullptr);
        } else {
            ASSERT_NE(vip, nullptr);
            // The VIP screen is opened over the same scene the city's mediator was registered with
            // in SetUp.
            EXPECT_EQ(vip->getTarget(), scene_);
            EXPECT_EQ(townVipShows(), c.view);
        }
        town()->releaseMediator(43);
    }
}

// Three rewards needing levels 5, 10 and 20, each standing for a fixed item.
class LevelRewardCorner : public MainCityPanelTest {
protected:
    // The base builds the panel first and the reward rows follow, so the tests refresh the reward
    // button themselves before looking at it.
    void SetUp() override {
        MainCityPanelTest::SetUp();
        auto reward = [](int id, int level) {
            tagLevelRewardSet r = tableRow<tagLevelRewardSet>(id);
            r.level = level;
            // One amount of 83300 is enough to give each reward an icon without any common reward
            // or equipment rows.
            r.amount83300 = 1;
            return r;
        };
        rewards_ = std::make_unique<TableRows<tagLevelRewardSet>>(
            fightNS::GameConfigData::getInstance()->m_LevelRewardSet,
            std::vector<tagLevelRewardSet>{reward(1, 5), reward(2, 10), reward(3, 20)});
    }
    void TearDown() override {
        // The bag's reward state is put back to nothing ready and nothing claimed while the reward
        // rows still exist.
        claimed(0, 0);
        rewards_.reset();
        MainCityPanelTest::TearDown();
    }
    // The bag's level rewards as the server's notice sets them (out of town: nothing is shown).
    static void claimed(int ready, int last) {
        fightNS::GameServerData::getInstance()->inTown = false;
        LevelRewardNotify n;
        n.set_result(0);
        // The id is the reward ready to be taken, 0 for none, and lastid is the last one claimed;
        // the next reward follows from it.
        n.set_id(ready);
        n.set_lastid(last);
        ServerTool::getInstance()->sendMsg(301, &n);
        fightNS::GameServerData::getInstance()->inTown = true;
        // A ready reward's announcement is not what these tests look at.
        for (int i = 0; i < 64 && !fightNS::EnterTowerCallback::getInstance()->entries().empty(); ++i) {
            // The frame number 1 << 30 is beyond the minimum frame of the queued entries, so they
            // need not wait. The loop ends when the queue is empty, or after 64 rounds.
            fightNS::EnterTowerCallback::getInstance()->clearInuseCallback();
            fightNS::EnterTowerCallback::getInstance()->runEnterTowerCallback(1 << 30);
        }
        fightNS::MainCityAniManager::getInstance()->clearAllMainCityAni();
    }
    // This reads the node's own flag; a hidden parent does not change the answer.
    bool shown(const char* name) const { return main_->getRegisterNodeByName(name)->isVisible(); }
    // An icon counts as shown only if it exists, is attached to a parent and is visible, so the
    // panel may hide it in any of these ways.
    bool iconShown() const {
        const cocos2d::Node* icon = panel_->levelRewardIcon();
        return icon != nullptr && icon->getParent() != nullptr && icon->isVisible();
    }
    std::unique_ptr<TableRows<tagLevelRewardSet>> rewards_;
};

TEST_F(LevelRewardCorner, ShowsTheNextRewardsLevelOrThatItIsReachedAndGoesOnceAllAreClaimed) {
    ASSERT_NE(panel_->levelRewardSlot(), nullptr);
    EXPECT_EQ(panel_->levelRewardSlot()->m_slotType, 37);
    const std::string count =
        std::to_string(fightNS::GameServerData::getInstance()->getLevelGiftItemNumManage()->getCurItemNum());
    // The next reward is the one after the last claimed. With none claimed it needs level 5, above
    // the player's 3; with one claimed it needs 10, which level 12 has reached; after the third
    // there is none left.
    const struct {
        const char* name;
        int ready, last, level;
        bool corner, needed, reached, icon;
        const char* neededLevel;
    } cases[] = {
        {"nothing claimed, below level 5", 0, 0, 3, false, true, false, true, "5"},
        {"one claimed, one ready, level 12", 2, 1, 12, true, false, true, true, "10"},
        {"every reward claimed", 0, 3, 30, false, false, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"levelRewardBg11", "levelReward2", "levelReward3", "LevelGiftFontBgSp", "newFrame",
                                 "available", "levelRewardEnode", "quan"})
            main_->getRegisterNodeByName(name)->setVisible(true);
        // A placeholder text makes sure that the count checked below was written by this refresh
        // and not by an earlier one.
        dynamic_cast<cocos2d::Label*>(main_->getRegisterNodeByName("levelReward3"))->setString("lv");
        me()->setAttr(fightNS::ATTR_LEVEL, c.level);
        // The notice must come before the refresh, which reads the claimed state from the bag.
        claimed(c.ready, c.last);
        panel_->checkIsShowTheLevelRewardBtn();
        EXPECT_EQ(shown("levelRewardEnode"), c.corner);
        EXPECT_EQ(shown("quan"), c.corner);
        EXPECT_EQ(shown("levelReward2"), c.needed);
        EXPECT_EQ(shown("levelReward3"), c.needed);
        EXPECT_EQ(shown("LevelGiftFontBgSp"), c.needed);
        EXPECT_EQ(shown("available"), c.reached);
        // The text is checked even where the label is hidden: in the second case it reads "10"
        // though only the reached sign shows.
        if (c.neededLevel != nullptr) { EXPECT_EQ(label("levelReward2"), c.neededLevel); }
        if (c.needed) { EXPECT_EQ(label("levelReward3"), count); }
        EXPECT_EQ(iconShown(), c.icon);
        if (!c.icon) {
            EXPECT_FALSE(shown("levelRewardBg11"));
            EXPECT_FALSE(shown("newFrame"));
        }
    }
}

// The cell over "levelRewardBg11" (60 x 60, centred at world (800, 240)) opens the level
// rewards over the interface's target for a touch that begins and ends inside it while its
// icon shows.
TEST_F(LevelRewardCorner, ATapOnTheCellOpensTheLevelRewardsWhileItsIconShows) {
    // The cell spans 770 to 830 across and 210 to 270 up. So (829, 269) is just inside, 831 is
    // past the right edge, and a touch ending at height 300 has left through the top.
    const struct {
        const char* name;
        int last;  // 3: every reward claimed, no icon
        cocos2d::Vec2 down, up;
        bool opened;
    } cases[] = {
        {"inside", 0, {800, 240}, {800, 240}, true},
        {"at the right edge", 0, {829, 269}, {829, 269}, true},
        {"past the right edge", 0, {831, 240}, {831, 240}, false},
        {"began outside", 0, {620, 240}, {800, 240}, false},
        {"ended outside", 0, {800, 240}, {800, 300}, false},
        {"no icon", 3, {800, 240}, {800, 240}, false},
    };
    me()->setAttr(fightNS::ATTR_LEVEL, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        claimed(0, c.last);
        // The refresh decides whether the icon shows, so it has to run between the notice and the
        // touch.
        panel_->checkIsShowTheLevelRewardBtn();
        panel_->onTouchDown(c.down);
        panel_->onTouchEnd(c.up);
        CMediator* rewards = town()->getMediator(133, false);
        EXPECT_EQ(rewards != nullptr, c.opened);
        if (rewards != nullptr) { EXPECT_EQ(rewards->getTarget(), scene_); }
        // An opened screen is released so that the following cases start with none and their
        // misses can be told from a leftover.
        town()->releaseMediator(133);
    }
}

}  // namespace
