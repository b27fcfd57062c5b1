#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class RaidRoomInviteNotify;
class RaidRoomLeaveNotify;
class RaidRoomLockAnswer;
class RaidRoomQuickJoinAnswer;
class RaidRoomStatusNotify;
class RaidRoomTirenNotify;

// The three places of a team-copy room as the room screen keeps them, changed by the room's
// answers and notifications. A notification with a non-zero result, or naming a place outside
// 0 to 2 or a member the room does not hold, changes nothing.
class TeamRoomPlaces {
public:
    struct Place {
        uint64_t member = 0;  // 0: empty
        bool locked = false;
        bool ready = false;
        bool leader = false;
    };

    // A join answer with result 0: every listed place drawn from its entry.
    void enter(const RaidRoomQuickJoinAnswer& answer);
    // 680: a member's ready state.
    void applyReady(const RaidRoomStatusNotify& notice);
    // 681: a place's lock (its number travels in `player_id`).
    void applyLock(const RaidRoomStatusNotify& notice);
    void applyLock(const RaidRoomLockAnswer& answer);
    // 673: true when the player itself was removed (the room closes); otherwise the member's
    // place is emptied.
    bool applyKick(const RaidRoomTirenNotify& notice, uint64_t ownId);
    // 60: the member's place is emptied and the leader's mark moves to the new leader.
    void applyLeave(const RaidRoomLeaveNotify& notice);

    const Place& place(int index) const { return places_[index]; }
    bool isLeader(uint64_t playerId) const;

private:
    Place* placeOf(uint64_t member);
    void lockPlace(uint64_t index, uint32_t status);
    std::array<Place, 3> places_{};
};

// The invitations the player holds. One whose team copy and room equal one already held is
// dropped, and so is one the player may not enter (no table row, or a level above the player's).
class HeldInvitations {
public:
    struct Held {
        uint32_t teamCopy;
        std::string inviter;
        uint64_t room;
    };

    // True when the invitation was added (the main city then shows its invitation button).
    bool take(const RaidRoomInviteNotify& invitation, bool teamCopyKnown, uint32_t requiredLevel,
              uint32_t playerLevel);
    const std::vector<Held>& held() const { return held_; }

private:
    std::vector<Held> held_;
};
