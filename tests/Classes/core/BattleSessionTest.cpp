// The battle session against the local game server over loopback: the request a battle start
// sends by map type, a refused battle, the loader list and the boss values without a boss.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "BattleBufManager.h"
#include "BrainGroup.h"
#include "CommandManager.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "GameFrameManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapBehaviorManager.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "RootInner.h"
#include "comm/TEventDispathcher.h"
#include "inc/GUILayer.h"
#include "ViewPortManager.h"
#include "comm/ServerTimeManager.h"
#include "core/GameGlobal.h"
#include "framework/comm/FakeClock.h"
#include "core/GameSceneManage.h"
#include "modules/tower/TowerManager.h"
#include "support/KeptScene.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "framework/game/LinkFixture.h"
#include "game/GameSceneLoaderMediator.h"
#include "comm/GameDebugger.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerOthers.h"
#include "game/st_OtherPlayerInfo.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/BattleScene.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossRankList.h"
#include "modules/battle/mapAI/mapAction/StageBossActions.h"

#include "CommonRequest.pb.h"
#include "LoginRequest.pb.h"

namespace {

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
fightNS::GameConfigData* tables() { return fightNS::GameConfigData::getInstance(); }

// Rows made here share the script name "stage_ai", which the loader-list test expects back from
// getMapScriptName(). A test that needs a map it can really load overwrites sceneName afterwards,
// as rows 906 to 910 do with "stage2".
tagMapSet mapRow(int id, int type, int bossId = 0) {
    tagMapSet r = tableRow<tagMapSet>(id);
    r.type = type;
    r.bossId = bossId;
    std::strcpy(r.sceneName, "stage_ai");
    return r;
}

// The model is a bare name. The loader list wraps it in a folder and an extension, so row 501 with
// "hero" is expected there as "role/hero.mobile".
tagAvatarResSet avatarRow(int id, const char* model) {
    tagAvatarResSet r = tableRow<tagAvatarResSet>(id);
    std::strcpy(r.model, model);
    return r;
}

// The start-up's search paths and view, shared with the other scene tests.
struct StartUp : CoreTest {
    using CoreTest::SetUpTestSuite;
    using CoreTest::waitForTables;
};

// Runs the battle session against a logged-in loopback link, with a plain layer as the battle's
// root. The player record, the music switch and the session are shared instances that outlast a
// test, so what a battle changes in them is put back in TearDown.
class BattleSession : public LinkFixture {
protected:
    static void SetUpTestSuite() {
        // This fixture derives from LinkFixture, so it reaches CoreTest's static set-up through
        // StartUp, which republishes the two functions it needs.
        StartUp::SetUpTestSuite();
        StartUp::waitForTables();
    }
    void SetUp() override {
        LinkFixture::SetUp();
        fightNS::st_GameGlobal::init();
        session();  // its handlers are on the endpoint from its first use on
        BusRecorder bus;
        connect(bus);
        LoginRequest login;
        ASSERT_GT(tool_->send(1, login), 0);
        // Waits until the server holds the login message, so a test's body starts with the login
        // delivered and not still under way.
        ASSERT_TRUE(pump([this] { return !server_.receivedWithId(1).empty(); }));
        // By cocos2d convention create() returns an autoreleased object. The retain keeps the
        // layer alive through the frames a test pumps, and TearDown gives that reference back.
        layer_ = cocos2d::Layer::create();
        layer_->retain();
        savedScene_ = me()->getSceneId();
        savedAvatar_ = me()->getAvatarId();
        savedMusic_ = fightNS::GameMusicTool::bgmOpen;
    }
    void TearDown() override {
        // The battle is left first, while the layer that serves as its root and as the loading
        // screen's target is still alive. Tests that already left by themselves make this a second
        // exit, so exitBattle() has to accept being called with no battle running.
        session()->exitBattle();
        // A refused battle leads into the main city, whose town goes on loading and would then
        // hear a later test's battle frames: it is left the way a dropped link leaves it.
        if (GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_TOWER) {
            fightNS::TowerManager::exitTowerBackToLogin();
            keepTheManagersScene();
        }
        layer_->release();
        // The scene, avatar and music switch return to their saved values. Host type and special
        // map type are set back to the solo values instead, because initBattle() and the host
        // notice write them according to the map's type.
        me()->setSceneId(savedScene_);
        me()->setHostType(0);
        me()->setSpecialMapType(fightNS::SPECIAL_MAP_NONE);
        me()->m_attr.values.set(fightNS::ATTR_AVATAR_ID, savedAvatar_);
        fightNS::GameMusicTool::bgmOpen = savedMusic_;
        LinkFixture::TearDown();
    }
    static fightNS::BattleManager* session() { return fightNS::BattleManager::getInstance(); }

