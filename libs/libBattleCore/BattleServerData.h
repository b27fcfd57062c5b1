#pragma once
#include "SyncActionData.h"
#include "SyncAddEntityBuf.h"
#include "SyncCreateEntity.h"
#include "SyncCreateMachai.h"
#include "SyncCreateRole.h"
#include "SyncDamageData.h"
#include "SyncHitData.h"
#include "comm/ObjectPool.h"

namespace fightNS {

// One pool per kind of battle sync record, created once at start-up and kept for the
// process. The pools start empty and grow on demand. Records are plain fields with no reset:
// one taken again carries the values of its previous use until the taker fills it.
struct BattleServerData {
    ObjectPool<SyncActionData> actionPool;
    ObjectPool<SyncCreateEntity> createEntityPool;
    ObjectPool<SyncCreateRole> createRolePool;
    ObjectPool<SyncHitData> hitPool;
    ObjectPool<SyncCreateMachai> createMachaiPool;
    ObjectPool<SyncDamageData> damagePool;
    ObjectPool<SyncAddEntityBuf> addEntityBufPool;
};

}  // namespace fightNS
