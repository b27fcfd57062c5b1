#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

class EnterFrameCallSystem;

namespace fightNS {

class LoaderNode;

// Payload of local 905: a finished load and the number of loads still outstanding.
struct st_LoaderNodeDone {
    LoaderNode* node;
    int outstanding;
};

// The completion queue of sheet loads that finish on another thread. A loader hands its decoded
// nodes in with addDoneNode; each frame the main thread completes one (texture from its
// picture, its completion called) and posts 905 with the count still outstanding. Sheet loads
// of this client complete inside LoaderControler::load, so only a deferred loader uses it.
class LoaderNodeManager {
public:
    static constexpr int kLoadedMessage = 905;

    LoaderNodeManager();
    ~LoaderNodeManager();

    // Counts the node as outstanding, queues it and starts the drain. Main thread.
    void addDoneNode(LoaderNode* node);
    void onEnterFrame(float dt);
    // Stops the drain, signals quit, forgets the outstanding count and gives every queued node
    // back (with its picture).
    void reset();
    void waitForQuit();

    int getOutstanding() const { return m_outstanding; }
    bool isQuitSignalled();

private:
    std::mutex m_incomingMutex;
    std::deque<LoaderNode*> m_incoming;
    std::mutex m_doneMutex;
    std::deque<LoaderNode*> m_done;
    std::mutex m_quitMutex;
    std::condition_variable m_quitCondition;
    bool m_quit = false;
    std::atomic<int> m_outstanding{0};
    EnterFrameCallSystem* m_call = nullptr;
};

}  // namespace fightNS
