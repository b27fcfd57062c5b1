#pragma once
#include "inc/LayoutMediator.h"

class GUILayer;

namespace cocos2d {
class Node;
}

namespace fightNS {

// Town screen 73, the lucky-value window over the treasure hunt: the lucky value as the
// lottery passes it and the countdown to the daily reset at 05:00 device time, which posts 350.
// A touch outside its panel or on its close button closes it on release. Main thread only.
class LuckyNumMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 73;

    LuckyNumMediator();
    void inited() override;
    void initContorler() override;

    void setVisible(bool visible);
    void setLuckyNum(int value);
};

}  // namespace fightNS
