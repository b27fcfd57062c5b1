#pragma once
#include "BattlePopNode.h"

namespace fightNS {

// The perfect-combo effect, shown when a launch reaches its limit.
class PerfectComboNode : public BattlePopNode {
public:
    // Through the battle interface's creator.
    static PerfectComboNode* create();
};

}  // namespace fightNS