    cocos2d::Layer* layer_ = nullptr;
    uint32_t savedScene_ = 0;
    uint32_t savedAvatar_ = 0;
    bool savedMusic_ = false;
    // Map 901 (type 11) is a team map, 902 (type 5) a boss raid, and 903 and 904 (type 1) are solo
    // maps. Boss 7001 of map 903 has a monster row below, while boss 7999 of map 904 has none.
    // GoogleTest builds the fixture object after SetUpTestSuite and before SetUp, so these rows go
    // in once the tables have been waited for.
    TableRows<tagMapSet> maps_{tables()->m_MapSet, {mapRow(901, 11), mapRow(902, 5), mapRow(903, 1, 7001), mapRow(904, 1, 7999)}};
    TableRows<tagAvatarResSet> avatars_{tables()->m_AvatarResSet, {avatarRow(501, "hero"), avatarRow(502, "boss")}};
    // Completes the chain a boss's look is found by: map 903 names monster 7001, the monster names
    // avatar 502, and avatar 502 names the model "boss".
    TableRows<tagMonsterSet> monsters_{tables()->m_MonsterSet, {[] {
                                           tagMonsterSet r = tableRow<tagMonsterSet>(7001);
                                           r.avatarId = 502;
                                           return r;
                                       }()}};
};

TEST_F(BattleSession, AStartAsksForTheBattleDataByMapType) {
    struct Case {
        int scene;
        uint16_t request;
        uint32_t host;
        fightNS::SpecialMapType special;
    };
    // Types 11 and 1 ask with request 86, type 5 with 605. Host type 2 is what a shared map has
    // before the server names a host; notice 609 later turns it into 1. The solo map has 0 from
    // the beginning.
    const Case cases[] = {
        {901, 86, 2, fightNS::SPECIAL_MAP_TEAM},
        {902, 605, 2, fightNS::SPECIAL_MAP_WORLD_BOSS},
        {903, 86, 0, fightNS::SPECIAL_MAP_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        me()->setSceneId(c.scene);
        // Maps 901 and 903 both ask with 86, so by the third case the server already holds one
        // from the first. Comparing with the count taken here shows this start's own request.
        const size_t before = server_.receivedWithId(c.request).size();
        session()->initBattle(layer_);
        EXPECT_EQ(me()->getHostType(), c.host);
        EXPECT_EQ(me()->getSpecialMapType(), c.special);
        EXPECT_EQ(session()->getRoot(), layer_);
        // A fatal check, because the next line calls through the pointer.
        ASSERT_NE(session()->getLoadingScreen(), nullptr);
        EXPECT_EQ(session()->getLoadingScreen()->getTarget(), layer_);
        EXPECT_TRUE(pump([&] { return server_.receivedWithId(c.request).size() == before + 1; }));
        // Each case leaves its battle, so the next one starts from a session without a loading
        // screen.
        session()->exitBattle();
        EXPECT_EQ(session()->getLoadingScreen(), nullptr);
    }
}

TEST_F(BattleSession, ANewBattleCountsNoRevivesOfTheLastOne) {
    // The last battle was lost after two paid revives and left by the failure screen.
    me()->setReliveTimes(2);
    me()->setSceneId(903);
    session()->initBattle(layer_);
    // No frame is pumped between the start and this check, so the count has to be zeroed inside
    // initBattle() itself, without waiting for the server's answer.
    EXPECT_EQ(me()->getReliveTimes(), 0);
    session()->exitBattle();
}

TEST_F(BattleSession, ARefusedBattleLeavesTheLoadingScreenForTheMainCity) {
    BattleWorld refusing;
    // A result other than 0 in the answer to the data request means the battle is refused. The
    // world is set before the start, so the first answer already carries it.
    refusing.battleDataResult = 3;
    server_.battle().setWorld(refusing);
    me()->setSceneId(903);
    session()->initBattle(layer_);
    // The loading screen must be seen to exist first. Otherwise the wait below would succeed at
    // once on a screen that was never made.
    ASSERT_NE(session()->getLoadingScreen(), nullptr);
    EXPECT_TRUE(pump([] { return session()->getLoadingScreen() == nullptr; }));
    // Nothing is pumped after the loading screen has gone, so the move to the main city must have
    // happened by then. TearDown recognises this scene id and leaves the town again.
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_TOWER);
}

// No battle is started here. buildLoaderList() works from the player's scene id and avatar and
// from the table rows, so setting those is enough to drive it.
TEST_F(BattleSession, TheLoaderListNamesEachAvatarOnceAndTheBossOnlyWithARow) {
    fightNS::GameMusicTool::bgmOpen = false;
    me()->m_attr.values.set(fightNS::ATTR_AVATAR_ID, 501);
    me()->setSceneId(903);
    fightNS::st_GameLoaderStruct list;
    session()->buildLoaderList(list);
    EXPECT_EQ(list.mapId, 903);
    EXPECT_EQ(list.soundFev, nullptr);
    EXPECT_EQ(list.soundFsb, nullptr);
    // The roles are keyed by avatar id: 501 comes from the player, 502 from boss 7001 of map 903.
    // Being a map, the list can hold an avatar once at most, however many fighters wear it.
    EXPECT_EQ(list.roles, (std::map<int, std::string>{{501, "role/hero.mobile"}, {502, "role/boss.mobile"}}));
    EXPECT_EQ(list.effects, (std::set<std::string>{"role/BossDieEffect.anm"}));
    EXPECT_EQ(session()->getMapScriptName(), "stage_ai");

    // A boss without a row is logged and skipped; music on brings both banks.
    fightNS::GameMusicTool::bgmOpen = true;
    // Boss 7999 has no monster row, so no avatar can be found for it and the player's own look is
    // the one role left.
    me()->setSceneId(904);
    fightNS::st_GameLoaderStruct second;
    session()->buildLoaderList(second);
    EXPECT_EQ(second.roles, (std::map<int, std::string>{{501, "role/hero.mobile"}}));
    ASSERT_NE(second.soundFev, nullptr);
    EXPECT_STREQ(second.soundFev, "zhandouMusic.fev");
    EXPECT_STREQ(second.soundFsb, "zhandouMusic.fsb");
}

// The observer is installed as a plain function address and cannot capture a test's locals, so the
// lines are gathered at file scope. The test clears them before it starts observing.
std::vector<std::string> g_logLines;
void keepLogLine(const char*, int, const char* line) { g_logLines.emplace_back(line); }

// Covers the other sources of looks: players in the scene and henchmen in the support slots. A
// look without an avatar row must cost one log line and that single entry, while the rest of the
// list is still built.
TEST_F(BattleSession, RecordsNamingLooksWithoutRowsAreLoggedAndLoadedWithout) {
    fightNS::GameMusicTool::bgmOpen = false;
    me()->m_attr.values.set(fightNS::ATTR_AVATAR_ID, 501);
    me()->setSceneId(903);
    // Another player in the scene with look 599, one with the hero's look; henchman 301 in
    // slot 1 with look 598, henchman 302 in slot 2 with the boss's look; no rows for 598/599.
    auto* stranger = new fightNS::st_OtherPlayerInfo();
    stranger->setId(70001);
    stranger->m_attr.values.set(fightNS::ATTR_AVATAR_ID, 599);
    auto* friendly = new fightNS::st_OtherPlayerInfo();
    friendly->setId(70002);
    friendly->m_attr.values.set(fightNS::ATTR_AVATAR_ID, 501);
    fightNS::PlayerOthers* others = fightNS::GameServerData::getInstance()->getPlayerOthers();
    // AddPlayer() reports success as 0. The test deletes neither record itself and empties the
    // list with clear() once the loader list has been built.
    ASSERT_EQ(others->AddPlayer(stranger), 0);
    ASSERT_EQ(others->AddPlayer(friendly), 0);
    // Support slots name henchmen by config id, and the row for that id gives the look: 301 leads
    // to 598, which has no avatar row, and 302 leads to 502, the look the boss already brings.
    TableRows<tagMachaiExSet> henchmanRows{tables()->m_MachaiExSet, {[] {
                                               tagMachaiExSet r = tableRow<tagMachaiExSet>(301);
                                               r.avatarId = 598;
                                               return r;
                                           }(), [] {
                                               tagMachaiExSet r = tableRow<tagMachaiExSet>(302);
                                               r.avatarId = 502;
                                               return r;
                                           }()}};
    fightNS::MercenaryManager* henchmen = fightNS::MercenaryManager::getInstance();
    // The henchman manager is a shared instance, so its list and its slots are copied here and put
    // back as soon as the loader list is built.
    const std::vector<fightNS::_MercenaryInfo*> savedAll = henchmen->m_all;
    int savedSupport[fightNS::MercenaryManager::kSupportSlots];
    std::copy(std::begin(henchmen->m_support), std::end(henchmen->m_support), savedSupport);
    fightNS::_MercenaryInfo first, second;
    first.configId = 301;
    second.configId = 302;
    // The manager now points at two records on this test's stack. They must be out of its list
    // again before the test returns, or it would keep dangling pointers.
    henchmen->m_all = {&first, &second};
    std::fill(std::begin(henchmen->m_support), std::end(henchmen->m_support), 0);
    henchmen->m_support[1] = 301;
    henchmen->m_support[2] = 302;
    g_logLines.clear();
    // The observer is on just around the one call, so the lines counted below come from building
    // this list and not from the set-up before it.
    GameDebugger::setObserver(&keepLogLine);
    fightNS::st_GameLoaderStruct list;
    session()->buildLoaderList(list);
    GameDebugger::setObserver(nullptr);
    henchmen->m_all = savedAll;
    std::copy(std::begin(savedSupport), std::end(savedSupport), henchmen->m_support);
    others->clear();
    // Five looks that could load or fail end as two roles: 501 is shared by the player and the
    // second stranger, 502 by the boss and henchman 302, and 598 and 599 drop out.
    EXPECT_EQ(list.roles, (std::map<int, std::string>{{501, "role/hero.mobile"}, {502, "role/boss.mobile"}}));
    EXPECT_EQ(std::count(g_logLines.begin(), g_logLines.end(), "no avatar row 599 to load"), 1);
    EXPECT_EQ(std::count(g_logLines.begin(), g_logLines.end(), "no avatar row 598 to load"), 1);
}

TEST_F(BattleSession, ALoadedBattleStartsAndTellsTheServerOnce) {
    me()->setSceneId(903);
    fightNS::GameMusicTool::bgmOpen = false;
    // Cleared first, so finding it true at the end shows that this start set it and not an earlier
    // battle.
    fightNS::GameServerData::getInstance()->sceneLoaded = false;
    const size_t before = server_.receivedWithId(693).size();
    // The server answers the data request (86) with 87 and result 0.
    session()->initBattle(layer_);
    // Nothing of this map's list is on disk: the tasks finish and the battle starts.
    EXPECT_TRUE(pump([&] { return server_.receivedWithId(693).size() == before + 1; }));
    // When message 693 has reached the server the loading screen is already gone and the stage
    // script exists, so neither needs a further wait.
    EXPECT_EQ(session()->getLoadingScreen(), nullptr);
    EXPECT_NE(session()->getMapScript(), nullptr);
    EXPECT_TRUE(fightNS::GameServerData::getInstance()->sceneLoaded);
    // A second "loaded" is not listened to any more.
    TMessage::getInstance()->sendMsg(fightNS::GameSceneLoaderMediator::kMsgLoaded);
    // A few frames give a wrongly sent second 693 the time to travel over the link. Checking the
    // count straight after the message could miss it.
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(server_.receivedWithId(693).size(), before + 1);
}

// Map 903 loads three tasks (map, the boss's look, the boss death effect), one a frame: the
// data answer leaves the load running for a few frames more.
TEST_F(BattleSession, LeavingWhileLoadingCallsTheLoadOffAndALaterLoadedBuildsNothing) {
    me()->setSceneId(903);
    fightNS::GameMusicTool::bgmOpen = false;
    const size_t started = server_.receivedWithId(693).size();
    // Hears the server's data answer (87) arrive at the client. That is the moment the test wants:
    // the answer has been handled and the load has begun but not ended.
    DispatchRecorder heard;
    heard.listen(87);
    session()->initBattle(layer_);
    ASSERT_TRUE(pump([&] { return !heard.entries.empty(); }));
    ASSERT_NE(session()->getLoadingScreen(), nullptr) << "the load ended before the test could leave it";
    ASSERT_GT(layer_->getChildrenCount(), 0u);  // the loading screen's view
    session()->exitBattle();
    EXPECT_EQ(session()->getLoadingScreen(), nullptr);
    EXPECT_EQ(session()->getRoot(), nullptr);
    EXPECT_EQ(layer_->getChildrenCount(), 0u);
    // The load needs about three frames, so ten are enough for one that was not called off to run
    // to its end. The loaded message is then also posted by hand, to catch a listener that
    // outlived the exit even if the tasks themselves stopped.
    for (int i = 0; i < 10; ++i) step();
    TMessage::getInstance()->sendMsg(fightNS::GameSceneLoaderMediator::kMsgLoaded);
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(server_.receivedWithId(693).size(), started);
    // No script, no child on the layer and no 693 together mean that neither the finished frames
    // nor the posted message built any part of the battle.
    EXPECT_EQ(session()->getMapScript(), nullptr);
    EXPECT_EQ(layer_->getChildrenCount(), 0u);
}

// The battle scene dropped without leaving the battle (a test's end, a scene switch that
// forgot the exit): its load must not build the battle on the freed layer afterwards.
TEST_F(BattleSession, ABattleLayerGoneWhileLoadingTakesItsLoadWithIt) {
    me()->setSceneId(903);
    fightNS::GameMusicTool::bgmOpen = false;
    const size_t started = server_.receivedWithId(693).size();
    DispatchRecorder heard;
    heard.listen(87);
    // BattleScene::scene() starts the battle itself: the session has a root straight afterwards,
    // and that root is the scene's child, not this fixture's layer_.
    cocos2d::Scene* scene = fightNS::BattleScene::scene();
    scene->retain();
    cocos2d::Node* layer = session()->getRoot();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->getParent(), scene);
    ASSERT_TRUE(pump([&] { return !heard.entries.empty(); }));
    ASSERT_NE(session()->getLoadingScreen(), nullptr) << "the load ended before the test could drop it";
    // The test's own retain must be the last reference, with the autoreleased one dropped during
    // the pumped frames. Were the count higher, the release below would destroy nothing and the
    // test would prove nothing.
    ASSERT_EQ(scene->getReferenceCount(), 1u);
    scene->release();  // the scene and its layer go here
    // Checked without a frame in between: the session must let go of the load and the root while
    // the layer is being destroyed. A step taken later could already touch the freed layer.
    ASSERT_EQ(session()->getLoadingScreen(), nullptr);
    EXPECT_EQ(session()->getRoot(), nullptr);
    for (int i = 0; i < 10; ++i) step();
    TMessage::getInstance()->sendMsg(fightNS::GameSceneLoaderMediator::kMsgLoaded);
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(server_.receivedWithId(693).size(), started);
    EXPECT_EQ(session()->getMapScript(), nullptr);
}

