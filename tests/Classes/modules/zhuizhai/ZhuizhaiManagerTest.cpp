// The plunder fight (scene 1006) on a test map, without drawing or loading screen: the
// avatars loaded, both camps staged from the plunder data, the end when a camp is empty, the
// exit 2000 ms later on the fake clock, and the dropped link.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleServerData.h"
#include "BrainGroup.h"
#include "Entity.h"
#include "EntityJudge.h"
#include "EntityContainer.h"
#include "EntityManager.h"
#include "RootInner.h"
#include "GameFrameManager.h"
#include "IMapInterFace.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEventManager.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/AutoreleasePool.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "framework/comm/FakeClock.h"
#include "game/AutoLoginManager.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/TimeTickManager.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "libBattleCore/BattleLoopFixture.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/FinishAnabasisMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/gangUI/MachaiCollection/Ex/MCHijackSuccessMVC.h"
#include "modules/zhuizhai/ZhuizhaiManager.h"
#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"
#include "modules/zhuizhai/ZhuizhaiScene.h"
#include "support/BusLog.h"
#include "support/TestBattleServices.h"
#include "support/TestPaths.h"

namespace {

using fightNS::ZhuizhaiManager;

constexpr int kAvatar = 7;
constexpr int kOtherAvatar = 8;
// The first point is the fighters' place and the second the defenders'. The map row is written
// from these values and the staging checks are computed from them.
constexpr int kX1 = 300, kY1 = 200, kX2 = 900, kY2 = 260;
constexpr uint32_t kNoRow = 999;  // a henchman without its row

fightNS::PlayerMyself* me() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
ZhuizhaiManager* fight() { return ZhuizhaiManager::getInstance(); }

// The values travel with the plunder data instead of coming from the henchman's row, so an id
// without a row can still be put into a camp. A lower hp makes a fight that is played out end
// sooner.
FightMachaiData henchman(uint32_t id, uint32_t hp = 500) {
    FightMachaiData d;
    d.set_id(id);
    d.set_attack(30);
    d.set_defence(5);
    d.set_hp(hp);
    return d;
}

// The outcomes posted on 646, read while they are posted.
class OutcomeLog {
public:
    OutcomeLog() { TMessage::getInstance()->listenMsg(ZhuizhaiManager::kOutcome, handle_); }
    ~OutcomeLog() { TMessage::getInstance()->removeMsg(ZhuizhaiManager::kOutcome, handle_); }
    // The payload is a single byte, 1 for won and 0 for lost, and is read while the event is
    // delivered. An event without data is noted as -1, so it cannot pass for a lost fight.
    void on(TEvent* event) { heard.push_back(event->data != nullptr ? *static_cast<const unsigned char*>(event->data) : -1); }
    std::vector<int> heard;

private:
    TEventHandle<OutcomeLog> handle_{this, &OutcomeLog::on};
};

// Runs the real fight manager on a small map of its own. The order is fixed: the set-up writes the
// tables and the map, a test gives the plunder data, and only then enters the scene, which reads
// both. A test that has left the scene clears the layer pointer, since the tear-down hands that
// layer back to the fight.
class PlunderFight : public BattleLoopTest {
protected:
    void SetUp() override {
        BattleLoopTest::SetUp();
        // A fatal assertion returns only from the function it stands in, so the flag is asked for
        // after each step that may fail.
        if (HasFatalFailure()) return;
        EnterFrameManager::start();
        writeRole("mob", fighterRole("mob"));
        writeTables(true);
        writeMap();
        if (HasFatalFailure()) return;
        me()->clearHijackDatas();
        // Entered from the main city, which leaves the player solo: every hit is handled here.
        me()->setHostType(0);
        me()->setSpecialMapType(fightNS::SPECIAL_MAP_NONE);
        savedMusic_ = fightNS::GameMusicTool::bgmOpen;
        fightNS::GameMusicTool::bgmOpen = false;
        scene_ = freshTestScene();
        // The name has to match the scene name in the map row and the map file written above.
        services_.install("plundertest", pools_, brains_, manager_->getEntityHolder());
    }
    void TearDown() override {
        // Still set when the test ended inside the fight, which is told here that its layer is
        // going.
        if (layer_ != nullptr) fight()->onLayerGone(layer_);
        fightNS::ZhuizhaiMediatorManager::getInstance()->releaseAll();
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        // An exit still waiting would fire during a later test and switch that test's scene; -1
        // means that none is set.
        if (fight()->exitTimeOut() != -1) fightNS::TimeTickManager::getInstance()->clearTimeOut(fight()->exitTimeOut());
        fightNS::EnterTowerCallback* callbacks = fightNS::EnterTowerCallback::getInstance();
        while (!callbacks->entries().empty()) {
            // Every queued entry waits for a frame number, 30 for the plunder's panel, and 1 << 30
            // is far past it. Used entries are cleared after each run until the queue is empty, so
            // none reaches the next test.
            callbacks->runEnterTowerCallback(1 << 30);
            callbacks->clearInuseCallback();
        }
        // Released a second time because the entries just run may have opened town panels.
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        // An observer set by a test refers to that test's local variables.
        VAzoChannel::setObserver(nullptr);
        EnterFrameManager::start();
        GameSceneManage* scenes = GameSceneManage::getInstance();
        if (scenes->getCurrentScene() != nullptr) scenes->getCurrentScene()->removeAllChildren();
        scenes->forgetCurrentScene();
        fightNS::TowerManager::getInstance()->onLayerGone(nullptr);
        me()->clearHijackDatas();
        fightNS::GameMusicTool::bgmOpen = savedMusic_;
        fightNS::GameServerData::getInstance()->inTown = true;
        if (manager_) manager_->clear();
        services_.release([this] {
            // The battle holder is taken off its parent first, so that the scene's tree keeps no
            // node of a map about to be released.
            if (services_.map && services_.map->getBattleHolder() != nullptr) services_.map->getBattleHolder()->removeFromParent();
        });
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        TEventManager::getInstance()->update(0);
        BattleLoopTest::TearDown();
    }

