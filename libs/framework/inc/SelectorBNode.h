#pragma once
#include "inc/BaseBehaviourNode.h"

// Runs its children in slot order until one succeeds: that success is reported at once, the
// last child's failure is reported as failure. Without children it never reports.
class SelectorBNode : public BaseBNode {
public:
    static SelectorBNode* create();

    void onEnter() override;
    void onChildrenFinish(BNodeState state, unsigned int& index) override;
};
