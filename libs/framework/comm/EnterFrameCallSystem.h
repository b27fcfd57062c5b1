#pragma once
#include <functional>

#include "comm/PoolItem.h"

// One per-frame callback, taken from EnterFrameManager::createCall(). It starts paused: the
// caller sets `callBack` and calls start(). Release it with EnterFrameManager::releaseCall;
// the pointer must not be used afterwards.
class EnterFrameCallSystem : public PoolItem {
public:
    EnterFrameCallSystem() = default;

    // Clears the force-run and released marks, pauses, empties the callback.
    void reset() override;

    void start() { m_isPause = false; }
    void pause() { m_isPause = true; }
    // A force-run callback also runs while the manager is paused.
    void setForceRun(bool forceRun) { m_forceRun = forceRun; }
    bool isForceRun() const { return m_forceRun; }
    // Marks the callback for removal at the manager's next pass (see EnterFrameManager).
    void release();

    // Called with the frame's elapsed time in seconds.
    std::function<void(float)> callBack;
    bool m_forceRun = false;
    bool m_isFree = false;
    bool m_isPause = true;
};
