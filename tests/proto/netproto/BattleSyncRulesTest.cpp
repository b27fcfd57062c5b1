/*
 * Pins how a map type becomes a sync mode and how that mode then picks send ids, damage handling
 * and revivals. Two parameterised suites run one test body over a table of cases, so another map
 * type or mode is covered by adding a row. A SyncMode is written as a brace pair, hostType first
 * and specialMapType second, and the same pairs recur in the plain tests below. Those also cover
 * number conversions and the entity id counter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BattleSyncRules.h"
#include "EntityIdCounter.h"

namespace {

struct ModeCase {
    const char* name;
    int mapType;
    SyncMode atStart;
    // For team raid and world boss the notice changes only hostType, from 2 to 1. The {0, 0} maps
    // stay {0, 0} even when a notice comes.
    SyncMode onHostNotice;
};

class SyncModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(SyncModes, FollowTheMapType) {
    const ModeCase& c = GetParam();
    SyncMode start = syncModeForMapType(c.mapType);
    EXPECT_EQ(start.hostType, c.atStart.hostType);
    EXPECT_EQ(start.specialMapType, c.atStart.specialMapType);
    SyncMode host = syncModeForHostNotice(c.mapType);
    EXPECT_EQ(host.hostType, c.onHostNotice.hostType);
    EXPECT_EQ(host.specialMapType, c.onHostNotice.specialMapType);
}

// The last argument builds the test names from the name field, so names must be unique and hold
// only letters, digits or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Maps, SyncModes, ::testing::Values(
    ModeCase{"teamRaid", 11, {2, 2}, {1, 2}},
    ModeCase{"worldBoss", 5, {2, 1}, {1, 1}},
    ModeCase{"story", 1, {0, 0}, {0, 0}},
    ModeCase{"arena", 4, {0, 0}, {0, 0}},
    ModeCase{"guildBoss", 14, {0, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SendCase {
    const char* name;
    SyncMode mode;
    int action;
    int ownHit;
    // Expected when damageSendId is asked about a hit that is not the player's own. The world boss
    // rows want 438 for own hits but 0 here, while {1, 0} wants 438 for both.
    int otherHit;
    int henchman;
    int monsterBuff;
};

class SendIds : public ::testing::TestWithParam<SendCase> {};

TEST_P(SendIds, DependOnTheMode) {
    const SendCase& c = GetParam();
    EXPECT_EQ(actionSendId(c.mode), c.action);
    EXPECT_EQ(damageSendId(c.mode, true), c.ownHit);
    EXPECT_EQ(damageSendId(c.mode, false), c.otherHit);
    EXPECT_EQ(henchmanCallSendId(c.mode), c.henchman);
    EXPECT_EQ(monsterBuffSendId(c.mode), c.monsterBuff);
}

INSTANTIATE_TEST_SUITE_P(Modes, SendIds, ::testing::Values(
    SendCase{"solo", {0, 0}, 0, 0, 0, 0, 0},
    SendCase{"teamRaidMember", {2, 2}, 686, 684, 684, 440, 696},
    SendCase{"teamRaidHost", {1, 2}, 686, 684, 684, 440, 696},
    SendCase{"worldBossMember", {2, 1}, 0, 438, 0, 440, 694},
    SendCase{"worldBossHost", {1, 1}, 0, 438, 0, 440, 694},
    SendCase{"hostOfAnOrdinaryMap", {1, 0}, 0, 438, 438, 440, 694}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamageApply, OnlyTheWorldBossMapSetsHitPoints) {
    EXPECT_EQ(damageApplyFor({2, 1}), DamageApply::SetHitPoints);
    EXPECT_EQ(damageApplyFor({2, 2}), DamageApply::Replay);
    EXPECT_EQ(damageApplyFor({0, 0}), DamageApply::Replay);
    EXPECT_EQ(worldBossCreditedDamage(1000, 0), 1000);
    EXPECT_EQ(worldBossCreditedDamage(1000, 750), 250);
}

TEST(WireValues, CutTowardZero) {
    EXPECT_EQ(cutTowardZero(123.9f), 123);
    EXPECT_EQ(cutTowardZero(-0.5f), 0);
    EXPECT_EQ(cutTowardZero(-7.99f), -7);
    // C++ leaves the conversion of NaN or an out-of-range float to an integer undefined, so these
    // inputs need results of their own: 0 for NaN, the nearest int32 limit for the rest.
    EXPECT_EQ(cutTowardZero(std::nanf("")), 0);
    EXPECT_EQ(cutTowardZero(1e20f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(cutTowardZero(-1e20f), std::numeric_limits<int32_t>::min());
}

TEST(WireValues, ServerTimeAddsTheOffset) {
    EXPECT_EQ(serverTimeMs(1700000000000ull, 0), 1700000000000ull);
    EXPECT_EQ(serverTimeMs(1700000000000ull, 250), 1700000000250ull);
    EXPECT_EQ(serverTimeMs(1700000000000ull, -1000), 1699999999000ull);
}

TEST(EntityIds, ZeroTakesTheNextAutomaticIdFrom10000) {
    EntityIdCounter ids;
    EXPECT_EQ(ids.take(0), 10000u);
    EXPECT_EQ(ids.take(0), 10001u);
    EXPECT_EQ(ids.take(4294967298ull), 4294967298ull);  // a named id is kept, all 64 bits
    // The named id taken in between did not move the automatic counter, so 10002 follows 10001.
    EXPECT_EQ(ids.take(0), 10002u);
    ids.reset();
    EXPECT_EQ(ids.take(0), 10000u);
}

TEST(EntityIds, TheCounterIs32BitsWideAndSignExtended) {
    EXPECT_EQ(EntityIdCounter::widen(2147483647), 2147483647ull);
    // Written as a subtraction because 2147483648 does not fit an int. Sign extension fills the
    // upper 32 bits with ones.
    EXPECT_EQ(EntityIdCounter::widen(-2147483647 - 1), 0xFFFFFFFF80000000ull);
    EntityIdCounter ids;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ids.next(), 10000 + i);
}

}  // namespace

namespace {

TEST(SharedMapNotices, HostAiRevivalsAndRelayedBuffs) {
    EXPECT_TRUE(hostRunsAiOf(4294967295ull));
    // The limit lies at 2 to the power 32: the largest 32-bit id still counts, the next one does
    // not.
    EXPECT_FALSE(hostRunsAiOf(4294967296ull));
    EXPECT_FALSE(revivesOnNotice({2, 1}));
    EXPECT_TRUE(revivesOnNotice({2, 2}));
    EXPECT_EQ(relayedBuffOf(1), RelayedBuff::Invincibility);
    EXPECT_EQ(relayedBuffOf(2), RelayedBuff::SuperArmour);
    EXPECT_EQ(relayedBuffOf(21), RelayedBuff::SuperArmourWithoutColour);
    EXPECT_EQ(relayedBuffOf(3), RelayedBuff::None);
    EXPECT_EQ(relayedBuffOf(0), RelayedBuff::None);
}

}  // namespace
