/*
 * Turns the engine's frame callback into the battle's scaled frame message; the callback captures
 * this object, so the call must be released before the object goes.
 */
#include "GameFrameManager.h"

#include "comm/EnterFrameManager.h"
#include "comm/TMessage.h"

namespace fightNS {

GameFrameManager::GameFrameManager() : m_call(EnterFrameManager::createCall()) {
    m_call->callBack = [this](float dt) { onEnterFrame(dt); };
}

GameFrameManager::~GameFrameManager() {
    EnterFrameManager::releaseCall(m_call);
}

void GameFrameManager::onEnterFrame(float dt) {
    // At rate 2 a frame of 0.016 s is posted as 0.032.
    float value = dt * m_playRate;
    TMessage::getInstance()->sendMsg(kFrameMessage, &value);
}

void GameFrameManager::start() {
    m_call->start();
}

void GameFrameManager::pause() {
    m_call->pause();
}

bool GameFrameManager::isRunning() const {
    return !m_call->m_isPause;
}

}  // namespace fightNS
