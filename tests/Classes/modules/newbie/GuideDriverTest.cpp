// The guide driver: which guide row a level-up, a screen or a level reward starts, what blocks
// it (a screen of the conflict list, a map that is not a town map, a running guide, an
// unfinished prerequisite), the script it runs, the end of a guide with its held-back level
// gifts, leaving a guide, and the level answers that count (only the own player's).
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "IMapInterFace.h"
#include "LevelRewardNotify.pb.h"
#include "LoadDataCache.h"
#include "MapBehaviorManager.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "QuestListAnswer.pb.h"
#include "ProtoBufDataCache.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TEventManager.h"
#include "comm/TMessage.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GameConfigData.h"
#include "modules/battle/mapAI/MapScriptSetup.h"
#include "modules/common/EnableTouch.h"
#include "modules/newbie/NewBieManager.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/mainCityUI/MainCityUnlockAni.h"
#include "support/ProcessTempDir.h"
#include "support/ScreenFixture.h"
#include "support/TableRows.h"
#include "../common/KitLog.h"

namespace {

using fightNS::NewBieManager;
using namespace toolData::behavior;

// maps_ gives kTown a row of type 0 and kBattleMap a row of type 1; the checks start guides on the
// first and not on the second. An id without a row, such as 4444, starts none either.
constexpr uint32_t kTown = 1002, kBattleMap = 3002;
constexpr uint64_t kMe = 5150, kSomeoneElse = 5151;

// The kinds used here are 1 for a screen, 2 for a level, 4 for a finished quest, 5 for a current
// quest not yet accepted and 6 for a level reward; value is the screen, level, quest or reward to
// match. The default script has no tree, so a picked guide shows up in m_curGuideId but leaves no
// runner behind. Tests that need a guide to really run pass their own script name.
tagNewBieSet guideRow(int id, int kind, int value, int level = 1, int pre = 0, const char* script = "no_such_guide") {
    tagNewBieSet r = tableRow<tagNewBieSet>(id);
    r.minLevel = level;
    r.preGuide = pre;
    r.trigger = kind;
    r.triggerValue = value;
    std::strncpy(r.script, script, sizeof(r.script) - 1);
    return r;
}

tagMapSet mapRow(int id, int type) {
    tagMapSet r = tableRow<tagMapSet>(id);
    r.type = type;
    return r;
}

// Counts the messages a guide sends, by their number. The handles of the fixture keep a pointer to
// this object, so it has to outlive their registration.
struct Heard {
    int ended = 0;                // 921
    std::vector<uint64_t> gifts;  // 922
    int left = 0;                 // 369
    void onEnded(TEvent*) { ++ended; }
    // The event carries a pointer to a uint64_t; the value is copied out here, so the recorded
    // list does not depend on how long the sender keeps its data.
    void onGift(TEvent* e) { gifts.push_back(*static_cast<uint64_t*>(e->data)); }
    void onLeft(TEvent*) { ++left; }
};

// Works on the game's own singletons, so whatever a test changes in the player, the hub or the
// guide manager has to be put back in TearDown or it leaks into the next test.
class GuideDriverTest : public ScreenTest {
protected:
    // Puts the player on a town map at level 10 with no main quest, in the town, with guides
    // switched on and none picked. A test then changes just the condition it is about.
    void SetUp() override {
        ScreenTest::SetUp();
        // The values follow the order of the fields in saved_: level, scene, quest, state. A
        // change to one order needs the same change in the other, as the types would not show the
        // mix-up.
        saved_ = {me()->getLevel(), me()->getSceneId(), me()->m_mainQuestId, me()->m_mainQuestState};
        savedId_ = me()->getId();
        me()->setId(kMe);
        // Attribute 41 is what getLevel() is saved from and restored through, so this sets the
        // player to level 10. The levels in the table rows are chosen around that number.
        me()->setAttr(41, 10);
        me()->setSceneId(kTown);
        me()->m_mainQuestId = 0;
        me()->m_mainQuestState = 0;
        hub()->inTown = true;
        hub()->newbieGuideOn = true;
        guide()->m_curGuideId = 0;
        guide()->m_levelGiftEvents.clear();
        TMessage::getInstance()->listenMsg(921, endedHandle_);
        TMessage::getInstance()->listenMsg(922, giftHandle_);
        TMessage::getInstance()->listenMsg(369, leftHandle_);
    }
    // The listeners go first, so nothing the later steps send is still counted in heard_, which
    // dies with the fixture.
    void TearDown() override {
        TMessage::getInstance()->removeMsg(921, endedHandle_);
        TMessage::getInstance()->removeMsg(922, giftHandle_);
        TMessage::getInstance()->removeMsg(369, leftHandle_);
        // A test may leave a runner in m_mapAI, as WhileAGuideRunsNoOtherStarts does, and it is
        // freed here; deleting null does nothing. The pointer is then nulled because the manager
        // outlives the test and would otherwise take the freed runner for a running guide.
        delete guide()->m_mapAI;
        guide()->m_mapAI = nullptr;
        guide()->m_curGuideId = 0;
        guide()->m_levelGiftEvents.clear();
        // Closes the screens a test opened; a conflict screen left showing would hold back the
        // checks of the next test.
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        fightNS::EnableTouch::getInstance()->Enable();
        me()->setAttr(41, saved_.level);
        me()->setSceneId(saved_.scene);
        me()->m_mainQuestId = saved_.quest;
        me()->m_mainQuestState = saved_.state;
        me()->setId(savedId_);
        hub()->inTown = true;
        ScreenTest::TearDown();
    }
    static fightNS::GameServerData* hub() { return fightNS::GameServerData::getInstance(); }
    static fightNS::PlayerMyself* me() { return hub()->getPlayerMyself(); }
    static NewBieManager* guide() { return NewBieManager::getInstance(); }

