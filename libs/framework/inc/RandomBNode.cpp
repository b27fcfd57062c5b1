/*
 * Picks one child by weight: addNode sums the positive weights, onEnter walks the children until
 * the drawn number falls in one's range, and that child's result goes straight to the parent.
 */
#include "inc/RandomBNode.h"

#include <climits>
#include <cstdlib>

#include "comm/GameDebugger.h"

RandomBNode* RandomBNode::create() {
    RandomBNode* node = new RandomBNode();
    node->autorelease();
    return node;
}

void RandomBNode::addNode(BaseBNode* child, unsigned int index) {
    BaseBNode::addNode(child, index);
    if (child->getWeight() <= 0) return;
    // Saturates: a damaged file must not wrap the total into a negative divisor.
    long long total = static_cast<long long>(m_totalWeight) + child->getWeight();
    m_totalWeight = total > INT_MAX ? INT_MAX : static_cast<int>(total);
}

void RandomBNode::onEnter() {
    // This also keeps the modulo below from dividing by zero.
    if (m_totalWeight <= 0) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "random node: children weigh nothing, no child started");
        return;
    }
    // With weights 2, 0 and 3 the total is 5: draws 0 and 1 start the first child, 2 to 4 the
    // third.
    const int drawn = std::rand() % m_totalWeight;
    long long lower = 0;
    for (BaseBNode* child : m_children) {
        if (child == nullptr || child->getWeight() <= 0) continue;
        long long upper = lower + child->getWeight();
        if (drawn < upper) {
            excuseChild(child);
            return;
        }
        lower = upper;
    }
}

void RandomBNode::onChildrenFinish(BNodeState state, unsigned int&) {
    sendParentResult(state);
}