// A stage script that counts the live ones: the battle manager is never destroyed, so a script
// it lets go of without freeing would only be seen as a leak when the process ends.
class CountedScript : public fightNS::MapBehaviorManager {
public:
    CountedScript() { ++live; }
    ~CountedScript() override { --live; }
    // Static, because a script is handed over as a unique_ptr and the test keeps no pointer of its
    // own to ask.
    static int live;
};
int CountedScript::live = 0;

// Map 903's load takes a few frames after its data answer: each way out is taken mid-load, and
// once built, with a script the battle manager holds.
TEST_F(BattleSession, TheStageScriptGoesWithItsBattleWhicheverWayItGoes) {
    me()->setSceneId(903);
    fightNS::GameMusicTool::bgmOpen = false;
    DispatchRecorder heard;
    heard.listen(87);
    // Every data request answered: a late answer would start a load in the next case.
    size_t asked = 0;
    // Both the loop and the "a new battle started" case use this, so asked grows with each data
    // request whoever makes it. That keeps it comparable with the number of answers heard.
    auto start = [&] {
        session()->initBattle(layer_);
        ++asked;
    };
    // Waits until as many answers (87) have come as requests were made. In the "a new battle
    // started" case two requests are out by the end, so the loop's last wait is for the second
    // answer, which would otherwise arrive during the next case.
    auto answered = [&] { return pump([&] { return heard.entries.size() == asked; }); };
    struct Case {
        const char* name;
        bool load;  // the battle is built before it goes
        std::function<void()> leave;
    };
    // The first five ways are taken in mid-load. The last two are taken after the loaded message,
    // when the script is already running in a built battle, since letting go of it there is a
    // separate situation.
    const Case cases[] = {
        {"another script handed over", false,
         [] { session()->setMapScript(std::make_unique<fightNS::MapBehaviorManager>()); }},
        {"no script handed over", false, [] { session()->setMapScript(nullptr); }},
        {"the battle left", false, [] { session()->exitBattle(); }},
        {"a new battle started", false, start},
        {"the battle's layer gone", false, [this] { session()->onLayerGone(layer_); }},
        {"the built battle's layer gone", true, [this] { session()->onLayerGone(layer_); }},
        {"the built battle left", true, [] { session()->exitBattle(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        ASSERT_TRUE(answered());
        ASSERT_NE(session()->getLoadingScreen(), nullptr) << "the load ended before the script was handed over";
        // Handed over after the data answer has been handled, while the load still runs. The count
        // of 1 checked next shows that the session holds the script and has not dropped it.
        session()->setMapScript(std::make_unique<CountedScript>());
        ASSERT_EQ(CountedScript::live, 1);
        if (c.load) {
            // The load's end, as the loading screen posts it.
            TMessage::getInstance()->sendMsg(fightNS::GameSceneLoaderMediator::kMsgLoaded);
            // The message is handled inside sendMsg(): without a frame in between, the loading
            // screen is gone and the battle stands on the layer.
            ASSERT_EQ(session()->getLoadingScreen(), nullptr);
            ASSERT_EQ(session()->getRoot(), layer_);
            // The built battle runs the script it was handed, not a second one.
            ASSERT_NE(dynamic_cast<CountedScript*>(session()->getMapScript()), nullptr);
        }
        c.leave();
        // Read directly after leaving, so the script must be destroyed within that call and not at
        // some later frame.
        EXPECT_EQ(CountedScript::live, 0);
        // Clears up after the cases that do not leave the battle themselves, such as a replaced
        // script or a newly started battle. For the others it is a repeated exit.
        session()->exitBattle();
        ASSERT_TRUE(answered());
        ASSERT_EQ(CountedScript::live, 0);
    }
}

// No battle is started here. The notice is handled from the player's scene id and its map row
// alone.
TEST_F(BattleSession, TheHostNoticeMakesThisClientHostOnSharedMapsOnly) {
    struct Case {
        int scene;
        uint32_t host;
        fightNS::SpecialMapType special;
    };
    const Case cases[] = {
        {901, 1, fightNS::SPECIAL_MAP_TEAM},
        {902, 1, fightNS::SPECIAL_MAP_WORLD_BOSS},
        {903, 0, fightNS::SPECIAL_MAP_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        me()->setSceneId(c.scene);
        // Starts from the values of a team map still waiting for its host. On 901 the notice turns
        // 2 into 1, while on the solo map 903 both left-over values have to be reset, to 0 and to
        // no special map.
        me()->setHostType(2);
        me()->setSpecialMapType(fightNS::SPECIAL_MAP_TEAM);
        DispatchRecorder heard;
        heard.listen(609);
        CommonRequest notice;
        // The notice is sent with no field set; its arrival is what counts.
        ASSERT_TRUE(server_.sendMessage(609, notice));
        ASSERT_TRUE(pump([&] { return !heard.entries.empty(); }));
        EXPECT_EQ(me()->getHostType(), c.host);
        EXPECT_EQ(me()->getSpecialMapType(), c.special);
    }
}

// Records the int payloads of 658 (seconds before the boss can be hit) and 640 (time limit).
class CountDownRecorder {
public:
    // The handles are members bound to this object and are built before the constructor's body
    // runs, so they can be registered here.
    CountDownRecorder() {
        TMessage::getInstance()->listenMsg(fightNS::BattleManager::kBossCountDown, countDown_);
        TMessage::getInstance()->listenMsg(fightNS::BattleManager::kShowTimeLimit, limit_);
    }
    // The dispatcher is shared and outlives the recorder, so both handles must come off it before
    // the object they point to is gone.
    ~CountDownRecorder() {
        TMessage::getInstance()->removeMsg(fightNS::BattleManager::kBossCountDown, countDown_);
        TMessage::getInstance()->removeMsg(fightNS::BattleManager::kShowTimeLimit, limit_);
    }
    std::vector<int> countDowns, limits;

private:
    // The message carries a pointer to the sender's int. The number is copied while the message is
    // being delivered, so nothing refers to it afterwards.
    void onCountDown(TEvent* e) { countDowns.push_back(*static_cast<int*>(e->data)); }
    void onLimit(TEvent* e) { limits.push_back(*static_cast<int*>(e->data)); }
    TEventHandle<CountDownRecorder> countDown_{this, &CountDownRecorder::onCountDown};
    TEventHandle<CountDownRecorder> limit_{this, &CountDownRecorder::onLimit};
};

// Boss-raid map 905 (limit 300 s, no limit posted at the start) whose boss 7002 plays the
// sample monster's role, as the scene to start.
struct RaidBossTables {
    TableRows<tagMapSet> raid{tables()->m_MapSet, {[] {
                                  tagMapSet r = mapRow(905, 5);
                                  r.timeLimit = 300;
                                  return r;
                              }()}};
    TableRows<tagAvatarResSet> look{tables()->m_AvatarResSet, {avatarRow(503, "monster1")}};
    TableRows<tagMonsterSet> boss{tables()->m_MonsterSet, {[] {
                                      tagMonsterSet r = tableRow<tagMonsterSet>(7002);
                                      r.avatarId = 503;
                                      r.hp = 100;
                                      return r;
                                  }()}};
    // The row sets are members, so they are in place before this body picks scene 905. Boss kind 0
    // is neither a world boss (1) nor a summoned one (2), so the boss keeps its monster row's
    // numbers and gets no invincibility.
    RaidBossTables() {
        fightNS::GameMusicTool::bgmOpen = false;
        fightNS::GameServerData::getInstance()->bossKind = 0;
        me()->setSceneId(905);
    }
};

TEST_F(BattleSession, TheRaidBossCanBeHitOnlyAfterItsSixtySecondCountDown) {
    RaidBossTables stage;
    CountDownRecorder heard;
    const size_t started = server_.receivedWithId(693).size();
    session()->initBattle(layer_);
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(693).size() == started + 1; }));
    // The row has a limit of 300, yet none is posted at the start: a raid's time runs from the
    // boss's refresh, which is not known until notice 612 has come.
    EXPECT_TRUE(heard.limits.empty());

    // The fake clock counts in milliseconds, so the advance(1000) calls below are one second each.
    // Freezing time makes the step from 60 to 61 seconds exact.
    FakeClock clock(1800000000000ull);
    const uint32_t now = static_cast<uint32_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec());
    BattleWorld w;
    w.boss = {0, 4294967296ull + 9, 7002, 800, 500, 300, 1600, now - 60};
    // The id is 2 to the power 32 plus 9, so a client that cut it to 32 bits would file the boss
    // under 9 and the lookup below would never find it. The last number is the refresh time, put
    // 60 seconds back.
    server_.battle().setWorld(w);
    ASSERT_TRUE(server_.pushNotice(612));
    ASSERT_TRUE(pump([&] { return fightNS::IBattleInterface::entityManager->getEntityById(4294967296ull + 9) != nullptr; }));
    fightNS::Entity* created = fightNS::IBattleInterface::entityManager->getEntityById(4294967296ull + 9);
    EXPECT_EQ(created->m_judge->m_hp, 800.0f);
    EXPECT_EQ(created->m_judge->m_maxHp, 1600.0f);
    EXPECT_FALSE(created->getHolder()->isVisible());
    int maxHp = 0, hp = 0;
    // 0 means there is a boss and both numbers were written. The bar's maximum is the notice's
    // 1600 and not the 100 of the monster row.
    EXPECT_EQ(session()->getBossHp(&maxHp, &hp), 0);
    EXPECT_EQ(maxHp, 1600);
    EXPECT_EQ(hp, 800);

    // now = t0 + 60: still counting, with 0 left (the battle clock's own frames while the
    // notice came already said so).
    for (int left : heard.countDowns) EXPECT_EQ(left, 0);
    // Frames that ran while the notice was awaited may have posted count-downs of their own. They
    // are dropped, so what follows belongs to the frames sent by hand.
    heard.countDowns.clear();
    float dt = 1.0f / 60;
    // Message 904 is one frame of the battle clock, with a pointer to the frame's time. At 60
    // seconds since the refresh, 60 - 60 = 0 is posted and the boss stays hidden: the boundary
    // itself still belongs to the count-down.
    TMessage::getInstance()->sendMsg(904, &dt);
    EXPECT_EQ(heard.countDowns, (std::vector<int>{0}));
    EXPECT_TRUE(heard.limits.empty());
    EXPECT_FALSE(created->getHolder()->isVisible());
    // now = t0 + 61: shown, the limit is what is left of the 300 s, and the count-down ends.
    clock.advance(1000);
    TMessage::getInstance()->sendMsg(904, &dt);
    // 61 seconds have passed since the refresh, and 300 - 61 = 239. The limit counts from the
    // refresh and not from the moment the boss appears.
    EXPECT_EQ(heard.limits, (std::vector<int>{239}));
    EXPECT_TRUE(created->getHolder()->isVisible());
    // Buf 1 is the invincibility checked in the scaling test. The boss must be without it once it
    // can be seen and hit.
    EXPECT_EQ(created->getBufManager()->getBattleBuf(1), nullptr);
    clock.advance(1000);
    TMessage::getInstance()->sendMsg(904, &dt);
    // A further frame adds neither a count-down nor a second limit: both lists stay at the one
    // entry they had.
    EXPECT_EQ(heard.countDowns.size(), 1u);
    EXPECT_EQ(heard.limits.size(), 1u);

    // Leaving the battle frees the boss with the other fighters: it is not read afterwards.
    session()->exitBattle();
    // Values the battle never used, so a write on the failing path would show. With the boss gone
    // the call has to give -1 and leave both alone.
    maxHp = 77;
    hp = 88;
    EXPECT_EQ(session()->getBossHp(&maxHp, &hp), -1);
    EXPECT_EQ(maxHp, 77);
    EXPECT_EQ(hp, 88);
}

