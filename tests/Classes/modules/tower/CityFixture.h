/*
 * Writes small avatar, map, character and robot tables plus a walkable map file, then stands up a
 * town test around a hero, a layer and the battle services. SetUp goes from files and tables to
 * player state, scene, services and finally the hero; each step uses what the earlier ones left. A
 * derived test calls enterTown() itself and then moves time with frame() or frames(). Much of the
 * state lives in singletons shared by the whole test process, so TearDown puts it back by hand.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "BattleServerData.h"
#include "BrainGroup.h"
#include "CommandManager.h"
#include "EntityContainer.h"
#include "RootInner.h"
#include "GameFrameManager.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "ViewPortManager.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TEventManager.h"
#include "comm/TMessage.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/PoolManager.h"
#include "engine/Scene.h"
#include "framework/comm/FakeClock.h"
#include "game/EnterTowerCallback.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "inc/GameConfigData.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "libBattleCore/BattleLoopFixture.h"
#include "modules/common/EntityMove.h"
#include "modules/tower/MainCityAniManager.h"
#include "modules/tower/NpcManager.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/TowerMediatorManager.h"
#include "support/BusLog.h"
#include "support/TestBattleServices.h"
#include "support/TestPaths.h"

// A town without drawing or loading screen: the map "towntest" (2000 x 640, all walkable),
// scene kScene of map type 0 with the right portal at x kRight and the left one at x kLeft,
// three characters (ids 101 to 103 at (300, 200), (800, 250), (1500, 300)), the own hero at
// (400, 300) as the player, the battle clock, the camera and the town layer in the running
// scene. frame() steps the engine's main loop on the fake clock. enterTown() builds the town
// as the end of its loading does (initTower, then 300).
class CityTest : public BattleLoopTest {
protected:
    static constexpr int kScene = 1;
    static constexpr int kRight = 1000;
    static constexpr int kLeft = 100;
    static constexpr int kHeroAvatar = 1;
    static constexpr int kNpcAvatar = 2;

    void SetUp() override {
        BattleLoopTest::SetUp();
        // A failed ASSERT leaves just the function it stands in, so the caller has to ask before
        // it goes on; the same holds after the role and map writers below.
        if (HasFatalFailure()) return;
        formula(66, {100.0f, 30.0f});
        loadTables();
        EnterFrameManager::start();
        // The false appends the directory, so paths registered earlier win when both hold a file
        // of the same name.
        cocos2d::FileUtils::getInstance()->addSearchPath(std::string(gameTestBinaryDir()) + "/sample_data/", false);
        writeRole("hero1", townRole("hero1"));
        writeRole("npc1", townRole("npc1"));
        if (HasFatalFailure()) return;
        writeTownTables(0, kRight);
        writeTownMap();
        if (HasFatalFailure()) return;
        player()->setSceneId(kScene);
        player()->setAttr(fightNS::ATTR_AVATAR_ID, kHeroAvatar);
        hub()->inTown = true;
        hub()->sceneLoaded = false;
        scene_ = freshTestScene();
        // pools_ and brains_ are members of this fixture, handed in here; the hero is created
        // after this step, when the services are in place.
        services_.install("towntest", pools_, brains_, manager_->getEntityHolder());
        layer_ = cocos2d::Layer::create();
        scene_->addChild(layer_);
        // The hero's model comes from the hero1 role written above, so the role files have to
        // exist by now.
        hero_ = makeHero(400, 300);
        ASSERT_NE(hero_, nullptr);
        // No stick held from an earlier test.
        fightNS::CommandManager::getInstance()->inputDirCommand(8);
        fightNS::CommandManager::getInstance()->resetCommand();
        fightNS::CommandManager::getInstance()->setEnable(true);
    }

    // Runs even when SetUp stopped early, hence the null checks on manager_, map_ and the battle
    // holder.
    void TearDown() override {
        fightNS::EntityMove::moveObjPool.freeAll();
        // The town goes with its layer, as when a scene change drops it: a loading screen left
        // waiting (a town without its map row) would answer a later test's link messages.
        tower()->onLayerGone(layer_);
        tower()->clear();
        fightNS::TowerMediatorManager::getInstance()->releaseAll();
        fightNS::NpcManager::getInstance()->clear();
        fightNS::MainCityAniManager::getInstance()->clearAllMainCityAni();
        fightNS::EnterTowerCallback::getInstance()->clearInuseCallback();
        // Running an entry may leave others waiting, so the pass repeats until the list is empty.
        // The argument 1 << 30 is 1073741824, which still fits a 32-bit int. An entry that neither
        // ran nor was cleared would keep this loop going.
        while (!fightNS::EnterTowerCallback::getInstance()->entries().empty()) {
            fightNS::EnterTowerCallback::getInstance()->runEnterTowerCallback(1 << 30);
            fightNS::EnterTowerCallback::getInstance()->clearInuseCallback();
        }
        hub()->getPlayerOthers()->clear();
        EnterFrameManager::start();
        if (manager_) manager_->clear();
        // The callback takes the battle holder off its parent while map_ can still be asked for
        // it.
        services_.release([this] {
            if (map_ && map_->getBattleHolder() != nullptr) map_->getBattleHolder()->removeFromParent();
        });
        player()->setSceneId(0);
        hub()->sceneLoaded = false;
        hub()->inTown = true;
        fightNS::CommandManager::getInstance()->setEnable(true);
        // Drops the autoreleased objects now; otherwise they would live until the next main loop
        // clears the pool, which may belong to another test.
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        TEventManager::getInstance()->update(0);
        BattleLoopTest::TearDown();
    }

    // A fighter that can also run and rest in town (common acts, loaded in the city).
    static toolData::ERoleSetD townRole(const std::string& name) {
        namespace tw = tooldata_writer;
        toolData::ERoleSetD role = fighterRole(name);
        // The first element fixes the pair type, and the braces of the second convert to it; a
        // further act can be added in the same short form.
        for (auto [id, act] : {std::pair{4, "run"}, {5, "recess"}}) {
            auto& a = tw::addAct(role, id, act);
            a.set_iscommonact(true);
            tw::addImage(a, 1, "", 1, 12, {});
        }
        return role;
    }

    static fightNS::GameServerData* hub() { return fightNS::GameServerData::getInstance(); }
    static fightNS::PlayerMyself* player() { return hub()->getPlayerMyself(); }
    static fightNS::TowerManager* tower() { return fightNS::TowerManager::getInstance(); }

    // The position is set before the entity becomes the player and before its holder joins the
    // map, so neither sees it at the default place. Returns null when the role can't be made,
    // which SetUp turns into a fatal failure.
    fightNS::Entity* makeHero(float x, float z) {
        fightNS::Entity* hero = manager_->CreateMonster(0, "role/hero1.mobile", 1, kOwnId, true, nullptr);
        if (hero == nullptr) return nullptr;
        hero->setPixPosXZ(x, z);
        manager_->attachPlayer(hero);
        fightNS::IMapInterFace::entityHolder->addChild(hero->getHolder());
        return hero;
    }

    // Another player's record and its entity at (x, z).
    fightNS::Entity* addOther(uint64_t id, float x, float z) {
        // The record is passed on as a raw pointer and not deleted here; TearDown empties the list
        // of other players.
        auto* info = new fightNS::st_OtherPlayerInfo();
        info->setId(id);
        hub()->getPlayerOthers()->AddPlayer(info);
        // Uses the same id as the record, which is what ties the two together. If creation fails,
        // the record stays in the list and the caller gets null.
        fightNS::Entity* e = manager_->CreateMonster(0, "role/hero1.mobile", 1, id, true, nullptr);
        if (e != nullptr) {
            e->setPixPosXZ(x, z);
            fightNS::IMapInterFace::entityHolder->addChild(e->getHolder());
        }
        return e;
    }

    // Rows are built as raw bytes at fixed offsets, so a change in a table struct's layout has to
    // be followed here. With robots left at 0 the robot table is loaded empty.
    void writeTownTables(int mapType, int right, int robots = 0) {
        using table_writer::RecordBytes;
        fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
        RecordBytes hero(sizeof(tagAvatarResSet)), npc(sizeof(tagAvatarResSet));
        hero.i32(0, kHeroAvatar).text(4, 120, "hero1");
        npc.i32(0, kNpcAvatar).text(4, 120, "npc1");
        load(store.m_AvatarResSet, "AvatarResSet", sizeof(tagAvatarResSet), {hero, npc});
        std::vector<RecordBytes> maps;
        // The three scenes share one map folder, but mapType reaches kScene alone; the others stay
        // type 0.
        for (int scene : {kScene, 2, fightNS::TowerManager::kRobotScene}) {
            RecordBytes row(sizeof(tagMapSet));
            // Each walk point is two ints, x and then y four bytes on; both portals stand at y
            // 200.
            row.i32(0, scene).i32(4, scene == kScene ? mapType : 0).text(offsetof(tagMapSet, mapFolder), 20, "towntest")
                .text(offsetof(tagMapSet, sceneName), 20, "towntest")
                .i32(offsetof(tagMapSet, walkPoint), right).i32(offsetof(tagMapSet, walkPoint) + 4, 200)
                .i32(offsetof(tagMapSet, walkPoint2), kLeft).i32(offsetof(tagMapSet, walkPoint2) + 4, 200);
            maps.push_back(row);
        }
        load(store.m_MapSet, "MapSet", sizeof(tagMapSet), maps);
        std::vector<RecordBytes> npcs;
        const int places[3][2] = {{300, 200}, {800, 250}, {1500, 300}};
        for (int i = 0; i < 3; ++i) {
            RecordBytes r(sizeof(tagNPCSet));
            // For i = 1 this gives character 102 in scene 1 at (800, 250) with avatar 2.
            r.i32(0, 101 + i).text(4, 100, "character").i32(104, kScene).i32(120, places[i][0]).i32(124, places[i][1])
                .i32(128, kNpcAvatar);
            npcs.push_back(r);
        }
        // Belongs to scene 2, so a town that ignored the scene column would show a fourth
        // character.
        RecordBytes elsewhere(sizeof(tagNPCSet));
        elsewhere.i32(0, 201).text(4, 100, "far").i32(104, 2).i32(120, 600).i32(124, 200).i32(128, kNpcAvatar);
        npcs.push_back(elsewhere);
        load(store.m_NPCSet, "NPCSet", sizeof(tagNPCSet), npcs);
        std::vector<RecordBytes> robotRows;
        for (int i = 0; i < robots; ++i) {
            RecordBytes r(sizeof(tagMaincityRobotSet));
            // With robots = 2 the ids are 9001 and 9002, and the ints at offset 24 are 10 and 11.
            r.i32(0, 9001 + i).text(4, 20, "robot").i32(24, 10 + i).i32(28, 1).i32(32, kHeroAvatar).i32(36, 0);
            robotRows.push_back(r);
        }
        load(store.m_MaincityRobotSet, "MaincityRobotSet", sizeof(tagMaincityRobotSet), robotRows);
    }

    void writeTownMap() {
        namespace tw = tooldata_writer;
        toolData::mapData::MapSetD map = tw::map("towntest", 2000, 640);
        tw::addLayer(map, 1, "main", true);
        tw::setAllWalkable(map);
        std::string error;
        ASSERT_TRUE(tw::writeToolData(path(tw::mapFilePath("towntest")), map, error)) << error;
    }

    // The town as its loading ends: initTower on the layer, then the town's handler of the
    // loader's 300 (the battle receiver, when an earlier test made one, is left out of it).
    void enterTown() {
        tower()->initTower(layer_);
        tower()->onResLoaded(nullptr);
    }

    void frame(float dt = 1.0f / 60) {
        // The clock takes whole milliseconds, rounded: 1/60 s is 16.67, plus 0.5 and cut gives 17.
        // Sixty default frames therefore move the clock 1020 ms while the engine adds up about 1
        // s. The clock goes first, so code run by the loop reads the new time.
        clock_.advance(static_cast<int64_t>(dt * 1000.0f + 0.5f));
        cocos2d::Director::getInstance()->mainLoop(dt);
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) frame(dt);
    }

    cocos2d::Scene* scene_ = nullptr;
    cocos2d::Layer* layer_ = nullptr;
    fightNS::Entity* hero_ = nullptr;
    // Declared before services_, so the pools and brains are destroyed after the services that
    // were given them.
    fightNS::BattleServerData pools_;
    fightNS::BrainGroup brains_;
    TestBattleServices services_;
    // These four are aliases of the owners inside services_, not owners themselves; they have to
    // be declared after it and follow whatever it currently holds.
    std::unique_ptr<fightNS::LoadDataCache>& cache_ = services_.cache;
    std::unique_ptr<fightNS::MapManager>& map_ = services_.map;
    std::unique_ptr<fightNS::GameFrameManager>& battleClock_ = services_.clock;
    std::unique_ptr<fightNS::ViewPortManager>& viewport_ = services_.viewport;
    FakeClock clock_{1000000};
};
