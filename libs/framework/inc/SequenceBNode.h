#pragma once
#include "inc/BaseBehaviourNode.h"

// Runs its children in slot order until one fails: a failure is reported at once, the last
// child's success is reported as success. Without children it never reports.
class SequenceBNode : public BaseBNode {
public:
    static SequenceBNode* create();

    void onEnter() override;
    void onChildrenFinish(BNodeState state, unsigned int& index) override;
};
