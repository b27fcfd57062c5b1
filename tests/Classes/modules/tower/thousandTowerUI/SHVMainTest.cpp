// The tower's floor screen (town 179) against the local game server: what opening asks, how
// 630, 640 and 632 lay out the page of floors, the four kinds of selected floor, paging, the
// battle start, and the figures a page makes and frees.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RaidCreateRequest.pb.h"
#include "RaidStartNotify.pb.h"
#include "ThousandTowerGetInfoAnswer.pb.h"
#include "ThousandTowerHistoryRecordRequest.pb.h"
#include "comm/Network.h"
#include "comm/TEvent.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "core/GameSceneManage.h"
#include "modules/battle/BattleManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/thousandTowerUI/SHVRapidPassUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVMainUIMediator.h"
#include "modules/tower/ui/thousandTowerUI/SHVMonsterNode.h"
#include "support/FightStartDrop.h"
#include "support/HolderRows.h"
#include "support/KeptScene.h"
#include "support/OverLocalServer.h"
#include "support/RequestReports.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../TownTestSupport.h"

namespace {

using fightNS::SHVMainUIController;
using fightNS::SHVMainUIMediator;
using fightNS::SHVMonsterNode;
using Floor = ResultWorld::TowerFloor;

// Server records, map rows and expected raid ids are all built from this base, so floor 5 is raid
// 9005 wherever it appears. Floor numbers count from 1 while the slots of a page count from 0.
constexpr int kFirstMap = 9001;  // floor f is map kFirstMap + f - 1
constexpr int kMonster = 4001, kAvatar = 2;
// Every floor's map row carries this one value, so the tests can compare capacity against it
// without caring which floor is selected.
constexpr int kRecommended = 1200;

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }

