#pragma once
#include "inc/BaseBehaviourNode.h"

// Slot 0 is the condition, slot 1 the branch run on its success, slot 2 the one run on its
// failure. A branch's end is reported as success whatever its result; a missing condition or
// chosen branch is reported as failure.
class IFBNode : public BaseBNode {
public:
    static IFBNode* create();

    void onEnter() override;
    void onChildrenFinish(BNodeState state, unsigned int& index) override;
};