    // Declared ahead of maps_ because members are initialised in order of declaration and maps_
    // takes its table from this reference. The table fixtures of the derived classes use it too.
    fightNS::GameConfigData& t = *fightNS::GameConfigData::getInstance();
    TableRows<tagMapSet> maps_{t.m_MapSet, {mapRow(kTown, 0), mapRow(kBattleMap, 1)}};
    struct {
        uint32_t level, scene;
        int32_t quest, state;
    } saved_{};
    uint64_t savedId_ = 0;
    // Stands before the three handles, which take its address, and so is destroyed after them.
    Heard heard_;
    TEventHandle<Heard> endedHandle_{&heard_, &Heard::onEnded};
    TEventHandle<Heard> giftHandle_{&heard_, &Heard::onGift};
    TEventHandle<Heard> leftHandle_{&heard_, &Heard::onLeft};
};

// Guide ids 7100 and up are never finished; 7090 is recorded as finished here.
TEST_F(GuideDriverTest, TheFirstDueRowInFileOrderStarts) {
    // Finishing 7090 up front serves two cases: the row that must be passed over and the
    // prerequisite that must count as met. 7199 is the prerequisite that stays unfinished.
    me()->addGuideInfo(7090);
    struct Case {
        const char* what;
        std::vector<tagNewBieSet> rows;
        int questId, questState;
        int picked;
    };
    // Each case is read against level 10. A level row with value 10 is due and one with 11 is not;
    // a row of value 1 with minimum level 11 is held back by its minimum alone. In the case with
    // 7112 before 7111 the larger id wins, which shows that the place in the table decides and not
    // the id.
    const std::vector<Case> cases = {
        {"level reached", {guideRow(7101, 2, 10)}, 0, 0, 7101},
        {"level not reached", {guideRow(7101, 2, 11)}, 0, 0, 0},
        {"row level above the player's", {guideRow(7101, 2, 1, 11)}, 0, 0, 0},
        {"two due: the earlier in the file", {guideRow(7112, 2, 5), guideRow(7111, 2, 5)}, 0, 0, 7112},
        {"finished rows are passed over", {guideRow(7090, 2, 5), guideRow(7113, 2, 5)}, 0, 0, 7113},
        {"a screen row waits for its screen", {guideRow(7101, 1, 21)}, 0, 0, 0},
        {"unfinished prerequisite", {guideRow(7101, 2, 5, 1, 7199)}, 0, 0, 0},
        {"finished prerequisite", {guideRow(7101, 2, 5, 1, 7090)}, 0, 0, 7101},
        {"current quest not yet accepted", {guideRow(7101, 5, 300)}, 300, 0, 7101},
        {"current quest accepted", {guideRow(7101, 5, 300)}, 300, 1, 0},
        {"quest finished", {guideRow(7101, 4, 300)}, 300, 2, 7101},
        {"quest not finished", {guideRow(7101, 4, 300)}, 300, 1, 0},
        {"unknown kind", {guideRow(7101, 9, 0)}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The rows belong to this round of the loop; the next round installs its own set.
        TableRows<tagNewBieSet> rows(t.m_NewBieSet, c.rows);
        me()->m_mainQuestId = c.questId;
        me()->m_mainQuestState = c.questState;
        // A pick stays in m_curGuideId after its script is dropped, so without this reset a case
        // that expects 0 would see the pick of the case before it.
        guide()->m_curGuideId = 0;
        guide()->CheckNewbie();
        EXPECT_EQ(guide()->m_curGuideId, c.picked) << c.what;
        EXPECT_FALSE(guide()->isAIRun()) << c.what;  // the script is missing: dropped
    }
}

TEST_F(GuideDriverTest, OnlyTownMapsStartGuidesFromTheChecks) {
    // A level row of value 1 is due at level 10, so the scene is the one thing that decides
    // between the cases.
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7101, 2, 1)});
    const struct {
        uint32_t scene;
        int picked;
    } cases[] = {{kTown, 7101}, {kBattleMap, 0}, {4444, 0}};
    for (const auto& c : cases) {
        me()->setSceneId(c.scene);
        guide()->m_curGuideId = 0;
        guide()->OnLevelUp();
        EXPECT_EQ(guide()->m_curGuideId, c.picked) << c.scene;
    }
}

TEST_F(GuideDriverTest, AShownConflictScreenHoldsTheChecksBack) {
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7101, 2, 1)});
    auto* town = fightNS::TowerMediatorManager::getInstance();
    // Mediator 0 is the city itself. It is shown along with the quest screen, and the second half
    // of the test proves that it does not hold the checks back.
    town->getMediator(0, true)->registerTarget(scene_);
    CMediator* quests = town->getMediator(38, true);
    ASSERT_NE(quests, nullptr);
    quests->registerTarget(scene_);
    // Makes sure the screen really shows; otherwise the 0 expected below could come from something
    // other than the conflict rule.
    ASSERT_TRUE(quests->isVisiable());
    guide()->OnLevelUp();
    EXPECT_EQ(guide()->m_curGuideId, 0);
    // Releasing the screen and calling the same hook again must start the very guide that was held
    // back, so the block loses nothing.
    town->releaseMediator(38);
    guide()->OnLevelUp();
    EXPECT_EQ(guide()->m_curGuideId, 7101);
}

