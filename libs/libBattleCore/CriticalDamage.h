#pragma once
#include "BattlePopNode.h"

namespace fightNS {

// A critical damage number.
class CriticalDamage : public BattlePopNode {
public:
    // Through the battle interface's creator.
    static CriticalDamage* create();
};

}  // namespace fightNS
