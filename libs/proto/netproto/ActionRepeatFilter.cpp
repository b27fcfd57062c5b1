/*
 * Compares an action with the last remembered one of the same entity and rewrites that memory when
 * a stand, run or other non-skill action passes.
 */
#include "ActionRepeatFilter.h"

#include "SyncActionDataRequest.pb.h"

namespace {
constexpr uint32_t kStand = 1;
constexpr uint32_t kRun = 2;
constexpr uint32_t kSkill = 4;
}  // namespace

bool ActionRepeatFilter::pass(const SyncActionDataRequest& action, uint64_t serverSecond) {
    const uint32_t state = action.tostate();
    if (state == kSkill) return true;
    auto it = last_.find(action.entityid());
    if (it != last_.end() && it->second.state == state) {
        const Sent& sent = it->second;
        if (state == kStand) return false;
        if (state == kRun && action.dir() == sent.dir) {
            // A clock that went back sends the move again and notes the new second.
            bool recent = serverSecond >= sent.second && serverSecond - sent.second < kRunRepeatSeconds;
            if (recent) return false;
        }
    }
    // Dropped runs do not reach this line, so they do not extend the wait: after a run at second
    // 100, repeats are dropped through 119 and 120 passes.
    last_[action.entityid()] = Sent{state, serverSecond, action.dir()};
    return true;
}
