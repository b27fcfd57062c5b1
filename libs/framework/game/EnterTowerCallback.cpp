/*
 * Runs queued callbacks one at a time, the smallest priority number first. An entry turns from
 * waiting to in use when it starts, and its tag, handed to the callback, is what
 * runNextTowerCallback later needs to drop it and start the next.
 */
#include "game/EnterTowerCallback.h"

#include "comm/GameAssert.h"
#include "comm/SingletonHolder.h"

namespace fightNS {

namespace {
constexpr int kDefaultPriority = 1000;
}

EnterTowerCallback* EnterTowerCallback::getInstance() { return SingletonHolder<EnterTowerCallback>::Instance(); }

int EnterTowerCallback::addEnterTowerCallback(void (*callback)(unsigned long long, int), unsigned long long parameter, int minFrame,
                                              int priority, int tag) {
    enterTowerCallbackEntry e;
    e.callback = callback;
    e.parameter = parameter;
    e.minFrame = minFrame;
    e.priority = priority == 0 ? kDefaultPriority : priority;
    if (tag == 0) {
        if (m_tagCounter >= USER_DEFINE_CALLBACK_TAG_BEGIN) m_tagCounter = 100;
        tag = ++m_tagCounter;
    } else {
        GAME_ASSERT(tag >= USER_DEFINE_CALLBACK_TAG_BEGIN);
        for (const enterTowerCallbackEntry& q : m_entries)
            if (q.tag == tag) return -1;
    }
    e.tag = tag;
    m_entries.insert(e);
    return 0;
}

void EnterTowerCallback::runEnterTowerCallback(int frame) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->state != ENTER_TOWER_CALLBACK_STATE_WAIT || it->minFrame > frame) continue;
        // Set elements are const, so the state changes by erasing the entry and inserting a copy.
        // The callback runs last, from that copy, because it may report its tag at once and erase
        // the entry.
        enterTowerCallbackEntry started = *it;
        started.state = ENTER_TOWER_CALLBACK_STATE_INUSE;
        m_entries.erase(it);
        m_entries.insert(started);
        if (started.callback != nullptr) started.callback(started.parameter, started.tag);
        return;
    }
}

void EnterTowerCallback::runNextTowerCallback(int tag) {
    for (auto iter = m_entries.begin(); iter != m_entries.end(); ++iter) {
        if (iter->tag != tag) continue;
        GAME_ASSERT(iter->state == ENTER_TOWER_CALLBACK_STATE_INUSE);
        // Read before the erase. After an entry with minimum frame 30, one waiting for 20 can
        // start, but one waiting for 40 stays.
        const int minFrame = iter->minFrame;
        m_entries.erase(iter);
        runEnterTowerCallback(minFrame);
        return;
    }
    // An unknown tag still moves the queue on, but only to entries whose minimum frame is 0 or
    // less.
    runEnterTowerCallback(0);
}

void EnterTowerCallback::clearInuseCallback() {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->state == ENTER_TOWER_CALLBACK_STATE_INUSE)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

}  // namespace fightNS
