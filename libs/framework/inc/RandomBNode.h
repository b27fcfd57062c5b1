#pragma once
#include "inc/BaseBehaviourNode.h"

// Starts one child drawn with the C library's rand(), each with a chance of its weight over
// the total, and reports that child's result. A child of weight 0 or less is never drawn; with
// no weight at all nothing is started and the node never reports.
class RandomBNode : public BaseBNode {
public:
    static RandomBNode* create();

    void addNode(BaseBNode* child, unsigned int index) override;
    void onEnter() override;
    void onChildrenFinish(BNodeState state, unsigned int& index) override;

    int getTotalWeight() const { return m_totalWeight; }

private:
    int m_totalWeight = 0;
};
