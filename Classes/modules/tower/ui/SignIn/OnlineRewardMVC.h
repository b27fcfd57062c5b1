#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
class Sprite;
class SpriteFrameCache;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class OnlineRewardController;
class TipsNode;

// The login-day rewards (town screen 52): seven days to a page, the page chosen by the days
// already claimed, each day's rewards from its ContinuousSet row (and the bundle it names).
// Only the day after the claimed ones can be claimed, once a day while the server says so
// (214); the answer (215) refills the page and shows the day's reward, a henchman among it
// also in the new-henchman reveal. Shown by local message 337, which asks for the state (210).
// Closing only hides it. Main thread only.
class OnlineRewardMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 52;
    static constexpr int kRows = 7, kCells = 4;

    OnlineRewardMediator();
    ~OnlineRewardMediator() override;
    void inited() override;
    void initContorler() override;
    // Touches follow the visibility; hiding runs the close effect.
    void setVisible(bool show);

    // The rows inside the scroll view, or null when the layout has none.
    GUILayer* getRows() const { return m_rows; }
    // A row's node ("day%d") or a cell's ("icon%d_%d", row first).
    cocos2d::Node* rowNode(const char* format, int row) const;
    cocos2d::Node* cellNode(const char* format, int row, int cell) const;
    OnlineRewardController* controller() const;

private:
    GUILayer* m_rows = nullptr;  // the view's
};

class OnlineRewardController : public CControler {
public:
    static constexpr int kNone = -1, kCloseIcon = 99999;

    ~OnlineRewardController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onRec1Click(TEvent*) { getOnlineReward(1); }
    void onRec2Click(TEvent*) { getOnlineReward(2); }
    void onRec3Click(TEvent*) { getOnlineReward(3); }
    void onRec4Click(TEvent*) { getOnlineReward(4); }
    void onRec5Click(TEvent*) { getOnlineReward(5); }
    void onRec6Click(TEvent*) { getOnlineReward(6); }
    void onRec7Click(TEvent*) { getOnlineReward(7); }
    void onCancelClick(TEvent* event);

    // Fills the page from a 211 or 215 answer of result 0.
    void initData(void* answer);
    void resetData(int row);
    void initSpriteFrame(int row);
    void playMinggeAnimation(cocos2d::Sprite* icon);
    void getOnlineReward(int row);
    void showWarning();
    void showReward();
    void showRewardTips(int item, cocos2d::Sprite* icon);
    void showWarningDialog(int text);
    void checkTouchDown(cocos2d::Touch* touch);
    void checkTouchEnd(cocos2d::Touch* touch);
    // Whether the touch lies within half of width and height of the node's world position.
    bool touchButton(cocos2d::Touch* touch, cocos2d::Node* node, float width, float height);
    void close();
    // A refused claim: the day was not granted, so no later answer shows its reward.
    void endPendingClaim() { m_claimOut.release(); }

    int claimedCount() const { return m_claimed; }
    int claimedDay() const { return m_claimedDay; }
    bool canClaim() const { return m_canClaim; }
    int page() const { return m_page; }
    bool claimPending() const { return m_claimOut.locked(); }
    int pressedIcon() const { return m_pressed; }
    const std::vector<cocos2d::Sprite*>& icons() const { return m_icons; }
    TipsNode* lastTips() const { return m_tips; }

    // The page a claimed count shows, counted from 0: the page of the next day while its claim
    // is open; past day 28 with no claim open, the page of the last day claimed.
    static int pageOf(int claimed, bool canClaim) {
        return claimed > 27 && !canClaim ? (claimed - 1) / 7 : claimed / 7;
    }

private:
    OnlineRewardMediator* screen() const;
    int dayOfRow(int row) const { return m_page * OnlineRewardMediator::kRows + row; }

    bool m_touching = false;
    int m_pressed = kNone;
    std::vector<cocos2d::Sprite*> m_icons;  // the view's
    cocos2d::SpriteFrameCache* m_frames = nullptr;
    TipsNode* m_tips = nullptr;  // the tips layer's
    int m_claimed = 0;
    int m_claimedDay = 0;
    bool m_canClaim = false;
    int m_page = 0;
    RequestLock m_claimOut;  // the claim out until its answer or its report after a drop
    bool m_listening = false;
    TEventHandle<OnlineRewardController> m_show{this, &OnlineRewardController::onShow};
    TEventHandle<OnlineRewardController> m_dialogClose{this, &OnlineRewardController::onCancelClick};
    ViewEvents<OnlineRewardController> m_events;
};

class OnlineRewardModel : public CModle {
public:
    ~OnlineRewardModel() override;
    void inited() override;
    void onOnlineRewardListCall();
    void onOnlineRewardCall(RequestLock& lock);
    void onOnlineRewardListBack(TEvent* event);
    void onOnlineRewardBack(TEvent* event);
    OnlineRewardController* getController() const;

private:
    bool m_listening = false;
    TEventHandle<OnlineRewardModel> m_list{this, &OnlineRewardModel::onOnlineRewardListBack};
    TEventHandle<OnlineRewardModel> m_claim{this, &OnlineRewardModel::onOnlineRewardBack};
};

}  // namespace fightNS
