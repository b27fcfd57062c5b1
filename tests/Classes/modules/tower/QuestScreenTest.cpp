// The quest screen (town 38) over its sample layout: both lists with their order, geometry and
// the daily hour rules on a pinned zone and clock, the details with their bitmap-font amounts,
// the presses and drifts, claiming, and where an unclaimable quest leads.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "CommandManager.h"
#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "DailyQuestListAnswer.pb.h"
#include "LocalGameServer.h"
#include "QuestFinishRequest.pb.h"
#include "QuestListAnswer.pb.h"
#include "Classes/modules/common/KitSounds.h"
#include "Classes/modules/common/LocalPosts.h"
#include "TownTestSupport.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "framework/game/LinkFixture.h"
#include "game/HeldRequests.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "comm/Network.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/FindWayAni.h"
#include "modules/common/EntityMove.h"
#include "modules/tower/NpcManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/BattleSideScreens.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/common/TaskFinishAnimation.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/task/AcceptTaskMediator.h"
#include "modules/tower/ui/task/TaskController.h"
#include "modules/tower/ui/task/TaskMediator.h"
#include "modules/tower/ui/task/TaskNode.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCMainMediator.h"
#include "support/OverLocalServer.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "support/TzGuard.h"
#include "support/VipScreenView.h"
#include "support/RequestReports.h"
#include "support/HeapChecked.h"

