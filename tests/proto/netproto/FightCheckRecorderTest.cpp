/*
 * Checks what the fight recorder keeps during a battle. A recorder is used in a fixed order:
 * reset, then resourcesLoaded with the load time and a random delay in milliseconds, then the
 * record calls, and left at the end. Hits and henchman calls depend on the time window, while
 * monsters, roles and buffs are recorded without a time.
 */
#include <gtest/gtest.h>

#include "FightCheckRecorder.h"
#include "SyncAddBufRequest.pb.h"
#include "SyncCallMazaiEntityRequest.pb.h"
#include "SyncDamageDataRequest.pb.h"

namespace {

constexpr uint64_t kLoaded = 1700000000000ull;

TEST(FightCheck, WindowOpensAfterTheRandomDelayForTenSeconds) {
    FightCheckRecorder r;
    r.reset();
    r.resourcesLoaded(kLoaded, 25000);  // 25,000 mod 20,000: opens 5 s after loading
    EXPECT_FALSE(r.windowOpen(kLoaded + 4999));
    EXPECT_TRUE(r.windowOpen(kLoaded + 5000));
    // The window includes its first millisecond and excludes its last: 10,000 ms after opening it
    // is closed.
    EXPECT_TRUE(r.windowOpen(kLoaded + 14999));
    EXPECT_FALSE(r.windowOpen(kLoaded + 15000));
}

TEST(FightCheck, SoloBattleKeepsCreationsAndBuffsButNoHits) {
    FightCheckRecorder r;
    r.reset();
    r.resourcesLoaded(kLoaded, 0);
    r.recordMonster(SyncCreateEntityRequest(), false);
    r.recordRole(SyncCreateRoleNotify(), false);
    r.recordBuff(SyncAddBufRequest(), false);
    // The window is open here, but the hit is dropped because the last argument says the map is
    // not shared. The henchman call below has no such flag and is kept.
    r.recordHit(SyncDamageDataRequest(), kLoaded + 100, false);
    r.recordHenchmanCall(SyncCallMazaiEntityRequest(), kLoaded + 100);
    r.recordMonster(SyncCreateEntityRequest(), true);  // in the main city: not recorded
    EXPECT_EQ(r.record().monsterinfos_size(), 1);
    EXPECT_EQ(r.record().roleinfos_size(), 1);
    ASSERT_EQ(r.record().fightactioninfos_size(), 2);
    EXPECT_EQ(r.record().fightactioninfos(0).datatype(), "SyncAddBufRequest");
    EXPECT_EQ(r.record().fightactioninfos(1).datatype(), "SyncCallMazaiEntityRequest");
}

TEST(FightCheck, SharedMapHitsOnlyInsideTheWindow) {
    FightCheckRecorder r;
    r.reset();
    // The delay is one below 20,000, so the window opens at kLoaded + 19999 and the second hit
    // falls 1 ms after that.
    r.resourcesLoaded(kLoaded, 19999);
    r.recordHit(SyncDamageDataRequest(), kLoaded + 100, true);  // before the window
    r.recordHit(SyncDamageDataRequest(), kLoaded + 20000, true);
    EXPECT_EQ(r.record().fightactioninfos_size(), 1);
    EXPECT_EQ(r.record().fightactioninfos(0).datatype(), "SyncDamageDataRequest");
}

TEST(FightCheck, LeavingClosesTheWindowAndSetUpEmptiesTheRecord) {
    FightCheckRecorder r;
    r.reset();
    r.resourcesLoaded(kLoaded, 1000);
    r.left(kLoaded + 500);  // left before the delay passed: no window at all
    r.recordHenchmanCall(SyncCallMazaiEntityRequest(), kLoaded + 2000);
    EXPECT_EQ(r.record().fightactioninfos_size(), 0);
    // Buffs ignore the window, so this one is recorded even after leaving.
    r.recordBuff(SyncAddBufRequest(), false);
    EXPECT_EQ(r.record().fightactioninfos_size(), 1);
    r.reset();
    EXPECT_EQ(r.record().fightactioninfos_size(), 0);
    EXPECT_FALSE(r.windowOpen(kLoaded));
}

TEST(FightCheck, LeavingInsideTheWindowEndsItThen) {
    FightCheckRecorder r;
    r.reset();
    r.resourcesLoaded(kLoaded, 0);
    // Leaving moves the end forward to this moment, well before the full ten seconds.
    r.left(kLoaded + 3000);
    EXPECT_TRUE(r.windowOpen(kLoaded + 2999));
    EXPECT_FALSE(r.windowOpen(kLoaded + 3000));
}

}  // namespace
