#pragma once
#include <cstdint>

#include "comm/PoolItem.h"
#include "engine/Mat4.h"
#include "engine/Types.h"

class SyncDamageDataNotify;
class SyncDamageDataRequest;

namespace fightNS {

// Damage done by one entity to another, as the damage sync messages carry it.
struct SyncDamageData : public PoolItem {
    int32_t actid = 0;
    uint64_t attackentityid = 0;
    uint64_t sufferentityid = 0;
    int32_t hitproperid = 0;
    cocos2d::Vec2 hitpoint;
    int32_t damageresult = 0;
    int32_t stateflag = 0;
    uint64_t timestamp = 0;
    cocos2d::Vec3 sufferpoint;
    int32_t curframe = 0;
    int32_t curstate = 0;

    void initProto(SyncDamageDataRequest& out) const;
    // Everything but the timestamp.
    void revertProto(const SyncDamageDataNotify& in);
};

}  // namespace fightNS
