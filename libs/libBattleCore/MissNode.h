#pragma once
#include "BattlePopNode.h"

namespace fightNS {

// The miss text.
class MissNode : public BattlePopNode {
public:
    // Through the battle interface's creator.
    static MissNode* create();
};

}  // namespace fightNS
