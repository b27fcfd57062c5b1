#pragma once
#include <list>

#include "comm/SingletonHolder.h"

namespace fightNS {

typedef void (*MainCityAniCallback)(unsigned long long data, int param);

enum {
    MAINCITY_ANI_ENTRY_STATE_READY = 1,
    MAINCITY_ANI_ENTRY_STATE_RUNNING = 2,
    MAINCITY_ANI_ENTRY_STATE_DONE = 4,
};

// One queued animation: its start callback begins it, the optional end callback finishes it.
struct MainCityAniEntry {
    MainCityAniCallback startCallback = nullptr;
    unsigned long long startData = 0;
    MainCityAniCallback endCallback = nullptr;
    unsigned long long endData = 0;
    int param = 0;
    int state = MAINCITY_ANI_ENTRY_STATE_READY;
    int priority = 100;
    bool blockTouch = true;
    // Frees endData when the entry is dropped before its end callback ran.
    void (*releaseEndData)(unsigned long long) = nullptr;
};

// The main city's animations, played strictly one after another. The queue times nothing:
// whoever sees an animation finish calls runNextMainCityAni, which moves it on by one step.
// Only the front entry is ever started; a state is written before its callback runs, so
// callbacks may call back into the queue. Emptying through a step posts local 908, lifts the
// touch block and runs the guide's level check. Main thread only.
class MainCityAniManager {
public:
    static MainCityAniManager* getInstance() { return SingletonHolder<MainCityAniManager>::Instance(); }

    // Queues before the first waiting entry of lower priority (started entries are never
    // overtaken), then starts the front entry if it waits.
    void addMainCityAni(MainCityAniCallback startCallback, unsigned long long startData, int param,
                        MainCityAniCallback endCallback, unsigned long long endData, int priority = 100,
                        bool blockTouch = true);
    // Runs a step only when the front entry waits. Returns 0.
    int checkRunNextMainCityAni();
    void runNextMainCityAni();
    // The front entry's state, 0 when the queue is empty.
    int getCurrentAniState() const;
    // Some queued entry equals all six values (priority and state are not compared).
    bool isAniExist(int param, MainCityAniCallback startCallback, unsigned long long startData,
                    MainCityAniCallback endCallback, unsigned long long endData, bool blockTouch) const;
    // The queued entry with this end callback and data owns the data from now on.
    void ownEndData(MainCityAniCallback endCallback, unsigned long long endData, void (*release)(unsigned long long));
    // Drops every entry calling nothing but the release of data still owned: no 908, the touch
    // block stays as it is.
    void clearAllMainCityAni();

private:
    std::list<MainCityAniEntry> m_entries;
};

}  // namespace fightNS