namespace {

using fightNS::TaskController;
using fightNS::TaskMediator;
using towntest::notice;
using towntest::text;

fightNS::TowerMediatorManager* town() { return fightNS::TowerMediatorManager::getInstance(); }
fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

// Midnight of 5 January 2027, UTC, worked out by hand (20,823 days after 1970-01-01).
constexpr uint64_t kJan5 = 1799107200;

// The row starts as tableRow gives it and gets only a name, its line and a minimum level, here
// held in param32. The copy stops one byte short of the array, so the last byte stays as tableRow
// left it.
tagQuestSet quest(int id, const char* name, int line, int level = 1) {
    tagQuestSet q = tableRow<tagQuestSet>(id);
    std::strncpy(q.name, name, sizeof(q.name) - 1);
    q.questType = line;
    q.param32 = level;
    return q;
}

// The last two numbers mean different things by type. For the stamina rows (type 8, such as 12 and
// 14) they are the opening and closing hour; elsewhere they are a sub-kind and the target count,
// so 5001 with 0 and 5 is shown as a count out of 5.
tagDailyQuestSet daily(int id, const char* name, int type, int sub, int target) {
    tagDailyQuestSet d = tableRow<tagDailyQuestSet>(id);
    std::strncpy(d.name, name, sizeof(d.name) - 1);
    d.kind = type;
    d.openLevel = 1;
    d.startHour = sub;
    d.endHour = target;
    return d;
}

// Ids 1001 to 1005 must stay consecutive, as the geometry and fifty-row tests count up from 1001.
// The later ids serve one case apiece: currencies (1006), an NPC elsewhere (1007), an NPC absent
// from the list (1008), and level 80 against the player's 30 (1009).
std::vector<tagQuestSet> questRows() {
    tagQuestSet first = quest(1001, "First", 1);
    first.kind = 4;
    first.acceptNpc = 201;
    first.finishNpc = 202;
    first.targetCount = 10;
    // The target id is also a row of the map table: its recommendPower of 1234 appears in the
    // details, and 3001 becomes the player's raid id when the accepted quest is pressed.
    first.targetId = 3001;
    std::strncpy(first.desc, "Beat ten raiders", sizeof(first.desc) - 1);
    first.param1860 = 150;
    first.coins[0] = 500;  // gold
    first.coins[1] = 20;   // diamonds
    first.coins[2] = 30;   // hunting coins: a third slot is not theirs
    first.rewardId = 7001;
    tagQuestSet huntingOnly = quest(1006, "Hunt", 1);
    huntingOnly.coins[2] = 30;
    huntingOnly.coins[3] = 40;  // dragon souls come before hunting coins
    tagQuestSet away = quest(1007, "Away", 1);
    away.acceptNpc = 301;  // stands in town 2
    tagQuestSet here = quest(1008, "Here", 1);
    here.acceptNpc = 302;  // stands in this town but is not in the town's list
    return {first,           quest(1002, "Claim", 2), quest(1003, "Third", 1), quest(1004, "Fourth", 1),
            quest(1005, "Fifth", 1), huntingOnly,     away,                    here,
            quest(1009, "High", 1, 80)};
}

std::vector<tagDailyQuestSet> dailyRows() {
    tagDailyQuestSet stamina = daily(5081, "Noon", 8, 12, 14);
    std::strncpy(stamina.desc, "Take %d stamina", sizeof(stamina.desc) - 1);
    // The same 60 is expected twice in the details: in place of the %d of the description, and as
    // "+60" in the first reward slot.
    stamina.otherRewards[1] = 60;
    tagDailyQuestSet counted = daily(5001, "Count", 1, 0, 5);
    counted.exp = 100;
    counted.gold = 200;
    return {counted,
            daily(5003, "Done", 1, 0, 3),
            stamina,
            daily(5082, "Evening", 8, 18, 20),
            daily(5083, "Night", 8, 21, 23),
            daily(5010, "Stay", 7, 72, 1),
            daily(5011, "Team", 2, 61, 1),
            daily(5012, "Vip", 10, 3, 1),
            daily(5013, "Wings", 7, 100, 1),
            daily(5014, "Three", 3, 1, 1),
            daily(5015, "Six", 6, 1, 1),
            daily(5016, "Eight", 8, 1, 2),
            daily(5017, "Collect", 7, 52, 1),
            daily(5018, "Plunder", 7, 53, 1),
            daily(5019, "Boss", 2, 34, 1),
            daily(5020, "Hero", 9, 2, 1),
            daily(5021, "Normal", 2, 11, 1),
            daily(5022, "Elite", 2, 22, 1),
            daily(5023, "Arena", 2, 41, 1),
            daily(5024, "Endless", 2, 71, 1),
            daily(5025, "Strengthen", 7, 11, 1),
            daily(5026, "Hunting", 7, 32, 1),
            daily(5027, "Dragon", 7, 42, 1),
            daily(5028, "Draw", 7, 84, 1),
            daily(5029, "Pet", 7, 110, 1),
            daily(5030, "Skill", 7, 130, 1),
            daily(5031, "Activities", 9, 1, 1),
            daily(5032, "Stamina", 7, 81, 1),
            daily(5033, "Guild", 7, 140, 1),
            daily(5034, "Shop", 7, 120, 1)};
}

// State 2 is a finished quest, listed first and ready to claim. State 1 is accepted, so its button
// leads to the goal; state 0 leads to the NPC that gives it.
struct Entry {
    uint32_t id, state, progress;
};

// Shared ground for the quest tests: a handful of config rows, a level 30 player in town 1 and a
// set clock. A test normally fills the main list, calls open(), feeds the daily answer, then
// presses nodes by name and reads back the labels or the mediators that opened.
class QuestScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        fightNS::GameConfigData* t = fightNS::GameConfigData::getInstance();
        texts_ = std::make_unique<TableRows<tagChinese>>(
            t->m_Chinese, std::vector<tagChinese>{text(12, "["), text(13, "]"), text(27, "level too low"),
                                                  text(272, "team at level %d and up"), text(349, "join a guild"), text(382, "stamina full"), text(49, "shop locked"),
                                                  text(519, "no wings")});
        quests_ = std::make_unique<TableRows<tagQuestSet>>(t->m_QuestSet, questRows());
        dailies_ = std::make_unique<TableRows<tagDailyQuestSet>>(t->m_DailyQuestSet, dailyRows());
        tagMapSet stage = tableRow<tagMapSet>(3001);
        stage.recommendPower = 1234;
        tagMapSet other = tableRow<tagMapSet>(2);
        // The gate of town 2. The walk to an NPC there aims 150 to the right of it, at (550, 180).
        other.walkPoint2[0] = 400;
        other.walkPoint2[1] = 180;
        maps_ = std::make_unique<TableRows<tagMapSet>>(t->m_MapSet, std::vector<tagMapSet>{stage, other});
        tagNPCSet a = tableRow<tagNPCSet>(201), b = tableRow<tagNPCSet>(202), away = tableRow<tagNPCSet>(301),
                  here = tableRow<tagNPCSet>(302);
        std::strncpy(a.name, "Elder", sizeof(a.name) - 1);
        std::strncpy(b.name, "Smith", sizeof(b.name) - 1);
        // The player is in scene 1, so map 2 makes this NPC a matter of travelling, while map 1 on
        // the next row makes its NPC local.
        away.mapId = 2;
        here.mapId = 1;
        npcs_ = std::make_unique<TableRows<tagNPCSet>>(t->m_NPCSet, std::vector<tagNPCSet>{a, b, away, here});
        tagCommonRewardSet reward = tableRow<tagCommonRewardSet>(7001);
        // Six entries, of which the second has item id 0 and must be skipped. That leaves five
        // items, one more than the four icons the details have room for, so both rules show in one
        // reward.
        reward.count = 6;
        const int items[6][2] = {{70001, 1}, {0, 9}, {70002, 3}, {70003, 1}, {70004, 2}, {70005, 1}};
        for (int i = 0; i < 6; ++i) {
            reward.entries[i].itemId = items[i][0];
            reward.entries[i].amount = items[i][1];
        }
        rewards_ = std::make_unique<TableRows<tagCommonRewardSet>>(t->m_CommonRewardSet, std::vector<tagCommonRewardSet>{reward});
        tagUISet team = tableRow<tagUISet>(52);
        // Ten levels above the player, so the team quest is refused with its text and the screen
        // stays open.
        team.openLevel = 40;
        ui_ = std::make_unique<TableRows<tagUISet>>(t->m_UISet, std::vector<tagUISet>{team});
        me()->setAttr(fightNS::ATTR_LEVEL, 30);
        // Low enough that the stamina quest is not refused; the test of the full notice raises it
        // to 999.
        me()->setAttr(fightNS::ATTR_POWER, 100);
        me()->setSceneId(1);
        // The player, the NPC list and the guild state are reached through singletons and outlive
        // a test, so they are emptied here as well as in TearDown.
        me()->m_quests.clear();
        fightNS::CommonTipsManage::getInstance()->initTipManage(scene_);
        fightNS::NpcManager::getInstance()->m_npcList.clear();
        clock_.set((kJan5 + 2 * 3600) * 1000);  // 02:00 UTC: 10:00 on the server's clock
        towntest::leaveGuild();
    }
    // Order matters: the screens are released first, while the rows they were built from are still
    // in place, then the base tears down its scene, and only then do the table holders go, in the
    // reverse of the order SetUp made them.
    void TearDown() override {
        towntest::leaveGuild();  // the hub forgets this test's nodes
        town()->releaseAll();
        fightNS::NpcManager::getInstance()->m_npcList.clear();
        me()->m_quests.clear();
        ScreenTest::TearDown();
        ui_.reset();
        rewards_.reset();
        npcs_.reset();
        maps_.reset();
        dailies_.reset();
        quests_.reset();
        texts_.reset();
    }
    // Writes the player's quest list directly, with no server answer in between. It replaces the
    // former list, and the tests call it before open(), so the screen finds these quests when it
    // opens.
    void mainList(const std::vector<Entry>& entries) {
        me()->m_quests.clear();
        for (const Entry& e : entries) {
            fightNS::quest_entry q;
            q.id = static_cast<int32_t>(e.id);
            q.state = static_cast<int32_t>(e.state);
            q.progress = static_cast<int32_t>(e.progress);
            me()->m_quests.push_back(q);
        }
    }
    // Takes the same steps for every test: fetch mediator 38, give it the scene as its target,
    // show it, post 332, then let twenty frames pass so that presses meet a screen that has
    // settled. A test whose row closed the screen calls it again to get a new one.
    void open() {
        screen_ = town()->screen<TaskMediator>(38);
        ASSERT_NE(screen_, nullptr);
        screen_->registerTarget(scene_);
        screen_->setVisible(true);
        TMessage::getInstance()->sendMsg(332);
        frames(20);
    }
    TaskController* controller() const { return screen_->getTaskController(); }
    // Plays the server's part by handing a filled answer to ServerTool under its message id. 240
    // is the answer to the list request and 242 the one to a hand-in; both replace the daily list
    // when result is 0, and another result leaves it as it was.
    void dailyAnswer(const std::vector<Entry>& entries, int id = 240, uint32_t result = 0) {
        DailyQuestListAnswer a;
        a.set_result(result);
        for (const Entry& e : entries) {
            QuestData* q = a.add_quest();
            q->set_id(e.id);
            q->set_state(e.state);
            q->set_progress(e.progress);
        }
        ServerTool::getInstance()->sendMsg(id, &a);
    }
    // Ids in the order the controller keeps its rows, which is top to bottom: row 1 stands 85
    // points below row 0.
    std::vector<int> rowIds() const {
        std::vector<int> ids;
        for (fightNS::TaskNode* row : controller()->getRows()) ids.push_back(row->getTaskId());
        return ids;
    }
    cocos2d::Node* node(const char* name) const { return screen_->node(name); }
    std::string label(const char* name) const {
        auto* l = dynamic_cast<cocos2d::Label*>(node(name));
        return l ? l->getString() : "<none>";
    }
    // Looks at the node's own flag only, not at its parents, and counts an absent node as not
    // shown.
    bool shown(const char* name) const {
        cocos2d::Node* n = node(name);
        return n && n->isVisible();
    }
    // The frame after the tap gives the screen a turn to act on it before the test looks at the
    // result.
    void pressAt(const cocos2d::Vec2& at) {
        tap(at.x, at.y);
        frame();
    }
    void press(const char* name) { pressAt(centreOf(node(name))); }
    // Works before or after the daily answer arrives: the server tests switch to the tab first and
    // wait for the rows, the others send the answer first.
    void pickDaily() {
        press("menuDaily");
        frame();
    }

    // The holders sit behind pointers so that SetUp can build them after the base is ready, a test
    // can exchange one (the shop test does so with ui_), and TearDown can drop them in a fixed
    // order instead of leaving it to the members' destructors.
    std::unique_ptr<TableRows<tagChinese>> texts_;
    std::unique_ptr<TableRows<tagQuestSet>> quests_;
    std::unique_ptr<TableRows<tagDailyQuestSet>> dailies_;
    std::unique_ptr<TableRows<tagMapSet>> maps_;
    std::unique_ptr<TableRows<tagNPCSet>> npcs_;
    std::unique_ptr<TableRows<tagCommonRewardSet>> rewards_;
    std::unique_ptr<TableRows<tagUISet>> ui_;
    // Set by open() and not owned here. Once a press has closed the screen for good,
    // getMediator(38, false) gives null and this pointer must no longer be used; the tests ask the
    // manager from then on.
    TaskMediator* screen_ = nullptr;
};

// ---------------------------------------------------------------- main list

