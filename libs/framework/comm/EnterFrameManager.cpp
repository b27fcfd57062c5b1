#include "comm/EnterFrameManager.h"

#include <climits>

#include "comm/GameAssert.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {
EnterFrameManager* enterFrameInstance = nullptr;
bool enterFrameStart = false;  // true while the whole manager is paused
bool isNextFrame = false;
}  // namespace

EnterFrameManager::EnterFrameManager() {
    ensureScheduled();
    cocos2d::Director::addRebuildListener([] {
        if (enterFrameInstance != nullptr) enterFrameInstance->ensureScheduled();
    });
}

void EnterFrameManager::ensureScheduled() {
    cocos2d::Scheduler* scheduler = cocos2d::Director::getInstance()->getScheduler();
    if (!scheduler->isUpdateScheduled(this)) scheduler->scheduleUpdate(this, INT_MIN + 1, false);
}

EnterFrameManager::~EnterFrameManager() {
    cocos2d::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

EnterFrameManager* EnterFrameManager::getInstance() {
    return enterFrameInstance;
}

void EnterFrameManager::followDirector() {
    if (enterFrameInstance != nullptr) enterFrameInstance->ensureScheduled();
}

EnterFrameCallSystem* EnterFrameManager::createCall() {
    if (enterFrameInstance == nullptr) {
        enterFrameInstance = new EnterFrameManager();
    }
    EnterFrameCallSystem* enterFrameCall = enterFrameInstance->pool_.getObject();
    GAME_ASSERT(enterFrameCall->m_isFree == false);
    GAME_ASSERT(enterFrameCall->m_isPause == true);
    enterFrameInstance->calls_.push_back(enterFrameCall);
    return enterFrameCall;
}

void EnterFrameManager::releaseCall(EnterFrameCallSystem* call) {
    call->release();
}

void EnterFrameManager::pause() {
    enterFrameStart = true;
}

void EnterFrameManager::start() {
    enterFrameStart = false;
}

void EnterFrameManager::nextFrame() {
    isNextFrame = true;
}

bool EnterFrameManager::isPaused() {
    return enterFrameStart;
}

bool EnterFrameManager::checkCanRun(EnterFrameCallSystem* call) const {
    return !call->m_isPause && (!enterFrameStart || call->m_forceRun);
}

// Positions are read again after every call, so a callback may create or release callbacks
// while the pass runs: a released one further down is removed without being called, one
// created now is reached in this pass (and runs if it was started).
void EnterFrameManager::update(float dt) {
    if (isNextFrame) enterFrameStart = false;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        EnterFrameCallSystem* call = calls_[i];
        if (call->m_isFree) {
            pool_.freeObject(call);
            continue;
        }
        calls_[kept++] = call;
        if (checkCanRun(call) && call->callBack) call->callBack(dt);
    }
    calls_.resize(kept);
    if (isNextFrame) {
        enterFrameStart = true;
        isNextFrame = false;
    }
}
