#pragma once
#include <cstdint>

#include "FightCheckData.pb.h"

class SyncAddBufRequest;
class SyncCallMazaiEntityRequest;
class SyncDamageDataRequest;

// Fills the fight-check record of one battle. Creations and buffs are recorded whenever the
// player is outside the main city; hits and henchman calls only inside the sampling window,
// which opens a random 0 to 19,999 ms after the battle's resources have loaded and closes
// 10,000 ms later or when the battle is left; hits only on a shared map. Actions are never
// recorded. The record is emptied when the next battle is set up and read whole at the end.
class FightCheckRecorder {
public:
    static constexpr uint64_t kWindowDelayRange = 20000;
    static constexpr uint64_t kWindowLength = 10000;

    // A battle is set up: the record of the last one is dropped and no window is open.
    void reset();
    // The battle's resources have loaded at `nowMs`; `random` picks the delay (modulo 20,000).
    void resourcesLoaded(uint64_t nowMs, uint32_t random);
    // The battle is left: the window closes.
    void left(uint64_t nowMs);
    bool windowOpen(uint64_t nowMs) const;

    void recordMonster(const SyncCreateEntityRequest& monster, bool inMainCity);
    void recordRole(const SyncCreateRoleNotify& role, bool inMainCity);
    void recordBuff(const SyncAddBufRequest& buff, bool inMainCity);
    void recordHit(const SyncDamageDataRequest& hit, uint64_t nowMs, bool sharedMap);
    void recordHenchmanCall(const SyncCallMazaiEntityRequest& call, uint64_t nowMs);

    const FightCheckData& record() const { return record_; }

private:
    FightCheckData record_;
    uint64_t opens_ = 0;
    uint64_t closes_ = 0;  // opens_ == closes_: no window
};