std::string textOf(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

// Floors 1 to `count`, a reward on every fifth; floor 7 has no map row, floor 3 a scale of 1.5.
std::vector<tagThousandTowerSet> towerRows(int count) {
    // Floor 7 does get a row here; it is mapRows that leaves it out. That gives one floor which
    // belongs to the tower but has no map to draw from.
    std::vector<tagThousandTowerSet> rows;
    for (int f = 1; f <= count; ++f) {
        tagThousandTowerSet r = tableRow<tagThousandTowerSet>(f);
        r.sceneId = kFirstMap + f - 1;
        r.rewardFlag = f % 5 == 0 ? 1 : 0;
        r.monsterScale = f == 3 ? 1.5f : 0.9f;
        rows.push_back(r);
    }
    return rows;
}

// The chapter holds the floor number and so leads from a map back to its tower row. The tests ask
// for 100 maps even when setTower shortens the tower, so maps may exist beyond the last floor.
std::vector<tagMapSet> mapRows(int count) {
    std::vector<tagMapSet> rows;
    for (int f = 1; f <= count; ++f) {
        if (f == 7) continue;
        tagMapSet m = tableRow<tagMapSet>(kFirstMap + f - 1);
        m.type = 10;
        m.chapter = f;
        m.recommendPower = kRecommended;
        m.dailyLimit = 1;
        m.bossId = kMonster;
        rows.push_back(m);
    }
    // A map whose floor has no tower row: its figure takes the plain scale.
    tagMapSet stray = tableRow<tagMapSet>(8999);
    // The tower rows end at 100 at the most, so chapter 500 finds none, while the boss id still
    // gives the map a figure to scale.
    stray.chapter = 500;
    stray.bossId = kMonster;
    rows.push_back(stray);
    return rows;
}

// The scores rise by 10 a floor and the three trailing marks are zero. The serial number and the
// raid id both come from f, so floor 3 is recorded as serial 3 with raid 9003.
std::vector<Floor> passed(int n) {
    std::vector<Floor> floors;
    for (int f = 1; f <= n; ++f)
        floors.push_back(Floor{static_cast<uint32_t>(kFirstMap + f - 1), static_cast<uint32_t>(f), 10u * f, 0, 0, 0});
    return floors;
}

class SHVMainTest : public OverLocalServer<ScreenTest> {
protected:
    // Rows, entity manager and player values must all be in place before a test opens the screen,
    // because opening already lays out a page and makes its figures.
    void SetUp() override {
        OverLocalServer<ScreenTest>::SetUp();
        if (HasFatalFailure()) return;
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        // The captions expected by the tests come from these rows. The %d in "Floor %d" and "To
        // %d" is filled in by the screen, as in "Floor 6" or "To 24".
        texts_ = std::make_unique<HolderRows<ResMapTempete<tagChinese>, tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{towntest::text(562, "Floor %d"), towntest::text(551, "Rapid"),
                                                  towntest::text(552, "Fight"), towntest::text(553, "Again"),
                                                  towntest::text(554, "To %d"), towntest::text(567, "Top reached"),
                                                  towntest::text(113, "No tries left")});
        // A figure is reached through a chain of rows: the map's bossId 4001 names the monster,
        // whose avatarId 2 names this avatar with its model. If one link is missing, the figure
        // counts below no longer hold.
        tagAvatarResSet avatar = tableRow<tagAvatarResSet>(kAvatar);
        std::strncpy(avatar.model, "monster1", sizeof(avatar.model) - 1);
        avatars_ = std::make_unique<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>>(
            t->m_AvatarResSet, std::vector<tagAvatarResSet>{avatar});
        tagMonsterSet monster = tableRow<tagMonsterSet>(kMonster);
        monster.avatarId = kAvatar;
        monsters_ = std::make_unique<HolderRows<ResMapTempete<tagMonsterSet>, tagMonsterSet>>(
            t->m_MonsterSet, std::vector<tagMonsterSet>{monster});
        maps_ = std::make_unique<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>>(t->m_MapSet, mapRows(100));
        setTower(100);
        // The entity manager is a global pointer. Putting a fresh one in its place lets figures()
        // count just what the screen under test has made, and the old pointer is kept for
        // TearDown.
        savedEntities_ = fightNS::IBattleInterface::entityManager;
        entities_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = entities_.get();
        savedId_ = me()->getId();
        me()->setId(9001);
        me()->setAttr(35, 1);
        me()->setRecSHVAward(false);
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
    }
    // The order matters. The screens go first, while the entity manager that holds their figures
    // and the table rows still exist; then the global pointer is put back before the test's own
    // manager is destroyed. A scene kept by a test is released last, after the base class has
    // finished with it.
    void TearDown() override {
        town()->releaseAll();
        fightNS::IBattleInterface::entityManager = savedEntities_;
        entities_.reset();
        me()->setId(savedId_);
        me()->setAttr(35, 0);
        // The player object is shared by the whole test program, so entries written by one test
        // would count against the daily limit in the next.
        me()->m_raidEntriesLeft.clear();
        tower_.reset();
        maps_.reset();
        monsters_.reset();
        avatars_.reset();
        texts_.reset();
        OverLocalServer<ScreenTest>::TearDown();
        if (keptScene_ != nullptr) keptScene_->release();
    }
    void setTower(int floors) {
        // The old holder has to go before the new one is built. A plain assignment would construct
        // the new holder first and destroy the old one afterwards, so the old one's cleanup would
        // run over the new rows.
        tower_.reset();
        tower_ = std::make_unique<HolderRows<ResMapTempete<tagThousandTowerSet>, tagThousandTowerSet>>(
            fightNS::GameConfigData::getInstance()->m_ThousandTowerSet, towerRows(floors));
    }
    // Starts from the server's current world and replaces just the tower fields. Each history
    // floor gets a score of 77 and zero marks unless historyTen is given, which then needs one
    // entry per history floor. Call it before open(), since the screen asks for its data on
    // opening.
    void world(int n, std::vector<Floor> floors, std::vector<uint32_t> historyFloors = {},
               std::vector<uint32_t> historyTen = {}) {
        ResultWorld w = server_.results().world();
        w.towerPassed = static_cast<uint32_t>(n);
        w.towerFloors = std::move(floors);
        w.towerScore = 345;
        w.towerWeekFloors = 4;
        w.towerBestFloors = 30;
        w.towerDice = 3;
        w.towerDiceUsed = 1;
        // The vector is moved into the world first, so the lines below must take their size from
        // w.historyFloors; the parameter itself is no longer usable.
        w.historyFloors = std::move(historyFloors);
        w.historyScores.assign(w.historyFloors.size(), 77);
        w.historyTenSecond = historyTen.empty() ? std::vector<uint32_t>(w.historyFloors.size(), 0) : historyTen;
        w.historyContinuous.assign(w.historyFloors.size(), 0);
        w.historyUnharmed.assign(w.historyFloors.size(), 0);
        w.towerRanking.clear();
        server_.results().setWorld(w);
    }
    // Opens 179 as the ranking's start does and waits for the three answers.
    SHVMainUIMediator* open() {
        // The true asks for the mediator to be made if needed, unlike screen() below, which passes
        // false and so can find that the screen is gone. A target is registered just when none is
        // set.
        auto* screen = dynamic_cast<SHVMainUIMediator*>(town()->getMediator(SHVMainUIMediator::kScreen, true));
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) return nullptr;
        if (screen->getTarget() == nullptr) screen->registerTarget(scene_);
        screen->setVisible(true);
        // 631 is the last of the three opening requests, so seeing it means the other two are out
        // as well. The exact count of 1 fits a single opening per test.
        EXPECT_TRUE(pump([&] { return sent(631) == 1; }, 30000));
        flushed();
        frames(2);
        return screen;
    }
    // Gives null once the screen has been released. The helpers built on it, such as node(),
    // slot() and press(), dereference the result unchecked and need an open screen.
    SHVMainUIMediator* screen() const {
        return dynamic_cast<SHVMainUIMediator*>(town()->getMediator(SHVMainUIMediator::kScreen, false));
    }
    SHVMainUIController* controller() const { return screen()->controller(); }
    cocos2d::Node* node(const char* name) const { return screen()->node(name); }
    SHVMonsterNode* slot(int k) const { return controller()->slot(k); }
    // Sends the button's selector straight through the view's dispatcher, without a touch. The
    // handler is therefore reached even when the button is hidden.
    void press(const char* selector) { screen()->getView()->getDispatcher()->dispatchEventWith(selector); }
    // A mark is lit when it has no child node, so a child on it means unlit. A missing node also
    // reads as not lit.
    bool lit(cocos2d::Node* mark) const { return mark != nullptr && mark->getChildrenCount() == 0; }
    // An absent notice and a hidden one both read as "". Tests call hideNotice() before the press
    // they examine, so that a notice left from earlier cannot be taken for a new one.
    std::string noticeText() const {
        GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice();
        return n != nullptr && n->isVisible() ? textOf(n->getRegisterNodeByName("desc")) : "";
    }
    void hideNotice() {
        if (GUINode* n = fightNS::CommonTipsManage::getInstance()->getAnimTips()->textNotice()) n->setVisible(false);
    }
    int figures() const { return entities_->getEntityCountFromCamp(0); }
    // Writes the visible nodes as decimal digits: Node2 alone gives 2, Node1 and Node3 together
    // would give 13. Comparing with a single digit thus also proves that the other three are
    // hidden.
    int shownDecoration() const {
        int shown = 0;
        for (int k = 1; k <= 4; ++k)
            if (node(("Node" + std::to_string(k)).c_str())->isVisible()) shown = shown * 10 + k;
        return shown;
    }

    std::unique_ptr<HolderRows<ResMapTempete<tagChinese>, tagChinese>> texts_;
    std::unique_ptr<HolderRows<ResMapTempete<tagAvatarResSet>, tagAvatarResSet>> avatars_;
    std::unique_ptr<HolderRows<ResMapTempete<tagMonsterSet>, tagMonsterSet>> monsters_;
    std::unique_ptr<HolderRows<ResMapTempete<tagMapSet>, tagMapSet>> maps_;
    std::unique_ptr<HolderRows<ResMapTempete<tagThousandTowerSet>, tagThousandTowerSet>> tower_;
    fightNS::EntityManager* savedEntities_ = nullptr;
    std::unique_ptr<fightNS::EntityManager> entities_;
    uint64_t savedId_ = 0;
    cocos2d::Scene* keptScene_ = nullptr;  // a test that leaves for the battle keeps its own scene
};

