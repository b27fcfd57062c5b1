#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommandManager.h"
#include "engine/Director.h"
#include "MapBehaviorManager.h"
#include "libMapCore/MonsterAiFixture.h"
#include "modules/battle/mapAI/MapScriptSetup.h"

// The map-script manager with the game's stage-script actions and the counting step (id 1)
// registered.
class TestScripts : public fightNS::MapBehaviorManager {
public:
    TestScripts() { registerAction(CountingStep::kId, CountingStep::create); }
};

// Text and float parameters of an action node.
using TextParam = std::pair<const char*, std::string>;
using FloatParam = std::pair<const char*, float>;

// The battle of the monster-AI tests (sample stage, entity manager, fighters) with a stage
// script runner whose trees the test writes. A script of one action followed by the counting
// step tells the action's result: the tree ends, and the step ran only after a success.
class StageScriptTest : public MonsterAiTest {
protected:
    void SetUp() override {
        MonsterAiTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        fightNS::installMapScriptServices();
        scripts_ = cache_->getProtoBufDataCache()->getMapAIData();
        ASSERT_NE(scripts_, nullptr);
        runner_ = std::make_unique<TestScripts>();
        // Guide overlays go onto the running scene, which the director takes up on a frame.
        if (cocos2d::Director::getInstance()->getRunningScene() == nullptr) cocos2d::Director::getInstance()->mainLoop(0);
        fightNS::CommandManager::getInstance()->setEnable(true);
    }
    void TearDown() override {
        runner_.reset();
        fightNS::CommandManager::getInstance()->setEnable(true);
        MonsterAiTest::TearDown();
    }

    struct Params {
        std::vector<Param> ints;
        std::vector<TextParam> texts;
        std::vector<FloatParam> floats;
    };
    // Starts a script of the action `id` followed by the counting step.
    void runAction(int id, const Params& params) {
        const std::string name = "script" + std::to_string(++scriptCount_);
        auto* tree = scripts_->add_behaviortreesets();
        tree->set_behaviorid(5000 + scriptCount_);
        tree->set_behaviorname(name);
        auto* root = tree->mutable_rootnode();
        root->set_nodetype(10004);
        for (int step : {id, CountingStep::kId}) {
            auto* node = root->add_actionnodes();
            node->set_nodetype(10008);
            node->set_excuseid(step);
            node->set_sortidx(root->childrencount());
            root->set_childrencount(root->childrencount() + 1);
            if (step != id) continue;
            for (const Param& p : params.ints) {
                auto* v = node->add_paramints();
                v->set_paramname(p.first);
                v->set_paramvalue(p.second);
            }
            for (const TextParam& p : params.texts) {
                auto* v = node->add_paramstrings();
                v->set_paramname(p.first);
                v->set_paramvalue(p.second);
            }
            for (const FloatParam& p : params.floats) {
                auto* v = node->add_paramfloats();
                v->set_paramname(p.first);
                v->set_paramvalue(p.second);
            }
        }
        CountingStep::entries = 0;
        std::string run = name;
        runner_->runMapAI(run);
    }
    void runAction(int id, std::vector<Param> ints = {}) { runAction(id, Params{std::move(ints), {}, {}}); }

    bool running() const { return runner_->getExcuseNode().getRoot() != nullptr; }
    bool succeeded() const { return !running() && CountingStep::entries == 1; }
    bool failed() const { return !running() && CountingStep::entries == 0; }
    // The running script's action.
    template <class T>
    T* action() const {
        BaseBNode* root = runner_->getExcuseNode().getRoot();
        auto* node = root != nullptr ? dynamic_cast<ActionBNode*>(root->getNode(0)) : nullptr;
        return node != nullptr ? dynamic_cast<T*>(node->getAction()) : nullptr;
    }
    // Frames until the script ends; false when it still runs after `most`.
    bool runUntilEnd(int most = 600) {
        for (int i = 0; i < most && running(); ++i) frame();
        return !running();
    }

    // A fighter with the entity id `id` at pixel (x, z).
    fightNS::EntityMonster* fighterWithId(uint64_t id, float x, float z, bool hero = false) {
        fightNS::EntityMonster* f = fighter(x, z, hero);
        f->setEntityId(id);
        return f;
    }
    // The local player's fighter at pixel (x, z).
    fightNS::EntityMonster* player(float x, float z) {
        fightNS::EntityMonster* f = fighter(x, z, true);
        manager_->m_player = f;
        return f;
    }

    toolData::behavior::BehaviorsSetD* scripts_ = nullptr;
    std::unique_ptr<TestScripts> runner_;
    int scriptCount_ = 0;
};
