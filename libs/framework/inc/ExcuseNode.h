#pragma once
#include "inc/BaseBehaviourNode.h"

class TEventDispathcher;

// Runs one tree: starts, stops, interrupts and restarts its root, and announces every end of a
// run, whatever its result, as event 2000001 (no data) on its own dispatcher. A listener may
// stop the runner, or delete its owner, from inside that event. Main thread only.
class ExcuseNode : public BaseBNode {
public:
    static constexpr int kTreeFinished = 2000001;

    ExcuseNode();
    ~ExcuseNode() override;
    ExcuseNode(const ExcuseNode&) = delete;
    ExcuseNode& operator=(const ExcuseNode&) = delete;

    // Does nothing for a root that is already installed; otherwise drops the previous root
    // (uninstalled and released), then installs and enters this one.
    void start(BehaviorTarget* target, BaseBNode* root);
    // Uninstalls and releases the root: a running action gets onUnistall, not onExit.
    void stop();
    // Enters the root again, a new run from its first child.
    void restart();
    // Interrupts the running path; no finish event follows.
    void exit() override;
    // Releases the root without uninstalling it.
    void freeNode();
    void onChildrenFinish(BNodeState state, unsigned int& index) override;

    BaseBNode* getRoot() const { return m_root; }
    TEventDispathcher* getDispatcher() const { return m_dispatcher; }

private:
    TEventDispathcher* m_dispatcher;
    BaseBNode* m_root = nullptr;
};
