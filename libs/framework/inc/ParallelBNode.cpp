/*
 * Runs the children side by side, with m_childRunning marking the slots whose result is still
 * awaited. onEnter resets the run and starts the slots, onChildrenFinish counts results, and
 * m_reported closes the run once its outcome is settled.
 */
#include "inc/ParallelBNode.h"

ParallelBNode* ParallelBNode::create() {
    ParallelBNode* node = new ParallelBNode();
    node->autorelease();
    return node;
}

void ParallelBNode::onEnter() {
    m_finished = 0;
    m_reported = false;
    m_childRunning.assign(static_cast<std::size_t>(m_childCount), false);
    // Held while starting: a child's report can end the tree and release this node.
    retain();
    for (int slot = 0; slot < m_childCount && m_installed && !m_reported; ++slot) {
        BaseBNode* child = getNode(slot);
        if (child == nullptr) {
            interruptRunning();
            m_reported = true;
            reportEmptySlot(slot);
            break;
        }
        // Marked before the start, because a child may finish inside excuseChild and its report
        // would otherwise be dropped.
        m_childRunning[static_cast<std::size_t>(slot)] = true;
        excuseChild(child);
    }
    release();
}

void ParallelBNode::onChildrenFinish(BNodeState state, unsigned int& index) {
    // Late or repeated reports stop here, so m_finished counts a slot once per run.
    if (m_reported || index >= m_childRunning.size() || !m_childRunning[index]) return;
    m_childRunning[index] = false;
    ++m_finished;
    if (state == BNodeState::Failure) {
        reportOnce(BNodeState::Failure);
    } else if (m_finished >= m_childCount) {
        reportOnce(BNodeState::Success);
    }
}

void ParallelBNode::exit() {
    interruptRunning();
    onExit();
}

void ParallelBNode::interruptRunning() {
    for (std::size_t slot = 0; slot < m_childRunning.size(); ++slot) {
        if (!m_childRunning[slot]) continue;
        // Cleared before exit, so a report the child makes on its way out is ignored.
        m_childRunning[slot] = false;
        m_children[slot]->exit();
    }
}

void ParallelBNode::reportOnce(BNodeState state) {
    m_reported = true;
    if (state == BNodeState::Failure) interruptRunning();
    sendParentResult(state);
}
