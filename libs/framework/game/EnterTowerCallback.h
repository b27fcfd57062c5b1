#pragma once
#include <cstdint>
#include <set>

namespace fightNS {

constexpr int ENTER_TOWER_CALLBACK_STATE_WAIT = 0;
constexpr int ENTER_TOWER_CALLBACK_STATE_INUSE = 1;
constexpr int USER_DEFINE_CALLBACK_TAG_BEGIN = 1000000;

struct enterTowerCallbackEntry {
    void (*callback)(unsigned long long, int) = nullptr;
    unsigned long long parameter = 0;
    int priority = 1000;
    int tag = 0;
    int minFrame = 0;
    int state = ENTER_TOWER_CALLBACK_STATE_WAIT;
};

// Orders entries by priority alone, so equal priorities keep their insertion order.
struct stu1 {
    bool operator()(const enterTowerCallbackEntry& a, const enterTowerCallbackEntry& b) const {
        return a.priority < b.priority;
    }
};

// Work to run one after another once the player is in the main city. The city starts at most
// one waiting entry a frame whose minimum frame it has reached; an entry runs synchronously
// and stays in use until it reports with runNextTowerCallback(tag), which starts the next.
// Tags below 1,000,000 are issued here (101 first, wrapping to 100 at 1,000,000); callers
// choose larger ones. Created on first use. Main thread only.
class EnterTowerCallback {
public:
    static EnterTowerCallback* getInstance();

    // Queues a waiting entry; 0, or -1 for a caller tag already queued. Priority 0 means
    // 1000; tag 0 an automatic one. A non-zero tag below 1,000,000 is a programming error.
    int addEnterTowerCallback(void (*callback)(unsigned long long, int), unsigned long long parameter, int minFrame, int priority = 0,
                              int tag = 0);
    void runEnterTowerCallback(int frame);
    void runNextTowerCallback(int tag);
    // Drops every in-use entry; waiting ones stay for the next arrival.
    void clearInuseCallback();

    const std::multiset<enterTowerCallbackEntry, stu1>& entries() const { return m_entries; }
    int lastTag() const { return m_tagCounter; }

private:
    std::multiset<enterTowerCallbackEntry, stu1> m_entries;
    int m_tagCounter = 100;
};

}  // namespace fightNS
