#pragma once
#include "inc/BaseBehaviourNode.h"

// A Sequence under the design tool's other name: anything but success ends it with failure.
class AndBNode : public BaseBNode {
public:
    static AndBNode* create();

    void onEnter() override;
    void onChildrenFinish(BNodeState state, unsigned int& index) override;
};