// Other requests may lie between these three, so the list is filtered to the three ids before the
// order is compared.
TEST_F(SHVMainTest, OpeningAsksHistoryThenStateThenRanking) {
    world(0, {});
    ASSERT_NE(open(), nullptr);
    std::vector<uint16_t> order;
    for (const auto& r : server_.received())
        if (r.id == 639 || r.id == 629 || r.id == 631) order.push_back(r.id);
    EXPECT_EQ(order, (std::vector<uint16_t>{639, 629, 631}));
    ThousandTowerHistoryRecordRequest history;
    ASSERT_TRUE(history.ParseFromString(server_.receivedWithId(639).front().body));
    EXPECT_EQ(history.serial_num(), 0u);
}

// One state of progress and the page it should open on. With 23 passed the next floor is 24, which
// lies on the page 21 to 25 in slot 3, and the times label reads 25 - 23 = 2. With 100 passed
// there is no next floor, so the last page stays up with its last slot selected and 0 left.
struct ProgressCase {
    const char* name;
    int passed;
    int firstFloor;
    int selected;
    int decoration;
    const char* rapidText;
    const char* startText;
    const char* times;
};

class SHVMainProgress : public SHVMainTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(SHVMainProgress, PageAndSelectionFollowTheFloorsPassed) {
    const ProgressCase& c = GetParam();
    world(c.passed, passed(c.passed));
    ASSERT_NE(open(), nullptr);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // The floor after the last passed one is open, and locks begin beyond it. With 23 passed,
        // floor 24 has no lock and floor 25 has one; with 100 passed the page shows none.
        const int floor = c.firstFloor + k;
        EXPECT_EQ(slot(k)->getSerialNum(), floor);
        EXPECT_EQ(slot(k)->node("Lock")->isVisible(), floor > c.passed + 1);
        // The highlight exists in all five slots and is switched by opacity, so the check also
        // covers the slots that must not show it.
        EXPECT_EQ(slot(k)->node("effect")->getOpacity(), k == c.selected ? 255 : 0);
    }
    EXPECT_EQ(controller()->getCurrent(), c.selected);
    EXPECT_EQ(shownDecoration(), c.decoration);
    EXPECT_TRUE(node("rapicBtn")->isVisible());
    EXPECT_EQ(textOf(node("rapidPassLabel")), c.rapidText);
    EXPECT_EQ(textOf(node("startLabel")), c.startText);
    EXPECT_EQ(textOf(node("times")), c.times);
    EXPECT_EQ(textOf(node("jifen")), "345");
    EXPECT_EQ(textOf(node("TuijianFight")), std::to_string(kRecommended));
}