TEST_F(QuestScreenTest, FinishedQuestsComeFirstAndThePlaceholderNeverShows) {
    // The two finished quests (state 2) move up and keep their order, 1002 then 1004; the others
    // follow in theirs, 1001 then 1003. The placeholder 9999 sits in the middle of the input, so
    // its removal must not disturb its neighbours.
    mainList({{1001, 1, 3}, {1002, 2, 0}, {9999, 0, 0}, {1003, 0, 0}, {1004, 2, 0}});
    open();
    EXPECT_EQ(rowIds(), (std::vector<int>{1002, 1004, 1001, 1003}));
    // The first row is chosen without a press, so a finished quest is what the player sees on
    // opening.
    EXPECT_EQ(controller()->getSelectedTaskId(), 1002);
    EXPECT_TRUE(shown("red1"));
    EXPECT_TRUE(shown("main"));
}

TEST_F(QuestScreenTest, OnlyThePlaceholderShowsNoRowAndNoDetail) {
    // State 1 rather than 0 shows that the placeholder is dropped for its id, not for its state.
    mainList({{9999, 1, 0}});
    open();
    EXPECT_TRUE(rowIds().empty());
    EXPECT_FALSE(shown("main"));
    EXPECT_FALSE(shown("red1"));
}

// Expected numbers for a list 400 points high with rows of 85. Four rows need 340, so the content
// stays at 400 and the first row stands at 400 - 85 = 315; five need 5 * 85 = 425, so the first
// stands at 340.
struct Geometry {
    const char* name;
    int rows;
    float contentHeight;
    float firstY;
};
class ListGeometry : public QuestScreenTest, public ::testing::WithParamInterface<Geometry> {};

TEST_P(ListGeometry, RowsStartAtTheTopOfTheirContent) {
    std::vector<Entry> entries;
    // Counting up from 1001 stays within the rows of questRows() for up to nine. A case needs at
    // least two rows, as the second one's position is checked too.
    for (int i = 0; i < GetParam().rows; ++i) entries.push_back({static_cast<uint32_t>(1001 + i), 1, 0});
    mainList(entries);
    open();
    ASSERT_EQ(static_cast<int>(rowIds().size()), GetParam().rows);
    EXPECT_FLOAT_EQ(controller()->getList()->getContentSize().height, GetParam().contentHeight);
    EXPECT_FLOAT_EQ(controller()->getRows()[0]->getPositionY(), GetParam().firstY);
    EXPECT_FLOAT_EQ(controller()->getRows()[1]->getPositionY(), GetParam().firstY - 85);
    // The offset that brings the top of the content to the top of the view: 400 - 400 = 0 for four
    // rows, 400 - 425 = -25 for five. With 0 in the second case the list would open at its lower
    // end.
    EXPECT_FLOAT_EQ(controller()->getList()->getContentOffset().y, 400 - GetParam().contentHeight);
}