TEST_F(GuideDriverTest, ScreenRowsStartFromTheirHooksOnly) {
    // The hooks look for the screen values 21, 1 and 2 in turn. 7104 is a level row far above
    // level 10, there to show that a hook does not pick it up.
    TableRows<tagNewBieSet> rows(t.m_NewBieSet,
                                 {guideRow(7101, 1, 21), guideRow(7102, 1, 1), guideRow(7103, 1, 2), guideRow(7104, 2, 99)});
    const struct {
        void (NewBieManager::*hook)();
        int picked;
    } cases[] = {{&NewBieManager::OnShowMainCity, 7101},
                 {&NewBieManager::OnShowNpcDialog, 7102},
                 {&NewBieManager::OnShowCopyInterface, 7103}};
    for (const auto& c : cases) {
        guide()->m_curGuideId = 0;
        (guide()->*c.hook)();
        EXPECT_EQ(guide()->m_curGuideId, c.picked);
    }
    guide()->m_curGuideId = 0;
    // No row waits for screen 5, so the call must leave the current guide at 0.
    guide()->runOpenUIMapAI(5);
    EXPECT_EQ(guide()->m_curGuideId, 0);
}

// A running guide starts no second one: the checks pick nothing, the hooks only note their pick.
TEST_F(GuideDriverTest, WhileAGuideRunsNoOtherStarts) {
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7101, 2, 1), guideRow(7102, 1, 21)});
    // A bare runner without a script is enough, as a runner in m_mapAI is what makes a guide count
    // as running. The manager holds it from the next line on and TearDown deletes it, so the test
    // must not.
    auto* running = new fightNS::MapBehaviorManager();
    guide()->m_mapAI = running;
    guide()->CheckNewbie();
    EXPECT_EQ(guide()->m_curGuideId, 0);
    guide()->OnShowMainCity();
    EXPECT_EQ(guide()->m_curGuideId, 7102);
    // The hook noted 7102 above but must keep the old runner; a replaced pointer would mean the
    // second guide had started.
    EXPECT_EQ(guide()->m_mapAI, running);
}

// Adds script files to the fixture, so that guides can run through the real loading path: files in
// a temporary folder, the search path, the cache and then the tree. It offers one script that ends
// at once and one whose tree is refused.
class GuideScriptTest : public GuideDriverTest {
protected:
    void SetUp() override {
        GuideDriverTest::SetUp();
        const std::string root = processTempDir() + "guide_driver/";
        auto* fu = cocos2d::FileUtils::getInstance();
        fu->createDirectory(root + "MAP_AI");
        savedPaths_ = fu->getSearchPaths();
        // The true puts the folder at the front of the search paths, so these MAP_AI files are
        // found before others of the same name.
        fu->addSearchPath(root, true);
        BehaviorsSetD file;
        BehaviorTreeSetD* tree = file.add_behaviortreesets();
        tree->set_behaviorname("guide_ends");
        tree->mutable_rootnode()->set_nodetype(10009);  // node kinds only: ends at once
        BehaviorTreeSetD* refused = file.add_behaviortreesets();
        refused->set_behaviorname("guide_refused");
        refused->mutable_rootnode()->set_nodetype(99999);  // no such node kind
        // The stream is a temporary that ends with this statement, so the file is written out and
        // closed before a guide tries to load it.
        std::ofstream(root + "MAP_AI/MAP_AI.airBehaviorD", std::ios::binary | std::ios::trunc) << file.SerializeAsString();
        BehaviorDefineSetD catalogue;
        catalogue.set_curid(3);
        std::ofstream(root + "MAP_AI/MAP_AI.airDefD", std::ios::binary | std::ios::trunc)
            << catalogue.SerializeAsString();
        // The cache is created when no earlier test has made one and is left in place afterwards,
        // since it is shared through a static pointer.
        if (fightNS::IMapInterFace::loadDataCache == nullptr)
            fightNS::IMapInterFace::loadDataCache = new fightNS::LoadDataCache();
        // Scripts loaded earlier may still be cached; emptying the cache makes the next guide read
        // the files written above.
        fightNS::IMapInterFace::loadDataCache->getProtoBufDataCache()->clear();
        fightNS::installMapScriptServices();
    }
    // The cache is emptied and the paths are restored so that later tests do not find these
    // scripts. The event round comes before the base teardown, while the listeners are still
    // registered.
    void TearDown() override {
        fightNS::IMapInterFace::loadDataCache->getProtoBufDataCache()->clear();
        cocos2d::FileUtils::getInstance()->setSearchPaths(savedPaths_);
        TEventManager::getInstance()->update(0);
        GuideDriverTest::TearDown();
    }
    std::vector<std::string> savedPaths_;
};

TEST_F(GuideScriptTest, TheRowsScriptRunsAndItsEndLetsOneHeldBackGiftGo) {
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7101, 1, 21, 1, 0, "guide_ends")});
    // The gifts are put in by hand, with no level-up needed. Each end of a guide hands out one,
    // from the front.
    guide()->m_levelGiftEvents = {11, 12};
    // The list grows over the runs: the first end releases 11, the second 12, and the third finds
    // nothing held back, so it counts as an end but adds no gift.
    const std::vector<std::vector<uint64_t>> gifts = {{11}, {11, 12}, {11, 12}};
    for (size_t i = 0; i < gifts.size(); ++i) {
        guide()->runNewBieMapAI(7101);
        EXPECT_FALSE(guide()->isAIRun());  // its tree ended at once and the runner went
        EXPECT_EQ(heard_.ended, static_cast<int>(i + 1));
        EXPECT_EQ(heard_.gifts, gifts[i]);
    }
}

