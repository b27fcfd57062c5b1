#pragma once

class RaidRoomQuickJoinAnswer;

namespace fightNS {

class MultiPlayerWaitingMediator;

// The waiting room (common screen 0) made anew above the main city's interface (z 25),
// shown and set to team copy `teamCopyId`; null without the city's interface.
MultiPlayerWaitingMediator* openTeamRoom(int teamCopyId);
// The room opened for a join answer: one seat per entry of its lists.
void openJoinedTeamRoom(const RaidRoomQuickJoinAnswer& answer);
// A join answer heard by a popup over the city: the room opened on result 0; a full (53) or gone
// (54) room told by its floating notice, any other refusal to the error hook. True when joined.
bool showJoinAnswer(const RaidRoomQuickJoinAnswer& answer);

}  // namespace fightNS