// The boss's HP comes from the wire as uint32: beyond the int range the bar reads the int's
// largest value, never a negative one.
TEST_F(BattleSession, ABossHpBeyondTheIntRangeIsReadAsTheLargestInt) {
    RaidBossTables stage;
    const size_t started = server_.receivedWithId(693).size();
    session()->initBattle(layer_);
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(693).size() == started + 1; }));
    const uint64_t id = 4294967296ull + 11;
    BattleWorld w;
    // 4294967295 is the largest uint32 and lies beyond INT_MAX (2147483647). Taken over bit for
    // bit it would read as -1 in an int. Both the current and the maximum HP carry it, so each
    // conversion is tested.
    w.boss = {0, id, 7002, 4294967295u, 500, 300, 4294967295u, 0};
    server_.battle().setWorld(w);
    ASSERT_TRUE(server_.pushNotice(612));
    ASSERT_TRUE(pump([&] { return fightNS::IBattleInterface::entityManager->getEntityById(id) != nullptr; }));
    int maxHp = 0, hp = 0;
    ASSERT_EQ(session()->getBossHp(&maxHp, &hp), 0);
    EXPECT_EQ(maxHp, INT_MAX);
    EXPECT_EQ(hp, INT_MAX);
    session()->exitBattle();
}

TEST_F(BattleSession, StageCommandsLockUnlockAndWarnAndTheRestChangeNothing) {
    fightNS::GameMusicTool::bgmOpen = false;
    me()->setSceneId(903);
    const size_t started = server_.receivedWithId(693).size();
    session()->initBattle(layer_);
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(693).size() == started + 1; }));
    // The battle's map in place of the row's (which is not on disk): the sample solo stage's,
    // area 1 from 0 to 1200 of 1920.
    fightNS::MapManager* map = fightNS::IMapInterFace::mapManager;
    std::string name = "stage2";
    map->loadMap(name);
    map->initMap();
    // The numbers expected below rest on this map: its full width 1920 is the right-hand bound
    // whenever nothing is locked. The check tells a changed sample map apart from a broken
    // command.
    ASSERT_EQ(map->getMapWidth(), 1920);
    ASSERT_EQ(map->getBattleHolder()->getParent(), layer_);
    // Heard after the session, which listened first.
    struct Arrivals {
        void onCommand(TEvent*) { ++count; }
        int count = 0;
        TEventHandle<Arrivals> handle{this, &Arrivals::onCommand};
    } heard;
    // Listeners are called in the order they were added, so by the time this count rises the
    // session has already carried the command out and the map can be read without another frame.
    tool_->listenMsg(692, heard.handle);

    struct Case {
        uint32_t id;
        std::vector<int32_t> params;
        int left, right, leftMargin, rightMargin;
        bool banner;
    };
    // The cases run on one battle and each starts from the state the last one left. Command 1
    // narrows the map to area 1, and command 2 opens it again and clears the margins, so the two
    // faulty locks after it must leave exactly that. Command 3 raises the warning, unknown command
    // 5 leaves it up, the second 3 must not add it twice, and 4 takes it down.
    const Case cases[] = {
        {1, {1, 50, 60}, 0, 1200, 50, 60, false},  // the area's bounds and the margins
        {2, {}, 0, 1920, 0, 0, false},            // the whole map
        {1, {}, 0, 1920, 0, 0, false},            // a lock without its area: logged only
        {1, {9, 5, 5}, 0, 1920, 0, 0, false},     // an area the map does not have
        {3, {}, 0, 1920, 0, 0, true},
        {5, {1, 50, 60}, 0, 1920, 0, 0, true},    // not a command of this client
        {3, {}, 0, 1920, 0, 0, true},
        {4, {}, 0, 1920, 0, 0, false},
    };
    for (const Case& c : cases) {
        BattleWorld w;
        w.command = {c.id, c.params};
        server_.battle().setWorld(w);
        // Counted from here, so the wait is for this case's command and not for an earlier one.
        const int before = heard.count;
        ASSERT_TRUE(server_.pushNotice(692));
        ASSERT_TRUE(pump([&] { return heard.count == before + 1; }));
        const std::string what = "command " + std::to_string(c.id) + " with " + std::to_string(c.params.size());
        EXPECT_EQ(map->getLockLeft(), c.left) << what;
        EXPECT_EQ(map->getLockRight(), c.right) << what;
        EXPECT_EQ(map->getLeftMargin(), c.leftMargin) << what;
        EXPECT_EQ(map->getRightMargin(), c.rightMargin) << what;
        EXPECT_EQ(fightNS::ShowBossWarn::banner() != nullptr, c.banner) << what;
        if (c.banner) {
            EXPECT_EQ(fightNS::ShowBossWarn::banner()->getParent(), layer_) << "on the battle's root layer";
            int banners = 0;
            // Adds 1 for each child that is the current banner, so 1 means the repeated warning
            // hangs on the layer a single time.
            for (cocos2d::Node* child : layer_->getChildren()) banners += child == fightNS::ShowBossWarn::banner();
            EXPECT_EQ(banners, 1) << what;
        }
    }
    // The handle is a local of this test, so it has to come off the link before the test returns.
    tool_->removeMsg(692, heard.handle);
}