TEST_F(GuideScriptTest, AMissingScriptOrTheSwitchOffRunsNothing) {
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7101, 1, 21, 1, 0, "guide_ends"), guideRow(7102, 1, 21)});
    // Running a guide by id notes the id before the script is looked at, so 7102 stays as the
    // current guide although nothing runs.
    guide()->runNewBieMapAI(7102);
    EXPECT_FALSE(guide()->isAIRun());
    EXPECT_EQ(guide()->m_curGuideId, 7102);
    // With the switch off, 7101 is still noted, but its working script must not run; the end count
    // of 0 below is the proof, because guide_ends would have raised it at once.
    hub()->newbieGuideOn = false;
    guide()->runNewBieMapAI(7101);
    hub()->newbieGuideOn = true;
    EXPECT_EQ(guide()->m_curGuideId, 7101);
    EXPECT_EQ(heard_.ended, 0);
    // An id without a row is turned away before it is noted, so the current guide remains 7101.
    guide()->runNewBieMapAI(7177);  // no such row
    EXPECT_EQ(guide()->m_curGuideId, 7101);
}

// A guide whose script is missing or refused is logged and dropped: no idle runner is left to
// hold back the next guide.
TEST_F(GuideScriptTest, AScriptThatDoesNotRunIsLoggedAndBlocksNoLaterGuide) {
    // 7101 is the guide with a working script that follows each failure. 7102 names a script that
    // no tree has, and 7103 names one whose tree is there but has an unknown node kind.
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7101, 1, 21, 1, 0, "guide_ends"),
                                                 guideRow(7102, 1, 21, 1, 0, "no_such_guide"),
                                                 guideRow(7103, 1, 21, 1, 0, "guide_refused")});
    const struct {
        int guide;
        const char* logged;
    } cases[] = {{7102, "guide 7102: script no_such_guide does not run"},
                 {7103, "guide 7103: script guide_refused does not run"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guide);
        // The 7101 run of the round before has already counted one end, so the count starts anew.
        heard_.ended = 0;
        {
            // The log is caught just for this block, so the later run of 7101 adds nothing to the
            // lines that are counted.
            KitLog log;
            guide()->runNewBieMapAI(c.guide);
            EXPECT_FALSE(guide()->isAIRun());
            int dropped = 0;
            for (const KitLog::Line& line : log.under("cocos2d-x debug info"))
                dropped += line.text == c.logged ? 1 : 0;
            // Exactly one matching line is wanted: 0 would mean the failure went by in silence, 2
            // that it was reported twice.
            EXPECT_EQ(dropped, 1);
        }
        guide()->runNewBieMapAI(7101);
        EXPECT_EQ(heard_.ended, 1);  // the next guide ran its script to the end
    }
}

TEST_F(GuideDriverTest, LeavingAGuideClearsTheMasksAndSavesIt) {
    // 7120 is kept for this test. Leaving the guide records it as finished, the teardown of this
    // fixture has no step that undoes this, and finished rows are passed over by the checks.
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7120, 1, 21)});
    auto* mask1 = cocos2d::Node::create();
    auto* mask2 = cocos2d::Node::create();
    auto* other = cocos2d::Node::create();
    // The masks are told apart by their order of 20 in the scene. The node at 19 must stay, and
    // the second mask shows that the clearing does not stop after the first hit.
    scene_->addChild(mask1, 20);
    scene_->addChild(other, 19);
    scene_->addChild(mask2, 20);
    fightNS::EnableTouch::getInstance()->Disable();
    // The hook makes 7120 the current guide, though its script is missing. exitCurGuide works from
    // that id and needs no runner.
    guide()->OnShowMainCity();
    ASSERT_EQ(guide()->m_curGuideId, 7120);
    EXPECT_EQ(guide()->isGuideFinished(7120), 0);
    guide()->exitCurGuide();
    EXPECT_EQ(mask1->getParent(), nullptr);
    EXPECT_EQ(mask2->getParent(), nullptr);
    EXPECT_EQ(other->getParent(), scene_);
    // Touch was switched off above, as it may be while a guide is on screen; leaving has to remove
    // the blocker or the player could not tap anything.
    EXPECT_EQ(fightNS::EnableTouch::getInstance()->getBlocker(), nullptr);
    EXPECT_EQ(guide()->isGuideFinished(7120), 1);
    EXPECT_EQ(heard_.left, 1);
}

PlayerAttrByIdAnswer levelAnswer(uint64_t player, float level) {
    PlayerAttrByIdAnswer a;
    a.set_result(0);
    a.set_playerid(player);
    // Another attribute comes ahead of the level, so a reader that took the first entry instead of
    // looking for id 41 would get 1002.
    PlayerAttr* other = a.add_attr();
    other->set_id(32);
    other->set_value(1002);
    PlayerAttr* attr = a.add_attr();
    attr->set_id(41);
    attr->set_value(level);
    return a;
}

// Another player's level reached us with the same message; it must not run our checks.
TEST_F(GuideDriverTest, OnlyTheOwnPlayersLevelAnswerRunsTheChecks) {
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7101, 2, 1)});
    guide()->m_lastLevel = 3;
    // At this level the guide row would be due, so the 0 below comes from the foreign player id
    // and not from the level.
    PlayerAttrByIdAnswer theirs = levelAnswer(kSomeoneElse, 40.7f);
    ServerTool::getInstance()->sendMsg(48, &theirs);
    EXPECT_EQ(guide()->m_curGuideId, 0);
    EXPECT_EQ(guide()->m_lastLevel, 3);
    // The level arrives as a float and is cut, not rounded: 11.9 is kept as 11.
    PlayerAttrByIdAnswer mine = levelAnswer(kMe, 11.9f);
    ServerTool::getInstance()->sendMsg(48, &mine);
    EXPECT_EQ(guide()->m_curGuideId, 7101);
    EXPECT_EQ(guide()->m_lastLevel, 11);
}

