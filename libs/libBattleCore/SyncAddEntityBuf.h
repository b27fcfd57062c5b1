#pragma once
#include <cstdint>

#include "comm/PoolItem.h"

class SyncAddBufRequest;

namespace fightNS {

// A buff given by an entity.
struct SyncAddEntityBuf : public PoolItem {
    uint64_t attackerentityid = 0;
    int32_t bufid = 0;
    int32_t lasttime = 0;
    int32_t bufvalue = 0;

    void initProto(SyncAddBufRequest& out) const;
};

}  // namespace fightNS
