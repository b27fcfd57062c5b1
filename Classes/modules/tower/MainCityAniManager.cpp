/*
 * Keeps a list whose front entry is the current animation and moves it through ready, running and
 * done, one callback per step. An entry with an end callback takes three steps: the first starts
 * it, the second ends it, the third removes it and goes straight on to its successor. Without an
 * end callback, starting already marks it done. When a step finds the list empty, it refreshes,
 * gives touches back and runs the guide checks, which may queue new entries.
 */
#include "modules/tower/MainCityAniManager.h"

#include <cassert>

#include "comm/TMessage.h"
#include "modules/common/EnableTouch.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {

namespace {
constexpr int kRefreshRedPoints = 908;
}

void MainCityAniManager::addMainCityAni(MainCityAniCallback startCallback, unsigned long long startData, int param,
                                        MainCityAniCallback endCallback, unsigned long long endData, int priority,
                                        bool blockTouch) {
    assert(startCallback && "startCallback");
    if (!startCallback) return;
    MainCityAniEntry entry;
    entry.startCallback = startCallback;
    entry.startData = startData;
    entry.endCallback = endCallback;
    entry.endData = endData;
    entry.param = param;
    entry.priority = priority;
    entry.blockTouch = blockTouch;
    // Only a waiting entry of strictly lower priority stops the search, so equal priorities keep
    // their order of arrival. With a running 50, a waiting 100 and a waiting 50, a new 100 goes
    // third, before the waiting 50.
    auto it = m_entries.begin();
    while (it != m_entries.end() && !(it->state == MAINCITY_ANI_ENTRY_STATE_READY && it->priority < priority)) ++it;
    m_entries.insert(it, entry);
    checkRunNextMainCityAni();
}

int MainCityAniManager::checkRunNextMainCityAni() {
    // A front entry that is running or done is left alone, so adding an entry never cuts short the
    // animation on screen.
    if (!m_entries.empty() && m_entries.front().state == MAINCITY_ANI_ENTRY_STATE_READY) runNextMainCityAni();
    return 0;
}

void MainCityAniManager::runNextMainCityAni() {
    // Only the removal of an entry goes round again; a started or ended one returns, so one call
    // runs at most one entry callback.
    for (;;) {
        if (m_entries.empty()) {
            TMessage::getInstance()->sendMsg(kRefreshRedPoints);
            EnableTouch::getInstance()->Enable();
            // Last on purpose: the checks may add entries and so re-enter this function, and
            // nothing after them relies on the list.
            NewBieManager::getInstance()->OnLevelUp();
            return;
        }
        MainCityAniEntry& front = m_entries.front();
        if (front.blockTouch) {
            EnableTouch::getInstance()->Disable();
        } else {
            EnableTouch::getInstance()->Enable();
        }
        // Callbacks get copies: they may add to or clear the queue while they run.
        MainCityAniEntry e = front;
        switch (front.state) {
            case MAINCITY_ANI_ENTRY_STATE_RUNNING:
                // The entry stays at the front as done after its end callback; another step must
                // come before the next animation starts.
                front.state = MAINCITY_ANI_ENTRY_STATE_DONE;
                if (e.endCallback) e.endCallback(e.endData, e.param);
                return;
            case MAINCITY_ANI_ENTRY_STATE_READY:
                front.state = e.endCallback ? MAINCITY_ANI_ENTRY_STATE_RUNNING : MAINCITY_ANI_ENTRY_STATE_DONE;
                e.startCallback(e.startData, e.param);
                return;
            case MAINCITY_ANI_ENTRY_STATE_DONE:
                m_entries.pop_front();
                break;
            default:
                assert(false && "it->state == MAINCITY_ANI_ENTRY_STATE_READY");
                m_entries.pop_front();
                break;
        }
    }
}

int MainCityAniManager::getCurrentAniState() const { return m_entries.empty() ? 0 : m_entries.front().state; }

bool MainCityAniManager::isAniExist(int param, MainCityAniCallback startCallback, unsigned long long startData,
                                    MainCityAniCallback endCallback, unsigned long long endData,
                                    bool blockTouch) const {
    for (const MainCityAniEntry& e : m_entries) {
        if (e.param == param && e.startCallback == startCallback && e.startData == startData &&
            e.endCallback == endCallback && e.endData == endData && e.blockTouch == blockTouch) {
            return true;
        }
    }
    return false;
}

void MainCityAniManager::ownEndData(MainCityAniCallback endCallback, unsigned long long endData,
                                    void (*release)(unsigned long long)) {
    // Only the first match takes the release function. Done entries are passed over because their
    // end callback has already had the data.
    for (MainCityAniEntry& e : m_entries)
        if (e.endCallback == endCallback && e.endData == endData && e.state != MAINCITY_ANI_ENTRY_STATE_DONE) {
            e.releaseEndData = release;
            return;
        }
}

void MainCityAniManager::clearAllMainCityAni() {
    std::list<MainCityAniEntry> dropped;
    // The list is emptied before any release runs, so a release function that calls back into the
    // queue finds it empty and cannot disturb this loop.
    dropped.swap(m_entries);
    for (const MainCityAniEntry& e : dropped)
        if (e.releaseEndData != nullptr && e.state != MAINCITY_ANI_ENTRY_STATE_DONE) e.releaseEndData(e.endData);
}

}  // namespace fightNS
