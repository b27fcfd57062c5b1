#pragma once
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class MCSuccessModel : public CModle {
public:
    void inited() override {}
};

// A tap on "close" or "onCertainClick" closes the panel; a tap that begins and ends on the same
// shown reward frame opens the tip of the item id the frame holds as its tag.
class MCSuccessControllor : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    void onCertainClick(TEvent* event);

private:
    bool m_onClose = false;
    cocos2d::Node* m_pressedFrame = nullptr;  // a node of the panel's view
    ViewEvents<MCSuccessControllor> m_events;
};

// The older success panel (Tower screen 123, and screen 0 of the plunder scene): layout
// "ui/ZhuiZhai/DebtCollectionSuccess.ccbi" with its reward nodes, titles and three henchman
// rows; nothing fills them. Closing releases Tower 123 in the main city and leaves the plunder
// scene elsewhere.
class MCSuccessMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 123;

    MCSuccessMediator();
    void inited() override;
    void initContorler() override;
    void close();

    cocos2d::Node* getClose() const { return m_close; }
    // The reward frame 3 or 4.
    cocos2d::Node* getRewardFrame(int n) const { return n == 3 ? m_iconFrame3 : n == 4 ? m_iconFrame4 : nullptr; }

private:
    // Nodes of the view.
    cocos2d::Node* m_close = nullptr;
    cocos2d::Node* m_iconFrame3 = nullptr;
    cocos2d::Node* m_iconFrame4 = nullptr;
};

}  // namespace fightNS
