#pragma once
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TEventManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/PoolManager.h"
#include "inc/ActionBNode.h"
#include "inc/BehaviorAction.h"
#include "inc/ExcuseNode.h"
#include "inc/SequenceBNode.h"
#include "st_MapBehaviorData.h"

// Runs one stage-script action without a battle: a sequence of the action and a marker that
// notes a success, on a tree runner of its own whose target is an empty script record.
class OneStepRun {
public:
    class Marker : public BehaviorAction {
    public:
        explicit Marker(bool* reached) : reached_(reached) {}
        void onEnter() override {
            *reached_ = true;
            endWith(BNodeState::Success);
        }
        void onExit() override {}

    private:
        bool* reached_;
    };

    // `action` is taken over (it is autoreleased by its create()); ints, then texts, as params.
    OneStepRun(BehaviorAction* action, const std::vector<std::pair<const char*, int>>& ints,
               const std::vector<std::pair<const char*, std::string>>& texts = {}) {
        for (const auto& p : ints) action->addParam(p.first, p.second);
        for (const auto& p : texts) action->addParam(p.first, p.second);
        action_ = action;
        ActionBNode* step = ActionBNode::create();
        step->configAction(action);
        auto* marker = new Marker(&succeeded_);
        marker->autorelease();
        ActionBNode* mark = ActionBNode::create();
        mark->configAction(marker);
        SequenceBNode* root = SequenceBNode::create();
        root->setChildCount(2);
        root->addNode(step, 0);
        root->addNode(mark, 1);
        target_.setValue(record_);
        TEventHandle<OneStepRun> ended(this, &OneStepRun::onEnd);
        runner_.getDispatcher()->addEventListener(ExcuseNode::kTreeFinished, ended);
        runner_.start(&target_, root);
    }
    ~OneStepRun() {
        TEventHandle<OneStepRun> ended(this, &OneStepRun::onEnd);
        runner_.getDispatcher()->removeEventListener(ExcuseNode::kTreeFinished, ended);
        runner_.stop();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    void onEnd(TEvent*) { ended_ = true; }

    bool running() const { return !ended_; }
    bool succeeded() const { return ended_ && succeeded_; }
    bool failed() const { return ended_ && !succeeded_; }
    BehaviorAction* action() const { return action_; }

private:
    fightNS::st_MapBehaviorData record_;
    BehaviorTarget target_;
    ExcuseNode runner_;
    BehaviorAction* action_ = nullptr;
    bool ended_ = false;
    bool succeeded_ = false;
};
