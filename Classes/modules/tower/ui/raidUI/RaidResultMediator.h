#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class EnterFrameCallSystem;
class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Sprite;
class Touch;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class TipsNode;

// The sweep result's input: local 313 clears "mNode" and starts the playback on it; touches are
// refused until one second per round plus one has passed on the server clock; then a touch
// begun and ended outside the panel closes the screen, and one begun and ended on the same
// reward icon opens its tips. Local 315 hands over the icons the playback built.
class RaidResultController : public CControler {
public:
    static constexpr int kOutside = 99999;
    static constexpr float kHalfWidth = 290, kHalfHeight = 200;

    ~RaidResultController() override;
    void initModle() override;
    void inited() override;

    void initData(TEvent* event);
    void refreshData(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void playCoolDownTime(float dt);
    void initReward();
    bool checkTouchDown(cocos2d::Touch* touch);
    void checkTouchEnd(cocos2d::Touch* touch);
    static bool touchButton(cocos2d::Touch* touch, cocos2d::Sprite* sprite);
    void showRewardTips(int itemId, cocos2d::Sprite* icon);
    void onReturnDetailClick();

    bool isEnabled() const { return m_enabled; }
    int64_t getUnlockTime() const { return m_unlockTime; }
    const std::vector<cocos2d::Sprite*>& getRewardIcons() const { return m_rewardIcons; }
    TipsNode* getTips() const { return m_tips; }

private:
    class RaidResultMediator* screen() const;
    bool outsidePanel(cocos2d::Touch* touch) const;

    EnterFrameCallSystem* m_ticker = nullptr;
    int64_t m_unlockTime = 0;
    bool m_pressed = false;
    bool m_enabled = false;
    std::vector<cocos2d::Sprite*> m_rewardIcons;  // sprites of this screen's cells
    int m_selected = 0;
    TipsNode* m_tips = nullptr;  // held and closed by the tips layer
    bool m_listening = false;
    ViewEvents<RaidResultController> m_events;
    TEventHandle<RaidResultController> m_start{this, &RaidResultController::initData};
    TEventHandle<RaidResultController> m_ended{this, &RaidResultController::refreshData};
};

// Town screen 14, battle screen 15: the sweep rounds played back from
// "ui/CopySweep/Sweep.ccbi" inside its scroll view "scroll1", over the panel "middle". The
// caller registers it on a node of its own view before sending the sweep.
class RaidResultMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 14, kBattleScreen = 15;
    static constexpr float kCellHeight = 250, kListWidth = 550, kListMargin = 130;

    RaidResultMediator();
    ~RaidResultMediator() override;
    void inited() override;
    void initContorler() override;
    // The scroll content for that many rounds: 550 x (rounds x 250 + 130).
    void setResultScrollViewSize(int sweeps);

    RaidResultController* getRaidResultController() const { return static_cast<RaidResultController*>(m_controller); }
    cocos2d::Node* getPanel() const { return node("middle"); }
    cocos2d::Node* getContainer() const { return m_container; }
    cocos2d::extension::ScrollView* getScrollView() const { return m_scroll; }
    int getCount() const { return m_count; }

private:
    cocos2d::Node* m_container = nullptr;  // the scroll view's, in the view
    cocos2d::extension::ScrollView* m_scroll = nullptr;
    int m_count = 0;
};

class RaidResultModel : public CModle {};

}  // namespace fightNS
