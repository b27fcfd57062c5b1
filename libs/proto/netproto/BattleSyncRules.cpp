/*
 * Derives a client's synchronisation choices from the pair of host type and special map type. The
 * two syncModeFor functions build that pair, and the SendId functions turn it into a message id,
 * with 0 meaning nothing is sent. The remaining functions are stateless conversions between engine
 * and wire values.
 */
#include "BattleSyncRules.h"

#include <cmath>
#include <limits>

SyncMode syncModeForMapType(int mapType) {
    if (mapType == kTeamRaidMapType) return {2, 2};
    if (mapType == kWorldBossMapType) return {2, 1};
    return {0, 0};
}

SyncMode syncModeForHostNotice(int mapType) {
    if (mapType == kTeamRaidMapType) return {1, 2};
    if (mapType == kWorldBossMapType) return {1, 1};
    return {0, 0};
}

int actionSendId(const SyncMode& mode) {
    if (mode.hostType == 0 || mode.specialMapType == 1) return 0;
    return mode.specialMapType == 2 ? 686 : 0;
}

int damageSendId(const SyncMode& mode, bool attackerIsOwnFighter) {
    if (mode.hostType == 0) return 0;
    if (mode.specialMapType == 1) return attackerIsOwnFighter ? 438 : 0;
    return mode.specialMapType == 2 ? 684 : 438;
}

int henchmanCallSendId(const SyncMode& mode) { return mode.hostType != 0 ? 440 : 0; }

int monsterBuffSendId(const SyncMode& mode) {
    if (mode.hostType == 0) return 0;
    return mode.specialMapType == 2 ? 696 : 694;
}

DamageApply damageApplyFor(const SyncMode& mode) {
    return mode.specialMapType == 1 ? DamageApply::SetHitPoints : DamageApply::Replay;
}

int64_t worldBossCreditedDamage(int64_t currentHitPoints, int32_t newHitPoints) {
    // The subtraction runs in 64 bits: 1000 current and 400 new credit 600. A new value above the
    // current one gives a negative credit.
    return currentHitPoints - newHitPoints;
}

int32_t cutTowardZero(float engineValue) {
    // A NaN or a value outside int32 would make the cast undefined; clamp instead.
    if (std::isnan(engineValue)) return 0;
    // As a float this constant rounds to 2^31, the first value that no longer fits, so everything
    // below it casts without overflow.
    if (engineValue >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (engineValue <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(engineValue);
}

uint64_t serverTimeMs(uint64_t localMs, int64_t offsetMs) {
    // A negative offset wraps to a large unsigned number, and the modular addition then subtracts
    // it: 5000 with -2000 gives 3000.
    return localMs + static_cast<uint64_t>(offsetMs);
}

RelayedBuff relayedBuffOf(uint32_t buffId) {
    switch (buffId) {
    case 1: return RelayedBuff::Invincibility;
    case 2: return RelayedBuff::SuperArmour;
    case 21: return RelayedBuff::SuperArmourWithoutColour;
    default: return RelayedBuff::None;
    }
}