// A level with no int to read runs no checks and leaves the last level as it was.
TEST_F(GuideDriverTest, ALevelThatIsNoIntRunsNoChecks) {
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7101, 2, 1)});
    // 2147483648 is one more than the largest 32-bit int, and converting NaN, infinity or that
    // value to int has no defined result, so the range must be checked before the cast. -1 would
    // fit an int but is refused as well.
    const struct {
        const char* name;
        float level;
    } cases[] = {{"notANumber", std::numeric_limits<float>::quiet_NaN()},
                 {"infinite", std::numeric_limits<float>::infinity()},
                 {"twoToTheThirtyFirst", 2147483648.0f},
                 {"negative", -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A known starting value: had any of these levels been taken in, m_lastLevel would no
        // longer be 3.
        guide()->m_lastLevel = 3;
        PlayerAttrByIdAnswer mine = levelAnswer(kMe, c.level);
        ServerTool::getInstance()->sendMsg(48, &mine);
        EXPECT_EQ(guide()->m_curGuideId, 0);
        EXPECT_EQ(guide()->m_lastLevel, 3);
    }
}

TEST_F(GuideDriverTest, ALevelAnswerOutsideTheTownWaitsThirtyFramesIntoTheNext) {
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7101, 2, 1)});
    fightNS::EnterTowerCallback* queue = fightNS::EnterTowerCallback::getInstance();
    // Empties the shared queue of what other tests left. The frame number of 1048576 lies far
    // above the 30 asked for below, and the limit of 64 rounds ends the loop even if a callback
    // keeps adding new entries.
    const auto drain = [queue] {
        for (int i = 0; i < 64 && !queue->entries().empty(); ++i) {
            queue->clearInuseCallback();
            queue->runEnterTowerCallback(1 << 20);
        }
    };
    drain();
    ASSERT_TRUE(queue->entries().empty());
    // Only the town flag is off; the scene is still a town map. The answer therefore has to be
    // queued because of the flag.
    hub()->inTown = false;
    guide()->m_lastLevel = 6;
    PlayerAttrByIdAnswer mine = levelAnswer(kMe, 7);
    ServerTool::getInstance()->sendMsg(48, &mine);
    EXPECT_EQ(guide()->m_curGuideId, 0);
    // The new level is stored at once, although the checks wait. That is why the queued entry must
    // carry the old level itself.
    EXPECT_EQ(guide()->m_lastLevel, 7);
    ASSERT_EQ(queue->entries().size(), 1u);
    const fightNS::enterTowerCallbackEntry& entry = *queue->entries().begin();
    EXPECT_EQ(entry.callback, &fightNS::NewbieOnLevelup);
    EXPECT_EQ(entry.parameter, 6u);  // the level before the answer
    EXPECT_EQ(entry.minFrame, 30);
    hub()->inTown = true;
    // Both sides of the limit: at frame 29 the entry stays in the queue, at 30 it runs and the
    // guide starts.
    queue->runEnterTowerCallback(29);
    EXPECT_EQ(guide()->m_curGuideId, 0);
    queue->runEnterTowerCallback(30);
    EXPECT_EQ(guide()->m_curGuideId, 7101);
    EXPECT_TRUE(queue->entries().empty());  // handed on
    drain();
}

TEST_F(GuideDriverTest, ALevelRewardStartsTheFirstRewardRowItReaches) {
    // A reward row is reached when its value is not above lastid. With lastid 5 both reward rows
    // qualify and 7102 comes first in the table; with 4 just 7103 does, as 3 is within reach and 5
    // is not; with 2 neither does. A result other than 0 starts nothing, even with lastid 5.
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7101, 2, 99), guideRow(7102, 6, 5), guideRow(7103, 6, 3)});
    const struct {
        uint32_t result, lastId;
        int picked;
    } cases[] = {{0, 5, 7102}, {0, 4, 7103}, {0, 2, 0}, {1, 5, 0}};
    for (const auto& c : cases) {
        guide()->m_curGuideId = 0;
        LevelRewardNotify n;
        n.set_result(c.result);
        // The id stays at 1 in each case, below both reward values, so a pick can come from lastid
        // alone.
        n.set_id(1);
        n.set_lastid(c.lastId);
        ServerTool::getInstance()->sendMsg(301, &n);
        EXPECT_EQ(guide()->m_curGuideId, c.picked) << c.result << "/" << c.lastId;
    }
}

// What the checks announced, in the order they announced it.
struct Announced : fightNS::OpenedFuncAnnouncer {
    std::string said;
    // Joins the calls into one string such as "func 302, arena 303", so that a single comparison
    // checks which openings were announced, how often and in what order.
    void say(const char* what, int id) { said += (said.empty() ? "" : ", ") + std::string(what) + " " + std::to_string(id); }
    void addNewFunc(int id) override { say("func", id); }
    void addNewArena(int id) override { say("arena", id); }
    void addNewSkill(int id) override { say("skill", id); }
    void addNewGiftFunc(int id) override { say("gift", id); }
    void addNewActivityFunc(int id) override { say("activity", id); }
};

