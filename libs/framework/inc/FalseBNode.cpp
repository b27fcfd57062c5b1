/*
 * Sends failure to its parent from within onEnter; create() returns an autoreleased node, so a
 * caller that keeps it must retain it.
 */
#include "inc/FalseBNode.h"

FalseBNode* FalseBNode::create() {
    FalseBNode* node = new FalseBNode();
    node->autorelease();
    return node;
}

void FalseBNode::onEnter() {
    sendParentResult(BNodeState::Failure);
}
