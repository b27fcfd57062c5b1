/*
 * Sets the state flags of one callback; release() leaves callBack in place, so a running callback
 * may release itself.
 */
#include "comm/EnterFrameCallSystem.h"

#include "comm/GameAssert.h"

void EnterFrameCallSystem::reset() {
    m_forceRun = false;
    m_isFree = false;
    m_isPause = true;
    callBack = nullptr;
    PoolItem::reset();
}

void EnterFrameCallSystem::release() {
    GAME_ASSERT(isFreeState == false);
    m_isPause = false;
    m_forceRun = false;
    m_isFree = true;
}
