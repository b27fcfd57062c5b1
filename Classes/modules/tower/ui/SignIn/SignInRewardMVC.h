#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// The reward icons the sign-in reward window shows, slot 1 first; the window's nodes, emptied
// with each filling and when the window goes.
extern std::vector<cocos2d::Sprite*> spVec;

// The confirmation of today's sign-in (town screen 51), opened by the calendar with the day's
// reward: the plain reward, or with the day's VIP level reached the doubled one, or the level
// needed for the double. Confirming sends the sign-in (212) through the calendar, which holds it
// until the answer; a player below the level is asked first whether to recharge instead (screen
// 43 on its recharge view, no sign-in) or to sign without the double. The VIP level is the
// effective one, as the calendar's popup judges it.
// Closing releases the window; each opening builds a new one. Main thread only.
class SignInRewardMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 51;

    SignInRewardMediator();
    ~SignInRewardMediator() override;
    void inited() override;
    void initContorler() override;

    void setSignReward(int item, int count, int vipLevel);
    void initData(int item, int count, int slot);
    void setVisible(bool show);

    int item() const { return m_item; }
    int count() const { return m_count; }
    int vipLevel() const { return m_vip; }

private:
    int m_item = 0;
    int m_count = 0;
    int m_vip = 0;
};

class SignInRewardController : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCertainClick(TEvent* event);
    // From the VIP prompt: sign without the double.
    void onCancelClick(TEvent* event);
    // From the VIP prompt: recharge instead.
    void onCertainRechargeClick(TEvent* event);

    void checkTouchDown(cocos2d::Touch* touch);
    void checkTouchEnd(cocos2d::Touch* touch);
    bool touchButton(cocos2d::Touch* touch, cocos2d::Sprite* node, float width, float height);
    void showRewardTips(int item, cocos2d::Sprite* icon);
    void showWarningDialog(int vipLevel);
    // Releases the window: `this` is gone afterwards.
    void close();

    int pressedIcon() const { return m_pressed; }

private:
    SignInRewardMediator* screen() const;
    // The position (from 1) of the first icon under the touch, 0 for none.
    int iconUnder(cocos2d::Touch* touch);

    bool m_touching = false;
    int m_pressed = -1;
    TEventHandle<SignInRewardController> m_promptCancel{this, &SignInRewardController::onCancelClick};
    TEventHandle<SignInRewardController> m_promptRecharge{this, &SignInRewardController::onCertainRechargeClick};
    ViewEvents<SignInRewardController> m_events;
};

class SignInRewardModel : public CModle {
public:
    void onSignInRewardCall();
};

}  // namespace fightNS