// Area and slot together choose the announcement. In the fixture's table 1 with 2 gives "func", 3
// with 2 gives "arena" and 0 with 0 gives "gift"; 307, with area 2 and slot 0, is not announced as
// a gift. A row given VIP 5 and 100000 days counts as closed for the player of these tests.
tagUISet uiRow(int id, int area, int slot, int level, int vip = 0, int days = 0) {
    tagUISet r = tableRow<tagUISet>(id);
    r.kind = area;
    r.announce = slot;
    r.openLevel = level;
    r.openVip = vip;
    r.openDays = days;
    return r;
}
// A quest of 0 leaves the level as the one condition. 403 is the opposite case: its level of 1 is
// long reached and it waits for quest 600.
tagActivitySet activityRow(int id, int level, int quest = 0) {
    tagActivitySet r = tableRow<tagActivitySet>(id);
    r.minLevel = level;
    r.questId = quest;
    return r;
}
// step 1 is the first of a skill line; rank 0 is not learnt yet.
tagSkillSet skillRow(int id, int job, int level, int step = 1, int rank = 0) {
    // Of the fixture's skills at level 15 just 901 is announced: 902 belongs to another job, 903
    // has rank 1 and so is learnt already, and 904 is the second step of its line.
    tagSkillSet r = tableRow<tagSkillSet>(id);
    r.iJob = job;
    r.needLevel = level;
    r.skillClass = step;
    r.rank = rank;
    return r;
}
// A main-line quest: a quest list naming it makes it the current quest.
tagQuestSet questRow(int id, int pre) {
    tagQuestSet r = tableRow<tagQuestSet>(id);
    r.preQuest = pre;
    r.questType = 1;
    return r;
}

// Replaces the announcer with one that writes down what it is told, and fills the function,
// activity, skill and quest tables with rows that open at 5, 15 and 25. Level 10 then has the
// first group open, and going to 20 opens the second.
class OpenedFuncTest : public GuideDriverTest {
protected:
    static constexpr int kJob = 2, kAttrVip = 31;
    void SetUp() override {
        GuideDriverTest::SetUp();
        savedJob_ = me()->getJob();
        savedVip_ = me()->getVipLevel();
        me()->setAttr(42, kJob);
        me()->setAttr(kAttrVip, 0);
        // Quest 500 is accepted but not complete, and 600 follows it, so activity 403 stays closed
        // until a test moves the player on.
        me()->m_mainQuestId = 500;
        me()->m_mainQuestState = 1;
        guide()->m_announcer = &heardCity_;
    }
    void TearDown() override {
        // The announcer is a member of this fixture, while the manager lives on; a pointer left
        // behind would lead to a destroyed object.
        guide()->m_announcer = nullptr;
        guide()->m_openedFuncs.clear();
        guide()->m_openedActivities.clear();
        guide()->m_openedSkills.clear();
        me()->setAttr(42, savedJob_);
        me()->setAttr(kAttrVip, savedVip_);
        GuideDriverTest::TearDown();
    }
    // The checks announce nothing until the city mediator exists, so a test that expects
    // announcements has to call this first.
    void showCity() { fightNS::TowerMediatorManager::getInstance()->getMediator(0, true); }
    // What one round of checks announced.
    std::string checks() {
        // Cleared first, so the result holds this round alone and an empty string means that
        // nothing was news.
        heardCity_.said.clear();
        guide()->OnLevelUp();
        return heardCity_.said;
    }

    // Open at level 10: func 301, skill 905, activity 402. Blocked by VIP/days only: 304, 306.
    TableRows<tagUISet> ui_{t.m_UISet,
                            {uiRow(301, 1, 2, 5), uiRow(302, 1, 2, 15), uiRow(303, 3, 2, 15),
                             uiRow(304, 0, 0, 15, 5, 100000), uiRow(305, 0, 3, 25), uiRow(306, 0, 0, 5, 5, 100000),
                             uiRow(307, 2, 0, 15, 5, 100000)}};
    TableRows<tagActivitySet> activities_{t.m_ActivitySet,
                                          {activityRow(401, 15), activityRow(402, 5), activityRow(403, 1, 600),
                                           activityRow(404, 25)}};
    TableRows<tagSkillSet> skills_{t.m_SkillSet,
                                   {skillRow(901, kJob, 15), skillRow(902, kJob + 1, 15), skillRow(903, kJob, 15, 1, 1),
                                    skillRow(904, kJob, 15, 2), skillRow(905, kJob, 5)}};
    TableRows<tagQuestSet> quests_{t.m_QuestSet, {questRow(500, 0), questRow(600, 500)}};
    Announced heardCity_;
    uint32_t savedJob_ = 0, savedVip_ = 0;
};

// Entering the town takes what is open without a word; each later opening is announced once,
// by the check of its kind, in the order the checks run.
TEST_F(OpenedFuncTest, EachNewlyOpenedRowIsAnnouncedOnceByItsCheck) {
    showCity();
    guide()->OnEnterGame();
    // Only level and quest count for gift functions, so the VIP-held 306 is news already.
    EXPECT_EQ(heardCity_.said, "gift 306");
    // An announced row joins the list of known ones, which is why 306 stands here next to 301 and
    // is not announced again in the next round.
    EXPECT_EQ(guide()->m_openedFuncs, (std::vector<int>{301, 306}));
    EXPECT_EQ(guide()->m_openedActivities, (std::vector<int>{402}));
    EXPECT_EQ(guide()->m_openedSkills, (std::vector<int>{905}));

    // Level 20 passes the rows that ask for 15. 305 and activity 404 ask for 25 and must stay
    // silent.
    me()->setAttr(41, 20);
    EXPECT_EQ(checks(), "func 302, arena 303, skill 901, gift 304, activity 401");
    EXPECT_EQ(checks(), "");

    // The activity waiting for quest 600 opens once that quest is taken.
    me()->m_mainQuestId = 600;
    EXPECT_EQ(checks(), "activity 403");
    EXPECT_EQ(checks(), "");

    // The next entry rebuilds the lists from what is open, without announcing.
    heardCity_.said.clear();
    guide()->initAllOpenedFunc();
    EXPECT_EQ(heardCity_.said, "");
    // 304 and 306 are gone: the rebuild applies the VIP and day conditions, which the gift check
    // leaves out. The arena row 303 is kept in the same list as the functions.
    EXPECT_EQ(guide()->m_openedFuncs, (std::vector<int>{301, 302, 303}));
    EXPECT_EQ(guide()->m_openedActivities, (std::vector<int>{401, 402, 403}));
    EXPECT_EQ(guide()->m_openedSkills, (std::vector<int>{901, 905}));
}

