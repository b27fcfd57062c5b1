#pragma once

namespace fightNS {

// The battle and map services, created once per process by the first login scene and kept
// for the process in the static service slots.
struct st_GameGlobal {
    // The first call registers the game's GL programs and creates the services; later calls
    // do nothing.
    static void init();
    static bool inited;
};

}  // namespace fightNS
