#pragma once
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

class MCFailureModel : public CModle {
public:
    void inited() override {}
};

// "onBackClick", or a tap that begins and ends inside "frame", goes back: in the main city the
// panel closes, elsewhere the plunder scene is left. "onStrongerClick" opens the henchman screen
// (78) and, in the main city, closes the guild and first-generation debt screens with it.
class MCFailureControllor : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onReturnClicked(TEvent* event);
    void onGrowClicked(TEvent* event);

private:
    bool m_beganInFrame = false;
    ViewEvents<MCFailureControllor> m_events;
};

// The plunder lost panel (Tower screen 124, and screen 1 of the plunder scene): layout
// "ui/ZhuiZhai/Fail.ccbi" centred on the visible screen. Openers register it and call
// setVisible(true).
class MCFailureMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 124;

    MCFailureMediator();
    void inited() override;
    void initContorler() override;

    // Without a view nothing; true opens with the popup effect, false releases Tower 124.
    void setVisible(bool visible);

    cocos2d::Node* getFrame() const { return m_frame; }

private:
    cocos2d::Node* m_frame = nullptr;  // a node of the view
};

}  // namespace fightNS