INSTANTIATE_TEST_SUITE_P(Rows, ListGeometry, ::testing::Values(
    Geometry{"four", 4, 400, 315}, Geometry{"five", 5, 425, 340}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestScreenTest, MoreThanFiftyQuestsListTheFirstFifty) {
    std::vector<Entry> entries;
    // Only the first five entries have ids of their own, the other 55 repeat 1001. Repeated ids
    // are not merged: they count towards the fifty like different ones.
    for (uint32_t i = 0; i < 60; ++i) entries.push_back({i < 5 ? 1001 + i : 1001, 1, 0});
    // Last of 61 entries, yet expected in the first row: the finished quests must be brought
    // forward before the list is cut to fifty, or this one would be lost.
    entries.push_back({1002, 2, 0});  // finished, so first
    mainList(entries);
    open();
    ASSERT_EQ(rowIds().size(), 50u);
    EXPECT_EQ(rowIds().front(), 1002);
    EXPECT_FLOAT_EQ(controller()->getList()->getContentSize().height, 50 * 85);
}

TEST_F(QuestScreenTest, AReleaseNearAHenchmanRewardOpensItsTipsWith1230) {
    tagCommonRewardSet henchman = tableRow<tagCommonRewardSet>(7002);
    henchman.count = 1;
    henchman.entries[0].itemId = 101005;
    henchman.entries[0].amount = 1;
    // These local holders lay their rows over the ones from SetUp. As locals they end with the
    // test body, before TearDown drops the holders underneath.
    TableRows<tagCommonRewardSet> rows(fightNS::GameConfigData::getInstance()->m_CommonRewardSet, {henchman});
    tagQuestSet q = quest(1010, "Ally", 1);
    q.rewardId = 7002;
    TableRows<tagQuestSet> quests(fightNS::GameConfigData::getInstance()->m_QuestSet, {q});
    mainList({{1010, 1, 0}});
    // Set to record before the screen opens, so nothing posted under 1230 goes unseen, including
    // during opening.
    LocalPosts posts({1230});
    open();
    ASSERT_EQ(controller()->getRewardIcons().size(), 1u);
    cocos2d::Sprite* icon = controller()->getRewardIcons()[0];
    // The icon's position is in its parent's coordinates, so the parent converts it. The finger
    // lands 40 points off on both axes, the far corner that must still count; the second press
    // goes just two points further in x.
    const cocos2d::Vec2 at = icon->getParent()->convertToWorldSpace(icon->getPosition()) + cocos2d::Vec2(40, -40);
    began(at.x, at.y);
    ended(at.x, at.y);
    frame();
    ASSERT_EQ(posts.of(1230).size(), 1u);
    EXPECT_EQ(posts.of(1230)[0].value, 101005);
    EXPECT_NE(town()->getMediator(91, false), nullptr);
    // Forgets the first post, so that the emptiness checked below speaks of the second press
    // alone.
    posts.clear();
    began(at.x + 2, at.y);  // 42 points off: out of reach
    ended(at.x + 2, at.y);
    frame();
    EXPECT_TRUE(posts.of(1230).empty());
}

// ---------------------------------------------------------------- daily list and its hours

struct HourCase {
    const char* name;
    int utcHour;  // the device is on UTC; the server's clock reads eight hours more
    std::vector<int> rows;
};
class DailyHours : public QuestScreenTest, public ::testing::WithParamInterface<HourCase> {};

// A stamina quest inside its window counts as finished and leads the list. At 4 UTC the server
// reads 12, so Noon is first. The closing hour is already outside: at 12 UTC the server reads 20
// and Evening (18 to 20) is not open. With no window open, one coming quest is put last, picked by
// the device's hour: Noon at 2 and 12, Evening at 15, Night at 21. At 20 UTC the server reads 4,
// and none is shown.
TEST_P(DailyHours, StaminaQuestsFollowTheServersWindowAndTheDevicesSplit) {
    // Pins the local zone, so the device's hour equals the case's utcHour wherever the test runs.
    // It must stand before the screen opens, and lasts to the end of the body.
    TzGuard zone("UTC0");
    // The clock takes milliseconds while kJan5 is in seconds. The cast keeps the sum in 64 bits,
    // as the product is far beyond what an int can hold.
    clock_.set((kJan5 + static_cast<uint64_t>(GetParam().utcHour) * 3600) * 1000);
    open();
    // The finished 5003 is sent last and the three stamina quests with state 0, so the order and
    // the finished standing in the expected rows come from the client's own rules.
    dailyAnswer({{5001, 1, 2}, {5081, 0, 0}, {5082, 0, 0}, {5083, 0, 0}, {5003, 2, 3}});
    pickDaily();
    EXPECT_EQ(rowIds(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Hours, DailyHours, ::testing::Values(
    HourCase{"noonWindowListsItFinished", 4, {5081, 5003, 5001}},
    HourCase{"morningShowsTheNoonOneNext", 2, {5003, 5001, 5081}},
    HourCase{"deviceBeforeFourteen", 12, {5003, 5001, 5081}},
    HourCase{"deviceFromFourteenAndNightWindowOpen", 14, {5083, 5003, 5001, 5082}},
    HourCase{"deviceAtFifteen", 15, {5003, 5001, 5082}},
    HourCase{"serverBeforeFive", 20, {5003, 5001}},
    HourCase{"deviceFromTwenty", 21, {5003, 5001, 5083}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestScreenTest, AFailedDailyAnswerChangesNothing) {
    open();
    dailyAnswer({{5001, 1, 2}});
    pickDaily();
    ASSERT_EQ(rowIds(), std::vector<int>{5001});
    // First a good answer under 242, to show that this message does replace the list; otherwise
    // the refusal that follows would prove nothing by leaving the list alone.
    dailyAnswer({{5003, 2, 1}}, 242);
    EXPECT_EQ(rowIds(), std::vector<int>{5003});
    dailyAnswer({{5001, 1, 1}}, 242, 7);
    EXPECT_EQ(rowIds(), std::vector<int>{5003});
}

// ---------------------------------------------------------------- details

TEST_F(QuestScreenTest, MainDetailShowsTextsPowerNpcsAndTwoCurrencies) {
    mainList({{1001, 1, 3}});
    open();
    EXPECT_EQ(label("taskName"), "[First]");
    EXPECT_EQ(label("taskDesc"), "Beat ten raiders");
    EXPECT_EQ(label("saodangcishu"), "3/10");
    EXPECT_TRUE(shown("saodangNode"));
    EXPECT_EQ(label("fight_num1"), "1234");
    EXPECT_TRUE(shown("fightNode"));
    EXPECT_EQ(label("publisher"), "Elder");
    EXPECT_EQ(label("FinishNpc"), "Smith");
    EXPECT_EQ(label("exp"), "+150");
    EXPECT_EQ(label("value1"), "+500");
    EXPECT_EQ(label("value2"), "+20");
    EXPECT_FALSE(shown("bg3"));  // hunting coins never take the third slot
    auto* value = dynamic_cast<cocos2d::Label*>(node("value1"));
    EXPECT_EQ(value->getBMFontFilePath(), "ui/TheBattleOfSettlement/dragon.fnt");
    EXPECT_FLOAT_EQ(value->getScaleX(), 0.32f);
    EXPECT_FLOAT_EQ(value->getScaleY(), 0.4f);
    // Four of the five items (the empty entry skipped), counts from two up.
    EXPECT_EQ(controller()->getRewardIcons().size(), 4u);
    // The second icon is 70002 and not the empty entry that stands second in the table, so icons
    // are numbered by what is shown. The count labels follow the same numbering: num2 belongs to
    // 70002 with its amount of 3.
    EXPECT_EQ(controller()->getRewardIcons()[1]->getTag(), 70002);
    EXPECT_EQ(label("num2"), "x3");
    EXPECT_TRUE(shown("num2"));
    // Item 70001 comes once, and a count of one is not written out.
    EXPECT_FALSE(shown("num1"));
    // The checks so far read the nodes and hold without a picture; only the saved image and the
    // pixel need one, so the test ends here where none can be rendered.
    if (!render()) return;
    savePicture("quests_main");
    // The "+" of "+500", the eleventh cell of the dragon font: (220, 40, 40).
    const cocos2d::Vec2 plus = value->convertToWorldSpace(cocos2d::Vec2(8, 12));
    EXPECT_TRUE(near(pixel(static_cast<int>(plus.x), static_cast<int>(plus.y)), 220, 40, 40, 12));
}

// Neither gold nor diamonds are given by 1006, so the lesser currencies move up. Dragon souls
// (slot 3 of the coins, 40) come before hunting coins (slot 2, 30) although the table has them the
// other way round.
TEST_F(QuestScreenTest, DragonSoulsComeBeforeHuntingCoinsWhichMayTakeTheSecondSlot) {
    mainList({{1006, 1, 0}});
    open();
    auto* first = dynamic_cast<cocos2d::Label*>(node("value1"));
    EXPECT_EQ(first->getString(), "+40");
    EXPECT_EQ(first->getBMFontFilePath(), "ui/TheBattleOfSettlement/hunting.fnt");
    EXPECT_EQ(label("value2"), "+30");
    EXPECT_FALSE(shown("bg3"));
}

TEST_F(QuestScreenTest, DailyDetailWithTheStaminaAmountInItsText) {
    TzGuard zone("UTC0");
    clock_.set((kJan5 + 4 * 3600) * 1000);  // inside the noon window
    open();
    dailyAnswer({{5081, 0, 0}});
    pickDaily();
    ASSERT_EQ(rowIds(), std::vector<int>{5081});
    EXPECT_EQ(label("taskName1"), "[Noon]");
    EXPECT_EQ(label("taskDesc1"), "Take 60 stamina");
    // A stamina quest has hours and no count, so the progress counter stays hidden. Its button is
    // there although the answer said state 0, because the open window alone makes it ready.
    EXPECT_FALSE(shown("current_times"));
    EXPECT_EQ(label("dailyValue1"), "+60");
    EXPECT_TRUE(shown("finishBtn1"));
    if (!render()) return;
    savePicture("quests_daily");
}

// The answer reports 9 against a target of 5; the text caps the progress at the target.
TEST_F(QuestScreenTest, ProgressAboveTheTargetShowsTheTargetTwice) {
    open();
    dailyAnswer({{5001, 1, 9}});
    pickDaily();
    EXPECT_EQ(label("current_times"), "( 5 / 5 )");
    EXPECT_TRUE(shown("current_times"));
}

// ---------------------------------------------------------------- touches

TEST_F(QuestScreenTest, AFingerChoosesARowThroughTheListThatScrollsThem) {
    mainList({{1001, 1, 3}, {1003, 1, 0}});
    open();
    ASSERT_EQ(controller()->getSelectedTaskId(), 1001);
    // A point well inside the second row, converted to world coordinates. The list keeps its own
    // touch handling here, so the tap has to reach the row through it.
    pressAt(controller()->getRows()[1]->convertToWorldSpace(cocos2d::Vec2(110, 40)));
    EXPECT_EQ(controller()->getSelectedTaskId(), 1003);
}

// The limit is checked from both sides on the same row: 71 points away cancels the press, 70 keeps
// it.
TEST_F(QuestScreenTest, APressThatDriftsSeventyOnePointsCancelsAndSeventyKeeps) {
    mainList({{1001, 1, 3}, {1003, 1, 0}});
    open();
    controller()->getList()->setTouchEnabled(false);  // the rows stay put under the finger
    // Starts only 5 points above the row's lower edge. Even 71 points up the finger is at 76,
    // still within the 85 points of one row, so it is the distance that cancels and not leaving
    // the row.
    const cocos2d::Vec2 second = controller()->getRows()[1]->convertToWorldSpace(cocos2d::Vec2(110, 5));
    began(second.x, second.y);
    moved(second.x, second.y + 71);
    // The finger comes back to where it began before it lifts, and the press must still be lost: a
    // cancelled press is not revived by returning.
    ended(second.x, second.y);
    frame();
    EXPECT_EQ(controller()->getSelectedTaskId(), 1001);
    began(second.x, second.y);
    moved(second.x, second.y + 70);
    ended(second.x, second.y + 70);
    frame();
    EXPECT_EQ(controller()->getSelectedTaskId(), 1003);
}

TEST_F(QuestScreenTest, ATapOnARowOfTheScrollingListSelectsIt) {
    mainList({{1001, 1, 3}, {1003, 1, 0}});
    open();
    ASSERT_TRUE(controller()->getList()->isTouchEnabled());
    // Aims at the frame drawn in the row's view, where the other tests use fixed points in the row
    // node, so the visible frame and the area that takes the touch must agree.
    pressAt(centreOf(controller()->getRows()[1]->getView()->getRegisterNodeByName("frame1")));
    EXPECT_EQ(controller()->getSelectedTaskId(), 1003);
}

// ---------------------------------------------------------------- claiming and going

TEST_F(QuestScreenTest, AFullStaminaQuestShowsTheNoticeAndStaysOpen) {
    TzGuard zone("UTC0");
    clock_.set((kJan5 + 4 * 3600) * 1000);
    // With stamina this high the window is open and the quest ready, yet taking it is refused on
    // the client: the notice comes up and the screen remains.
    me()->setAttr(fightNS::ATTR_POWER, 999);
    open();
    dailyAnswer({{5081, 0, 0}});
    pickDaily();
    press("finishBtn1");
    EXPECT_EQ(notice(), "stamina full");
    EXPECT_TRUE(screen_->isVisiable());
}

// The own hero at (400, 300), first in an entity manager of the test, on no map: a walk it is
// sent on ends at the next frame (nothing to search), posting 919 with the hero, and the walk
// keeps its end cell: the target drawn 100 pixels back towards the hero, in cells of 20 pixels.
class QuestWalkTest : public QuestScreenTest {
protected:
    void SetUp() override {
        QuestScreenTest::SetUp();
        // Both interfaces are globals that other tests rely on, so their values are kept and put
        // back in TearDown.
        savedManager_ = fightNS::IBattleInterface::entityManager;
        fightNS::IBattleInterface::entityManager = &manager_;
        savedMap_ = fightNS::IMapInterFace::mapManager;
        fightNS::IMapInterFace::mapManager = nullptr;
        hero_.init();
        hero_.objectType = 2;  // of no pool
        hero_.m_active = 1;
        hero_.setPixPosXZ(400, 300);
        manager_.m_entityList.push_back(&hero_);
        manager_.m_player = &hero_;
        // The pool lends its lowest free walk next; the town walk is one instance.
        nextWalk_ = fightNS::EntityMove::moveObjPool.getObject();
        fightNS::EntityMove::moveObjPool.freeObject(nextWalk_);
        // Created and stopped at once just to learn the address of the single town walk, which the
        // other-town test inspects later.
        townWalk_ = fightNS::RoleMoveToTown::create(&hero_, cocos2d::Vec2(400, 300), 0);
        townWalk_->stopMove();
        // Listening starts after the walk made above has been stopped, so heroWalks_ counts only
        // what a press in the test sets off.
        TMessage::getInstance()->listenMsg(919, endedHandle_);
    }
    // The listener goes first, so walks stopped during the clean-up no longer reach this object.
    // After that nothing may keep pointing at hero_ or manager_, which are members and end with
    // the test; the global pointers are restored before the base tears down.
    void TearDown() override {
        TMessage::getInstance()->removeMsg(919, endedHandle_);
        fightNS::EntityMove::stopAll();
        fightNS::EnterTowerCallback::getInstance()->clearInuseCallback();
        // Runs what is still queued, round after round, until no entry is left, so that a callback
        // from this test cannot fire in a later one.
        while (!fightNS::EnterTowerCallback::getInstance()->entries().empty()) {
            fightNS::EnterTowerCallback::getInstance()->runEnterTowerCallback(1 << 30);
            fightNS::EnterTowerCallback::getInstance()->clearInuseCallback();
        }
        // The manager is emptied while hero_ still exists. Members are destroyed in reverse order,
        // so hero_ would go before manager_ and leave it with a dead pointer.
        manager_.m_entityList.clear();
        manager_.m_player = nullptr;
        fightNS::IBattleInterface::entityManager = savedManager_;
        fightNS::IMapInterFace::mapManager = savedMap_;
        fightNS::CommandManager::getInstance()->setEnable(true);
        QuestScreenTest::TearDown();
    }
    void onWalkEnded(TEvent* event) {
        // 919 carries the walker in its data, and only the test's own hero is counted.
        if (event->data == &hero_) ++heroWalks_;
    }
    // Expects cells, which are pixels divided by 20: an end at x 6000.02 is written 300.001. The
    // tolerance of 0.01 cell is a fifth of a pixel, enough for the rounding in the comments beside
    // the calls.
    void expectEndCell(const fightNS::EntityMove* walk, float x, float y) const {
        EXPECT_EQ(walk->getWalker(), &hero_);
        EXPECT_NEAR(walk->getEndPoint().x, x, 0.01f);
        EXPECT_NEAR(walk->getEndPoint().y, y, 0.01f);
    }

    fightNS::EntityManager manager_;
    fightNS::EntityManager* savedManager_ = nullptr;
    fightNS::MapManager* savedMap_ = nullptr;
    fightNS::Entity hero_;
    fightNS::EntityMove* nextWalk_ = nullptr;
    fightNS::RoleMoveToTown* townWalk_ = nullptr;
    int heroWalks_ = 0;
    TEventHandle<QuestWalkTest> endedHandle_{this, &QuestWalkTest::onWalkEnded};
};

TEST_F(QuestWalkTest, AQuestAboveThePlayersLevelShowsTheNotice) {
    // Quest 1009 asks for level 80 and the player has 30. It is already accepted (state 1), so the
    // level is checked at the press, and the hero must not set off.
    mainList({{1009, 1, 0}});
    open();
    press("finishBtn");
    EXPECT_EQ(notice(), "level too low");
    EXPECT_EQ(heroWalks_, 0);
}

TEST_F(QuestWalkTest, AnAcceptedMainQuestSetsTheRecordAtOnceAndWalksToTheStageGate) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();  // the walk is found as the one the pool lends next
    // Cleared beforehand, so the values read after the press can only have been written by it and
    // not left by an earlier test.
    me()->setRaidChannel(0);
    me()->setRaidId(0);
    me()->setCurrentTask(0);
    mainList({{1001, 1, 3}});
    open();
    press("finishBtn");
    EXPECT_EQ(me()->getRaidChannel(), 1);
    EXPECT_EQ(me()->getRaidId(), 3001);
    EXPECT_EQ(me()->getCurrentTask(), 1001);
    EXPECT_EQ(heroWalks_, 1);
    // (6100, 200) less 100 along (-5700, 100) / 5700.88: (6000.02, 201.75).
    expectEndCell(nextWalk_, 300.001f, 10.088f);
}

TEST_F(QuestWalkTest, AnNpcOfThisTownIsWalkedTo) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();  // the walk is found as the one the pool lends next
    // A local whose address goes into the singleton's list, which is why the list is emptied at
    // the end of the body, before elder goes out of scope.
    fightNS::NpcUnit elder;
    elder.m_npcId = 201;
    elder.m_pos = cocos2d::Vec2(900, 150);
    fightNS::NpcManager::getInstance()->m_npcList.push_back(&elder);
    // State 0, not yet accepted, so the walk leads to the quest's acceptNpc, 201, and not to its
    // stage as in the test above.
    mainList({{1001, 0, 0}});
    open();
    press("finishBtn");
    EXPECT_EQ(heroWalks_, 1);
    // (900, 150) less 100 along (-500, 150) / 522.02: (804.22, 178.73).
    expectEndCell(nextWalk_, 40.211f, 8.937f);
    fightNS::NpcManager::getInstance()->m_npcList.clear();
}

TEST_F(QuestWalkTest, AnNpcOfAnotherTownShowsTheWayAndTravelsBesideItsGate) {
    mainList({{1007, 0, 0}});
    open();
    press("finishBtn");
    EXPECT_EQ(heroWalks_, 1);
    // The walk carries the NPC's id with it, so the target in the other town is known on arrival.
    EXPECT_EQ(townWalk_->m_npcId, 301);
    // Beside town 2's gate, (400 + 150, 180), less 100 along (-150, 120) / 192.09: (471.91, 242.47).
    expectEndCell(townWalk_, 23.596f, 12.124f);
    ASSERT_NE(fightNS::FindWayAni::getInstance()->getView(), nullptr);
    EXPECT_EQ(fightNS::FindWayAni::getInstance()->getView()->getParent(), scene_);
}

TEST_F(QuestWalkTest, AnNpcMissingFromThisTownsListLeadsNowhere) {
    // NPC 302 belongs to map 1, where the player is, so there is no travelling; but the town's NPC
    // list is empty, which leaves no position to walk to.
    mainList({{1008, 0, 0}});
    open();
    press("finishBtn");
    EXPECT_EQ(heroWalks_, 0);
}

// What one daily row does when its button is pressed: whether the quest screen remains, and which
// notice appears, with "" for none. Refusals differ: the team and wings rows keep the screen,
// while the guild rows show their text and close it.
struct DailyGoCase {
    const char* name;
    int questId;
    bool staysOpen;
    const char* notice;
};
class DailyGoing : public QuestScreenTest, public ::testing::WithParamInterface<DailyGoCase> {};

TEST_P(DailyGoing, EachKindLeadsWhereItsTableSays) {
    const DailyGoCase& c = GetParam();
    open();
    dailyAnswer({{static_cast<uint32_t>(c.questId), 1, 0}});
    pickDaily();
    // Makes sure the quest under test is the one and only row, and so the selected one, before the
    // button is pressed.
    ASSERT_EQ(rowIds(), std::vector<int>{c.questId});
    press("finishBtn1");
    EXPECT_EQ(town()->getMediator(38, false) != nullptr, c.staysOpen);
    EXPECT_EQ(notice(), c.notice);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DailyGoing, ::testing::Values(
    DailyGoCase{"sevenSeventyTwoStays", 5010, true, ""},
    DailyGoCase{"teamBelowItsLevelStays", 5011, true, "team at level 40 and up"},
    DailyGoCase{"wingsWithoutAnyStay", 5013, true, "no wings"},
    DailyGoCase{"typeThreeCloses", 5014, false, ""},
    DailyGoCase{"typeSixCloses", 5015, false, ""},
    DailyGoCase{"vipCloses", 5012, false, ""},
    DailyGoCase{"collectionWithoutAGuildAsksAndCloses", 5017, false, "join a guild"},
    DailyGoCase{"plunderWithoutAGuildAsksAndCloses", 5018, false, "join a guild"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestScreenTest, AGuildMemberGoesToTheDebtCollectionFromEitherGuildRow) {
    towntest::joinGuild("Oak");
    // Both guild rows lead to the same screen. A round opens a new quest screen, since the press
    // of the round before has closed the last one.
    for (uint32_t id : {5017u, 5018u}) {
        LocalPosts posts({1540});
        open();
        dailyAnswer({{id, 0, 0}});
        pickDaily();
        press("finishBtn1");
        auto* main = dynamic_cast<fightNS::MCMainMediator*>(town()->getMediator(116, false));
        ASSERT_NE(main, nullptr) << id;
        EXPECT_EQ(main->getTarget(), scene_);
        // The opener closed the list and showed the screen; its own opening (1540) loaded the map.
        ASSERT_NE(main->node("play_node"), nullptr);
        EXPECT_FLOAT_EQ(main->node("play_node")->getPositionX(), 260.0f);
        EXPECT_TRUE(main->node("List")->isVisible());
        EXPECT_EQ(main->currentMap(), "ZhuiZhai");
        EXPECT_EQ(posts.of(1540).size(), 1u);
        EXPECT_EQ(town()->getMediator(38, false), nullptr);
        EXPECT_EQ(notice(), "");
        // Released by hand so that the next round has to open it anew; left in place, it would
        // satisfy the checks without the second row having done its work.
        town()->releaseMediator(116);
    }
}

// No interface (mediator 0) is registered here, so the target can only come from the quest screen.
// With the interface present the same row also opens the activity hub, which the city button cases
// check.
TEST_F(QuestScreenTest, TheHeroChallengeRowOpensItOnTheQuestScreensNodeWith351) {
    LocalPosts posts({351});
    open();
    dailyAnswer({{5020, 1, 0}});
    pickDaily();
    press("finishBtn1");
    auto* hero = dynamic_cast<fightNS::HeroChallengeUIMediator*>(town()->getMediator(76, false));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getTarget(), scene_);
    EXPECT_TRUE(hero->getView()->isVisible());
    EXPECT_EQ(posts.of(351).size(), 1u);
    EXPECT_EQ(town()->getMediator(38, false), nullptr);
}

TEST_F(QuestScreenTest, TheBossChallengeRowOpensItWhereTheActivityHubStands) {
    // A node apart from the scene, so the target tells whose node the boss screen took: the hub's
    // or the quest screen's.
    cocos2d::Node* hubNode = cocos2d::Node::create();
    scene_->addChild(hubNode);
    town()->getMediator(28, true)->registerTarget(hubNode);
    open();
    dailyAnswer({{5019, 0, 0}});
    pickDaily();
    press("finishBtn1");
    CMediator* boss = town()->getMediator(29, false);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getTarget(), hubNode);
    EXPECT_EQ(town()->getMediator(38, false), nullptr);
}

// Both stage rows show the stage map from the city's interface (304 when it was hidden), then
// switch it to their own list, whichever showed before.
TEST_F(QuestScreenTest, TheStageRowsShowTheStageMapOnTheirOwnList) {
    constexpr int kOrdinary = fightNS::RaidController::kOrdinary, kElite = fightNS::RaidController::kElite;
    struct Case {
        uint32_t quest;
        int before, after;
    };
    // A round starts with the stage map on the opposite list from the one expected, so a row that
    // merely showed the map without switching it would fail.
    for (const Case& c : {Case{5021, kElite, kOrdinary}, Case{5022, kOrdinary, kElite}}) {
        SCOPED_TRACE(c.quest);
        town()->getMediator(0, true)->registerTarget(scene_);
        auto* raid = dynamic_cast<fightNS::RaidMediator*>(town()->getMediator(12, true));
        ASSERT_NE(raid, nullptr);
        raid->registerTarget(scene_);
        // Hidden on purpose: the single 304 expected below is posted because the map had to be
        // shown again.
        raid->getView()->setVisible(false);
        if (c.before == kElite) raid->getRaidController()->onEliteLevelClick(nullptr);
        else raid->getRaidController()->onNormalLevelClick(nullptr);
        LocalPosts posts({304});
        open();
        dailyAnswer({{c.quest, 0, 0}});
        pickDaily();
        press("finishBtn1");
        EXPECT_TRUE(raid->getView()->isVisible());
        EXPECT_EQ(posts.of(304).size(), 1u);
        EXPECT_EQ(raid->getRaidController()->getMode(), c.after);
        EXPECT_EQ(town()->getMediator(38, false), nullptr);
        // The stage map and the interface are given up, so the second round begins with new ones
        // and not with the list the first had chosen.
        town()->releaseMediator(12);
        town()->releaseMediator(0);
    }
}

// Rows that go where a city button goes: the button's screen opens on the interface's node and
// the quest screen closes.
struct CityButtonCase {
    const char* name;
    uint32_t quest;
    unsigned screen;
};
class DailyCityButtons : public QuestScreenTest, public ::testing::WithParamInterface<CityButtonCase> {};

TEST_P(DailyCityButtons, TheRowPressesItsButton) {
    const CityButtonCase& c = GetParam();
    town()->getMediator(0, true)->registerTarget(scene_);
    // The screen must not exist before the press, or finding it afterwards would say nothing about
    // the row.
    ASSERT_EQ(town()->getMediator(c.screen, false), nullptr);
    open();
    dailyAnswer({{c.quest, 1, 0}});
    pickDaily();
    press("finishBtn1");
    CMediator* opened = town()->getMediator(c.screen, false);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getTarget(), scene_);
    EXPECT_EQ(town()->getMediator(38, false), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, DailyCityButtons, ::testing::Values(
    CityButtonCase{"arenaMenu", 5023, 69},
    CityButtonCase{"endlessRanking", 5024, 178},
    CityButtonCase{"workshop", 5025, 18},
    CityButtonCase{"huntingGrid", 5026, 25},
    CityButtonCase{"dragonPattern", 5027, 37},
    CityButtonCase{"tenDraw", 5028, 70},
    CityButtonCase{"pets", 5029, 198},
    CityButtonCase{"skills", 5030, 22},
    CityButtonCase{"activityHub", 5031, 28},
    CityButtonCase{"bossChallengeOverTheHubItOpens", 5019, 29},
    CityButtonCase{"heroChallengeRowOpensTheHubToo", 5020, 28}),
    [](const auto& info) { return std::string(info.param.name); });

// The stamina row presses the plus sign: without potions the purchase shows, with 913.
TEST_F(QuestScreenTest, TheStaminaRowPressesThePlusSign) {
    town()->getMediator(0, true)->registerTarget(scene_);
    // Both posts are recorded, so the test can tell the purchase (913) from the other outcome
    // (914) and not just see that something came.
    LocalPosts posts({913, 914});
    open();
    dailyAnswer({{5032, 1, 0}});
    pickDaily();
    press("finishBtn1");
    EXPECT_EQ(posts.of(913).size(), 1u);
    EXPECT_TRUE(posts.of(914).empty());
    EXPECT_EQ(town()->getMediator(38, false), nullptr);
}

// The guild row presses the guild button: the guild hub takes the interface's node.
TEST_F(QuestScreenTest, TheGuildRowPressesTheGuildButton) {
    // The hub is a singleton and may hold a node from before; cleared here, so finding the scene
    // in it below is the work of the press. It is cleared once more at the end, because the scene
    // does not outlive the test.
    fightNS::GangManager::getInstance()->setLayerParent(nullptr);
    town()->getMediator(0, true)->registerTarget(scene_);
    open();
    dailyAnswer({{5033, 1, 0}});
    pickDaily();
    press("finishBtn1");
    EXPECT_EQ(fightNS::GangManager::getInstance()->getLayerParent(), scene_);
    EXPECT_EQ(town()->getMediator(38, false), nullptr);
    fightNS::GangManager::getInstance()->setLayerParent(nullptr);
}

// The shop row presses the shop button: the store opens on the interface's node while the shop
// function is open (level 30 here), the locked-shop box with its text otherwise; the quest
// screen closes either way.
TEST_F(QuestScreenTest, TheShopRowPressesTheShopButtonLockedOrNot) {
    // The limit is inclusive: at player level 30 an openLevel of 30 opens the store and 31 already
    // brings the box.
    const struct {
        int openLevel;
        bool store;
    } cases[] = {{30, true}, {31, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openLevel);
        // Row 52 is carried over because the new holder takes the place of the one from SetUp,
        // which had only that row.
        tagUISet team = tableRow<tagUISet>(52), shop = tableRow<tagUISet>(16);
        team.openLevel = 40;
        shop.openLevel = c.openLevel;
        // The old holder has to go before the new one is built. Assignment alone would do it the
        // other way round, making the new one first and destroying the old one after it, with both
        // on the same table in between.
        ui_.reset();
        ui_ = std::make_unique<TableRows<tagUISet>>(fightNS::GameConfigData::getInstance()->m_UISet,
                                                    std::vector<tagUISet>{team, shop});
        town()->getMediator(0, true)->registerTarget(scene_);
        open();
        dailyAnswer({{5034, 1, 0}});
        pickDaily();
        press("finishBtn1");
        CMediator* store = town()->getMediator(49, false);
        auto* box = dynamic_cast<fightNS::CommonTipsWindowMediator*>(town()->getMediator(42, false));
        if (c.store) {
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->getTarget(), scene_);
            EXPECT_EQ(box, nullptr);
        } else {
            EXPECT_EQ(store, nullptr);
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isVisiable());
            auto* desc = dynamic_cast<cocos2d::Label*>(findByName(scene_, "desc"));
            ASSERT_NE(desc, nullptr);
            EXPECT_EQ(desc->getString(), "shop locked");
        }
        EXPECT_EQ(town()->getMediator(38, false), nullptr);
        // Clears the store or the box and the interface, so that neither is found by the next
        // round.
        town()->releaseAll();
    }
}

// Without the city's interface nothing is pressed: the row only closes.
TEST_F(QuestScreenTest, AButtonRowWithoutTheCitysInterfaceOnlyCloses) {
    open();
    dailyAnswer({{5023, 1, 0}});
    pickDaily();
    press("finishBtn1");
    EXPECT_EQ(town()->getMediator(69, false), nullptr);
    EXPECT_EQ(town()->getMediator(38, false), nullptr);
}

// Without the city's interface there is no stage map to show: the row only closes.
TEST_F(QuestScreenTest, AStageRowWithoutTheCitysInterfaceOnlyCloses) {
    open();
    dailyAnswer({{5021, 0, 0}});
    pickDaily();
    press("finishBtn1");
    EXPECT_EQ(town()->getMediator(12, false), nullptr);
    EXPECT_EQ(town()->getMediator(38, false), nullptr);
}

TEST_F(QuestScreenTest, TypeTenOpensTheVipScreenOnItsRechargeView) {
    open();
    dailyAnswer({{5012, 0, 0}});
    pickDaily();
    press("finishBtn1");
    auto* vip = dynamic_cast<fightNS::VIPUIMediator*>(town()->getMediator(43, false));
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getTarget(), scene_);
    EXPECT_EQ(townVipShows(), "recharge");
}

}  // namespace