// A world (1) or summoned (2) boss takes its numbers from its row scaled by the notice's
// maximum HP over the row's base HP; other kinds, a missing row or a row without a base HP
// leave the monster row's numbers (attack 11, defence 12, hit 13, dodge 14, crit 15,
// crit resistance 16).
struct BossScaleCase {
    const char* name;
    int kind, bossId;
    float attack, defence, hit, dodge, crit, critResist;
    // Depends on the kind alone: the summoned boss without a base HP and the world boss without a
    // row are not scaled and are still invincible, while the other kind is not.
    bool invincible;
};

class BossScaling : public BattleSession, public ::testing::WithParamInterface<BossScaleCase> {};

TEST_P(BossScaling, TheBossIsScaledByItsRowAndArmouredForTheRaid) {
    const BossScaleCase& c = GetParam();
    TableRows<tagMapSet> raid{tables()->m_MapSet, {[] {
                                  tagMapSet r = mapRow(905, 5);
                                  r.timeLimit = 300;
                                  return r;
                              }()}};
    TableRows<tagAvatarResSet> look{tables()->m_AvatarResSet, {avatarRow(503, "monster1")}};
    TableRows<tagMonsterSet> boss{tables()->m_MonsterSet, {[] {
                                      tagMonsterSet r = tableRow<tagMonsterSet>(7002);
                                      r.avatarId = 503;
                                      r.hp = 100;
                                      r.attack = 11;
                                      r.defence = 12;
                                      r.hit = 13;
                                      r.dodge = 14;
                                      r.crit = 15;
                                      r.critResist = 16;
                                      return r;
                                  }()}};
    // World boss 1: base HP 400; summoned boss 2: base HP 800; summoned boss 3: no base HP.
    TableRows<tagWorldBossSet> world{tables()->m_WorldBossSet, {[] {
                                         tagWorldBossSet r = tableRow<tagWorldBossSet>(1);
                                         r.hpPerLevel = 400;
                                         // In the order attack, defence, hit, dodge, crit, crit
                                         // resistance. The six differ, so two swapped fields would
                                         // show. At a scale of 4 they become 8, 12, 16, 20, 24 and
                                         // 28.
                                         r.rates = {2, 3, 4, 5, 6, 7};
                                         return r;
                                     }()}};
    TableRows<tagSummonBossSet> summoned{tables()->m_SummonBossSet, {[] {
                                             tagSummonBossSet r = tableRow<tagSummonBossSet>(2);
                                             r.hpPerLevel = 800;
                                             r.rates = {2, 3, 4, 5, 6, 7};
                                             return r;
                                         }(), [] {
                                             // This row has rates but no base HP, so there is
                                             // nothing to divide the notice's 1600 by. Its rates
                                             // must then be ignored, and the monster's 11 to 16
                                             // stay.
                                             tagSummonBossSet r = tableRow<tagSummonBossSet>(3);
                                             r.rates = {2, 3, 4, 5, 6, 7};
                                             return r;
                                         }()}};
    fightNS::GameMusicTool::bgmOpen = false;
    fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
    // Kind and id sit in the shared game data and would turn later raids into world or summoned
    // bosses, so they are restored at the end.
    const int savedKind = hub->bossKind, savedId = hub->bossId;
    hub->bossKind = c.kind;
    hub->bossId = c.bossId;
    me()->setSceneId(905);
    const size_t started = server_.receivedWithId(693).size();
    session()->initBattle(layer_);
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(693).size() == started + 1; }));
    // Refreshed now: the count-down holds it hidden and invincible for 60 s.
    const uint32_t now = static_cast<uint32_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec());
    BattleWorld w;
    // The scale uses the maximum HP, 1600, and not the current 800: world boss 1 gets 1600 / 400 =
    // 4, where the current HP would give 2. The two differ so that a mix-up is seen.
    w.boss = {0, 4294967296ull + 11, 7002, 800, 500, 300, 1600, now};
    server_.battle().setWorld(w);
    ASSERT_TRUE(server_.pushNotice(612));
    ASSERT_TRUE(pump([&] { return session()->getBoss() != nullptr; }));
    fightNS::Entity* created = session()->getBoss();
    const fightNS::EntityJudge* j = created->m_judge;
    EXPECT_FLOAT_EQ(j->m_attack, c.attack);
    EXPECT_FLOAT_EQ(j->m_defence, c.defence);
    EXPECT_FLOAT_EQ(j->m_hit, c.hit);
    EXPECT_FLOAT_EQ(j->m_dodge, c.dodge);
    EXPECT_FLOAT_EQ(j->m_crit, c.crit);
    EXPECT_FLOAT_EQ(j->m_critResist, c.critResist);
    EXPECT_EQ(j->m_maxHp, 1600.0f) << "the notice's HP stay";
    // Compares presence with the expected flag, so one line covers the kinds that must have the
    // buf and the one that must not.
    EXPECT_EQ(created->getBufManager()->getBattleBuf(1) != nullptr, c.invincible);
    EXPECT_NE(created->getBufManager()->getBattleBuf(21), nullptr) << "super armour on every raid boss";
    EXPECT_FALSE(created->getHolder()->isVisible());
    // The hub takes over the notice's refresh time unchanged, the moment the count-down is
    // reckoned from.
    EXPECT_EQ(hub->bossCreateTime, now);
    hub->bossKind = savedKind;
    hub->bossId = savedId;
}

