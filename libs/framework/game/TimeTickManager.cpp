#include "game/TimeTickManager.h"

#include <algorithm>
#include <climits>

#include "comm/EnterFrameManager.h"
#include "comm/GameAssert.h"
#include "comm/SingletonHolder.h"
#include "comm/WallClock.h"

namespace fightNS {

TimeTickManager::TimeTickManager() {
    m_enterFrame = EnterFrameManager::createCall();
    m_enterFrame->callBack = [this](float dt) { onEnterFrameUpdate(dt); };
    m_enterFrame->start();
}

TimeTickManager::~TimeTickManager() {
    EnterFrameManager::releaseCall(m_enterFrame);
}

TimeTickManager* TimeTickManager::getInstance() {
    return SingletonHolder<TimeTickManager>::Instance();
}

int TimeTickManager::followingId(int lastId) {
    if (lastId >= INT_MAX) lastId = 1;
    return lastId + 1;
}

// After the ids wrap, one still held by a long-running time-out is passed over instead of
// overwriting it.
int TimeTickManager::takeNextId() {
    do {
        m_nextId = followingId(m_nextId);
    } while (hasTimeOut(m_nextId));
    return m_nextId;
}

int TimeTickManager::setTimeOut(int delay, const std::function<void()>& callback, int id) {
    if (id != -1 && hasTimeOut(id)) return id;
    const int newId = takeNextId();
    TimerCallBackStruct* timer = m_pool.getObject();
    timer->m_id = newId;
    const int64_t due = static_cast<int64_t>(getNowTimeUsec()) + delay;
    timer->m_dueTime = due < 0 ? 0 : static_cast<uint64_t>(due);
    timer->m_callBack = callback;
    timer->m_active = true;
    timer->m_serial = ++m_serial;
    m_timers[newId] = timer;  // may fill the null entry of a time-out cancelled during the walk
    return newId;
}

void TimeTickManager::clearTimeOut(int id) {
    if (id == -1) return;
    auto it = m_timers.find(id);
    if (it == m_timers.end() || it->second == nullptr) return;
    TimerCallBackStruct* timer = it->second;
    if (m_walking) {
        it->second = nullptr;  // the walk holds an iterator: erased after it
    } else {
        m_timers.erase(it);
    }
    freeTimer(timer);
}

bool TimeTickManager::hasTimeOut(int id) const {
    auto it = m_timers.find(id);
    return it != m_timers.end() && it->second != nullptr;
}

std::size_t TimeTickManager::pendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_timers.begin(), m_timers.end(), [](const auto& entry) { return entry.second != nullptr; }));
}

void TimeTickManager::freeTimer(TimerCallBackStruct* timer) {
    timer->m_active = false;
    m_pool.freeObject(timer);
}

void TimeTickManager::onEnterFrameUpdate(float) {
    if (m_walking) return;
    const uint64_t now = getNowTimeUsec();
    m_walking = true;
    // Nothing is erased while walking, so the iterator survives what the callbacks do; a
    // time-out scheduled now with a negative delay is reached in this same walk.
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        TimerCallBackStruct* timer = it->second;
        if (timer == nullptr || !timer->m_active || !(timer->m_dueTime < now)) continue;
        const uint64_t serial = timer->m_serial;
        // Moved out so that cancelling itself cannot destroy the function while it runs.
        std::function<void()> callBack;
        callBack.swap(timer->m_callBack);
        if (callBack) callBack();
        // Still the same time-out unless the callback cancelled it (and maybe rescheduled).
        if (it->second == timer && timer->m_serial == serial) {
            it->second = nullptr;
            freeTimer(timer);
        }
    }
    m_walking = false;
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        it = it->second == nullptr ? m_timers.erase(it) : std::next(it);
    }
}

void TimeTickManager::addDieFinishInTimeOut(Entity* e) {
    GAME_ASSERT(checkDieFinishInTimeOut(e) == false);
    m_dieFinish.push_back(e);
}

bool TimeTickManager::checkDieFinishInTimeOut(Entity* e) const {
    return std::find(m_dieFinish.begin(), m_dieFinish.end(), e) != m_dieFinish.end();
}

void TimeTickManager::delDieFinishInTimeOut(Entity* e) {
    auto it = std::find(m_dieFinish.begin(), m_dieFinish.end(), e);
    if (it != m_dieFinish.end()) m_dieFinish.erase(it);
}

}  // namespace fightNS
