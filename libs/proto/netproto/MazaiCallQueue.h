#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "SyncCallMazaiEntityNotify.pb.h"

// Henchman calls waiting for their server time. The queue keeps its own copy of each record
// (a received message is valid only during its dispatch). Calls come out in arrival order.
class MazaiCallQueue {
public:
    void push(const SyncCallMazaiEntityNotify& call) { pending_.push_back(call); }

    // Removes and returns every call whose timestamp is not later than `serverNowMs`; the
    // later ones keep waiting.
    std::vector<SyncCallMazaiEntityNotify> takeDue(uint64_t serverNowMs);

    size_t size() const { return pending_.size(); }
    const std::deque<SyncCallMazaiEntityNotify>& pending() const { return pending_; }

private:
    std::deque<SyncCallMazaiEntityNotify> pending_;
};
