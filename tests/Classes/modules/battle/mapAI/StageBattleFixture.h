#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleServerData.h"
#include "EntityContainer.h"
#include "BrainGroup.h"
#include "GameFrameManager.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapBehaviorManager.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "ProtoBufDataCache.h"
#include "ViewPortManager.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/PoolManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Scene.h"
#include "framework/comm/FakeClock.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/ActionBNode.h"
#include "inc/GUILayer.h"
#include "libBattleCore/BattleLoopFixture.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/MapScriptSetup.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "support/TestBattleServices.h"
#include "support/TestPaths.h"

// A named parameter of a script node: int, float or text.
struct ScriptParam {
    ScriptParam(const char* n, int v) : name(n), kind(0), i(v) {}
    ScriptParam(const char* n, float v) : name(n), kind(1), f(v) {}
    ScriptParam(const char* n, const char* v) : name(n), kind(2), s(v) {}
    const char* name;
    int kind;
    int i = 0;
    float f = 0;
    std::string s;
};

// One step of a test script: an action id and its parameters.
struct ScriptStep {
    int id;
    std::vector<ScriptParam> params;
};

// A stage-script battle without drawing: the map "stagetest" (2400 x 640, area 1 from 300 to
// 1100, groups 11 (two monsters of table id 111001 at (700, 200) and (900, 260), placement ids
// 7001 and 7002), 11 again (one at (500, 300)), 12 (one building of id 111002)), the own hero
// at (400, 300) as the player, the battle's root layer in the running scene over the map
// holder, the battle clock, the scene's map row kSceneId, and the map-script manager with
// the stage-script table. frame() steps the engine's main loop by dt on a clock of its own.
// Tests add trees to the stage-script file and run them by name. A test whose ownStage() is
// false plays the sample data's solo stage 3002 ("stage2", its tables and map) instead.
class StageBattleTest : public BattleLoopTest {
protected:
    static constexpr int kSceneId = 3001;
    static constexpr int kMonster = 111001;
    static constexpr int kBuilding = 111002;
    static constexpr int kBoss = 111003;
    static constexpr int kHeroHp = 1000;
    static constexpr int kMonsterHp = 50;

    void SetUp() override {
        BattleLoopTest::SetUp();
        if (HasFatalFailure()) return;
        EnterFrameManager::start();  // an earlier test may have left the frame callbacks paused
        player()->setReliveTimes(0);   // as a battle's start does: an earlier fight's revives are not this one's
        cocos2d::FileUtils::getInstance()->addSearchPath(std::string(gameTestBinaryDir()) + "/sample_data/", false);
        if (ownStage()) {
            writeTables();
            if (HasFatalFailure()) return;
            writeStageMap();
            if (HasFatalFailure()) return;
        } else {
            loadSampleTables();
            if (HasFatalFailure()) return;
        }
        player()->setSceneId(ownStage() ? kSceneId : kSampleStage);
        fightNS::GameServerData::getInstance()->inTown = false;  // fighters load every act
        scene_ = freshTestScene();
        // The sample stage is drawn: its fighters stand on the map's main layer.
        services_.install(ownStage() ? "stagetest" : "stage2", pools_, brains_,
                          ownStage() ? nullptr : manager_->getEntityHolder());
        map_->initMap();
        ASSERT_EQ(map_->getMapWidth(), ownStage() ? 2400 : 1920);
        ASSERT_EQ(map_->getScreenSize().width, 960.0f);
        root_ = cocos2d::Node::create();
        scene_->addChild(root_);
        root_->addChild(map_->getBattleHolder());
        battleClock_->start();

        hero_ = manager_->CreateMonster(0, "role/hero1.mobile", 1, 0, false, nullptr);
        ASSERT_NE(hero_, nullptr);
        hero_->m_judge->m_hp = hero_->m_judge->m_maxHp = kHeroHp;
        hero_->setPixPosXZ(400, 300);
        manager_->attachPlayer(hero_);

        trees_ = cache_->getProtoBufDataCache()->getMapAIData();
        ASSERT_NE(trees_, nullptr);
        fightNS::installMapScriptServices();
        auto script = std::make_unique<fightNS::MapBehaviorManager>();
        script_ = script.get();
        fightNS::BattleManager::getInstance()->setMapScript(std::move(script));
        for (int id : kHeard) TMessage::getInstance()->listenMsg(id, heardHandle_);
    }

    void TearDown() override {
        for (int id : kHeard) TMessage::getInstance()->removeMsg(id, heardHandle_);
        fightNS::BattleManager::getInstance()->setMapScript(nullptr);
        script_ = nullptr;
        // Die finishes still pending would fire in a later test on fighters the pool lent again.
        for (int i = 0; i < 4; ++i) frame(0.6f);
        EnterFrameManager::start();
        fightNS::BattleMediatorManager::getInstance()->releaseAll();
        if (manager_) manager_->clear();
        services_.release([this] {
            if (root_ != nullptr) root_->removeFromParent();
        });
        player()->setSceneId(0);
        fightNS::GameServerData::getInstance()->inTown = true;
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        TEventManager::getInstance()->update(0);
        BattleLoopTest::TearDown();
    }

