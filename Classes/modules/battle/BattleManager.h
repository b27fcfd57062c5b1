#pragma once

namespace fightNS {

// The battle's manager. Here only the end of a battle on the way back to login; starting and
// loading battles come with the battle.
class BattleManager {
public:
    // Releases every battle screen.
    static void exitBattle();
};

}  // namespace fightNS
