#pragma once
#include "inc/BaseBehaviourNode.h"

// A Selector under the design tool's other name.
class OrBNode : public BaseBNode {
public:
    static OrBNode* create();

    void onEnter() override;
    void onChildrenFinish(BNodeState state, unsigned int& index) override;
};
