/*
 * Runs MapBehaviorManager on scripts that each test builds as protobuf messages and writes under a
 * folder of its own. Script steps are StageStep objects, made through the action table installed
 * in SetUp, and they record their calls in the fixture's log through g_log. runMapAI starts a
 * script, frame() moves it on, and the tests compare the order of the logged calls and the number
 * of times the guide callback ran. The last two tests need no script: they post deaths as messages
 * and read each manager's counter. Table, callback, cache and search paths are process-wide, so
 * TearDown resets them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EntityJudge.h"
#include "EntityMonster.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapBehaviorManager.h"
#include "MapManager.h"
#include "ProtoBufDataCache.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEventManager.h"
#include "comm/TMessage.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "inc/BehaviorAction.h"
#include "support/ProcessTempDir.h"

namespace {

using namespace toolData::behavior;
using Log = std::vector<std::string>;

// Points at the running fixture's log from SetUp to the last line of TearDown. Steps write through
// it without a null check, so none may be called outside that span.
Log* g_log = nullptr;
// The record that the last entered step got from getTarget, kept so a test can compare its
// address.
fightNS::st_MapBehaviorData* g_seenTarget = nullptr;

// Stage-script stand-ins: string "name" is logged; int "fail" 1 ends with failure, int "frames"
// ends after that many frames, int "waits" 1 never ends.
class StageStep : public BehaviorAction {
public:
    // The step is returned autoreleased, so the current pool holds a reference until it is
    // cleared. Some tests clear the pool after starting a script, so that the tree goes on without
    // that extra reference.
    static BehaviorAction* create() {
        auto* step = new StageStep();
        step->autorelease();
        return step;
    }
    // The name is read at install, before any call that logs, so each entry carries it.
    void onInstall(BehaviorTarget*) override { getParam("name", name_); }
    void onEnter() override {
        getTarget(g_seenTarget);
        int waits = 0;
        getParam("fail", fail_);
        getParam("frames", left_);
        getParam("waits", waits);
        waits_ = waits == 1;
        note("enter");
        // A step of zero frames ends inside its own onEnter. The step after it can then enter in
        // the same call, and a script made only of such steps ends before runMapAI returns.
        if (!waits_ && left_ == 0) finish();
    }
    void onEnterFrame(float) override {
        // The count drops before the test: with 1 frame the step ends on the first call, with 5 it
        // has 4 left after one call and goes on.
        if (!waits_ && --left_ <= 0) finish();
    }
    void onExit() override { note("exit"); }
    void onUnistall() override { note("uninstall"); }

private:
    void note(const char* call) { g_log->push_back(name_ + ":" + call); }
    void finish() { endWith(fail_ == 1 ? BNodeState::Failure : BNodeState::Success); }
    std::string name_;
    int fail_ = 0;
    int left_ = 0;
    bool waits_ = false;
};

constexpr int kStep = 100002;
// The row without a creator is there for the test of an action that has an id and a name but no
// class.
const fightNS::MapActionRow kTestRows[] = {
    {100001, "CheckMonsterClearAction", nullptr},
    {kStep, "CreateMonsterAction", StageStep::create},
};

int g_guideCalls = 0;
// Set by a test that wants the runner deleted from inside its own call. It stays null in the
// others, where the callback only counts, since deleting null does nothing.
fightNS::MapBehaviorManager* g_guideOwned = nullptr;

// What the newbie guide does at a script's end: deletes the runner it owns, if any.
void guideFinished() {
    ++g_guideCalls;
    delete g_guideOwned;
    g_guideOwned = nullptr;
}

// The returned root node belongs to the file message, so it may be used only while that message
// lives.
SequenceBNodeSetD* addScript(BehaviorsSetD& file, int id, const std::string& name) {
    BehaviorTreeSetD* tree = file.add_behaviortreesets();
    tree->set_behaviorid(id);
    tree->set_behaviorname(name);
    tree->mutable_rootnode()->set_nodetype(10004);
    return tree->mutable_rootnode();
}

ActionBNodeSetD* addStep(SequenceBNodeSetD* parent, const std::string& name, int frames = 0, int fail = 0) {
    ActionBNodeSetD* step = parent->add_actionnodes();
    step->set_nodetype(10008);
    step->set_excuseid(kStep);
    // The index is taken before the count goes up, so the first step gets 0 and the second 1. The
    // count is a field of its own that add_actionnodes does not touch, so it is raised by hand
    // here.
    step->set_sortidx(parent->childrencount());
    parent->set_childrencount(parent->childrencount() + 1);
    auto* text = step->add_paramstrings();
    text->set_paramname("name");
    text->set_paramvalue(name);
    for (auto [key, value] : {std::pair<const char*, int>{"frames", frames}, {"fail", fail}}) {
        auto* number = step->add_paramints();
        number->set_paramname(key);
        number->set_paramvalue(value);
    }
    // Returned so that a caller can overwrite a field, as the test with id 100001 does.
    return step;
}

class MapScripts : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder carries the test's name, so tests do not read each other's scripts. For a
        // parameterised test that name contains a slash, which puts the folder one level deeper.
        root_ = processTempDir() + "map_scripts_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        auto* fu = cocos2d::FileUtils::getInstance();
        fu->createDirectory(root_ + "MAP_AI");
        // Saved before the test's folder is added, because TearDown puts back the whole list.
        saved_ = fu->getSearchPaths();
        // The folder goes to the front of the search order, so its MAP_AI files are found before
        // others of the same name.
        fu->addSearchPath(root_, true);
        // Both services are made once and stay for later tests. The cache is therefore cleared
        // here and again in TearDown, or a script file read by one test could answer the next.
        if (fightNS::IMapInterFace::loadDataCache == nullptr) fightNS::IMapInterFace::loadDataCache = new fightNS::LoadDataCache();
        if (fightNS::IMapInterFace::mapManager == nullptr) fightNS::IMapInterFace::mapManager = new fightNS::MapManager();
        cache()->clear();
        // The 2 is the number of rows in kTestRows and has to change with them.
        fightNS::MapBehaviorManager::installActionTable(kTestRows, 2);
        fightNS::MapBehaviorManager::newBieAIFinish = guideFinished;
        g_log = &log;
        g_guideCalls = 0;
        g_seenTarget = nullptr;
    }
    void TearDown() override {
        // Reached with a runner only if a test left before the guide callback deleted it. It goes
        // while g_log is still set, as its steps may still log.
        delete g_guideOwned;
        g_guideOwned = nullptr;
        fightNS::MapBehaviorManager::installActionTable(nullptr, 0);
        fightNS::MapBehaviorManager::newBieAIFinish = nullptr;
        cache()->clear();
        cocos2d::FileUtils::getInstance()->setSearchPaths(saved_);
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        TEventManager::getInstance()->update(0);
        // Cleared last, after every line above that could still reach a step.
        g_log = nullptr;
    }

    static fightNS::ProtoBufDataCache* cache() {
        return fightNS::IMapInterFace::loadDataCache->getProtoBufDataCache();
    }
    void writeScripts(const BehaviorsSetD& file) {
        // The unnamed stream is closed at the end of the statement, so the bytes are on disk
        // before runMapAI looks for them.
        std::ofstream(root_ + "MAP_AI/MAP_AI.airBehaviorD", std::ios::binary | std::ios::trunc) << file.SerializeAsString();
        BehaviorDefineSetD catalogue;
        catalogue.set_curid(1);
        std::ofstream(root_ + "MAP_AI/MAP_AI.airDefD", std::ios::binary | std::ios::trunc) << catalogue.SerializeAsString();
    }
    // StageStep ignores the time passed and counts calls, so one call is one frame for it.
    static void frame() { EnterFrameManager::getInstance()->update(1.0f / 30.0f); }

    Log log;
    std::string root_;
    std::vector<std::string> saved_;
};

TEST_F(MapScripts, RunLogsTheNameAndStartsTheFirstTreeOfItOnTheMapsRecord) {
    BehaviorsSetD file;
    // Both trees carry the same name. The first step lasts one frame and no frame is run, so the
    // script is still active at the checks: no exit is logged and the guide is not told.
    addStep(addScript(file, 1, "stage1"), "first", 1);
    addStep(addScript(file, 2, "stage1"), "second");
    writeScripts(file);
    fightNS::MapBehaviorManager manager;
    std::string name = "stage1";
    ::testing::internal::CaptureStderr();
    manager.runMapAI(name);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("run map ai stage1"), std::string::npos) << err;
    EXPECT_EQ(log, (Log{"first:enter"}));
    // Compares addresses: the step works on the manager's own record, not on a copy of it.
    EXPECT_EQ(g_seenTarget, &fightNS::IMapInterFace::mapManager->getMapBehaviorData());
    EXPECT_EQ(g_guideCalls, 0);
}

TEST_F(MapScripts, ANameTheFileLacksStartsNothing) {
    BehaviorsSetD file;
    addStep(addScript(file, 1, "stage1"), "first");
    writeScripts(file);
    fightNS::MapBehaviorManager manager;
    std::string name = "stage9";
    ::testing::internal::CaptureStderr();
    manager.runMapAI(name);
    std::string err = ::testing::internal::GetCapturedStderr();
    // The line is written for an unknown name too, so it shows that a script was asked for, not
    // that one started.
    EXPECT_NE(err.find("run map ai stage9"), std::string::npos) << err;
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager.getExcuseNode().getRoot(), nullptr);
    EXPECT_EQ(g_guideCalls, 0);
}

TEST_F(MapScripts, AnEmptyOrDamagedScriptFileLeavesTheStageWithoutScript) {
    for (const std::string& bytes : {std::string(), std::string("\x0a\xff\xff\xff", 4)}) {
        std::ofstream(root_ + "MAP_AI/MAP_AI.airBehaviorD", std::ios::binary | std::ios::trunc) << bytes;
        fightNS::MapBehaviorManager manager;
        std::string name = "stage1";
        manager.runMapAI(name);
        EXPECT_EQ(manager.getExcuseNode().getRoot(), nullptr);
        // Without this the second round could be answered from the record of the first file
        // instead of the new bytes.
        cache()->clear();
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(MapScripts, AScriptNamingAnActionWithoutItsClassIsRefused) {
    BehaviorsSetD file;
    // Replaces kStep with the id whose table row has a null creator. The row exists, yet the id is
    // reported as unregistered and no tree is left.
    addStep(addScript(file, 1, "stage1"), "first")->set_excuseid(100001);
    writeScripts(file);
    fightNS::MapBehaviorManager manager;
    std::string name = "stage1";
    ::testing::internal::CaptureStderr();
    manager.runMapAI(name);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("unregistered action id 100001"), std::string::npos) << err;
    EXPECT_EQ(manager.getExcuseNode().getRoot(), nullptr);
}

// The parameter is the "fail" value of the script's first step: 1 for failure, 0 for success.
class ScriptEnd : public MapScripts, public ::testing::WithParamInterface<int> {};

TEST_P(ScriptEnd, StopsTheTreeAndTellsTheGuideWhateverTheResult) {
    BehaviorsSetD file;
    SequenceBNodeSetD* root = addScript(file, 1, "stage1");
    addStep(root, "a", 1, GetParam());
    addStep(root, "b");
    writeScripts(file);
    fightNS::MapBehaviorManager manager;
    std::string name = "stage1";
    manager.runMapAI(name);
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    frame();
    EXPECT_EQ(manager.getExcuseNode().getRoot(), nullptr);
    EXPECT_EQ(g_guideCalls, 1);
    if (GetParam() == 1) {
        // A failing step ends the sequence before b enters, and b then gets no uninstall either.
        EXPECT_EQ(log, (Log{"a:enter", "a:exit", "a:uninstall"}));
    } else {
        // Since b has zero frames, it enters and exits within the frame that ends a. The
        // uninstalls come only after the whole sequence is over, in script order.
        EXPECT_EQ(log, (Log{"a:enter", "a:exit", "b:enter", "b:exit", "a:uninstall", "b:uninstall"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Results, ScriptEnd, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? "failure" : "success"; });

TEST_F(MapScripts, TheGuideMayDeleteTheManagerWhileItsTreeEnds) {
    BehaviorsSetD file;
    addStep(addScript(file, 1, "guide"), "a", 1);
    addStep(addScript(file, 2, "instant"), "b");
    writeScripts(file);
    // Owned by the global before the script starts, so that guideFinished finds the runner and
    // deletes it during frame().
    g_guideOwned = new fightNS::MapBehaviorManager();
    std::string name = "guide";
    g_guideOwned->runMapAI(name);
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    frame();
    EXPECT_EQ(g_guideOwned, nullptr);
    EXPECT_EQ(g_guideCalls, 1);
    // The same inside runMapAI, for a script that ends at once.
    g_guideOwned = new fightNS::MapBehaviorManager();
    name = "instant";
    // The callback deletes the runner while this call is still on the stack, so runMapAI may not
    // use a member once the guide has been told.
    g_guideOwned->runMapAI(name);
    EXPECT_EQ(g_guideOwned, nullptr);
    EXPECT_EQ(g_guideCalls, 2);
}

TEST_F(MapScripts, StoppingGivesTheRunningStepUninstallOnly) {
    BehaviorsSetD file;
    addStep(addScript(file, 1, "stage1"), "a", 5);
    writeScripts(file);
    fightNS::MapBehaviorManager manager;
    std::string name = "stage1";
    manager.runMapAI(name);
    frame();
    // One of five frames has passed, so the step is still running. The frame after the stop would
    // log more if the tree were still being driven.
    manager.stopMapAI();
    frame();
    EXPECT_EQ(log, (Log{"a:enter", "a:uninstall"}));
    EXPECT_EQ(g_guideCalls, 0);
}

// Posts local 636 for a fighter whose judge has `tableId`.
void die(int tableId) {
    fightNS::EntityMonster monster;
    monster.m_judge->m_tableId = tableId;
    // The monster is a local, so its address is good only during this call: listeners have to be
    // done with it before sendMsg returns.
    TMessage::getInstance()->sendMsg(fightNS::MapBehaviorManager::kMonsterDead, &monster);
}

TEST_F(MapScripts, DeadMonstersAndRolesCountButHenchmenDoNot) {
    fightNS::MapBehaviorManager manager;
    die(111000);
    die(101000);
    die(2999999);
    EXPECT_EQ(manager.getDeadMonsterNum(), 2);
    die(42);  // a player's role
    EXPECT_EQ(manager.getDeadMonsterNum(), 3);
}

TEST_F(MapScripts, TwoManagersCountOnTheirOwn) {
    // battle hears all four deaths. guide is made after the first and destroyed before the fourth,
    // so it counts 2, and its end does not disturb the other's count.
    fightNS::MapBehaviorManager battle;
    die(111001);
    {
        fightNS::MapBehaviorManager guide;
        die(111002);
        die(111003);
        EXPECT_EQ(guide.getDeadMonsterNum(), 2);
    }
    die(111004);
    EXPECT_EQ(battle.getDeadMonsterNum(), 4);
}

}  // namespace