// The last case keeps boss id 1, which does have a world boss row: the kind decides, not whether a
// row can be found. The lambda makes the case name part of the test's name, so names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, BossScaling, ::testing::Values(
    BossScaleCase{"worldBoss", 1, 1, 8, 12, 16, 20, 24, 28, true},       // 1600 / 400 = 4
    BossScaleCase{"summonedBoss", 2, 2, 4, 6, 8, 10, 12, 14, true},      // 1600 / 800 = 2
    BossScaleCase{"summonedWithoutBaseHp", 2, 3, 11, 12, 13, 14, 15, 16, true},
    BossScaleCase{"worldBossWithoutRow", 1, 9, 11, 12, 13, 14, 15, 16, true},
    BossScaleCase{"otherKind", 0, 1, 11, 12, 13, 14, 15, 16, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleSession, ARestartedBattleHearsTheLoadedAndTheCountDownNoticesOnce) {
    RaidBossTables stage;
    const size_t started = server_.receivedWithId(693).size();
    session()->initBattle(layer_);
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(693).size() == started + 1; }));
    // The first start has sent one 693 and each restart adds one: started + 2 after the first,
    // started + 3 after the second. Waiting for each keeps a restart from cutting into a load that
    // is still running.
    for (int restart = 1; restart <= 2; ++restart) {
        session()->restartBattle();
        ASSERT_TRUE(pump([&] { return server_.receivedWithId(693).size() == started + 1 + restart; }));
    }
    // One more "loaded" starts nothing: nobody listens any more.
    TMessage::getInstance()->sendMsg(fightNS::GameSceneLoaderMediator::kMsgLoaded);
    for (int i = 0; i < 5; ++i) step();
    EXPECT_EQ(server_.receivedWithId(693).size(), started + 3);

    // A boss refreshed now: each frame notice counts down once.
    const uint32_t now = static_cast<uint32_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSec());
    BattleWorld w;
    w.boss = {0, 4294967296ull + 12, 7002, 800, 500, 300, 1600, now};
    server_.battle().setWorld(w);
    ASSERT_TRUE(server_.pushNotice(612));
    ASSERT_TRUE(pump([&] { return session()->getBoss() != nullptr; }));
    // Created once the boss is there, so frames that ran during the wait are not heard. One frame
    // sent by hand must then give one count-down; handlers added again by the two restarts would
    // make it three.
    CountDownRecorder heard;
    float dt = 1.0f / 60;
    TMessage::getInstance()->sendMsg(904, &dt);
    EXPECT_EQ(heard.countDowns.size(), 1u);
    session()->exitBattle();
}

