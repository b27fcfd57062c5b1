#pragma once
#include <cstdint>

// The synchronisation mode of the own player on a battle map, and the choices that follow
// from it: which id a record goes out under (0: not sent at all), how a received hit is
// applied, and how engine values become wire values.

// Host type: 0 solo, 1 this client hosts the shared map and runs its monsters' AI, 2 member.
// Special map type: 0 ordinary map, 1 world-boss map, 2 team-raid map.
struct SyncMode {
    int hostType = 0;
    int specialMapType = 0;
};

// Map types of `tagMapSet` that share a battle map between clients.
constexpr int kWorldBossMapType = 5;
constexpr int kTeamRaidMapType = 11;

// The act id of a stand or a run, -1 as the unsigned wire field carries it.
constexpr uint32_t kNoActId = 4294967295u;

// When a battle starts: type 11 makes this client a member of a team raid, type 5 a member of a
// world boss, any other map is solo.
SyncMode syncModeForMapType(int mapType);

// The field-less notification 609 makes this client the host of a shared map; on a map that
// is not shared it resets both values to 0.
SyncMode syncModeForHostNotice(int mapType);

// Id for an action (686), or 0: actions go out only on a team-raid map.
int actionSendId(const SyncMode& mode);

// Id for a computed hit (684 team raid, 438 any other shared map), or 0 when solo. On a world-boss map only the
// hits whose attacker (the owner of an effect or missile) is the own player's fighter go out.
int damageSendId(const SyncMode& mode, bool attackerIsOwnFighter);

// A henchman call goes to the server (440) whenever the host type is non-zero; otherwise it is
// carried out locally and this returns 0.
int henchmanCallSendId(const SyncMode& mode);

// A buff that monster AI adds is announced whenever the host type is non-zero: 696 on a
// team-raid map, 694 otherwise; 0 when solo.
int monsterBuffSendId(const SyncMode& mode);

// How a received hit (439 or 685 alike) is applied, chosen by the receiver's special map type.
enum class DamageApply { Replay, SetHitPoints };
DamageApply damageApplyFor(const SyncMode& mode);

// On a world-boss map `damageresult` is the sufferer's new hit points; the attacker is credited
// with the current hit points minus that value.
int64_t worldBossCreditedDamage(int64_t currentHitPoints, int32_t newHitPoints);

// Engine coordinates (and recorded durations and values) travel as integers cut toward zero:
// 123.9 -> 123, -0.5 -> 0.
int32_t cutTowardZero(float engineValue);

// Server time in milliseconds: the local millisecond clock plus the server offset.
uint64_t serverTimeMs(uint64_t localMs, int64_t offsetMs);

// On notice 609 the new host runs the AI of the live monsters whose entity id fits in 32 bits.
inline bool hostRunsAiOf(uint64_t entityId) { return entityId <= 0xFFFFFFFFull; }

// A buff relayed by monster AI (695, 697): 1 invincibility, 2 super armour of the notice's
// level, 21 the same without its colour; anything else has no effect.
enum class RelayedBuff { None, Invincibility, SuperArmour, SuperArmourWithoutColour };
RelayedBuff relayedBuffOf(uint32_t buffId);

// Another player's revival (653) is carried out everywhere but on a world-boss map.
inline bool revivesOnNotice(const SyncMode& mode) { return mode.specialMapType != 1; }