TEST_F(OpenedFuncTest, WithoutTheCityNothingIsAnnouncedNorTakenIn) {
    guide()->initAllOpenedFunc();
    me()->setAttr(41, 20);
    EXPECT_EQ(checks(), "");
    // The lists still show the state of level 10. Had the silent round taken the new rows in,
    // their announcement would be lost once the city is there.
    EXPECT_EQ(guide()->m_openedFuncs, (std::vector<int>{301}));
    EXPECT_EQ(guide()->m_openedActivities, (std::vector<int>{402}));
    EXPECT_EQ(guide()->m_openedSkills, (std::vector<int>{905}));
    showCity();
    // 306 is among the news although its level was reached from the start, because
    // initAllOpenedFunc did not take it in and no round has announced it yet.
    EXPECT_EQ(checks(), "func 302, arena 303, skill 901, gift 304, gift 306, activity 401");
}

TEST_F(OpenedFuncTest, AShownConflictScreenHoldsTheAnnouncementsBack) {
    showCity();
    guide()->initAllOpenedFunc();
    me()->setAttr(41, 20);
    CMediator* quests = fightNS::TowerMediatorManager::getInstance()->getMediator(38, true);
    quests->registerTarget(scene_);
    ASSERT_TRUE(quests->isVisiable());
    EXPECT_EQ(checks(), "");
    // Closing the quest screen may run the checks itself; either way they are made once.
    heardCity_.said.clear();
    fightNS::TowerMediatorManager::getInstance()->releaseMediator(38);
    guide()->OnLevelUp();
    EXPECT_EQ(heardCity_.said, "func 302, arena 303, skill 901, gift 304, gift 306, activity 401");
}

// Every screen of the conflict list holds back each kind of trigger (the own level answer, a
// quest list, a VIP change): nothing is announced and no guide starts while it shows. Once it
// is gone the same trigger announces and starts (so the trigger does reach the checks).
TEST_F(OpenedFuncTest, EveryConflictScreenHoldsEveryTriggerBack) {
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7101, 2, 1)});
    showCity();
    const struct {
        const char* what;
        // A plain function pointer, so the lambdas below can capture nothing; they reach the game
        // through its singletons.
        void (*fire)();
    } triggers[] = {
        {"level answer",
         [] {
             PlayerAttrByIdAnswer mine = levelAnswer(kMe, 20);
             ServerTool::getInstance()->sendMsg(48, &mine);
         }},
        {"quest list",
         [] {
             QuestListAnswer list;
             list.set_result(0);
             QuestData* current = list.add_questentry();
             // This is the quest the fixture has already set, in the same state, so the list
             // changes nothing about what is open. It is the arrival of the message that has to
             // set off the checks.
             current->set_id(500);
             current->set_state(1);
             current->set_progress(0);
             ServerTool::getInstance()->sendMsg(91, &list);
         }},
        {"vip change", [] { TMessage::getInstance()->sendMsg(653, nullptr); }},
    };
    const std::string everything = "func 302, arena 303, skill 901, gift 304, gift 306, activity 401";
    // Level 10 taken in silently, then level 20 reached: six openings are news.
    const auto freshRound = [this] {
        // The order matters: the lists are built at level 10 and the level is raised afterwards.
        // Built at 20, they would hold the new rows already and there would be little left to
        // announce.
        me()->setAttr(41, 10);
        guide()->initAllOpenedFunc();
        me()->setAttr(41, 20);
        heardCity_.said.clear();
        guide()->m_curGuideId = 0;
    };
    auto* town = fightNS::TowerMediatorManager::getInstance();
    // Each screen is paired with each trigger, and each pair runs twice: first with the screen
    // showing, when nothing may happen, then without it, when the same trigger must bring
    // everything.
    for (int screen : {12, 13, 28, 98, 55, 38, 17}) {
        for (const auto& trigger : triggers) {
            SCOPED_TRACE(std::to_string(screen) + " / " + trigger.what);
            freshRound();
            CMediator* shown = town->getMediator(static_cast<unsigned>(screen), true);
            ASSERT_NE(shown, nullptr);
            shown->registerTarget(scene_);
            ASSERT_TRUE(shown->isVisiable());
            trigger.fire();
            EXPECT_EQ(heardCity_.said, "");
            EXPECT_EQ(guide()->m_curGuideId, 0);
            town->releaseMediator(static_cast<unsigned>(screen));
            // Releasing the screen may run the checks by itself and use up the news, so the state
            // is built anew before the trigger is tried without the screen.
            freshRound();
            trigger.fire();
            EXPECT_EQ(heardCity_.said, everything);
            EXPECT_EQ(guide()->m_curGuideId, 7101);
        }
    }
}

// Off the town maps the guide checks start nothing, but the same round still announces.
TEST_F(OpenedFuncTest, OffTheTownMapsTheAnnouncementsStillRun) {
    TableRows<tagNewBieSet> rows(t.m_NewBieSet, {guideRow(7101, 2, 1)});
    showCity();
    guide()->initAllOpenedFunc();
    me()->setAttr(41, 20);
    // Guide row 7101 is due at this level, so the battle map is what keeps it from starting, while
    // the announcements do not look at the map.
    me()->setSceneId(kBattleMap);
    EXPECT_EQ(checks(), "func 302, arena 303, skill 901, gift 304, gift 306, activity 401");
    EXPECT_EQ(guide()->m_curGuideId, 0);
}

