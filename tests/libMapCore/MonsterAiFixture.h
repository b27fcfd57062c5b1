#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattleConfig.h"
#include "BattleServerData.h"
#include "BrainGroup.h"
#include "DamageNode.h"
#include "EntityController.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "MonsterAI.h"
#include "MonsterAiPolicy.h"
#include "ProtoBufDataCache.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEventManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/PoolManager.h"
#include "inc/ActionBNode.h"
#include "inc/BehaviorAction.h"
#include "libMapCore/MapFixture.h"
#include "support/TestPaths.h"

// A test-only node under id 1: counts its entries and exits; int "waits" 1 keeps it running.
class CountingStep : public BehaviorAction {
public:
    static constexpr int kId = 1;
    static int entries;
    static int exits;
    static BehaviorAction* create() {
        auto* step = new CountingStep();
        step->autorelease();
        return step;
    }
    void onEnter() override {
        ++entries;
        int waits = 0;
        getParam("waits", waits);
        if (waits != 1) endWith(BNodeState::Success);
    }
    void onExit() override { ++exits; }
};

// The monster AI with the test node registered beside the real table.
class TestAI : public fightNS::MonsterAI {
public:
    TestAI() { registerAction(CountingStep::kId, CountingStep::create); }
};

// One parameter of an action node.
using Param = std::pair<const char*, int>;

// The sample stage (1200 x 640, every cell walkable) in the map slot, an entity manager in its
// slot, the sample data's monster trees in the cache, to which tests add trees of their own.
// Fighters play the sample roles. frame() is one frame of the game: the per-frame callbacks
// (the AI), then the battle's logic steps.
class MonsterAiTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        cocos2d::FileUtils::getInstance()->addSearchPath(std::string(gameTestBinaryDir()) + "/sample_data/", false);
        build("stage1");
        ASSERT_NE(map_->getMapData(), nullptr);
        savedMap_ = fightNS::IMapInterFace::mapManager;
        fightNS::IMapInterFace::mapManager = map_;
        savedManager_ = fightNS::IBattleInterface::entityManager;
        savedPools_ = fightNS::IBattleInterface::battleSyncStruct;
        savedBrains_ = fightNS::IBattleInterface::brainGroup;
        // Action commands go out through the battle sender and are applied at once.
        pools_ = std::make_unique<fightNS::BattleServerData>();
        brains_ = std::make_unique<fightNS::BrainGroup>();
        fightNS::IBattleInterface::battleSyncStruct = pools_.get();
        fightNS::IBattleInterface::brainGroup = brains_.get();
        manager_ = std::make_unique<fightNS::EntityManager>();
        fightNS::IBattleInterface::entityManager = manager_.get();
        trees_ = cache_->getProtoBufDataCache()->getMonsterAIData();
        ASSERT_NE(trees_, nullptr);
        CountingStep::entries = 0;
        CountingStep::exits = 0;
    }
    void TearDown() override {
        // As the battle's exit does: the damage marks still rising go back to their pools.
        fightNS::DamageManager::freeAllDamage();
        if (manager_ != nullptr) {
            ais_.clear();
            manager_->clear();
            manager_.reset();
            brains_.reset();
            pools_.reset();
            fightNS::IBattleInterface::entityManager = savedManager_;
            fightNS::IBattleInterface::battleSyncStruct = savedPools_;
            fightNS::IBattleInterface::brainGroup = savedBrains_;
            fightNS::IMapInterFace::mapManager = savedMap_;
            cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
            TEventManager::getInstance()->update(0);
        }
        MapTest::TearDown();
    }

    // A fighter of the sample monster's role (camp 2) or the hero's (camp 1) at pixel (x, z).
    fightNS::EntityMonster* fighter(float x, float z, bool hero = false) {
        fightNS::Entity* e = manager_->CreateMonster(1, hero ? "role/hero1.mobile" : "role/monster1.mobile", hero ? 1 : 2,
                                                     0, false, nullptr);
        EXPECT_NE(e, nullptr);
        auto* m = dynamic_cast<fightNS::EntityMonster*>(e);
        // The pool's reset leaves the launched flag (a battle's stand state clears it): a fighter
        // an earlier test launched by hand would come back still in the air.
        m->m_inAir = 0;
        m->setPixPosXZ(x, z);
        m->m_judge->m_hp = 100;
        m->m_judge->m_maxHp = 100;
        return m;
    }
    // An AI of the test's own on `f`, torn down with the fixture.
    TestAI& aiOf(fightNS::EntityMonster* f) {
        ais_.push_back(std::make_unique<TestAI>());
        ais_.back()->setTarget(f->m_controller);
        return *ais_.back();
    }

    // A tree whose root (a sequence, or a selector) runs the given actions in order.
    toolData::behavior::SequenceBNodeSetD* addTree(const std::string& name, int rootKind = 10004) {
        auto* tree = trees_->add_behaviortreesets();
        tree->set_behaviorid(1000 + trees_->behaviortreesets_size());
        tree->set_behaviorname(name);
        tree->mutable_rootnode()->set_nodetype(rootKind);
        return tree->mutable_rootnode();
    }
    static void addAction(toolData::behavior::SequenceBNodeSetD* root, int id, std::vector<Param> params = {}) {
        auto* node = root->add_actionnodes();
        node->set_nodetype(10008);
        node->set_excuseid(id);
        node->set_sortidx(root->childrencount());
        node->set_weightiness(1);
        root->set_childrencount(root->childrencount() + 1);
        for (const Param& p : params) {
            auto* value = node->add_paramints();
            value->set_paramname(p.first);
            value->set_paramvalue(p.second);
        }
    }
    // A tree of one action followed by the counting step: the count shows the action succeeded.
    void oneNodeTree(const std::string& name, int id, std::vector<Param> params = {}) {
        auto* root = addTree(name);
        addAction(root, id, std::move(params));
        addAction(root, CountingStep::kId);
    }
    // The action of the root's first child.
    template <class T>
    static T* firstAction(fightNS::MonsterAI& ai) {
        auto* node = dynamic_cast<ActionBNode*>(ai.getExcuseNode().getRoot()->getNode(0));
        return node != nullptr ? dynamic_cast<T*>(node->getAction()) : nullptr;
    }

    void frame(float dt = 1.0f / 60) {
        EnterFrameManager::getInstance()->update(dt);
        manager_->onEnterFrame(dt);
    }
    static void forceState(fightNS::Entity* f, int state) {
        f->m_controller->m_nextState = 0;
        f->m_controller->m_curState = state;
    }

    std::unique_ptr<fightNS::BattleServerData> pools_;
    std::unique_ptr<fightNS::BrainGroup> brains_;
    std::unique_ptr<fightNS::EntityManager> manager_;
    std::vector<std::unique_ptr<TestAI>> ais_;
    toolData::behavior::BehaviorsSetD* trees_ = nullptr;
    fightNS::MapManager* savedMap_ = nullptr;
    fightNS::EntityManager* savedManager_ = nullptr;
    fightNS::BattleServerData* savedPools_ = nullptr;
    fightNS::BrainGroup* savedBrains_ = nullptr;
};
