#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "inc/BNodeParam.h"
#include "inc/BaseBehaviourNode.h"

class ActionBNode;

// The base of every leaf action of monster AI and stage scripts. An action is installed once
// when its node first starts, entered at each start, called every frame while it runs, and left
// (onExit) after each run or interrupt; stopping the tree gives a running action onUnistall
// only. It ends a run with endWith and must not touch its own state afterwards: the report can
// end the tree and release the action. Actions are reused between runs with the same
// parameters.
class BehaviorAction : public cocos2d::Ref {
public:
    BehaviorAction() = default;
    ~BehaviorAction() override = default;

    virtual void onEnter() = 0;
    virtual void onExit() = 0;
    virtual void onInstall(BehaviorTarget*) {}
    virtual void onUnistall() {}
    // `dt` is the frame time in seconds.
    virtual void onEnterFrame(float) {}

    // Ends the running action with `state`; ignored when the action is not running.
    void endWith(BNodeState state);
    // A name already present keeps its first value.
    template <class T>
    void addParam(std::string name, const T& value) {
        if (m_params.count(name) != 0) return;
        m_params.emplace(name, std::make_unique<BNodeParam<T>>(name, value));
    }
    // Copies the value when a parameter of that name and type exists; otherwise `out` keeps the
    // caller's default.
    template <class T>
    void getParam(std::string name, T& out) const {
        auto it = m_params.find(name);
        if (it == m_params.end()) return;
        const auto* param = dynamic_cast<const BNodeParam<T>*>(it->second.get());
        if (param != nullptr) out = param->value;
    }
    // The tree's target, null before the action's node was installed.
    template <class T>
    void getTarget(T*& out) const;
    void setIdx(unsigned int idx) { m_idx = idx; }
    unsigned int getIdx() const { return m_idx; }

    // Called by the action node that takes this action.
    void setOwner(ActionBNode* owner) { m_owner = owner; }
    ActionBNode* getOwner() const { return m_owner; }

private:
    BehaviorTarget* targetHolder() const;

    ActionBNode* m_owner = nullptr;
    std::map<std::string, std::unique_ptr<BNodeParamBase>> m_params;
    unsigned int m_idx = 0;
};

template <class T>
void BehaviorAction::getTarget(T*& out) const {
    out = nullptr;
    BehaviorTarget* target = targetHolder();
    if (target != nullptr) target->getValue(out);
}
