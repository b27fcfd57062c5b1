/*
 * Checks the pools that hand out battle sync records: their order and empty start, and that a
 * freed record comes back as it was left.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "BattleServerData.h"
#include "support/HeapChecked.h"

namespace {

TEST(BattleServerData, SevenPoolsInOrderStartEmpty) {
    fightNS::BattleServerData data;
    const IObjectPool* pools[] = {&data.actionPool,       &data.createEntityPool, &data.createRolePool,
                                  &data.hitPool,          &data.createMachaiPool, &data.damagePool,
                                  &data.addEntityBufPool};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(const_cast<IObjectPool*>(pools[i])->getCount(), 0) << i;
        if (i > 0) {
            // Rising addresses pin the order in which the pools are declared inside the object.
            EXPECT_LT(reinterpret_cast<uintptr_t>(pools[i - 1]), reinterpret_cast<uintptr_t>(pools[i])) << i;
        }
    }
}

TEST(BattleServerData, ARecordTakenAgainKeepsItsOldValues) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    fightNS::BattleServerData data;
    fightNS::SyncActionData* action = data.actionPool.getObject();
    action->entityid = 10001;
    action->actid = 7;
    action->timestamp = 123456;
    data.actionPool.freeObject(action);
    // The freed record is the next one handed out, with nothing reset, so whoever takes one must
    // set every field it relies on.
    fightNS::SyncActionData* again = data.actionPool.getObject();
    EXPECT_EQ(again, action);
    EXPECT_EQ(again->entityid, 10001u);
    EXPECT_EQ(again->actid, 7);
    EXPECT_EQ(again->timestamp, 123456u);

    fightNS::SyncDamageData* damage = data.damagePool.getObject();
    damage->damageresult = 88;
    damage->sufferpoint = cocos2d::Vec3(1, 2, 3);
    // Freeing the whole pool at once wipes nothing either: 88 is still there on the next take.
    data.damagePool.freeAll();
    EXPECT_EQ(data.damagePool.getObject()->damageresult, 88);
}

}  // namespace
