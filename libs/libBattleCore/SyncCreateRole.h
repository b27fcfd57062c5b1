#pragma once
#include <cstdint>

#include "comm/PoolItem.h"

class SyncCreateRoleNotify;

namespace fightNS {

// Another player's role to create.
struct SyncCreateRole : public PoolItem {
    uint64_t entityid = 0;
    int32_t posx = 0;
    int32_t posy = 0;
    int32_t avatarid = 0;
    int32_t camptype = 0;
    uint64_t timestamp = 0;
    int32_t job = 0;

    // The fight record's role entry.
    void initProto(SyncCreateRoleNotify& out) const;
};

}  // namespace fightNS
