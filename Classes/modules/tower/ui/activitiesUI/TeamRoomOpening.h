#pragma once

class RaidRoomQuickJoinAnswer;

namespace fightNS {

class MultiPlayerWaitingMediator;

// The waiting room (common screen 0) made anew above the main city's interface (z 25),
// shown and set to team copy `teamCopyId`; null without the city's interface.
MultiPlayerWaitingMediator* openTeamRoom(int teamCopyId);
// The room opened for a join answer: one seat per entry of its lists.
void openJoinedTeamRoom(const RaidRoomQuickJoinAnswer& answer);

}  // namespace fightNS