// What a loaded battle has set up when the interface (screen 0) announces its skill buttons
// while it is built, and when the time limit is posted: each step of the start either done or
// not yet.
struct StartSteps {
    // The watcher's now() fills these by position, so their order matters. A new field has to be
    // added there, to the comparison, to the printing and to the expected records of the test.
    bool mapBuilt, cameraBound, hostToSender, holderOnRoot, interfaceOnRoot, scriptStarted, input, clock, ready;
    bool operator==(const StartSteps& o) const {
        return mapBuilt == o.mapBuilt && cameraBound == o.cameraBound && hostToSender == o.hostToSender &&
               holderOnRoot == o.holderOnRoot && interfaceOnRoot == o.interfaceOnRoot &&
               scriptStarted == o.scriptStarted && input == o.input && clock == o.clock && ready == o.ready;
    }
};

// GoogleTest prints a failed comparison through this operator, so the message names the step that
// differs.
std::ostream& operator<<(std::ostream& out, const StartSteps& s) {
    return out << "map " << s.mapBuilt << " camera " << s.cameraBound << " host " << s.hostToSender << " holder "
               << s.holderOnRoot << " interface " << s.interfaceOnRoot << " script " << s.scriptStarted << " input "
               << s.input << " clock " << s.clock << " ready " << s.ready;
}

// Takes a picture of the start at two moments inside it, when the interface announces its skill
// buttons (306) and when the time limit is posted. That shows the order of the steps, which the
// end state alone cannot.
class StartWatcher {
public:
    StartWatcher(cocos2d::Node* root, fightNS::Entity* decoy) : root_(root), decoy_(decoy) {
        TMessage::getInstance()->listenMsg(306, atInterface_);
        TMessage::getInstance()->listenMsg(fightNS::BattleManager::kShowTimeLimit, atLimit_);
    }
    ~StartWatcher() {
        TMessage::getInstance()->removeMsg(306, atInterface_);
        TMessage::getInstance()->removeMsg(fightNS::BattleManager::kShowTimeLimit, atLimit_);
    }
    StartSteps now() const {
        fightNS::MapManager* map = fightNS::IMapInterFace::mapManager;
        cocos2d::Node* holder = map->getBattleHolder();
        fightNS::EntityManager* entities = fightNS::IBattleInterface::entityManager;
        fightNS::Entity* bound = fightNS::IBattleInterface::viewport->getBoundEntity();
        // The interface may not exist yet, in which case the lookup gives null and the step counts
        // as not done.
        CMediator* hud = fightNS::BattleMediatorManager::getInstance()->getMediator(0, false);
        // Several steps are told by a value the test planted beforehand having changed: the decoy
        // no longer bound, the sender's time offset back at 0 from 77, and the input and ready
        // flags switched on.
        return {!holder->getChildren().empty(),
                bound != decoy_ && bound == entities->getPlayer(),
                fightNS::IBattleInterface::brainGroup->getSender().m_timeOffset == 0,
                holder->getParent() == root_,
                hud != nullptr && hud->getTarget() == root_,
                fightNS::BattleManager::getInstance()->getMapScript() != nullptr,
                fightNS::CommandManager::getInstance()->getEnable(),
                fightNS::IMapInterFace::gameFrameManager->isRunning(),
                fightNS::GameServerData::getInstance()->sceneLoaded};
    }
    std::vector<StartSteps> atInterface, atLimit;
    std::vector<int> limits;

private:
    // Runs while the sender is still inside sendMsg(), so the picture shows the start halfway and
    // not after it has finished.
    void onInterface(TEvent*) { atInterface.push_back(now()); }
    void onLimit(TEvent* e) {
        atLimit.push_back(now());
        limits.push_back(*static_cast<int*>(e->data));
    }
    cocos2d::Node* root_;
    fightNS::Entity* decoy_;
    TEventHandle<StartWatcher> atInterface_{this, &StartWatcher::onInterface};
    TEventHandle<StartWatcher> atLimit_{this, &StartWatcher::onLimit};
};

// The sample solo stage's map under rows of each case's type and time limit.
TEST_F(BattleSession, ALoadedBattleStartsInItsStepsOrder) {
    struct Case {
        int scene, type, limit;
        std::vector<int> limits;  // posted
        bool input;
    };
    // Limit 1 is the smallest that is posted, and 0 posts nothing. Map 909 has a limit but is a
    // raid, so it is silent at the start. Type 4 posts its limit like a solo map but leaves the
    // player's input off.
    const Case cases[] = {
        {906, 1, 90, {90}, true},
        {907, 1, 1, {1}, true},
        {908, 1, 0, {}, true},
        {909, 5, 90, {}, true},   // a boss raid counts its own time down
        {910, 4, 90, {90}, false},
    };
    std::vector<tagMapSet> rows;
    for (const Case& c : cases) {
        tagMapSet r = mapRow(c.scene, c.type);
        // Replaces the "stage_ai" that mapRow() wrote, because the steps can be seen only with a
        // map that really loads and fills its holder.
        std::strcpy(r.sceneName, "stage2");
        r.timeLimit = c.limit;
        rows.push_back(r);
    }
    TableRows<tagMapSet> maps{tables()->m_MapSet, rows};
    fightNS::GameMusicTool::bgmOpen = false;
    fightNS::GameServerData::getInstance()->bossKind = 0;
    // The three stages expected: when the interface is built, the map, camera, sender, holder and
    // interface are done; when the limit is posted, the script has been added; input, clock and
    // ready come last.
    const StartSteps hudBuilt{true, true, true, true, true, false, false, false, false};
    const StartSteps limitPosted{true, true, true, true, true, true, false, false, false};
    const StartSteps started{true, true, true, true, true, true, true, true, true};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        me()->setSceneId(c.scene);
        fightNS::EntityMonster decoy;
        decoy.m_active = 0;
        // The next four statements put the opposite of a finished start in place, so a step that
        // is skipped shows as undone and cannot pass on what the previous case left behind.
        fightNS::IBattleInterface::viewport->bindPlayer(&decoy);
        fightNS::IBattleInterface::brainGroup->getSender().m_timeOffset = 77;
        fightNS::CommandManager::getInstance()->setEnable(false);
        fightNS::GameServerData::getInstance()->sceneLoaded = false;
        StartWatcher watch(layer_, &decoy);
        const size_t before = server_.receivedWithId(693).size();
        session()->initBattle(layer_);
        // Nothing has been pumped since initBattle(), so the battle clock must not be running
        // before the load has ended.
        ASSERT_FALSE(fightNS::IMapInterFace::gameFrameManager->isRunning());
        ASSERT_TRUE(pump([&] { return server_.receivedWithId(693).size() == before + 1; }));
        ASSERT_EQ(watch.atInterface.size(), 1u);
        EXPECT_EQ(watch.atInterface[0], hudBuilt);
        EXPECT_EQ(watch.limits, c.limits);
        // Cases without a limit give this loop nothing to check; the comparison of the posted
        // limits just above already covers them.
        for (const StartSteps& at : watch.atLimit) EXPECT_EQ(at, limitPosted);
        StartSteps after = started;
        // The one step that depends on the map's type: map 910 ends its start with the input still
        // off.
        after.input = c.input;
        EXPECT_EQ(watch.now(), after);
        session()->exitBattle();
    }
    // The last case, map 910, leaves the input off in a shared manager, so it is switched on again
    // for later tests.
    fightNS::CommandManager::getInstance()->setEnable(true);
}

