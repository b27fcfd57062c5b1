#include "MazaiCallQueue.h"

std::vector<SyncCallMazaiEntityNotify> MazaiCallQueue::takeDue(uint64_t serverNowMs) {
    std::vector<SyncCallMazaiEntityNotify> due;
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
