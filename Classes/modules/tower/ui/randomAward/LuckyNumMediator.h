#pragma once
#include "inc/CMediator.h"
#include "inc/HeldRef.h"

class GUILayer;

namespace cocos2d {
class Node;
}

namespace fightNS {

// Town screen 73, the lucky-value window over the treasure hunt: the lucky value as the
// lottery passes it and the countdown to the daily reset at 05:00 device time, which posts 350.
// A touch outside its panel or on its close button closes it on release. Main thread only.
class LuckyNumMediator : public CMediator {
public:
    static constexpr unsigned int kTownScreen = 73;

    ~LuckyNumMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    void setVisible(bool visible);
    void setLuckyNum(int value);

    GUILayer* getView() const { return m_view; }
    cocos2d::Node* node(const char* name) const;

private:
    HeldRef<GUILayer> m_view;
};

}  // namespace fightNS
