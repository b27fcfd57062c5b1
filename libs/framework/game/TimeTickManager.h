#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "comm/EnterFrameCallSystem.h"
#include "comm/ObjectPool.h"
#include "game/TimerCallBackStruct.h"

namespace fightNS {

class Entity;

// One-shot callbacks after a delay in milliseconds of the wall clock (getNowTimeUsec), tested
// once per frame from a per-frame callback: a time-out runs in the first frame whose clock
// reading is past its due time, time-outs due together run in ascending id order. An id names
// a time-out for cancelling and for not scheduling it twice. A cancelled time-out is freed at
// once and its id may be scheduled again. Main thread only.
//
// Also keeps the registry of dying monsters whose delayed die-finish step is pending.
class TimeTickManager {
public:
    TimeTickManager();
    TimeTickManager(const TimeTickManager&) = delete;
    TimeTickManager& operator=(const TimeTickManager&) = delete;
    ~TimeTickManager();

    // Created on first use and never destroyed.
    static TimeTickManager* getInstance();

    // With the id of a pending time-out, returns that id and changes nothing. Otherwise
    // schedules `callback` `delay` ms from now (a negative delay is already due) under a new id
    // and returns it.
    int setTimeOut(int delay, const std::function<void()>& callback, int id = -1);
    // Cancels a pending time-out; -1 and unknown ids are ignored.
    void clearTimeOut(int id);
    bool hasTimeOut(int id) const;
    std::size_t pendingCount() const;

    // An entity may be registered once (a second time is a programming error).
    void addDieFinishInTimeOut(Entity* e);
    bool checkDieFinishInTimeOut(Entity* e) const;
    void delDieFinishInTimeOut(Entity* e);

    // The per-frame test; runs the time-outs that are due.
    void onEnterFrameUpdate(float dt);

    // The id handed out after `lastId`: 1, 2, ..., INT_MAX, then 2, 3, ...
    static int followingId(int lastId);

private:
    int takeNextId();
    void freeTimer(TimerCallBackStruct* timer);

    int m_nextId = 0;
    // A null entry is a time-out cancelled while the frame's walk runs; the walk erases it.
    std::map<int, TimerCallBackStruct*> m_timers;
    std::vector<Entity*> m_dieFinish;
    EnterFrameCallSystem* m_enterFrame = nullptr;
    ObjectPool<TimerCallBackStruct> m_pool;
    bool m_walking = false;
    uint64_t m_serial = 0;
};

}  // namespace fightNS