    void writeTables(bool withMap) {
        using table_writer::RecordBytes;
        fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
        // Both looks use the same model name and differ only in their number, which is enough to
        // tell which one was put into a slot.
        RecordBytes look(sizeof(tagAvatarResSet)), other(sizeof(tagAvatarResSet));
        look.i32(0, kAvatar).text(4, 120, "mob");
        other.i32(0, kOtherAvatar).text(4, 120, "mob");
        load(store.m_AvatarResSet, "AvatarResSet", sizeof(tagAvatarResSet), {look, other});
        std::vector<RecordBytes> henchmen;
        // The rows run from 101 to 108, which leaves 999 as an id without one.
        for (int id = 101; id <= 108; ++id) {
            RecordBytes r(sizeof(tagMaChaiSet));
            // Henchman 108 wears the other look, so seven henchmen name two avatars.
            r.i32(0, id).i32(offsetof(tagMaChaiSet, avatarId), id == 108 ? kOtherAvatar : kAvatar)
                .text(offsetof(tagMaChaiSet, fightName), 30, "tree" + std::to_string(id));
            henchmen.push_back(r);
        }
        load(store.m_MaChaiSet, "MaChaiSet", sizeof(tagMaChaiSet), henchmen);
        std::vector<RecordBytes> maps;
        // Without the row the map table is still loaded, only empty, which replaces the one from
        // the set-up.
        if (withMap) {
            RecordBytes row(sizeof(tagMapSet));
            // Offsets 180 to 192 hold the two camps' places as x and y of the first and x and y of
            // the second.
            row.i32(0, ZhuizhaiManager::kMapId).i32(180, kX1).i32(184, kY1).i32(188, kX2).i32(192, kY2)
                .text(offsetof(tagMapSet, sceneName), 20, "plundertest");
            maps.push_back(row);
        }
        load(store.m_MapSet, "MapSet", sizeof(tagMapSet), maps);
    }
    void writeMap() {
        namespace tw = tooldata_writer;
        toolData::mapData::MapSetD map = tw::map("plundertest", 2000, 640);
        tw::addLayer(map, 1, "main", true);
        // With every cell walkable, no obstacle can keep the camps from their places.
        tw::setAllWalkable(map);
        std::string error;
        ASSERT_TRUE(tw::writeToolData(path(tw::mapFilePath("plundertest")), map, error)) << error;
    }

