#pragma once

namespace fightNS {

// How a screen decides that a function of the interface table is open.
enum class UnlockRule {
    ShouldOpen,     // the player's own rule (level, quest, VIP or days since creation)
    LevelOrQuest,   // without a quest the level alone; with one the player's own rule
    LevelAndQuest,  // the level reached and the quest accepted
};

// Whether function `uiId` is open by `rule`; when it is not, the floating notice names what is
// missing (386 with the level and the quest's name, 387 with the level) and false comes back.
// A function or quest without its row is logged and counts as closed.
bool checkTheUiIsOpenById(int uiId, UnlockRule rule);
// The notice alone, as the check shows it.
void showClosedNotice(int uiId);

}  // namespace fightNS
