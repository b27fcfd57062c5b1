#include "inc/ActionBNode.h"

#include "comm/EnterFrameManager.h"
#include "comm/GameAssert.h"
#include "inc/BehaviorAction.h"

ActionBNode* ActionBNode::create() {
    ActionBNode* node = new ActionBNode();
    node->autorelease();
    return node;
}

ActionBNode::ActionBNode() {
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { onEnterFrame(dt); };
}

ActionBNode::~ActionBNode() {
    if (m_action != nullptr) m_action->release();
    EnterFrameManager::releaseCall(m_call);
}

void ActionBNode::configAction(BehaviorAction* action) {
    GAME_ASSERT(m_action == NULL);
    m_action = action;
    m_action->setOwner(this);
    m_action->retain();
}

void ActionBNode::onInstall(BehaviorTarget* target) {
    if (m_action != nullptr) m_action->onInstall(target);
    BaseBNode::onInstall(target);
}

void ActionBNode::onEnter() {
    if (m_action == nullptr) return;
    m_running = 0;
    m_call->start();
    m_action->onEnter();
}

void ActionBNode::onEnterFrame(float dt) {
    if (m_action != nullptr) m_action->onEnterFrame(dt);
}

void ActionBNode::onExit() {
    m_call->pause();
    if (m_action != nullptr && m_running == 0) m_action->onExit();
    BaseBNode::onExit();
}

void ActionBNode::onUnistall() {
    if (!m_installed) return;
    m_call->pause();
    if (m_action != nullptr) m_action->onUnistall();
    m_running = -1;
    BaseBNode::onUnistall();
}