    void plunder(bool won, std::vector<uint32_t> fighters, std::vector<uint32_t> defenders) {
        me()->clearHijackDatas();
        // The result is given separately from the camps: it is the outcome that will be announced,
        // whichever side falls on the map.
        me()->setHijackResult(won);
        for (uint32_t id : fighters) me()->addHijackFighter(henchman(id));
        for (uint32_t id : defenders) me()->addHijackDefender(henchman(id));
    }

    // Scene 1006 as the city's switch builds it, then the end of its loading.
    void enter() {
        GameSceneManage::getInstance()->goToScene(SCENE_ZHUIZHAI, true);
        cocos2d::Scene* scene = GameSceneManage::getInstance()->getCurrentScene();
        ASSERT_NE(scene, nullptr);
        ASSERT_FALSE(scene->getChildren().empty());
        // Kept for the tear-down and for the checks of what hangs on the fight's layer.
        layer_ = scene->getChildren().front();
        ASSERT_NE(fight()->getLoader(), nullptr);
        // The end of loading is reported by hand, since nothing is loaded here. This call stages
        // the camps, and the frame after it is the fight's first.
        fight()->onResLoaded(nullptr);
        frame();
    }

    // The camp's fighters by their place along y.
    std::map<float, fightNS::Entity*> camp(int side) const {
        // The map sorts by depth, so walking through it follows the line from its first place to
        // its last. Two fighters at the same depth would share one entry, and the camp would look
        // smaller than it is.
        std::map<float, fightNS::Entity*> out;
        for (fightNS::Entity* e : manager_->getEntityList())
            if (e != nullptr && e->m_camp == side) out[e->getPixPosZ()] = e;
        return out;
    }
    void emptyCamp(int side) {
        // The camp is a copy made before the loop, so freeing entities does not disturb the walk
        // through them.
        for (auto& [y, e] : camp(side)) manager_->freeEnity(e);
    }

