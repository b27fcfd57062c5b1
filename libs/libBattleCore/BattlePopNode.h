#pragma once
#include "engine/Node.h"

namespace fightNS {

// A number or text that pops up over the map once (damage, miss, perfect combo). This one
// keeps what it was told to play.
class BattlePopNode : public cocos2d::Node {
public:
    virtual void play() { ++m_plays; }
    virtual void play(int damage) {
        m_damage = damage;
        ++m_plays;
    }

    int m_damage = 0;
    int m_plays = 0;
};

}  // namespace fightNS
