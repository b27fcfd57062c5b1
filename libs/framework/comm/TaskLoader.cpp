#include "comm/TaskLoader.h"

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/QueueMessage.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventManager.h"
#include "comm/Task.h"
#include "comm/WallClock.h"

namespace {

int64_t nowUs() {
    timeval now{};
    fightNS::getClientNowTime(now);
    return static_cast<int64_t>(now.tv_sec) * 1000000 + now.tv_usec;
}

}  // namespace

TaskLoader::TaskLoader() {
    m_tasks = new cocos2d::__Array();
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { onEnterFrame(dt); };
    m_dispatcher = TEventManager::createEventDsipathcer();
}

TaskLoader::~TaskLoader() {
    *m_alive = false;
    EnterFrameManager::releaseCall(m_call);
    m_call = nullptr;
    m_tasks->release();
    m_tasks = nullptr;
    TEventManager::releaseEventDsipathcer(m_dispatcher);
    m_dispatcher = nullptr;
}

void TaskLoader::addTask(Task* task) {
    if (task == nullptr || m_tasks->containsObject(task)) return;
    task->m_loader = this;
    m_tasks->addObject(task);
}

void TaskLoader::start() {
    m_finished = 0;
    excuseNext();
}

void TaskLoader::onEnterFrame(float) {
    if (m_frameBudgetUs <= 0) {
        excuseNext();
        return;
    }
    const std::shared_ptr<bool> alive = m_alive;
    const int64_t start = nowUs();
    // A task is stepped once a frame: a step that leaves it unfinished waits on something outside
    // this frame, and stepping it again at once would only spin (or, on a clock held still, never end).
    int before = 0;
    do {
        before = m_finished;
        excuseNext();
    } while (*alive && m_finished > before && m_finished < getTaskCount() && nowUs() - start < m_frameBudgetUs);
}

void TaskLoader::onEachCompete(Task*) {
    ++m_finished;
}

void TaskLoader::excuseNext() {
    m_call->start();
    if (m_finished < getTaskCount()) {
        auto* task = static_cast<Task*>(m_tasks->getObjectAtIndex(static_cast<size_t>(m_finished)));
        QueueMessage progress;
        progress.total = getTaskCount();
        progress.finished = m_finished;
        progress.name = task->m_name;
        task->retain();  // a listener may let the loader go; the task lives through its step
        m_dispatcher->dispatchEventWith(kEventProgress, &progress);
        task->excuse();
        task->release();
    } else {
        m_call->pause();
        m_dispatcher->dispatchEventWith(kEventAllFinished, nullptr);
    }
}
