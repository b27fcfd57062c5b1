#pragma once
#include <vector>

#include "comm/Handles.h"
#include "comm/ObjectPool.h"
#include "comm/TEventExcuser.h"
#include "engine/Ref.h"

class TEventDispathcher;

// Owns every dispatcher and the two listener pools. Its update runs first in every frame
// (engine priority INT_MIN): it deletes released dispatchers and frees the listeners that were
// marked removed. One instance for the whole process, made on first use and destroyed at exit.
// Main thread only.
class TEventManager : public cocos2d::Ref {
public:
    TEventManager();
    TEventManager(const TEventManager&) = delete;
    TEventManager& operator=(const TEventManager&) = delete;
    ~TEventManager() override;

    static TEventManager* getInstance();

    // The first call schedules the purge on the engine.
    static TEventDispathcher* createEventDsipathcer();
    // The dispatcher delivers nothing more and is deleted at the next purge. Releasing it again
    // before then changes nothing.
    static void releaseEventDsipathcer(TEventDispathcher* dispatcher);

    // Schedules update at INT_MIN, not paused.
    bool init();
    // The per-frame purge, in creation order of the dispatchers.
    void update(float dt);

    ObjectPool<Handles>* handlePool() const { return handlePool_; }
    ObjectPool<TEventExcuser>* excuserPool() const { return excuserPool_; }
    // Dispatchers created and not yet deleted.
    std::size_t dispatcherCount() const { return dispatchers_.size(); }

private:
    std::vector<TEventDispathcher*> dispatchers_;
    bool scheduled_ = false;
    ObjectPool<Handles>* handlePool_;
    ObjectPool<TEventExcuser>* excuserPool_;
};

ObjectPool<Handles>* getHandlePool();
ObjectPool<TEventExcuser>* getExcuserPool();
