#pragma once
#include <cstdint>

#include "comm/PoolItem.h"

class SyncActionDataNotify;
class SyncActionDataRequest;

namespace fightNS {

// An entity's change of action, as the action sync messages carry it.
struct SyncActionData : public PoolItem {
    uint64_t entityid = 0;
    int32_t actid = 0;  // -1: no new action
    int32_t dir = 0;
    int32_t fromstate = 0;
    int32_t tostate = 0;
    int32_t pieposx = 0;
    int32_t pieposy = 0;
    int32_t unused = 0;
    uint64_t timestamp = 0;  // server milliseconds plus the sender's offset

    // Every field; the timestamp is given, as the sender takes the clock again.
    void initProto(SyncActionDataRequest& out, uint64_t sendTime) const;
    void revertProto(const SyncActionDataNotify& in);
};

}  // namespace fightNS
