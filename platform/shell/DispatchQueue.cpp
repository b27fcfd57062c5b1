#include "shell/DispatchQueue.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace {

// Finished workers are joined by the next caller, so the pool holds no more threads than are
// still at work.
class Workers {
public:
    void add(std::function<void()> work) {
        reap();
        std::lock_guard<std::mutex> g(m_lock);
        ++m_running;
        m_threads.emplace_back();
        auto slot = std::prev(m_threads.end());
        *slot = std::thread([this, slot, work = std::move(work)]() mutable {
            work();
            work = nullptr;
            std::lock_guard<std::mutex> done(m_lock);
            m_finished.push_back(slot);
            --m_running;
            m_idle.notify_all();
        });
    }

    void waitIdle() {
        std::unique_lock<std::mutex> g(m_lock);
        m_idle.wait(g, [this] { return m_running == 0; });
    }

    bool waitIdleFor(long ms) {
        std::unique_lock<std::mutex> g(m_lock);
        return m_idle.wait_for(g, std::chrono::milliseconds(ms), [this] { return m_running == 0; });
    }

    int pending() {
        std::lock_guard<std::mutex> g(m_lock);
        return m_running;
    }

private:
    void reap() {
        std::list<std::thread> done;
        {
            std::lock_guard<std::mutex> g(m_lock);
            for (auto slot : m_finished) done.splice(done.end(), m_threads, slot);
            m_finished.clear();
        }
        for (std::thread& t : done) t.join();
    }

    std::mutex m_lock;
    std::condition_variable m_idle;
    std::list<std::thread> m_threads;
    std::list<std::list<std::thread>::iterator> m_finished;
    int m_running = 0;
};

// Never freed: a worker that outlives the exit's bounded wait still finds its pool, and no
// destructor at exit waits on a peer that never answers.
Workers& workers() {
    static Workers* pool = new Workers;
    return *pool;
}

std::atomic<bool> g_stopping{false};

}  // namespace

void DispatchQueue::global(std::function<void()> work) { workers().add(std::move(work)); }
void DispatchQueue::waitIdle() { workers().waitIdle(); }
int DispatchQueue::pending() { return workers().pending(); }

bool DispatchQueue::shutDown(long waitMs) {
    g_stopping.store(true);
    return workers().waitIdleFor(waitMs);
}
bool DispatchQueue::stopping() { return g_stopping.load(); }
void DispatchQueue::resume() { g_stopping.store(false); }
