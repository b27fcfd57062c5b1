/*
 * Control passes from onEnter through child 0's report to one branch, whose own report, index 1 or
 * 2, ends the node.
 */
#include "inc/IFBNode.h"

IFBNode* IFBNode::create() {
    IFBNode* node = new IFBNode();
    node->autorelease();
    return node;
}

void IFBNode::onEnter() {
    startChild(0);
}

void IFBNode::onChildrenFinish(BNodeState state, unsigned int& index) {
    if (index == 0) {
        startChild(state == BNodeState::Success ? 1 : 2);
    } else if (index <= 2) {
        sendParentResult(BNodeState::Success);
    }
}