INSTANTIATE_TEST_SUITE_P(
    Floors, SHVMainProgress,
    ::testing::Values(ProgressCase{"none", 0, 1, 0, 2, "Rapid", "Fight", "5"},
                      ProgressCase{"twentyThree", 23, 21, 3, 2, "Rapid", "Fight", "2"},
                      ProgressCase{"top", 100, 96, 4, 1, "Again", "To 100", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SHVMainTest, TopFloorStartJumpsBackToTheSamePage) {
    world(100, passed(100));
    ASSERT_NE(open(), nullptr);
    // The page value 100 steps down to 95, whose page is still 96 to 100.
    press("onLeftClick");
    EXPECT_EQ(slot(0)->getSerialNum(), 96);
    press("onLeftClick");
    EXPECT_EQ(slot(0)->getSerialNum(), 91);
    // Floor 100 is passed and there is nothing above it to fight, so start works as a jump back to
    // the top floor: slot 4 of the page 96 to 100.
    press("onStartClick");
    EXPECT_EQ(slot(0)->getSerialNum(), 96);
    EXPECT_EQ(controller()->getCurrent(), 4);
    // Any request already on its way must have time to arrive, otherwise a count of zero would
    // prove nothing.
    flushed();
    EXPECT_EQ(sent(51), 0u);
}

// On this page slot 0 is floor 21, slot 3 is floor 24 and slot 4 is floor 25. Only the next floor
// can be fought from here; on the other two the start button names floor 24 as its goal.
TEST_F(SHVMainTest, EachKindOfSelectedFloorSetsTheButtons) {
    struct Case {
        const char* name;
        int slot;  // on the page of floors 21 to 25, 23 passed
        bool rapidShown;
        int decoration;
        const char* startText;
    } cases[] = {
        {"passed", 0, true, 1, "To 24"},
        {"next", 3, true, 2, "Fight"},
        {"locked", 4, false, 3, "To 24"},
    };
    world(23, passed(23));
    ASSERT_NE(open(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller()->selectRaid(c.slot);
        EXPECT_EQ(node("rapicBtn")->isVisible(), c.rapidShown);
        EXPECT_EQ(node("rapidPassLabel")->isVisible(), c.rapidShown);
        EXPECT_EQ(shownDecoration(), c.decoration);
        EXPECT_EQ(textOf(node("startLabel")), c.startText);
    }
    // A locked floor's start leads back to the next floor.
    press("onStartClick");
    EXPECT_EQ(controller()->getCurrent(), 3);
    EXPECT_EQ(shownDecoration(), 2);
}

TEST_F(SHVMainTest, APassedFloorOfTheWholeTowerCaptionsTheFloorCount) {
    // The floor count has to be in place before the screen opens. The map rows still reach to 100,
    // so the limit seen here comes from the tower table alone.
    setTower(10);
    world(10, passed(10));
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(controller()->getPassed(), 10);
    // Floor 10 is passed and the last: start names the floor count, not floor 11.
    EXPECT_EQ(slot(0)->getSerialNum(), 11);
    // One page back from 11 shows floors 6 to 10, which puts floor 10 in slot 4.
    press("onLeftClick");
    controller()->selectRaid(4);
    EXPECT_EQ(textOf(node("startLabel")), "To 10");
}

// Two answers feed the same floor records: the history fills marks and scores, and the state adds
// raid ids and progress. The test looks at what remains where they overlap on floor 1 and where
// only the history knows a floor.
TEST_F(SHVMainTest, HistoryLightsMarksOfLockedFloorsAndZerosKeepOldValues) {
    // The history names floors 1 to 3 with a ten-second mark on floor 3; the state passes only floor 1.
    world(1, {Floor{kFirstMap, 1, 50, 0, 0, 1}}, {1, 2, 3}, {0, 0, 1});
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(lit(slot(2)->node("pic1")));
    // With one floor passed, floor 2 is next and floor 3 is locked, yet its mark from the history
    // is lit. Marks do not depend on the lock.
    EXPECT_TRUE(slot(2)->node("Lock")->isVisible());
    EXPECT_FALSE(lit(slot(1)->node("pic1")));
    // The state's zero marks leave the unharmed mark of floor 1, and its raid id stays.
    EXPECT_TRUE(lit(slot(0)->node("pic2")));
    EXPECT_EQ(controller()->record(1).raid, kFirstMap);
    // Floor 3 is known from the history alone, which leaves its raid id at 0; floor 1 has its id
    // from the state answer.
    EXPECT_EQ(controller()->record(3).raid, 0);
    // Selecting a locked floor still fills the detail area from its record, here the ten-second
    // mark and the history's score.
    controller()->selectRaid(2);
    EXPECT_TRUE(lit(node("pic1")));
    EXPECT_FALSE(lit(node("pic2")));
    EXPECT_EQ(textOf(node("defen")), "77");
}

// The three capacities stand on, just below and just above the recommended 1200. Equality counts
// as enough, so only 1199 is red.
TEST_F(SHVMainTest, OwnCapacityGreenWhenEqualRedWhenBelow) {
    struct Case {
        uint32_t capacity;
        cocos2d::Color3B colour;
    } cases[] = {{kRecommended, cocos2d::Color3B(0, 255, 0)},
                 {kRecommended - 1, cocos2d::Color3B(255, 0, 0)},
                 {kRecommended + 1, cocos2d::Color3B(0, 255, 0)}};
    world(0, {});
    ASSERT_NE(open(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        me()->setAttr(fightNS::ATTR_FIGHTING_CAPACITY, c.capacity);
        // The selection comes after the attribute is changed, because it is what fills the label
        // and its colour again.
        controller()->selectRaid(0);
        EXPECT_EQ(textOf(node("MyFight")), std::to_string(c.capacity));
        EXPECT_TRUE(node("MyFight")->getColor() == c.colour);
    }
    // TearDown does not reset this attribute, and the player object outlives the test.
    me()->setAttr(fightNS::ATTR_FIGHTING_CAPACITY, 0);
}

// With 12 passed the next floor is 13, so the progress page is 11 to 15. The test walks 11, 6, 1
// and back, with one press too many at each end.
TEST_F(SHVMainTest, PagingStaysWithinTheFloorsReached) {
    world(12, passed(12));
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(slot(0)->getSerialNum(), 11);
    press("onRightClick");  // the progress page is the last one
    EXPECT_EQ(slot(0)->getSerialNum(), 11);
    press("onLeftClick");
    EXPECT_EQ(slot(0)->getSerialNum(), 6);
    // The floors 6 to 10 are all passed, so no slot holds the next floor and the selection falls
    // on the first.
    EXPECT_EQ(controller()->getCurrent(), 0);
    press("onLeftClick");
    EXPECT_EQ(slot(0)->getSerialNum(), 1);
    press("onLeftClick");  // nothing before floor 1
    EXPECT_EQ(slot(0)->getSerialNum(), 1);
    press("onRightClick");
    press("onRightClick");
    EXPECT_EQ(slot(0)->getSerialNum(), 11);
}

// With 95 passed the progress page 96 to 100 is also the last page of the table. The right arrow
// then has a notice to show, whereas in the paging test above the page merely stays.
TEST_F(SHVMainTest, RightAtTheTablesEndShowsTheTopNotice) {
    world(95, passed(95));
    ASSERT_NE(open(), nullptr);
    hideNotice();
    press("onRightClick");
    EXPECT_EQ(noticeText(), "Top reached");
    EXPECT_EQ(slot(0)->getSerialNum(), 96);
}

TEST_F(SHVMainTest, NoFloorPassedLeavesTheRightArrowIdle) {
    world(0, {});
    ASSERT_NE(open(), nullptr);
    hideNotice();
    press("onRightClick");
    EXPECT_EQ(slot(0)->getSerialNum(), 1);
    EXPECT_EQ(noticeText(), "");
}

// Four floors passed make floor 5 the selected one, so the raid asked for is 9001 + 4 = 9005.
TEST_F(SHVMainTest, StartOnTheNextFloorAsksForItsRaid) {
    world(4, passed(4));
    // Without an answer the creation cannot lead on to the battle, so the screen is still there
    // for the checks that follow.
    server_.battle().setMode(51, AnswerMode::Withhold);
    ASSERT_NE(open(), nullptr);
    press("onStartClick");
    ASSERT_TRUE(pump([&] { return sent(51) == 1; }, 30000));
    RaidCreateRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(51).front().body));
    EXPECT_EQ(asked.raidid(), static_cast<uint32_t>(kFirstMap + 4));
    // The request carries player id 0, although the player's own id was set to 9001 in SetUp.
    EXPECT_EQ(asked.playerid(), 0u);
    EXPECT_EQ(me()->getSceneId(), static_cast<uint32_t>(kFirstMap + 4));
    EXPECT_EQ(screen()->controller()->getModel()->getRaid(), static_cast<unsigned>(kFirstMap + 4));
    // A start notice for another raid leaves the screen where it is.
    RaidStartNotify other;
    other.set_hosttype(0);
    other.set_camp_type(0);
    other.set_raid_id(kFirstMap + 9);
    TEvent event;
    event.data = &other;
    screen()->controller()->getModel()->onRaidStartNotify(&event);
    EXPECT_NE(screen(), nullptr);
}

// A floor's fight costs an entry: a second start or replay before the creation's answer sends
// nothing; the creation's report after a drop leaves the buttons usable again.
TEST_F(SHVMainTest, ASecondStartBeforeTheAnswerSendsNothing) {
    world(8, passed(8));
    server_.battle().setMode(51, AnswerMode::Withhold);
    ASSERT_NE(open(), nullptr);
    // The replayed floor allows one entry a day. A leftover entry would stop the replay with a
    // notice before any request was sent, and the test would fail for the wrong reason.
    me()->m_raidEntriesLeft.clear();
    struct Way {
        const char* name;
        const char* button;
        bool replay;  // the opening selects the next floor; a replay goes back to floor 2
    };
    // The start case must come first, since it relies on the selection made by opening: floor 9 on
    // the page 6 to 10. The replay case then moves to the page 1 to 5 and selects slot 1, which is
    // floor 2.
    for (const Way& way : {Way{"start", "onStartClick", false}, Way{"replay", "onKuaisuClick", true}}) {
        SCOPED_TRACE(way.name);
        if (way.replay) {
            press("onLeftClick");
            controller()->selectRaid(1);
        }
        for (const SecondTapCase& c : kSecondTapCases) {
            if (c.after == SecondTapAfter::Refusal) continue;  // an answered creation starts the battle
            SCOPED_TRACE(c.name);
            // Requests add up over all cases within the one test, so each case compares with the
            // count taken just before its first press.
            const size_t before = sent(51);
            press(way.button);
            ASSERT_TRUE(pump([&] { return sent(51) == before + 1; }, 30000));
            // Runs between the two presses; depending on the case the pending request is reported
            // as dropped here, and c.sentAfterTwo says how many requests the two presses should
            // have sent.
            reportIfDropped(c.after, 51);
            press(way.button);
            flushed();
            EXPECT_EQ(sent(51), before + c.sentAfterTwo);
            reportNoAnswer(51, fightNS::HeldRequests::Fate::Superseded);  // nothing out for the next case
        }
    }
}

// The link drops before the floor's creation is answered and the re-login completes in the city:
// nothing makes the floor anew, so the player is told and the start takes the next press.
TEST_F(SHVMainTest, AStartCutByADropIsGivenBackWithTheLostLinksText) {
    world(8, passed(8));
    server_.battle().setMode(51, AnswerMode::Withhold);
    ASSERT_NE(open(), nullptr);
    me()->m_raidEntriesLeft.clear();
    // The shared check knows nothing of this screen, so it is given the means to wait, to press
    // start and to count the creations sent.
    expectAStartCutByADropGivenBack(
        server_, tool_, [this](auto done) { return pump(done, 30000); }, [this] { press("onStartClick"); },
        [this] { return sent(51); });
}

// The start notice of the floor asked for leaves the city as a whole for the battle scene.
TEST_F(SHVMainTest, TheStartOfTheFloorAskedForLeavesTheCity) {
    GameSceneManage::getInstance()->forgetCurrentScene();
    const bool inTown = fightNS::GameServerData::getInstance()->inTown;
    // The extra reference keeps scene_ alive after the battle scene has taken its place, since the
    // fixture still uses it in TearDown. It is given back through keptScene_ at the very end.
    scene_->retain();
    keptScene_ = scene_;
    world(4, passed(4));
    ASSERT_NE(open(), nullptr);
    press("onStartClick");
    ASSERT_TRUE(pump([] { return GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_BATTLE; }, 30000));
    EXPECT_EQ(screen(), nullptr);
    fightNS::BattleManager::getInstance()->exitBattle();
    keepTheManagersScene();
    GameSceneManage::getInstance()->forgetCurrentScene();
    // Leaving for the battle may change this flag on the shared game data, so the value read at
    // the start is put back.
    fightNS::GameServerData::getInstance()->inTown = inTown;
}

// The recorded number is compared with the daily limit from below, whatever its name suggests: 1
// against a limit of 1 is refused with a notice, and 0 passes and asks for raid 9002.
TEST_F(SHVMainTest, ReplayNeedsEntriesLeftUnderTheDailyLimit) {
    world(8, passed(8));
    server_.battle().setMode(51, AnswerMode::Withhold);
    ASSERT_NE(open(), nullptr);
    press("onLeftClick");
    controller()->selectRaid(1);  // floor 2, passed; its map allows 1 a day
    hideNotice();
    me()->m_raidEntriesLeft[kFirstMap + 1] = 1;
    press("onKuaisuClick");
    EXPECT_EQ(noticeText(), "No tries left");
    me()->m_raidEntriesLeft.clear();  // a raid the record does not list reads 0
    press("onKuaisuClick");
    ASSERT_TRUE(pump([&] { return sent(51) == 1; }, 30000));
    RaidCreateRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server_.receivedWithId(51).front().body));
    EXPECT_EQ(asked.raidid(), static_cast<uint32_t>(kFirstMap + 1));
}

