#pragma once

namespace fightNS {

// The two battle constants. Both are 0 until initConfig, which the entity manager's
// constructor calls.
class BattleConfig {
public:
    static void initConfig();

    // Vertical acceleration of the motion system, pixels per step squared.
    static float gravity;
    // A fighter whose lift total reaches this takes no further hits and is in the max-hit state.
    static float yspeedLimit;
};

}  // namespace fightNS
