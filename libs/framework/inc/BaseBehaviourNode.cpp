#include "inc/BaseBehaviourNode.h"

#include "comm/GameAssert.h"
#include "comm/GameDebugger.h"

BaseBNode::~BaseBNode() {
    for (BaseBNode* child : m_children)
        if (child != nullptr) child->release();
}

void BaseBNode::addNode(BaseBNode* child, unsigned int index) {
    GAME_ASSERT(child != nullptr && index < m_children.size() && m_children[index] == nullptr);
    child->setParent(this, index);
    child->retain();
    m_children[index] = child;
}

void BaseBNode::exit() {
    if (m_childCount > 0 && m_running != -1) {
        BaseBNode* child = getNode(m_running);
        if (child != nullptr) child->exit();
    }
    onExit();
}

void BaseBNode::onChildrenFinish(BNodeState, unsigned int&) {}

void BaseBNode::onExit() {
    m_running = -1;
}

void BaseBNode::onUnistall() {
    if (!m_installed) return;
    for (BaseBNode* child : m_children)
        if (child != nullptr) child->onUnistall();
    m_installed = false;
}

void BaseBNode::sendParentResult(BNodeState state) {
    onExit();
    if (m_parent != nullptr) m_parent->onChildrenFinish(state, m_index);
}

void BaseBNode::onInstall(BehaviorTarget* target) {
    m_target = target;
    m_installed = true;
}

void BaseBNode::excuseChild(BaseBNode* child) {
    GAME_ASSERT(child != nullptr);
    if (!child->isInstalled()) child->onInstall(m_target);
    m_running = static_cast<int>(child->m_index);
    child->onEnter();
}

void BaseBNode::setChildCount(int count) {
    GAME_ASSERT(count >= 0);
    for (BaseBNode* child : m_children)
        if (child != nullptr) child->release();
    m_childCount = count;
    m_children.assign(static_cast<size_t>(count), nullptr);
}

BaseBNode* BaseBNode::getNode(int i) const {
    if (i < 0 || i >= m_childCount) return nullptr;
    return m_children[static_cast<size_t>(i)];
}

void BaseBNode::reportEmptySlot(int slot) {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "behaviour node: slot %d of %d holds no child, reporting failure",
                          slot, m_childCount);
    sendParentResult(BNodeState::Failure);
}

void BaseBNode::startChild(int slot) {
    if (m_starting) {
        m_nextSlot = slot;
        return;
    }
    // Held while the loop runs: a report inside it may stop the tree and release this node.
    retain();
    m_starting = true;
    m_nextSlot = slot;
    while (m_nextSlot >= 0 && m_installed) {
        int next = m_nextSlot;
        m_nextSlot = -1;
        BaseBNode* child = getNode(next);
        if (child == nullptr) {
            reportEmptySlot(next);
            continue;
        }
        excuseChild(child);
    }
    m_starting = false;
    release();
}

void BaseBNode::continueChain(BNodeState state, unsigned int index, BNodeState stopOn) {
    if (state == stopOn || static_cast<int>(index) + 1 >= m_childCount) {
        sendParentResult(state);
        return;
    }
    startChild(static_cast<int>(index) + 1);
}
