/*
 * Collects the events of a battle into one record, gated by place and by a time window. The
 * expected order is reset(), resourcesLoaded(), the record calls, then left(). Hits, henchman
 * calls and buffs are wrapped by makeFightAction(), while monsters and roles are copied into their
 * own lists.
 */
#include "FightCheckRecorder.h"

#include <algorithm>

#include "FightRecordEntries.h"
#include "SyncAddBufRequest.pb.h"
#include "SyncCallMazaiEntityRequest.pb.h"
#include "SyncDamageDataRequest.pb.h"

void FightCheckRecorder::reset() {
    record_.Clear();
    opens_ = closes_ = 0;
}

void FightCheckRecorder::resourcesLoaded(uint64_t nowMs, uint32_t random) {
    // Loaded at 1000 with random 45000, the delay is 5000 and the window covers 6000 to 15999.
    opens_ = nowMs + random % kWindowDelayRange;
    closes_ = opens_ + kWindowLength;
}

void FightCheckRecorder::left(uint64_t nowMs) {
    // Leaving before the opening collapses the window to empty; leaving after the close changes
    // nothing.
    if (nowMs < closes_) closes_ = std::max(nowMs, opens_);
}

bool FightCheckRecorder::windowOpen(uint64_t nowMs) const { return nowMs >= opens_ && nowMs < closes_; }

void FightCheckRecorder::recordMonster(const SyncCreateEntityRequest& monster, bool inMainCity) {
    if (!inMainCity) *record_.add_monsterinfos() = monster;
}

void FightCheckRecorder::recordRole(const SyncCreateRoleNotify& role, bool inMainCity) {
    if (!inMainCity) *record_.add_roleinfos() = role;
}

void FightCheckRecorder::recordBuff(const SyncAddBufRequest& buff, bool inMainCity) {
    if (!inMainCity) *record_.add_fightactioninfos() = makeFightAction(buff);
}

void FightCheckRecorder::recordHit(const SyncDamageDataRequest& hit, uint64_t nowMs, bool sharedMap) {
    if (sharedMap && windowOpen(nowMs)) *record_.add_fightactioninfos() = makeFightAction(hit);
}

void FightCheckRecorder::recordHenchmanCall(const SyncCallMazaiEntityRequest& call, uint64_t nowMs) {
    if (windowOpen(nowMs)) *record_.add_fightactioninfos() = makeFightAction(call);
}
