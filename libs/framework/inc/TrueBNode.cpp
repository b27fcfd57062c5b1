/*
 * Finishes inside onEnter itself, by passing Success straight to sendParentResult.
 */
#include "inc/TrueBNode.h"

TrueBNode* TrueBNode::create() {
    TrueBNode* node = new TrueBNode();
    node->autorelease();
    return node;
}

void TrueBNode::onEnter() {
    sendParentResult(BNodeState::Success);
}
