#pragma once
#include <vector>

namespace fightNS {

class BindEffectSet;
class EntityController;
class FramePlayer;

// The effects bound to the act a frame player plays. Here only the bind sets it was given.
class BindAvatar {
public:
    explicit BindAvatar(FramePlayer* player) : m_player(player) {}
    // Frees every bound effect.
    void reset() { m_bindSets.clear(); }
    void setBindEffect(BindEffectSet* set, EntityController*) { m_bindSets.push_back(set); }

    FramePlayer* m_player;
    std::vector<BindEffectSet*> m_bindSets;
};

}  // namespace fightNS