// The same selector replays a passed floor but opens the rapid pass when the next floor is
// selected, as it is after opening with 4 passed. The expected figures are those that world() put
// into the state answer.
TEST_F(SHVMainTest, RapidPassOnTheNextFloorHandsOverTheTowerState) {
    world(4, passed(4));
    ASSERT_NE(open(), nullptr);
    press("onKuaisuClick");
    auto* rapid = dynamic_cast<fightNS::SHVRapidPassUIMediator*>(town()->getMediator(183, false));
    ASSERT_NE(rapid, nullptr);
    EXPECT_EQ(rapid->getCurrent(), 4);
    EXPECT_EQ(rapid->getWeekFloor(), 4);
    EXPECT_EQ(rapid->getBestFloor(), 30);
    EXPECT_EQ(rapid->getDiceValue(), 3);
    EXPECT_EQ(rapid->getDiceUsed(), 1);
}

// Counts entities as well as child nodes, because a figure taken off its slot could still live on
// in the entity manager. After the first page change the count is 4 and not 5 + 4 = 9, so the old
// page's figures are gone.
TEST_F(SHVMainTest, APageChangeFreesTheFiguresItMade) {
    world(12, passed(12));
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(figures(), 5);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(slot(k)->node("roleNode")->getChildrenCount(), 1u) << k;
    press("onLeftClick");  // floors 6 to 10, floor 7 without a map row
    EXPECT_EQ(figures(), 4);
    EXPECT_EQ(slot(1)->node("roleNode")->getChildrenCount(), 0u);
    EXPECT_EQ(textOf(slot(1)->node("label")), "");
    EXPECT_EQ(textOf(slot(0)->node("label")), "Floor 6");
    press("onLeftClick");
    EXPECT_EQ(figures(), 5);
    // Closing the screen must free the figures of the page still showing, not just those of pages
    // left behind.
    town()->releaseMediator(SHVMainUIMediator::kScreen);
    EXPECT_EQ(figures(), 0);
}

