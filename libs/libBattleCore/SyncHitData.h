#pragma once
#include <cstdint>

#include "comm/PoolItem.h"

namespace fightNS {

// A hit record; the pool exists, nothing fills it.
struct SyncHitData : public PoolItem {
    uint64_t entityid = 0;
    uint64_t timestamp = 0;
};

}  // namespace fightNS
