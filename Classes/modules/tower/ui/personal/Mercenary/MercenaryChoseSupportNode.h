#pragma once
#include "modules/common/ChoseMercenaryNode.h"

namespace fightNS {

// A card of the support chooser: the older henchmen's picker card, marked when its henchman
// already stands in a support slot.
class MercenaryChoseSupportNode : public ChoseMercenaryNode {
public:
    static MercenaryChoseSupportNode* create() {
        auto* card = new MercenaryChoseSupportNode();
        if (!card->init()) {
            delete card;
            return nullptr;
        }
        card->autorelease();
        return card;
    }
};

}  // namespace fightNS