// Finished means the current quest complete or any quest before it along the chain; the
// walk ends at a missing row and, in a looping chain, after as many steps as there are rows.
TEST_F(OpenedFuncTest, AQuestIsFinishedWhenItLiesBeforeTheCurrentOne) {
    // Read by prerequisites: 300 leads to 200, then to 100, then to 0. 350 names 250, which has no
    // row, so 250 itself still counts as finished while 100 behind it cannot be reached.
    const std::vector<tagQuestSet> chain = {questRow(100, 0), questRow(200, 100), questRow(300, 200),
                                            questRow(350, 250)};
    // 500 and 600 name each other. Asking for 700 would go round for ever without a limit; with
    // two rows the walk gives up after two steps and the answer is false.
    const std::vector<tagQuestSet> loop = {questRow(500, 600), questRow(600, 500)};
    const struct {
        const char* what;
        const std::vector<tagQuestSet>* rows;
        int current, state, asked;
        bool finished;
    } cases[] = {
        {"quest 0", &chain, 300, 1, 0, true},
        {"no quest left", &chain, 0, 0, 777, true},
        {"the current one, complete", &chain, 300, 2, 300, true},
        {"the current one, accepted", &chain, 300, 1, 300, false},
        {"the current one, not yet accepted", &chain, 300, 0, 300, false},
        {"one before", &chain, 300, 0, 200, true},
        {"two before", &chain, 300, 1, 100, true},
        {"after the current one", &chain, 200, 2, 300, false},
        {"not on the chain", &chain, 300, 1, 400, false},
        {"the current quest has no row", &chain, 999, 1, 100, false},
        {"named before a missing row", &chain, 350, 1, 250, true},
        {"behind a missing row", &chain, 350, 1, 100, false},
        {"on a looping chain", &loop, 500, 1, 600, true},
        {"off a looping chain", &loop, 500, 1, 700, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stands in for the fixture's quest table during this round.
        TableRows<tagQuestSet> quests(t.m_QuestSet, *c.rows);
        me()->m_mainQuestId = c.current;
        me()->m_mainQuestState = c.state;
        EXPECT_EQ(guide()->isMainQuestFinished(c.asked), c.finished);
    }
}

// The pick reads the preview order (the button order is another field): lowest below 999 of
// the functions still closed, the first of equal ones, none at 0 or less.
TEST_F(OpenedFuncTest, TheNextFunctionIsTheClosedOneOfLowestPreviewOrder) {
    struct Fn {
        int id, buttonOrder, preview, level;
    };
    // At level 10 a function asking for level 30 is closed and one asking for 5 is open. In the
    // first case 312 wins with preview order 2 against 9, though its button order is the higher
    // one. In the last, 311 with order 0 and 32 with order 1 are both passed over, which leaves
    // 313 at 998, the highest order that still counts.
    const struct {
        const char* what;
        std::vector<Fn> fns;
        int next;
    } cases[] = {
        {"preview order, not button order", {{311, 1, 9, 30}, {312, 9, 2, 30}}, 312},
        {"open ones are passed over", {{311, 1, 1, 5}, {312, 2, 7, 30}}, 312},
        {"equal: the first in the file", {{311, 0, 4, 30}, {312, 0, 4, 30}}, 311},
        {"999 and above are none", {{311, 0, 999, 30}, {312, 0, 1500, 30}}, 0},
        {"0 is not listed, 32 never", {{311, 0, 0, 30}, {32, 0, 1, 30}, {313, 0, 998, 30}}, 313},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<tagUISet> rows;
        for (const Fn& f : c.fns) {
            tagUISet r = uiRow(f.id, 1, 1, f.level);
            r.order = f.buttonOrder;
            r.previewOrder = f.preview;
            rows.push_back(r);
        }
        TableRows<tagUISet> table(t.m_UISet, rows);
        // The pick is worked out here and stored; getNextOpenFunc afterwards returns what was
        // stored, so a changed table needs this call first.
        guide()->initNextOpenFunc();
        EXPECT_EQ(guide()->getNextOpenFunc(), c.next);
    }
}

}  // namespace

namespace {

// Without a test's own announcer the openings go to the city's unlock animations, once the
// interface has registered its view for them.
TEST_F(OpenedFuncTest, TheCitysUnlockAnimationsTakeTheAnnouncements) {
    // Takes away the recording announcer the fixture has set, so that the manager falls back to
    // the city's animation queue.
    guide()->m_announcer = nullptr;
    auto* queue = fightNS::MainCityAniManager::getInstance();
    // The queue is shared, and an animation left from elsewhere would spoil the check for state 0
    // below.
    queue->clearAllMainCityAni();
    showCity();
    guide()->initAllOpenedFunc();
    me()->setAttr(41, 20);
    guide()->OnLevelUp();
    EXPECT_EQ(queue->getCurrentAniState(), 0) << "no view: nothing queued";
    fightNS::MainCityAniView view;
    fightNS::setMainCityAniView(&view);
    // Takes in what level 20 has opened, so the next round has to find its news in the step to 30.
    // The check below asks for a state other than 0 and not for which opening caused it.
    guide()->initAllOpenedFunc();
    me()->setAttr(41, 30);  // 305 opens
    guide()->OnLevelUp();
    EXPECT_NE(queue->getCurrentAniState(), 0);
    // The view is a local object, so it is unregistered before it goes out of scope, and the queue
    // is emptied for whoever uses it next.
    fightNS::setMainCityAniView(nullptr);
    queue->clearAllMainCityAni();
}

}  // namespace