    // The sample data's solo stage, its map and its tables in place of the test's own stage.
    static constexpr int kSampleStage = 3002;
    virtual bool ownStage() const { return true; }
    void loadSampleTables() {
        const std::string sample = std::string(gameTestBinaryDir()) + "/sample_data/excelData/";
        fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
        ASSERT_EQ(store.m_MapSet.loadData((sample + "MapSet.bin").c_str()), 0);
        ASSERT_EQ(store.m_MonsterSet.loadData((sample + "MonsterSet.bin").c_str()), 0);
        ASSERT_EQ(store.m_AvatarResSet.loadData((sample + "AvatarResSet.bin").c_str()), 0);
        ASSERT_EQ(store.m_TalkList.loadData((sample + "TalkList.bin").c_str()), 0);
        ASSERT_EQ(store.m_ColorSet.loadData((sample + "ColorSet.bin").c_str()), 0);
    }

    static fightNS::PlayerMyself* player() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }

    // The map row of the scene, with the map type, boss id and kind value (chapter) a test needs.
    void writeMapRow(int type, int bossId = kBoss, std::vector<int> groups = {11, 12}, int chapter = 0) {
        table_writer::RecordBytes row(sizeof(tagMapSet));
        row.i32(0, kSceneId).i32(4, type).i32(offsetof(tagMapSet, chapter), chapter).text(offsetof(tagMapSet, sceneName), 20, "stagetest")
            .text(offsetof(tagMapSet, mapFolder), 20, "stagetest").i32(offsetof(tagMapSet, bossId), bossId)
            .i32(offsetof(tagMapSet, iMountGroupNum), static_cast<int>(groups.size()));
        for (size_t i = 0; i < groups.size(); ++i)
            row.i32(offsetof(tagMapSet, mountGroups) + 4 * i, groups[i]);
        load(fightNS::GameConfigData::getInstance()->m_MapSet, "MapSet", sizeof(tagMapSet), {row});
    }

    void writeTables() {
        using table_writer::RecordBytes;
        fightNS::GameConfigData& store = *fightNS::GameConfigData::getInstance();
        RecordBytes avatar(sizeof(tagAvatarResSet));
        avatar.i32(0, 1).text(4, 120, "monster1");
        load(store.m_AvatarResSet, "AvatarResSet", sizeof(tagAvatarResSet), {avatar});
        std::vector<RecordBytes> monsters;
        for (auto [id, kind] : {std::pair{kMonster, 1}, {kBuilding, 1}, {kBoss, 3}, {111116, 1}, {111117, 1},
                                {111118, 1}, {111200, 1}, {111201, 1}}) {
            RecordBytes m(sizeof(tagMonsterSet));
            m.i32(0, id).i32(104, 1).i32(108, kMonsterHp).i32(276, kind);
            monsters.push_back(m);
        }
        load(store.m_MonsterSet, "MonsterSet", sizeof(tagMonsterSet), monsters);
        writeMapRow(1);
    }

    void writeStageMap() {
        namespace tw = tooldata_writer;
        toolData::mapData::MapSetD map = tw::map("stagetest", 2400, 640);
        tw::addLayer(map, 1, "main", true);
        tw::setAllWalkable(map);
        auto* area = map.add_areadatas();
        area->set_id(1);
        area->set_startstagepos(300);
        area->set_endstagepos(1100);
        addGroup(map, 11, {{7001, 1, 700, 200}, {7002, 1, 900, 260}});
        addGroup(map, 11, {{7003, 1, 500, 300}});
        addGroup(map, 12, {{7004, 2, 800, 220}});
        addGroup(map, 13, {{0, 3, 1000, 240}});
        std::string error;
        ASSERT_TRUE(tw::writeToolData(path(tw::mapFilePath("stagetest")), map, error)) << error;
        toolData::mapData::monster::MonsterDataSetD catalogue;
        tw::addMonster(catalogue, 1, "monster1").set_monstername(kMonster);
        auto& building = tw::addMonster(catalogue, 2, "monster1");
        building.set_monstername(kBuilding);
        building.set_camptype(3);
        building.set_isbuilding(true);
        tw::addMonster(catalogue, 3, "monster1").set_monstername(kBoss);
        ASSERT_TRUE(tw::writeToolData(path(tw::monsterCataloguePath()), catalogue, error)) << error;
    }
    struct Appear {
        int id, set, x, y;
    };
    static void addGroup(toolData::mapData::MapSetD& map, int groupId, std::vector<Appear> appears) {
        auto* group = map.add_monstergroups();
        group->set_groupid(groupId);
        for (const Appear& a : appears) {
            auto* appear = group->add_monsterappears();
            appear->set_id(a.id);
            appear->set_monstersetid(a.set);
            appear->set_posx(a.x);
            appear->set_posy(a.y);
        }
    }

    // A script named `name`: a sequence of the steps.
    void addScript(const std::string& name, const std::vector<ScriptStep>& steps) {
        auto* tree = trees_->add_behaviortreesets();
        tree->set_behaviorid(5000 + trees_->behaviortreesets_size());
        tree->set_behaviorname(name);
        auto* root = tree->mutable_rootnode();
        root->set_nodetype(10004);
        for (const ScriptStep& step : steps) {
            auto* node = root->add_actionnodes();
            node->set_nodetype(10008);
            node->set_excuseid(step.id);
            node->set_sortidx(root->childrencount());
            node->set_weightiness(1);
            root->set_childrencount(root->childrencount() + 1);
            for (const ScriptParam& p : step.params) {
                if (p.kind == 0) {
                    auto* v = node->add_paramints();
                    v->set_paramname(p.name);
                    v->set_paramvalue(p.i);
                } else if (p.kind == 1) {
                    auto* v = node->add_paramfloats();
                    v->set_paramname(p.name);
                    v->set_paramvalue(p.f);
                } else {
                    auto* v = node->add_paramstrings();
                    v->set_paramname(p.name);
                    v->set_paramvalue(p.s);
                }
            }
        }
    }
    // Runs the script; running() is false once its tree has ended.
    void run(const std::string& name) {
        std::string n = name;
        script_->runMapAI(n);
    }
    bool running() const { return script_->getExcuseNode().getRoot() != nullptr; }
    // The index of the step the sequence runs now, -1 when none.
    int runningStep() const {
        BaseBNode* root = script_->getExcuseNode().getRoot();
        return root != nullptr ? root->getRunning() : -1;
    }

    // Kills a fighter as a hit does: no hit points left, its death told, its die act started.
    void kill(fightNS::Entity* fighter) {
        fighter->m_judge->m_hp = 0;
        fighter->getEventDispathcher()->dispatchEventWith(11, fighter->m_controller);
        manager_->killEntity(fighter);
    }

    float holderX() const { return map_->getBattleHolder()->getPositionX(); }

    void frame(float dt = 1.0f / 60) {
        clock_.advance(static_cast<int64_t>(dt * 1000.0f + 0.5f));
        cocos2d::Director::getInstance()->mainLoop(dt);
    }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) frame(dt);
    }

    // The HUD (battle screen 0) over the root layer, with named nodes of a test's own.
    fightNS::BattleSceneMediator* openHud(const std::vector<std::string>& names) {
        auto* hud = dynamic_cast<fightNS::BattleSceneMediator*>(
            fightNS::BattleMediatorManager::getInstance()->getMediator(0, true));
        EXPECT_NE(hud, nullptr);
        if (hud == nullptr) return nullptr;
        hud->registerTarget(scene_);
        for (const std::string& n : names) {
            cocos2d::Node* node = n == "label" || n.rfind("Label", 0) == 0 ? cocos2d::Label::create() : cocos2d::Node::create();
            hud->getView()->addChild(node);
            hud->getView()->onAssignCCBMemberVariable(hud->getView(), n.c_str(), node);
        }
        return hud;
    }

    void onHeard(TEvent* event) {
        int id = 0;
        event->getType(id);
        heard.push_back(id);
        if ((id == 640 || id == 615 || id == 616) && event->data != nullptr)
            heardValues.push_back(*static_cast<int*>(event->data));
    }
    int heardCount(int id) const {
        int n = 0;
        for (int h : heard) n += h == id;
        return n;
    }

    static constexpr int kHeard[] = {613, 614, 615, 616, 617, 619, 638, 639, 640, 642, 643, 644, 649, 652, 657};
    std::vector<int> heard;
    std::vector<int> heardValues;
    TEventHandle<StageBattleTest> heardHandle_{this, &StageBattleTest::onHeard};

    cocos2d::Scene* scene_ = nullptr;
    cocos2d::Node* root_ = nullptr;
    fightNS::Entity* hero_ = nullptr;
    fightNS::BattleServerData pools_;
    fightNS::BrainGroup brains_;
    toolData::behavior::BehaviorsSetD* trees_ = nullptr;
    // The battle manager's: it goes with the battle (the tear-down's at the latest).
    fightNS::MapBehaviorManager* script_ = nullptr;
    TestBattleServices services_;
    std::unique_ptr<fightNS::LoadDataCache>& cache_ = services_.cache;
    std::unique_ptr<fightNS::MapManager>& map_ = services_.map;
    std::unique_ptr<fightNS::GameFrameManager>& battleClock_ = services_.clock;
    std::unique_ptr<fightNS::ViewPortManager>& viewport_ = services_.viewport;
    FakeClock clock_{1000000};
};
