#pragma once
#include "BattlePopNode.h"

namespace fightNS {

// A normal damage number.
class NormalDamage : public BattlePopNode {
public:
    // Through the battle interface's creator.
    static NormalDamage* create();
};

}  // namespace fightNS
