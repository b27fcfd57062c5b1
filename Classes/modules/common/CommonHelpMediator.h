#pragma once
#include "modules/common/AbstracInstructionMediator.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

using HelpTypeEnum = int;

// The help popup (town screen 134, battle screen 39): the title and text of a help table row
// by topic ("default" for both with no topic), the text in one label 20 points from the left
// and top that wraps at the view width less 40. Closing releases the screen from the factory
// of the current scene.
class CommonHelpMediator : public AbstracInstructionMediator {
public:
    static constexpr unsigned int kTownScreen = 134;
    static constexpr unsigned int kBattleScreen = 39;

    // What every help button does: the screen of the current scene on `parent`, on `topic`, shown.
    static CommonHelpMediator* openHelp(HelpTypeEnum topic, cocos2d::Node* parent);

    std::string getTitle() override;
    cocos2d::Layer* genContentLayer() override;
    float getContentLayerHeigth() override { return m_height; }
    // The topic already shown changes nothing; a new one is kept and, once the popup is built,
    // shown at once.
    void setHelpDataId(HelpTypeEnum topic);
    HelpTypeEnum getHelpDataId() const { return m_topic; }

private:
    HelpTypeEnum m_topic = -1;
    float m_height = 0;
};

}  // namespace fightNS
