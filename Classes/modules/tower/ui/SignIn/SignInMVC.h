#pragma once
#include <vector>

#include "GetDailyRewardAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
class Touch;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

class SignInController;

// The daily sign-in calendar (town screen 50): one slot per reward of the month as the server
// lists it, the signed days covered and marked, today's open slot framed yellow. Picking
// today's slot opens the reward window (51), which sends the sign-in; its answer (213) refills
// the calendar and shows the day's reward, doubled for a player whose effective VIP level
// reaches the day's. Shown by local message 336, which also asks for the state (210). Closing
// only hides it. Main thread only.
class SignInMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 50;
    static constexpr int kDays = 31;

    SignInMediator();
    ~SignInMediator() override;
    void inited() override;
    void initContorler() override;
    // Touches follow the visibility; hiding runs the close effect.
    void setVisible(bool show);

    // The calendar grid inside the scroll view, or null when the layout has none.
    GUILayer* getGrid() const { return m_grid; }
    // A day's node: `format` takes the day with two digits ("frame%02d").
    cocos2d::Node* dayNode(const char* format, int day) const;
    SignInController* controller() const;

private:
    GUILayer* m_grid = nullptr;  // the view's
};

class SignInController : public CControler {
public:
    static constexpr int kNone = -1, kCloseSlot = 99999;

    ~SignInController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onHelpClick(TEvent* event);
    void onCancelClick(TEvent* event);

    // Fills the calendar from a 211 or 213 answer of result 0.
    void initData(void* answer);
    void resetAllData();
    void getSpriteFrame(int day, int item, int count, int vipLevel);
    void checkTouchDown(cocos2d::Touch* touch);
    void checkTouchEnd(cocos2d::Touch* touch);
    // Whether the touch lies within half of width and height of the node's world position.
    bool touchButton(cocos2d::Touch* touch, cocos2d::Node* node, float width, float height);
    void selectItem(int day, cocos2d::ui::Scale9Sprite* frame);
    void showRewardTips(int item, cocos2d::ui::Scale9Sprite* frame);
    void showReward();
    void showWarningDialog(int text);
    void close();
    // A refused sign-in: the day picked was not granted, so no later answer shows its reward.
    void endPendingReward() { m_rewardPending = false; }

    int signedCount() const { return m_signed; }
    bool canSign() const { return m_canSign; }
    bool rewardPending() const { return m_rewardPending; }
    int pressedSlot() const { return m_pressed; }
    int pickedDay() const { return m_pickedDay; }
    int dayItem(int day) const { return inMonth(day) ? m_items[day - 1] : 0; }
    int dayCount(int day) const { return inMonth(day) ? m_counts[day - 1] : 0; }
    int dayVip(int day) const { return inMonth(day) ? m_vips[day - 1] : 0; }
    const std::vector<cocos2d::ui::Scale9Sprite*>& dayFrames() const { return m_frames; }

private:
    static bool inMonth(int day) { return day >= 1 && day <= SignInMediator::kDays; }
    SignInMediator* screen() const;
    // The day whose frame's square holds the touch, from the first; 0 for none.
    int dayUnder(cocos2d::Touch* touch);

    bool m_touching = false;
    int m_pressed = kNone;
    std::vector<cocos2d::ui::Scale9Sprite*> m_frames;  // the view's
    int m_items[SignInMediator::kDays] = {};
    int m_counts[SignInMediator::kDays] = {};
    int m_vips[SignInMediator::kDays] = {};
    int m_signed = 0;
    bool m_canSign = false;
    bool m_rewardPending = false;
    int m_pickedDay = 0;
    GetDailyRewardAnswer m_answer;
    bool m_listening = false;
    TEventHandle<SignInController> m_show{this, &SignInController::onShow};
    TEventHandle<SignInController> m_dialogClose{this, &SignInController::onCancelClick};
    ViewEvents<SignInController> m_events;
};

class SignInModel : public CModle {
public:
    ~SignInModel() override;
    void inited() override;
    void onSignInListCall();
    // The reward window's sign-in (212): the window goes with the tap, the calendar stays to
    // hear the answer (213), so the one sign-in out is held here; true when it went out.
    bool onSignInCall();
    void onSignInListBack(TEvent* event);
    void onSignInBack(TEvent* event);
    SignInController* getController() const;

private:
    RequestLock m_signOut;
    bool m_listening = false;
    TEventHandle<SignInModel> m_list{this, &SignInModel::onSignInListBack};
    TEventHandle<SignInModel> m_signIn{this, &SignInModel::onSignInBack};
};

}  // namespace fightNS
