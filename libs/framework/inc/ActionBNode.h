#pragma once
#include "comm/EnterFrameCallSystem.h"
#include "inc/BaseBehaviourNode.h"

class BehaviorAction;

// A leaf: runs its one action. Entering starts the node's own per-frame callback, leaving
// pauses it; the action's onExit runs exactly once per run, whether the action ended itself or
// was interrupted. A node without an action never reports. Children of an action node never run.
class ActionBNode : public BaseBNode {
public:
    static ActionBNode* create();
    ActionBNode();
    ~ActionBNode() override;

    // Takes the node's only action; a second one is a programming error.
    void configAction(BehaviorAction* action);
    BehaviorAction* getAction() const { return m_action; }

    void onInstall(BehaviorTarget* target) override;
    void exit() override { onExit(); }
    void onEnter() override;
    void onExit() override;
    void onUnistall() override;
    void onChildrenFinish(BNodeState, unsigned int&) override {}
    virtual void onEnterFrame(float dt);

    BehaviorTarget* getTargetHolder() const { return m_target; }
    // The node's own per-frame callback (actions that must run while the game is paused mark
    // it force-run).
    EnterFrameCallSystem* getCall() const { return m_call; }

private:
    BehaviorAction* m_action = nullptr;
    EnterFrameCallSystem* m_call = nullptr;
};
