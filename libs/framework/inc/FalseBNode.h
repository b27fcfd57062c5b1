#pragma once
#include "inc/BaseBehaviourNode.h"

// Reports failure as soon as it is entered; its children never run.
class FalseBNode : public BaseBNode {
public:
    static FalseBNode* create();

    void onEnter() override;
};
