#pragma once
#include <vector>

#include "engine/Ref.h"
#include "inc/BehaviorTarget.h"

// The only two results a node ever reports.
enum class BNodeState : int { Success = 10001, Failure = 10002 };

// A node of a behaviour tree. Trees are event driven: nothing is ticked; a composite works only
// when it is entered or when a child reports, inside the call that delivered the report. A
// report is always the last step of its caller, because it can end the tree and the runner's
// owner may release every node while the reports are still on the stack. Nodes are reference
// counted; a parent retains its children. Main thread only.
class BaseBNode : public cocos2d::Ref {
public:
    BaseBNode() = default;
    ~BaseBNode() override;

    // Makes this node the child's parent and retains the child in slot `index`, which must lie
    // inside the child array and be free.
    virtual void addNode(BaseBNode* child, unsigned int index);
    // Interrupts the running path below this node without reporting anything.
    virtual void exit();
    virtual void onEnter() {}
    // `index` is the reporting child's slot.
    virtual void onChildrenFinish(BNodeState state, unsigned int& index);
    virtual void onExit();
    virtual void onUnistall();
    // Leaves this node (onExit), then reports to the parent.
    virtual void sendParentResult(BNodeState state);
    // Children are installed on their first start, not here.
    virtual void onInstall(BehaviorTarget* target);

    // Installs the child when it is not yet, then enters it; the child must exist.
    void excuseChild(BaseBNode* child);
    void setChildCount(int count);
    // The child in slot i, or null.
    BaseBNode* getNode(int i) const;
    template <class T>
    void getTarget(T*& out) const {
        out = nullptr;
        if (m_target != nullptr) m_target->getValue(out);
    }

    int getChildCount() const { return m_childCount; }
    int getWeight() const { return m_weight; }
    void setWeight(int weight) { m_weight = weight; }
    bool isInstalled() const { return m_installed; }
    int getRunning() const { return m_running; }
    BaseBNode* getParent() const { return m_parent; }
    void setParent(BaseBNode* parent, unsigned int index) {
        m_parent = parent;
        m_index = index;
    }

protected:
    // Starts the child in `slot`; an empty slot makes this node report failure with a log line.
    // A child that reports inside its own start only names the next slot, which the loop here
    // starts, so a long row of children that finish at once does not deepen the stack.
    void startChild(int slot);
    // Sequence and Selector: a report equal to `stopOn`, or one from the last child, is passed
    // up; anything else starts the next slot.
    void continueChain(BNodeState state, unsigned int index, BNodeState stopOn);
    void reportEmptySlot(int slot);

    BaseBNode* m_parent = nullptr;
    unsigned int m_index = 0;
    int m_weight = 1;
    bool m_installed = false;
    int m_running = -1;
    BehaviorTarget* m_target = nullptr;
    int m_childCount = 0;
    std::vector<BaseBNode*> m_children;

private:
    bool m_starting = false;
    int m_nextSlot = -1;
};
