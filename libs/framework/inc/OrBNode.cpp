/*
 * Starts child 0, if there is one, and leaves each child's result to continueChain, passing it
 * Success.
 */
#include "inc/OrBNode.h"

OrBNode* OrBNode::create() {
    OrBNode* node = new OrBNode();
    node->autorelease();
    return node;
}

void OrBNode::onEnter() {
    if (m_childCount > 0) startChild(0);
}

void OrBNode::onChildrenFinish(BNodeState state, unsigned int& index) {
    continueChain(state, index, BNodeState::Success);
}
