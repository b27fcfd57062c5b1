#pragma once
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Town screen 128: what a run against a debtor of some level would bring the player (name,
// gold and henchman experience with the player's and the guild's bonuses, two reward items).
// The older prepare screen opens it from a debtor's picture. Sends nothing. Main thread only.
class MCClientTipsMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 128;

    MCClientTipsMediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    // Fills the panel for the debtor of `level`, once the screen has a target; without the
    // level's row or the debt constants the panel keeps what it shows.
    void setClientLevel(int level);
    // True: touches on and the open effect; false: releases the screen.
    void setVisible(bool visible);

    cocos2d::Node* getRootFrame() const { return m_rootFrame; }
    cocos2d::Node* getClose() const { return m_close; }

private:
    cocos2d::Node* m_rootFrame = nullptr;
    cocos2d::Node* m_close = nullptr;
    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_coinNum = nullptr;
    cocos2d::Label* m_mazaiExp = nullptr;
    cocos2d::Sprite* m_icon1 = nullptr;
    cocos2d::Sprite* m_iconFrame1 = nullptr;
    cocos2d::Sprite* m_icon2 = nullptr;
    cocos2d::Sprite* m_iconFrame2 = nullptr;
};

class MCClientTipsControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);

private:
    MCClientTipsMediator* screen() const { return static_cast<MCClientTipsMediator*>(m_mediator); }
    bool onCloseOrOutside(TEvent* event) const;

    bool m_closeOrOutside = false;
    ViewEvents<MCClientTipsControllor> m_events;
};

class MCClientTipsModel : public CModle {
public:
    void inited() override {}
};

}  // namespace fightNS
