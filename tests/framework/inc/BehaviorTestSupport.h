#pragma once
// Test actions that record their calls, a probe that records what a node reports, and the
// stepping of per-frame callbacks by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/EnterFrameManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/PoolManager.h"
#include "inc/ActionBNode.h"
#include "inc/BaseBehaviourNode.h"
#include "inc/BehaviorAction.h"

namespace behaviortest {

using CallLog = std::vector<std::string>;

// How a scripted action ends: with `result` in its onEnter (frames 0), after that many frames,
// or never on its own (waits) until finish() is called.
struct Script {
    BNodeState result = BNodeState::Success;
    int frames = 0;
    bool waits = false;
};

inline Script succeeds(int frames = 0) { return Script{BNodeState::Success, frames, false}; }
inline Script fails(int frames = 0) { return Script{BNodeState::Failure, frames, false}; }
inline Script waits() { return Script{BNodeState::Success, 0, true}; }

// Writes "name:call" for every call it gets.
class ScriptedAction : public BehaviorAction {
public:
    ScriptedAction(CallLog* log, std::string name, Script script) : log_(log), name_(std::move(name)), script_(script) {}

    static ScriptedAction* make(CallLog* log, std::string name, Script script) {
        auto* action = new ScriptedAction(log, std::move(name), script);
        action->autorelease();
        return action;
    }

    void onEnter() override {
        note("enter");
        left_ = script_.frames;
        if (!script_.waits && left_ == 0) endWith(script_.result);
    }
    void onEnterFrame(float) override {
        note("frame");
        if (!script_.waits && --left_ <= 0) endWith(script_.result);
    }
    void onExit() override { note("exit"); }
    void onInstall(BehaviorTarget*) override { note("install"); }
    void onUnistall() override { note("uninstall"); }
    void finish(BNodeState state) { endWith(state); }

protected:
    void note(const char* call) {
        if (log_ != nullptr) log_->push_back(name_ + ":" + call);
    }
    CallLog* log_;
    std::string name_;
    Script script_;
    int left_ = 0;
};

inline ActionBNode* actionNode(BehaviorAction* action) {
    ActionBNode* node = ActionBNode::create();
    if (action != nullptr) node->configAction(action);
    return node;
}

inline ActionBNode* act(CallLog& log, const std::string& name, Script script) {
    return actionNode(ScriptedAction::make(&log, name, script));
}

// Gives `node` one slot per entry; a null entry leaves its slot empty.
template <class Node>
Node* compose(Node* node, std::vector<BaseBNode*> children) {
    node->setChildCount(static_cast<int>(children.size()));
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] != nullptr) node->addNode(children[i], static_cast<unsigned int>(i));
    return node;
}

// Stands above a node as its parent and records every report.
class ResultProbe : public BaseBNode {
public:
    void run(BaseBNode* node) {
        setChildCount(1);
        addNode(node, 0);
        onInstall(&target);
        excuseChild(node);
    }
    void onChildrenFinish(BNodeState state, unsigned int&) override { results.push_back(state); }

    std::vector<BNodeState> results;
    BehaviorTarget target;
};

inline void frame(float dt = 1.0f / 30.0f) {
    if (EnterFrameManager::getInstance() != nullptr) EnterFrameManager::getInstance()->update(dt);
}

// Drops the autorelease pool's references, so that what a test built lives only through its
// owners, as it does after the frame that built it.
inline void drainPool() { cocos2d::PoolManager::getInstance()->getCurrentPool()->clear(); }

}  // namespace behaviortest
