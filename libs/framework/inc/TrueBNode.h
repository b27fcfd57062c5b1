#pragma once
#include "inc/BaseBehaviourNode.h"

// Reports success as soon as it is entered; its children never run.
class TrueBNode : public BaseBNode {
public:
    static TrueBNode* create();

    void onEnter() override;
};
