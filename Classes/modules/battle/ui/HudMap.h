#pragma once

struct tagMapSet;

namespace fightNS {

// What the battle interface's displays read of the map being played: its table row (null when
// it has none), its kind and the activity it belongs to (0 for none).
struct HudMap {
    static constexpr int kArena = 4;
    static constexpr int kWorldBoss = 5;
    static constexpr int kTeamCopy = 11;
    static constexpr int kPetBoss = 13;
    static constexpr int kGuildBoss = 14;

    const tagMapSet* row = nullptr;
    int id = 0;
    int kind = 0;
    int activity = 0;

    // The map of the player's current scene.
    static HudMap current();
    // An arena by kind or by the map folder "arena".
    bool isArena() const;
};

}  // namespace fightNS