// A fighter that counts the resets of its AI.
class CountingMonster : public fightNS::EntityMonster {
public:
    // The base version is not called: the test wants to know how often a reset was asked for and
    // needs no AI to be set up.
    void resetAI() override { ++resets; }
    int resets = 0;
};

std::string labelText(cocos2d::Node* node) {
    auto* label = dynamic_cast<cocos2d::Label*>(node);
    return label ? label->getString() : "<none>";
}

TEST_F(BattleSession, TheFinalRankingResetsEveryMonstersAiAndShowsOnTheInterface) {
    fightNS::GameMusicTool::bgmOpen = false;
    me()->setSceneId(903);
    const size_t started = server_.receivedWithId(693).size();
    session()->initBattle(layer_);
    ASSERT_TRUE(pump([&] { return server_.receivedWithId(693).size() == started + 1; }));
    auto* hud = dynamic_cast<fightNS::BattleSceneMediator*>(fightNS::BattleMediatorManager::getInstance()->getMediator(0, false));
    ASSERT_NE(hud, nullptr);

    // Two monsters (one numbered by the server), a building and the own fighter.
    fightNS::EntityManager* entities = fightNS::IBattleInterface::entityManager;
    CountingMonster local, numbered, building, own;
    // Object type 1 marks a monster, 2 a building and 0 the player's fighter. The first two share
    // type 1 and differ in the id given next, since a monster must be reset whether or not the
    // server numbered it.
    for (CountingMonster* m : {&local, &numbered, &building}) {
        m->m_active = 1;
        m->objectType = 1;
    }
    numbered.setEntityId(4294967296ull + 3);
    building.objectType = 2;
    own.m_active = 1;
    own.objectType = 0;
    fightNS::Entity* savedPlayer = entities->getPlayer();
    // The list now points at objects on this test's stack, and the manager's player does too. They
    // are taken out at the end of the test, because leaving the battle frees its fighters and
    // these must not be among them.
    for (CountingMonster* m : {&local, &numbered, &building}) entities->getEntityList().push_back(m);
    entities->attachPlayer(&own);

    TableRows<tagChinese> texts{tables()->m_Chinese, {[] {
                                    tagChinese r = tableRow<tagChinese>(620);
                                    std::strcpy(r.text, "World boss ranking");
                                    return r;
                                }()}};
    fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
    const int savedKind = hub->bossKind;
    hub->bossKind = 1;
    const uint64_t savedId = me()->getId();
    // Matches the id in the ranking's own entry and in its second line.
    me()->setId(8001);
    BattleWorld w;
    w.rank.bossHp = 10000;
    // Ranks count from 0 on the wire and from 1 on the screen, so rank 0 is shown as "1". The
    // share is the damage over the boss's HP: 1234 / 10000 is shown as "12.34%".
    w.rank.own = {8001, 0, "Me", 30, 2, 1234, 500, 0};
    w.rank.lastHit = {9002, 4, "Finisher", 28, 1, 0, 0, 0};  // no last hit
    w.rank.lines = {{9001, 0, "Top", 40, 1, 5000, 900, 0}, {8001, 1, "Me", 30, 2, 1234, 500, 0},
                    {9003, 2, "Third", 20, 4, 10, 100, 0}};
    server_.battle().setWorld(w);
    struct Arrivals {
        void onRanking(TEvent*) { ++count; }
        int count = 0;
        TEventHandle<Arrivals> handle{this, &Arrivals::onRanking};
    } heard;
    // Added after the session's own listener, so when the count reaches 1 the ranking has been
    // handled and the checks need no further frame.
    tool_->listenMsg(613, heard.handle);
    ASSERT_TRUE(server_.pushNotice(613));
    ASSERT_TRUE(pump([&] { return heard.count == 1; }));
    tool_->removeMsg(613, heard.handle);

    EXPECT_EQ(local.resets, 1);
    EXPECT_EQ(numbered.resets, 1);
    EXPECT_EQ(building.resets, 0);
    // The own fighter was attached as the player and never pushed into the list, and yet it is
    // reset once, neither missed nor reset twice.
    EXPECT_EQ(own.resets, 1);
    auto* ranking = dynamic_cast<fightNS::WorldBossRankListMediator*>(
        fightNS::BattleMediatorManager::getInstance()->getMediator(49, false));
    ASSERT_NE(ranking, nullptr);
    ASSERT_NE(ranking->getView(), nullptr);
    EXPECT_EQ(ranking->getView()->getParent(), hud->getView());
    EXPECT_EQ(labelText(ranking->node("title")), "World boss ranking");
    EXPECT_EQ(labelText(ranking->node("my_rank")), "1");
    EXPECT_EQ(labelText(ranking->node("my_name1")), "Me");
    EXPECT_EQ(labelText(ranking->node("my_lv1")), "30");
    EXPECT_EQ(labelText(ranking->node("my_damage1")), "1234");
    EXPECT_EQ(labelText(ranking->node("my_rate1")), "12.34%");
    EXPECT_EQ(labelText(ranking->node("my_gold1")), "500");
    // The finisher's entry does carry a name and a level, so these nodes must be hidden because
    // there was no last hit and not because their text is empty.
    EXPECT_FALSE(ranking->node("last_rank")->isVisible());
    EXPECT_FALSE(ranking->node("last_name1")->isVisible());
    EXPECT_EQ(labelText(ranking->node("name1")), "Top");
    EXPECT_EQ(labelText(ranking->node("damage_rate1")), "50.00%");
    EXPECT_EQ(labelText(ranking->node("damage_rate3")), "0.10%");
    EXPECT_TRUE(ranking->node("ranking3")->isVisible());
    EXPECT_FALSE(ranking->node("ranking4")->isVisible());
    EXPECT_FALSE(ranking->node("name8")->isVisible());
    // Closing the ranking is what sends 599 to the server, so the click is raised on the view's
    // dispatcher and the request awaited.
    ranking->getView()->getDispatcher()->dispatchEventWith("onCloseClick");
    EXPECT_TRUE(pump([&] { return !server_.receivedWithId(599).empty(); }));

    // The stack fighters leave the list and the player's place before the objects die and before
    // TearDown leaves the battle. The earlier player is attached again only if there was one.
    for (CountingMonster* m : {&local, &numbered, &building}) entities->getEntityList().remove(m);
    entities->deathPlayer();
    if (savedPlayer != nullptr) entities->attachPlayer(savedPlayer);
    hub->bossKind = savedKind;
    me()->setId(savedId);
}

// No battle has been started, so this is the plain empty state: -1 with both outputs untouched,
// and a dead monster count of 0.
TEST_F(BattleSession, NoBossGivesMinusOneAndWritesNothing) {
    int maxHp = 77, hp = 88;
    EXPECT_EQ(session()->getBossHp(&maxHp, &hp), -1);
    EXPECT_EQ(maxHp, 77);
    EXPECT_EQ(hp, 88);
    EXPECT_EQ(session()->getDeadMonsterNum(), 0);
}

}  // namespace
