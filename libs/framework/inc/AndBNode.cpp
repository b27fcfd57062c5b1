#include "inc/AndBNode.h"

AndBNode* AndBNode::create() {
    AndBNode* node = new AndBNode();
    node->autorelease();
    return node;
}

void AndBNode::onEnter() {
    if (m_childCount > 0) startChild(0);
}

void AndBNode::onChildrenFinish(BNodeState state, unsigned int& index) {
    continueChain(state, index, BNodeState::Failure);
}
