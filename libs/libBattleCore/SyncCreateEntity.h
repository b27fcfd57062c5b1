#pragma once
#include <cstdint>

#include "comm/PoolItem.h"

class SyncCreateEntityRequest;

namespace fightNS {

// A monster to create, as the creation sync messages carry it.
struct SyncCreateEntity : public PoolItem {
    uint64_t entityid = 0;
    int32_t monsterid = 0;
    int32_t posx = 0;
    int32_t posy = 0;
    int32_t camptype = 0;
    int32_t showtype = 0;
    uint64_t timestamp = 0;
    int32_t seed = 0;  // seed of the monster's judge
    float hpdegree = 0;
    float defencedegree = 0;
    float attackdegree = 0;
    int32_t level = -1;  // -1: the level of the monster row; not carried on the wire

    void initProto(SyncCreateEntityRequest& out) const;
};

}  // namespace fightNS