TEST_F(SHVMainTest, FigureScaleComesFromTheFloorRow) {
    world(0, {});
    ASSERT_NE(open(), nullptr);
    // Slot 2 is floor 3, the one row with a scale of 1.5; its neighbour floor 2 has the usual 0.9.
    EXPECT_FLOAT_EQ(slot(2)->node("roleNode")->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(slot(1)->node("roleNode")->getScale(), 0.9f);
    slot(0)->initUnlockData(8999);  // a map whose floor has no tower row
    EXPECT_FLOAT_EQ(slot(0)->node("roleNode")->getScale(), 0.75f);
    // Every fifth floor shows its closed box; passed ones show it open.
    EXPECT_TRUE(slot(4)->node("box")->isVisible());
    EXPECT_FALSE(slot(3)->node("box")->isVisible());
}

TEST_F(SHVMainTest, PicturedFirstPageDrawsTheHighlightAndTheLocks) {
    world(0, {});
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(render());
    savePicture("tower_floors_first");
    // A node's position is given in its parent's space, so it is the parent that converts it to a
    // point on the screen.
    auto worldOf = [](cocos2d::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()); };
    // The lock of floor 2 and the highlight's edge around floor 1.
    const cocos2d::Vec2 lock = worldOf(slot(1)->node("Lock"));
    const cocos2d::Color4B l = pixel(static_cast<int>(lock.x), static_cast<int>(lock.y));
    EXPECT_EQ(l.r, 90);
    EXPECT_EQ(l.g, 90);
    const cocos2d::Vec2 edge = worldOf(slot(0)->node("effect"));
    // The highlight is sampled 120 above its own position, where its edge runs; the position
    // itself lies inside the frame over the figure.
    const cocos2d::Color4B e = pixel(static_cast<int>(edge.x), static_cast<int>(edge.y + 120));
    EXPECT_EQ(e.r, 250);
    EXPECT_EQ(e.g, 230);
}

