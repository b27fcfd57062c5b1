#pragma once

namespace fightNS {

class FramePlayer;

// The effects bound to the act a frame player plays.
class BindAvatar {
public:
    explicit BindAvatar(FramePlayer* player) : m_player(player) {}
    // Frees every bound effect.
    void reset() {}

    FramePlayer* m_player;
};

}  // namespace fightNS
