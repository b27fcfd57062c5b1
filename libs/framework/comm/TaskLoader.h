#pragma once
#include <cstdint>
#include <memory>

#include "engine/Array.h"

class EnterFrameCallSystem;
class Task;
class TEventDispathcher;

// An ordered queue of loading tasks worked through on a per-frame callback (the first step
// inside start()). Each step asks the current task (the one at the index of the finished count)
// to continue, after sending 2000002 with a QueueMessage; once every task has finished, the
// callback pauses and 2000001 is sent with no data. Without a frame budget a frame takes one
// step; with one, a frame takes steps, in the same order, until the budget is spent or every
// task has finished, and always at least one. Either way completion is reported in the frame
// after the last task finished. A task that never finishes holds the loader for ever. Main
// thread only.
class TaskLoader {
public:
    static constexpr int kEventAllFinished = 2000001;
    static constexpr int kEventProgress = 2000002;

    TaskLoader();
    TaskLoader(const TaskLoader&) = delete;
    TaskLoader& operator=(const TaskLoader&) = delete;

    virtual void onEachCompete(Task* task);
    virtual void excuseNext();
    // Releases the callback, the tasks and the dispatcher.
    virtual ~TaskLoader();

    // A task already queued is ignored; the queue retains the task.
    void addTask(Task* task);
    // From the first task again.
    void start();
    void onEnterFrame(float dt);
    // Wall time one frame may spend on steps, in microseconds; 0 is one step a frame.
    void setFrameBudget(int64_t us) { m_frameBudgetUs = us; }

    TEventDispathcher* getDispatcher() const { return m_dispatcher; }
    int getFinishedCount() const { return m_finished; }
    int getTaskCount() const { return static_cast<int>(m_tasks->count()); }

private:
    EnterFrameCallSystem* m_call = nullptr;
    int m_finished = 0;
    cocos2d::__Array* m_tasks = nullptr;
    TEventDispathcher* m_dispatcher = nullptr;
    int64_t m_frameBudgetUs = 0;
    // Cleared by the destructor: a listener of a step may let the loader go mid-frame.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
