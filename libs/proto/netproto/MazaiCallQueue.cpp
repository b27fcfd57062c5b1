#include "MazaiCallQueue.h"

#include <algorithm>

std::vector<SyncCallMazaiEntityNotify> MazaiCallQueue::takeDue(uint64_t serverNowMs) {
    std::vector<SyncCallMazaiEntityNotify> due;
    // Most frames have no call due: the queue stays as it is, as a new deque would allocate.
    if (std::none_of(pending_.begin(), pending_.end(),
                     [serverNowMs](const SyncCallMazaiEntityNotify& call) { return call.timestamp() <= serverNowMs; }))
        return due;
    std::deque<SyncCallMazaiEntityNotify> waiting;
    for (auto& call : pending_) {
        if (call.timestamp() <= serverNowMs)
            due.push_back(std::move(call));
        else
            waiting.push_back(std::move(call));
    }
    pending_.swap(waiting);
    return due;
}
