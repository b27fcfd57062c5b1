/*
 * Starts child 0 and passes a finished child's state to continueChain, naming Failure as the state
 * that ends the run.
 */
#include "inc/SequenceBNode.h"

SequenceBNode* SequenceBNode::create() {
    SequenceBNode* node = new SequenceBNode();
    node->autorelease();
    return node;
}

void SequenceBNode::onEnter() {
    if (m_childCount > 0) startChild(0);
}

void SequenceBNode::onChildrenFinish(BNodeState state, unsigned int& index) {
    continueChain(state, index, BNodeState::Failure);
}
