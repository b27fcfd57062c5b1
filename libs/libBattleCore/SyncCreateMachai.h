#pragma once
#include <cstdint>

#include "comm/PoolItem.h"

class SyncCallMazaiEntityNotify;
class SyncCallMazaiEntityRequest;

namespace fightNS {

// A henchman call, as the call sync messages carry it.
struct SyncCreateMachai : public PoolItem {
    int32_t realid = 0;
    int32_t star = 0;
    int32_t quality = 0;
    int32_t qualitylevel = 0;
    int32_t mazailevel = 0;
    uint64_t ownerentityid = 0;
    int32_t entityid = 0;
    int32_t posx = 0;
    int32_t posy = 0;
    int32_t camptype = 0;
    int32_t seed = 0;
    int32_t playskillid = 0;
    uint64_t timestamp = 0;
    int32_t attack = 0;
    int32_t isfaceright = 0;

    void initProto(SyncCallMazaiEntityRequest& out) const;
    void reverProto(const SyncCallMazaiEntityNotify& in);
    // The same fields as the server's notice, for the brain group's queue.
    void initNotify(SyncCallMazaiEntityNotify& out) const;
};

}  // namespace fightNS