    void frame(float dt = 1.0f / 60) {
        // The clock counts whole milliseconds and is moved before the loop runs, so timers due in
        // this frame see the new time. A sixtieth of a second is 16.67 ms and is rounded to 17.
        clock_.advance(static_cast<int64_t>(dt * 1000.0f + 0.5f));
        cocos2d::Director::getInstance()->mainLoop(dt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Lets the fake clock run `ms` in frames of 17 ms.
    void wait(int ms) {
        // The time is rounded up to whole frames: 150 ms take 9 frames, which is 153 ms.
        for (int t = 0; t < ms; t += 17) frame(0.017f);
    }

    cocos2d::Scene* scene_ = nullptr;
    cocos2d::Node* layer_ = nullptr;
    fightNS::BattleServerData pools_;
    fightNS::BrainGroup brains_;
    TestBattleServices services_;
    FakeClock clock_{1000000};
    bool savedMusic_ = false;
};

struct AvatarCase {
    const char* name;
    std::vector<uint32_t> fighters, defenders;
    std::vector<unsigned> expected;
};

class Avatars : public PlunderFight, public ::testing::WithParamInterface<AvatarCase> {};

TEST_P(Avatars, FightersThenDefendersWithRowsFillAtMostSixSlots) {
    const AvatarCase& c = GetParam();
    plunder(true, c.fighters, c.defenders);
    // Left without values on purpose of the check: the call has to write all six slots, with 0 in
    // those it does not need.
    unsigned ids[6];
    fightNS::ZhuizhaiScene::fillAvatarList(ids);
    EXPECT_EQ(std::vector<unsigned>(ids, ids + 6), c.expected);
}

// Looks are not merged: 101, 108 and 102 give 7, 8 and 7. An id without a row takes no slot, so
// the next henchman moves up into it.
INSTANTIATE_TEST_SUITE_P(Lists, Avatars, ::testing::Values(
    AvatarCase{"none", {}, {}, {0, 0, 0, 0, 0, 0}},
    AvatarCase{"defendersAfterFighters", {101}, {108, 102}, {kAvatar, kOtherAvatar, kAvatar, 0, 0, 0}},
    AvatarCase{"withoutRowSkipped", {kNoRow, 108}, {101}, {kOtherAvatar, kAvatar, 0, 0, 0, 0}},
    // The seventh (108, the other look) is not loaded.
    AvatarCase{"sevenGiven", {101, 102, 103, 104}, {105, 106, 108}, {kAvatar, kAvatar, kAvatar, kAvatar, kAvatar, kAvatar}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StagingCase {
    const char* name;
    bool won;
    int fighterInterval, defenderInterval;
};

class Staging : public PlunderFight, public ::testing::WithParamInterface<StagingCase> {};

TEST_P(Staging, CampsStandInLinesAndTheWinnerThinksTenTimesAsOften) {
    const StagingCase& c = GetParam();
    // The henchman without a row keeps its place in the line: the fighter after it is the third.
    plunder(c.won, {101, kNoRow, 102}, {103, 104, 105, 106});
    enter();
    ASSERT_FALSE(HasFatalFailure());
    const auto fighters = camp(1), defenders = camp(2);
    // Three fighters were given, but the one without a row gets no entity.
    ASSERT_EQ(fighters.size(), 2u);
    ASSERT_EQ(defenders.size(), 4u);
    std::vector<float> ys;
    for (const auto& [y, e] : fighters) {
        ys.push_back(y);
        EXPECT_EQ(e->getPixPosX(), kX1);
        EXPECT_TRUE(e->isFaceRight());
        EXPECT_EQ(e->m_judge->m_aiInterval, c.fighterInterval);
        // Hp and attack are those of the plunder data, as the henchmen's rows written here set
        // neither.
        EXPECT_EQ(e->m_judge->m_hp, 500.0f);
        EXPECT_EQ(e->m_judge->m_attack, 30.0f);
    }
    // The line starts 25 before the camp's y and goes on in steps of 35. From 200 that gives 175,
    // 210 and 245, and 210 is the place left empty by the missing henchman.
    EXPECT_EQ(ys, (std::vector<float>{kY1 - 25, kY1 - 25 + 70}));
    EXPECT_EQ(fighters.begin()->second->m_judge->m_aiName, "tree101");
    ys.clear();
    for (const auto& [y, e] : defenders) {
        ys.push_back(y);
        EXPECT_EQ(e->getPixPosX(), kX2);
        EXPECT_FALSE(e->isFaceRight());
        EXPECT_EQ(e->m_judge->m_aiInterval, c.defenderInterval);
    }
    // Without a gap all four places are taken: from 260 they are 235, 270, 305 and 340.
    EXPECT_EQ(ys, (std::vector<float>{kY2 - 25, kY2 + 10, kY2 + 45, kY2 + 80}));
    // The map's lock runs from one camp's x to the other's, here from 300 to 900.
    EXPECT_EQ(services_.map->getLockLeft(), kX1);
    EXPECT_EQ(services_.map->getLockRight(), kX2);
    EXPECT_EQ(services_.map->getBattleHolder()->getParent(), layer_);
    EXPECT_TRUE(services_.clock->isRunning());
    EXPECT_TRUE(fightNS::GameServerData::getInstance()->sceneLoaded);
    EXPECT_TRUE(fight()->isFighting());
    EXPECT_FALSE(fightNS::GameServerData::getInstance()->inTown);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, Staging, ::testing::Values(
    StagingCase{"won", true, 80, 800},
    StagingCase{"lost", false, 800, 80}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlunderFight, SevenHenchmenAreAllCreatedThoughSixAvatarsLoad) {
    plunder(true, {101, 102, 103, 104}, {105, 106, 108});
    enter();
    ASSERT_FALSE(HasFatalFailure());
    // The limit of six applies to the avatars loaded ahead, not to the fighters: all seven stand
    // on the map.
    EXPECT_EQ(camp(1).size(), 4u);
    EXPECT_EQ(camp(2).size(), 3u);
}

struct EndCase {
    const char* name;
    bool won;
    int emptied;  // the camp that goes; 0 for a fight that goes on
};

class Ending : public PlunderFight, public ::testing::WithParamInterface<EndCase> {};

TEST_P(Ending, AnEmptyCampShowsTheBannerQueuesThePanelAndLeavesAfter2000Ms) {
    const EndCase& c = GetParam();
    plunder(c.won, {101, 102}, {103});
    enter();
    ASSERT_FALSE(HasFatalFailure());
    OutcomeLog log;
    // Counted before the end, because the queue is shared and only the one entry added by this
    // fight matters.
    const size_t queued = fightNS::EnterTowerCallback::getInstance()->entries().size();
    frames(3);
    EXPECT_TRUE(fight()->isFighting());
    EXPECT_TRUE(log.heard.empty());
    if (c.emptied != 0) emptyCamp(c.emptied);
    frame();
    // The fight that goes on has been checked by now. Its layer stays set, so the tear-down closes
    // it.
    if (c.emptied == 0) return;
    EXPECT_FALSE(fight()->isFighting());
    EXPECT_EQ(log.heard, std::vector<int>{c.won ? 1 : 0});
    // Asked with false, the manager gives null for a screen that is not open, so a banner found
    // here was opened by the fight.
    auto* banner = dynamic_cast<fightNS::FinishAnabasisMediator*>(fightNS::ZhuizhaiMediatorManager::getInstance()->getMediator(3, false));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->getTarget(), layer_);
    if (cocos2d::Node* out = banner->node("out")) {
        EXPECT_EQ(out->getScale(), 0.0f);
    }
    const auto& entries = fightNS::EnterTowerCallback::getInstance()->entries();
    ASSERT_EQ(entries.size(), queued + 1);
    bool found = false;
    // The entry is searched for by its content, frame 30 and the outcome as parameter, so its
    // place in the queue does not matter.
    for (const auto& e : entries)
        if (e.minFrame == 30 && e.parameter == (c.won ? 1u : 0u)) found = true;
    EXPECT_TRUE(found);
    // 1900 ms take 112 frames of 17 ms, or 1904 ms, which is still short of the exit. The 9 frames
    // of the next wait bring it to 2057 ms, past the 2000.
    wait(1900);
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_ZHUIZHAI);
    wait(150);
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_TOWER);
    EXPECT_EQ(services_.map->getBattleHolder()->getParent(), nullptr);
    EXPECT_EQ(fightNS::ZhuizhaiMediatorManager::getInstance()->getMediator(3, false), nullptr);
    EXPECT_EQ(fight()->exitTimeOut(), -1);
    // The layer went with its scene, so the tear-down must not be given it.
    layer_ = nullptr;
    // The city runs its queue: the panel of the outcome opens.
    fightNS::TowerMediatorManager* town = fightNS::TowerMediatorManager::getInstance();
    fightNS::EnterTowerCallback::getInstance()->runEnterTowerCallback(30);
    if (c.won) {
        auto* won = dynamic_cast<fightNS::MCHijackSuccessMediator*>(town->getMediator(126, false));
        ASSERT_NE(won, nullptr);
        // The success panel shows the first of the plunder's fighters.
        EXPECT_EQ(won->mercenaryId(), 101);
        EXPECT_EQ(town->getMediator(124, false), nullptr);
    } else {
        EXPECT_NE(town->getMediator(124, false), nullptr);
        EXPECT_EQ(town->getMediator(126, false), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Camps, Ending, ::testing::Values(
    EndCase{"goesOn", true, 0},
    EndCase{"defendersBeaten", true, 2},
    EndCase{"fightersBeaten", false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlunderFight, AnEmptyCampEndsAtTheFirstFrame) {
    plunder(true, {101}, {});
    // Listening starts before the scene is entered, because the outcome is already posted in the
    // frame that entering runs.
    OutcomeLog log;
    enter();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(fight()->isFighting());
    EXPECT_EQ(log.heard, std::vector<int>{1});
}

TEST_F(PlunderFight, WithoutItsMapRowTheFightGoesBackToTheCity) {
    writeTables(false);
    plunder(true, {101}, {102});
    // The missing row is noticed when loading ends. The fight then returns to the city at once,
    // without the 2000 ms an ended fight waits.
    enter();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(camp(1).empty());
    EXPECT_FALSE(fight()->isFighting());
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_TOWER);
    layer_ = nullptr;
}

TEST_F(PlunderFight, ALostLinkFreezesTheFightBehindTheReconnectDialog) {
    plunder(true, {101}, {102});
    enter();
    ASSERT_FALSE(HasFatalFailure());
    std::vector<VAzoChannel::Record> tags;
    VAzoChannel::setObserver([&](const VAzoChannel::Record& r) { tags.push_back(r); });
    // Message 906 carries an int: 0 tells that the link is back and opens nothing, 1 tells that it
    // is lost.
    int restored = 0;
    TMessage::getInstance()->sendMsg(906, &restored);
    EXPECT_EQ(fightNS::BattleMediatorManager::getInstance()->getMediator(48, false), nullptr);
    int lost = 1;
    TMessage::getInstance()->sendMsg(906, &lost);
    auto* dialog = dynamic_cast<fightNS::CommonTipsWindowMediator*>(fightNS::BattleMediatorManager::getInstance()->getMediator(48, false));
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->getView(), nullptr);
    EXPECT_EQ(dialog->getView()->getLocalZOrder(), 25);
    EXPECT_TRUE(EnterFrameManager::isPaused());
    ASSERT_FALSE(tags.empty());
    bool tagged = false;
    // A record is a list of keys and values. The scene's name may stand under any key, so all
    // values are looked through.
    for (const auto& r : tags)
        for (const auto& [k, v] : r)
            if (v == "ZHUIZHAI") tagged = true;
    EXPECT_TRUE(tagged);
    // Frozen: an emptied camp is not noticed while the dialog shows.
    emptyCamp(2);
    // With the frames paused the fight's own step does not run, so the empty camp brings no
    // outcome. An unpaused fight would have ended at the first of these frames.
    frames(3);
    EXPECT_TRUE(fight()->isFighting());
}

// The drop cuts the fight short; the server decided it before it was shown, so the city
// entered once logged in again shows its result panel, once, whether or not the fight had
// ended.
class PlunderReconnect : public PlunderFight, public ::testing::WithParamInterface<bool> {};

TEST_P(PlunderReconnect, QueuesThePlundersResultPanelForTheCityOnce) {
    plunder(true, {101}, {102});
    enter();
    ASSERT_FALSE(HasFatalFailure());
    // Taken before the fight may end: the panel is queued either by that end or by the reconnect,
    // and a total of one more shows that both together queue it once.
    const size_t before = fightNS::EnterTowerCallback::getInstance()->entries().size();
    if (GetParam()) {
        emptyCamp(2);
        frame();
    }
    int lost = 1;
    TMessage::getInstance()->sendMsg(906, &lost);
    fight()->reconnectCertain(nullptr);
    EXPECT_FALSE(fight()->isFighting());
    EXPECT_EQ(fight()->exitTimeOut(), -1);
    // The link is still down: the city is entered once the re-login is done.
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_ZHUIZHAI);
    fightNS::BattleMediatorManager::getInstance()->releaseMediator(11);  // closed on its new link
    // Message 308 stands for the finished login, and only then is the city entered.
    TMessage::getInstance()->sendMsg(308);
    layer_ = nullptr;
    EXPECT_EQ(fightNS::EnterTowerCallback::getInstance()->entries().size(), before + 1);
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_TOWER);
}

INSTANTIATE_TEST_SUITE_P(FightEndedOrNot, PlunderReconnect, ::testing::Bool());

TEST_F(PlunderFight, ReconnectingLeavesTheSceneAndTheLeftExitNeverFiresInTheCity) {
    plunder(true, {101}, {102});
    enter();
    ASSERT_FALSE(HasFatalFailure());
    emptyCamp(2);
    frame();
    // The id is kept here because the fight drops its own copy to -1 on leaving, and the timer
    // itself has to be looked up afterwards.
    const int exit = fight()->exitTimeOut();
    ASSERT_NE(exit, -1);
    int lost = 1;
    TMessage::getInstance()->sendMsg(906, &lost);
    BusLog log({7});
    // A raid to return to is set beforehand, to show that leaving the plunder resets it to 0 and
    // the player lands in the city.
    fightNS::AutoLoginManager::getInstance()->setRestoreRaidId(3001);
    fight()->reconnectCertain(nullptr);
    // The question about the lost link closes, and the reconnect screen, number 11, takes its
    // place.
    EXPECT_EQ(fightNS::BattleMediatorManager::getInstance()->getMediator(48, false), nullptr);
    EXPECT_NE(fightNS::BattleMediatorManager::getInstance()->getMediator(11, false), nullptr);
    EXPECT_FALSE(EnterFrameManager::isPaused());
    fightNS::BattleMediatorManager::getInstance()->releaseMediator(11);  // closed on its new link
    TMessage::getInstance()->sendMsg(308);
    layer_ = nullptr;
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_TOWER);
    EXPECT_EQ(fightNS::AutoLoginManager::getInstance()->getRestoreRaidId(), 0);
    EXPECT_EQ(log.count(7), 1);
    // The fight's exit would clear whatever the city (or login) has built by then.
    EXPECT_FALSE(fightNS::TimeTickManager::getInstance()->hasTimeOut(exit));
    EXPECT_EQ(fight()->exitTimeOut(), -1);
}

TEST_F(PlunderFight, LoggingOutCallsOffTheExitToo) {
    plunder(false, {101}, {102});
    enter();
    ASSERT_FALSE(HasFatalFailure());
    emptyCamp(1);
    frame();
    const int exit = fight()->exitTimeOut();
    ASSERT_NE(exit, -1);
    fight()->onLogOutClick(nullptr);
    layer_ = nullptr;
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_LOGIN);
    EXPECT_FALSE(fightNS::TimeTickManager::getInstance()->hasTimeOut(exit));
    // Waiting past the 2000 ms shows in effect what the lookup above shows in the timer list: an
    // exit left running would have taken the player from the login to the city.
    wait(2100);
    EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_LOGIN);
}

TEST_F(PlunderFight, ALostLinkInTheCityLeavesItAlone) {
    plunder(true, {101}, {102});
    // The plunder data is there but its scene was never entered, so the fight has to ignore the
    // lost link: no dialog, and the frames run on.
    GameSceneManage::getInstance()->goToScene(SCENE_TOWER, true);
    int lost = 1;
    TMessage::getInstance()->sendMsg(906, &lost);
    EXPECT_EQ(fightNS::BattleMediatorManager::getInstance()->getMediator(48, false), nullptr);
    EXPECT_FALSE(EnterFrameManager::isPaused());
}

// The plunder fight on the sample data as the game ships it: map row 2501 and its map, the
// henchmen's rows, the monster role and the "fight" tree. The camps must close in and fight it
// out; a fight that stalls never leaves the scene.
class SampleDataPlunderFight : public PlunderFight {
protected:
    void SetUp() override {
        PlunderFight::SetUp();
        if (HasFatalFailure()) return;
        // Added in front of the other search paths, so the sample tables are found before files of
        // the same name elsewhere.
        cocos2d::FileUtils::getInstance()->addSearchPath(std::string(gameTestBinaryDir()) + "/sample_data/", true);
        fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
        // The tables replace those written by the base set-up, which therefore has to run first. A
        // negative result means that the file could not be loaded.
        ASSERT_GE(store.m_AvatarResSet.loadData("excelData/AvatarResSet.bin"), 0);
        ASSERT_GE(store.m_MaChaiSet.loadData("excelData/MaChaiSet.bin"), 0);
        ASSERT_GE(store.m_MapSet.loadData("excelData/MapSet.bin"), 0);
        ASSERT_GE(store.m_HateSet.loadData("excelData/HateSet.bin"), 0);
        // The services still belong to the small test map. They are released, with the battle
        // holder detached, before the same pools are used for the sample map.
        services_.release([this] {
            if (services_.map && services_.map->getBattleHolder() != nullptr) services_.map->getBattleHolder()->removeFromParent();
        });
        services_.install("ZhuiZhai", pools_, brains_, manager_->getEntityHolder());
    }
};

// Lines of unequal length leave fighters a line apart in depth; the last two standing may be
// such a pair, and must still reach each other.
TEST_F(SampleDataPlunderFight, TheCampsFightUntilOneIsEmpty) {
    struct Case {
        const char* name;
        bool won;
        std::vector<uint32_t> fighters, defenders;
    };
    // The same henchman may stand twice in a camp or in both camps, as in the case of six against
    // one. The given result need not fit the numbers either: one against two is announced as won.
    const Case cases[] = {
        {"threeAgainstTwo", true, {101001, 101002, 101003}, {102001, 103001}},
        {"oneAgainstThree", false, {101001}, {102001, 103001, 101002}},
        {"sixAgainstOne", true, {101001, 101002, 101003, 102001, 103001, 101001}, {102001}},
        {"oneAgainstTwo", true, {101001}, {102001, 103001}},
        {"twoAgainstOne", false, {101001, 101002}, {103001}},
    };
    // At 60 frames a second this comes to 7200 frames. It turns a stalled fight into a failure
    // with a message instead of an endless loop.
    constexpr int kFrameCap = 60 * 120;  // two minutes of play
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        me()->clearHijackDatas();
        me()->setHijackResult(c.won);
        for (uint32_t id : c.fighters) me()->addHijackFighter(henchman(id, 120));
        for (uint32_t id : c.defenders) me()->addHijackDefender(henchman(id, 120));
        // A new log for each case, so the list holds this fight's outcome alone.
        OutcomeLog log;
        enter();
        ASSERT_FALSE(HasFatalFailure());
        // Checked before fighting starts in earnest: a henchman missing from the sample rows would
        // otherwise just make a camp smaller.
        ASSERT_EQ(camp(1).size(), c.fighters.size());
        ASSERT_EQ(camp(2).size(), c.defenders.size());
        int n = 0;
        for (; n < kFrameCap && fight()->isFighting(); ++n) frame();
        EXPECT_FALSE(fight()->isFighting()) << "still fighting after " << n << " frames, "
                                            << camp(1).size() << " against " << camp(2).size();
        // The banner and the panel tell the server's outcome, whichever camp fell.
        EXPECT_TRUE(camp(1).empty() || camp(2).empty());
        EXPECT_EQ(log.heard, std::vector<int>{c.won ? 1 : 0});
        // Long enough for the exit after 2000 ms, so the next case enters the fight from the city
        // again.
        wait(2100);
        EXPECT_EQ(GameSceneManage::getInstance()->getCurrentSceneId(), SCENE_TOWER);
        layer_ = nullptr;
    }
}

}  // namespace
