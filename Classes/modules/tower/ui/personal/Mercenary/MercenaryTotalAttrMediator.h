#pragma once
#include <string>

#include "modules/common/AbstracInstructionMediator.h"

namespace fightNS {

// Town screen 90: what the support henchmen give together, in the common explanation popup:
// the summed life, attack and defence of the owned henchmen in the five support places, each
// one's skill, and each open passive; one line when none is placed. Closing releases it.
class MercenaryTotalAttrMediator : public AbstracInstructionMediator {
public:
    std::string getTitle() override;
    cocos2d::Layer* genContentLayer() override;
    float getContentLayerHeigth() override;
    bool isBounceable() override { return false; }

private:
    float m_contentHeight = 0;
};

}  // namespace fightNS
