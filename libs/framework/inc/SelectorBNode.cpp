/*
 * Starts child 0 and passes a finished child's state to continueChain, naming Success as the state
 * that ends the run.
 */
#include "inc/SelectorBNode.h"

SelectorBNode* SelectorBNode::create() {
    SelectorBNode* node = new SelectorBNode();
    node->autorelease();
    return node;
}

void SelectorBNode::onEnter() {
    if (m_childCount > 0) startChild(0);
}

void SelectorBNode::onChildrenFinish(BNodeState state, unsigned int& index) {
    continueChain(state, index, BNodeState::Success);
}
