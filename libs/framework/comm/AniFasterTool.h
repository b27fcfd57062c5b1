#pragma once

namespace fightNS {

// Skips ahead through the running animations (result screens, on a tap).
class AniFasterTool {
public:
    // Advances every running engine action by `seconds` in one step.
    static void fasterCurrentAni(float seconds);
};

}  // namespace fightNS
