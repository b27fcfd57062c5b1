/*
 * Tracks the places of a team room and the invitations being held. enter builds the places from a
 * join answer, and the apply methods then change them as notices arrive. A member id of 0 marks an
 * empty place, and searches by member rely on that.
 */
#include "TeamRoomPlaces.h"

#include "ParallelColumns.h"
#include "RaidRoomInviteNotify.pb.h"
#include "RaidRoomLeaveNotify.pb.h"
#include "RaidRoomLockAnswer.pb.h"
#include "RaidRoomQuickJoinAnswer.pb.h"
#include "RaidRoomStatusNotify.pb.h"
#include "RaidRoomTirenNotify.pb.h"

void TeamRoomPlaces::enter(const RaidRoomQuickJoinAnswer& a) {
    // Clearing comes before the result check, so a failed join leaves no places from an earlier
    // room.
    places_ = {};
    if (a.result() != 0) return;
    for (int i = 0; i < a.pos_size(); ++i) {
        const uint32_t index = a.pos(i);
        // An index from the server beyond the room is skipped, not written.
        if (index >= places_.size()) continue;
        Place& p = places_[index];
        p = Place{};
        if (cellAt(a.lock(), i) != 0) {
            p.locked = true;
            continue;
        }
        p.member = cellAt(a.player_id(), i);
        if (p.member == 0) continue;
        p.leader = cellAt(a.captain(), i) != 0;
        // A leader is never marked ready here; applyLeave keeps to the same rule when leadership
        // moves.
        p.ready = !p.leader && cellAt(a.state(), i) > 0;
    }
}

TeamRoomPlaces::Place* TeamRoomPlaces::placeOf(uint64_t member) {
    // Without this check an id of 0 would match the first empty place.
    if (member == 0) return nullptr;
    for (Place& p : places_)
        if (p.member == member) return &p;
    return nullptr;
}

void TeamRoomPlaces::applyReady(const RaidRoomStatusNotify& n) {
    if (n.result() != 0) return;
    if (Place* p = placeOf(n.player_id())) p->ready = n.status() >= 1;
}

void TeamRoomPlaces::lockPlace(uint64_t index, uint32_t status) {
    // The index stays 64 bits wide for the comparison because one caller passes a player id field.
    // Locking changes the flag alone and leaves a member in place.
    if (index < places_.size()) places_[index].locked = status > 0;
}

void TeamRoomPlaces::applyLock(const RaidRoomStatusNotify& n) {
    // In this notice the player id field carries the index of the place.
    if (n.result() == 0) lockPlace(n.player_id(), n.status());
}

void TeamRoomPlaces::applyLock(const RaidRoomLockAnswer& a) {
    if (a.result() == 0) lockPlace(a.pos(), a.status());
}

bool TeamRoomPlaces::applyKick(const RaidRoomTirenNotify& n, uint64_t ownId) {
    if (n.result() != 0) return false;
    // True tells the caller that the player was removed; the places are left as they were.
    if (n.player_id() == ownId) return true;
    if (Place* p = placeOf(n.player_id())) *p = Place{};
    return false;
}

void TeamRoomPlaces::applyLeave(const RaidRoomLeaveNotify& n) {
    if (Place* p = placeOf(n.playerid())) *p = Place{};
    // Leadership is recomputed for every remaining member, so the former leader loses the mark and
    // the new one loses the ready flag.
    for (Place& p : places_) {
        if (p.member == 0) continue;
        p.leader = p.member == n.arbiterplayerid();
        if (p.leader) p.ready = false;
    }
}

bool TeamRoomPlaces::isLeader(uint64_t playerId) const {
    for (const Place& p : places_)
        if (p.member != 0 && p.member == playerId) return p.leader;
    return false;
}

bool HeldInvitations::take(const RaidRoomInviteNotify& inv, bool teamCopyKnown, uint32_t requiredLevel,
                           uint32_t playerLevel) {
    if (!teamCopyKnown || requiredLevel > playerLevel) return false;
    // An invitation is a duplicate when both team copy and room match; a different name does not
    // make it new.
    for (const Held& h : held_)
        if (h.teamCopy == inv.id() && h.room == inv.uuid()) return false;
    held_.push_back({inv.id(), inv.name(), inv.uuid()});
    return true;
}
