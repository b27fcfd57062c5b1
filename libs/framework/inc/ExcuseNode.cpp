/*
 * Acts as the parent of a tree's root, so the end of the root's run arrives in onChildrenFinish
 * and goes out as an event. The runner holds one reference to the root from start() until stop(),
 * freeNode() or a change of root.
 */
#include "inc/ExcuseNode.h"

#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"

ExcuseNode::ExcuseNode() : m_dispatcher(TEventManager::createEventDsipathcer()) {}

ExcuseNode::~ExcuseNode() {
    stop();
    // Freed at the next purge, so a finish event under way ends safely.
    TEventManager::releaseEventDsipathcer(m_dispatcher);
}

void ExcuseNode::start(BehaviorTarget* target, BaseBNode* root) {
    if (root == nullptr || root->isInstalled()) return;
    // A root that is already held but no longer installed is installed again without a second
    // retain.
    if (m_root != root) {
        BaseBNode* previous = m_root;
        root->retain();
        m_root = root;
        if (previous != nullptr) {
            previous->onUnistall();
            previous->release();
        }
    }
    // A root such as FalseBNode sends its result from inside onEnter, so parent, target and
    // installation must be in place before it.
    root->setParent(this, 0);
    m_target = target;
    root->onInstall(target);
    root->onEnter();
}

void ExcuseNode::stop() {
    if (m_root == nullptr) return;
    BaseBNode* root = m_root;
    // Cleared before the callback, so a nested stop() returns at once and the root is released
    // once.
    m_root = nullptr;
    root->onUnistall();
    root->release();
}

void ExcuseNode::restart() {
    if (m_root != nullptr) m_root->onEnter();
}

void ExcuseNode::exit() {
    if (m_root != nullptr) m_root->exit();
}

void ExcuseNode::freeNode() {
    if (m_root == nullptr) return;
    BaseBNode* root = m_root;
    m_root = nullptr;
    root->release();
}

void ExcuseNode::onChildrenFinish(BNodeState, unsigned int&) {
    m_dispatcher->dispatchEventWith(kTreeFinished);
}
