#pragma once
#include "engine/Macros.h"
#include "modules/common/ChoseMercenaryNode.h"

namespace fightNS {

// A card of the support chooser: the older henchmen's picker card, marked when its henchman
// already stands in a support slot.
class MercenaryChoseSupportNode : public ChoseMercenaryNode {
public:
    CREATE_FUNC(MercenaryChoseSupportNode);
};

}  // namespace fightNS