// ---------------------------------------------------------------- the acceptance stamp (town 136)

namespace {

class AcceptStampTest : public ScreenTest {
protected:
    // The stamp is released while the scene it stands on still exists; the base comes last.
    void TearDown() override {
        town()->releaseAll();
        ScreenTest::TearDown();
    }
    // Gives null when the screen is not to be had, and leaves the assertion to the caller: gtest's
    // fatal assertions return without a value and so cannot be used in a function that returns a
    // pointer.
    fightNS::AcceptTaskMediator* open() {
        auto* stamp = town()->screen<fightNS::AcceptTaskMediator>(136);
        if (stamp == nullptr) return nullptr;
        stamp->registerTarget(scene_);
        stamp->setVisible(true);
        return stamp;
    }
};

TEST_F(AcceptStampTest, StandsBelowTheMiddleAndGoesWhenItsTimelineEnds) {
    fightNS::AcceptTaskMediator* stamp = open();
    ASSERT_NE(stamp, nullptr);
    // The middle of the scene is (480, 320); the stamp stands 140 points lower, at y 180.
    EXPECT_EQ(stamp->getNode()->getPosition(), cocos2d::Vec2(480, 320 - 140));
    EXPECT_TRUE(stamp->isVisiable());
    frames(30);  // half the timeline
    EXPECT_NE(town()->getMediator(136, false), nullptr);
    // With the thirty before, seventy frames have passed, against about sixty for the whole
    // timeline. The margin keeps the check from hanging on the exact last frame.
    frames(40);
    EXPECT_EQ(town()->getMediator(136, false), nullptr);
}

TEST_F(AcceptStampTest, AnotherTimelineEndingLeavesItOnScreen) {
    fightNS::AcceptTaskMediator* stamp = open();
    ASSERT_NE(stamp, nullptr);
    // The completion event carries the name of the timeline that ended. One with a foreign name
    // must not be taken for the stamp's own end, which would release it.
    char other[] = "Other";
    stamp->getNode()->getDispatcher()->dispatchEventWith(kGUIAnimationCompleted, other);
    EXPECT_EQ(town()->getMediator(136, false), stamp);
    EXPECT_TRUE(stamp->isVisiable());
}

// ---------------------------------------------------------------- against the local game server

class QuestServerTest : public OverLocalServer<QuestScreenTest> {
protected:
    // The quest id in the first request the server got under this message id; later ones are
    // ignored. It is 0 when none has arrived or the body cannot be parsed, so the tests can pump
    // until it is something else.
    uint32_t sentQuest(uint16_t id) {
        QuestFinishRequest sent;
        const auto frames = server_.receivedWithId(id);
        return !frames.empty() && sent.ParseFromString(frames[0].body) ? sent.id() : 0;
    }
};

TEST_F(QuestServerTest, OpeningAsksForBothListsAndTheDailyAnswerFillsItsTab) {
    PlayerWorld w;
    w.dailyQuests = {{5003, 2, 3}, {5001, 1, 2}};
    // The server's world is set before the screen opens, because opening already sends the request
    // that is answered from it.
    server_.playerWorld().setWorld(w);
    open();
    ASSERT_TRUE(pump([this] { return !server_.receivedWithId(90).empty() && !server_.receivedWithId(239).empty(); }));
    pickDaily();
    ASSERT_TRUE(pump([this] { return rowIds() == std::vector<int>{5003, 5001}; }));
}

TEST_F(QuestServerTest, AFinishedQuestOfLineTwoIsClaimedHereWithItsStamp) {
    mainList({{1002, 2, 0}});
    open();
    press("finishBtn");
    ASSERT_TRUE(pump([this] { return sentQuest(94) != 0; }));
    EXPECT_EQ(sentQuest(94), 1002u);
    EXPECT_TRUE(screen_->getFinishAnimation()->getStamp()->isVisible());
    // The stamp is there as soon as the claim has gone out, while the screen itself leaves only
    // after its closing effect.
    frames(20);  // the close effect
    EXPECT_FALSE(screen_->isVisiable());
}

TEST_F(QuestServerTest, AFinishedDailyQuestIsHandedInAndTheAnswerRebuildsTheList) {
    PlayerWorld w;
    w.dailyQuests = {{5003, 2, 3}};
    server_.playerWorld().setWorld(w);
    open();
    pickDaily();
    ASSERT_TRUE(pump([this] { return rowIds() == std::vector<int>{5003}; }));
    // The server's list also holds 5001 by now; the hand-in takes 5003 off it.
    w.dailyQuests = {{5003, 2, 3}, {5001, 1, 0}};
    server_.playerWorld().setWorld(w);
    press("finishBtn1");
    ASSERT_TRUE(pump([this] { return sentQuest(241) != 0; }));
    EXPECT_EQ(sentQuest(241), 5003u);
    ASSERT_TRUE(pump([this] { return rowIds() == std::vector<int>{5001}; }));
}

// Which hand-in, what reaches the client between two of them, and whether the second goes out.
struct BetweenHandIns {
    const char* name;
    bool daily;
    int answerResult;  // the hand-in's answer (95 or 242) with this result, -1 for none
    int reportedId;    // a report after a drop naming this request, 0 for none
    size_t handIns;    // what the server has after the second hand-in
};

class QuestHandInOut : public QuestServerTest, public ::testing::WithParamInterface<BetweenHandIns> {
protected:
    uint16_t request() const { return GetParam().daily ? 241 : 94; }
    // Calls the controller's handler in place of tapping the button. Claiming a main quest starts
    // to close the screen, so a second tap might meet no button, and the guard in the handler is
    // what is tested.
    void handIn() {
        if (GetParam().daily)
            controller()->onFinishDailyTaskClick(nullptr);
        else
            controller()->onFinishTaskClick(nullptr);
    }
};

// A hand-in claims the quest's reward: a second press before the answer sends nothing; the
// answer, a refusal too, or the request's report after a drop opens it again.
TEST_P(QuestHandInOut, ASecondHandInBeforeTheAnswerSendsNothing) {
    const BetweenHandIns& c = GetParam();
    // Filled for the daily cases too, where it has no part in the hand-in.
    mainList({{1002, 2, 0}});
    PlayerWorld w;
    w.dailyQuests = {{5003, 2, 3}};
    server_.playerWorld().setWorld(w);
    // The server takes the request but stays silent, so what opens the gate is left to the case
    // alone: an answer sent below, a report, or nothing.
    server_.playerWorld().setMode(request(), AnswerMode::Withhold);
    open();
    if (c.daily) {
        pickDaily();
        ASSERT_TRUE(pump([this] { return rowIds() == std::vector<int>{5003}; }));
    }
    handIn();
    handIn();
    // Waits until what was sent has got through before counting. Without it a wrongly sent second
    // request might still be on its way, and the count of 1 would pass too early.
    flushed();
    EXPECT_EQ(server_.receivedWithId(request()).size(), 1u);
    if (c.answerResult >= 0) {
        DailyQuestListAnswer daily;
        QuestListAnswer main;
        daily.set_result(static_cast<uint32_t>(c.answerResult));
        main.set_result(static_cast<uint32_t>(c.answerResult));
        // Wraps the member function pump, so that the free helper answerHeard can wait through it.
        auto pumped = [this](auto done) { return pump(done); };
        ASSERT_TRUE(c.daily ? answerHeard(server_, 242, daily, pumped) : answerHeard(server_, 95, main, pumped))
            << "no hand-in answer";
    }
    // The report counts only for the request it names: 241 leaves a main hand-in (94) shut, 94
    // opens it.
    if (c.reportedId != 0) reportNoAnswer(c.reportedId);
    // The deciding hand-in. After a refusal with result 5 it goes out and makes the count 2; with
    // nothing in between it is swallowed like the second and the count stays at 1.
    handIn();
    flushed();
    EXPECT_EQ(server_.receivedWithId(request()).size(), c.handIns);
}

INSTANTIATE_TEST_SUITE_P(Between, QuestHandInOut,
                         ::testing::Values(BetweenHandIns{"MainNothing", false, -1, 0, 1},
                                           BetweenHandIns{"MainAnotherRequestsReport", false, -1, 241, 1},
                                           BetweenHandIns{"MainRefused", false, 5, 0, 2},
                                           BetweenHandIns{"MainReported", false, -1, 94, 2},
                                           BetweenHandIns{"DailyNothing", true, -1, 0, 1},
                                           BetweenHandIns{"DailyRefused", true, 5, 0, 2},
                                           BetweenHandIns{"DailyReported", true, -1, 241, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