// The answers are handed to the controller directly, so they can hold values that do not fit
// together: serial number 400 in a tower of 100, and 300 raid ids beside a serial list of one
// entry.
TEST_F(SHVMainTest, BadStateAnswersAreBoundedAndRefusedOnesChangeNothing) {
    world(3, passed(3));
    ASSERT_NE(open(), nullptr);
    ThousandTowerGetInfoAnswer bad;
    bad.set_result(0);
    bad.set_serial_num(400);
    bad.set_serial_num_week(0);
    bad.set_max_serial_num_history(0);
    bad.set_rand_val(0);
    bad.set_score(1);
    bad.set_rand_val_use(0);
    for (int i = 0; i < 300; ++i) bad.add_raidid(kFirstMap + i);
    bad.add_serial_list(1);  // the other lists are short
    controller()->onInfoAnswer(bad);
    EXPECT_EQ(controller()->getPassed(), 100);  // no more than the table's floors
    EXPECT_EQ(slot(4)->getSerialNum(), 100);
    // The copy differs in the result and in a serial number of 1. Had the refused answer been
    // applied, the passed count would have dropped from 100 to 1.
    ThousandTowerGetInfoAnswer refused = bad;
    refused.set_result(3);
    refused.set_serial_num(1);
    controller()->onInfoAnswer(refused);
    EXPECT_EQ(controller()->getPassed(), 100);
}

}  // namespace
