#pragma once
#include <vector>

#include "comm/EnterFrameCallSystem.h"
#include "comm/ObjectPool.h"
#include "engine/Ref.h"

// Runs every started per-frame callback once per frame, in the order the callbacks were
// created, right after the event purge (engine priority INT_MIN + 1). The whole set can be
// paused; force-run callbacks keep running while it is. Released callbacks are unlinked and
// given back to the pool during the next pass. Main thread only.
class EnterFrameManager : public cocos2d::Ref {
public:
    EnterFrameManager(const EnterFrameManager&) = delete;
    EnterFrameManager& operator=(const EnterFrameManager&) = delete;
    ~EnterFrameManager() override;

    // A paused callback appended to the list; the first call creates the manager.
    static EnterFrameCallSystem* createCall();
    static void releaseCall(EnterFrameCallSystem* call);

    // Global pause and start of every callback but the force-run ones.
    static void pause();
    static void start();
    // The next pass runs as if not paused and leaves the manager paused.
    static void nextFrame();
    static bool isPaused();

    // The manager, or null before the first createCall().
    static EnterFrameManager* getInstance();
    // Schedules an existing manager on the current director again (a test that rebuilt the
    // director calls it; createCall does it by itself).
    static void followDirector();

    bool checkCanRun(EnterFrameCallSystem* call) const;
    void update(float dt);

    // Callbacks in the list, released ones not yet removed included.
    std::size_t callCount() const { return calls_.size(); }
    ObjectPool<EnterFrameCallSystem>& pool() { return pool_; }

private:
    EnterFrameManager();
    void ensureScheduled();

    ObjectPool<EnterFrameCallSystem> pool_;
    std::vector<EnterFrameCallSystem*> calls_;  // creation order
};
