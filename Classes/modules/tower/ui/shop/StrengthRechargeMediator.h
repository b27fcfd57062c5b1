#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"
#include "modules/common/RequestLock.h"

class EnterFrameCallSystem;
class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class StrengthRechargeController;

// The stamina purchase (town screen 96, battle 19): one portion of stamina for diamonds, a VIP
// number of times a day, at the price of the day's next purchase times the running rate. While
// stamina is below the cap it counts down to the next point and to a full bar, one step per
// second of server time, shown or hidden. The main city keeps it hidden from the start; 913
// shows it with fresh numbers. Main thread only.
class StrengthRechargeMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 96;
    static constexpr unsigned kBattleScreen = 19;

    StrengthRechargeMediator();
    ~StrengthRechargeMediator() override;
    void inited() override;
    void initContorler() override;
    // Visibility and touch together, with the open or close effect.
    void setVisible(bool visible);
    void initData();
    // Lays the prompt out for stamina below or at the cap.
    void initStrength();
    void refreshTime(float dt);
    // "hh:mm:ss" of `seconds`.
    static const char* convertTime(int seconds);
    // The cap and both countdowns again from the stamina ticker.
    void recount();

    StrengthRechargeController* controller() const;
    int getNextSeconds() const { return m_nextSeconds; }
    int getFullSeconds() const { return m_fullSeconds; }
    int getCap() const { return m_cap; }

private:
    cocos2d::Node* m_bg = nullptr;  // nodes of the view
    cocos2d::Node* m_group1 = nullptr;
    cocos2d::Node* m_group2 = nullptr;
    cocos2d::Node* m_group3 = nullptr;
    cocos2d::Node* m_nextLabel = nullptr;
    int m_nextSeconds = 0;
    cocos2d::Node* m_fullLabel = nullptr;
    int m_fullSeconds = 0;
    EnterFrameCallSystem* m_timer = nullptr;
    int m_cap = 0;
    uint64_t m_lastStep = 0;
    cocos2d::Node* m_timesLabel = nullptr;
    cocos2d::Node* m_amountLabel = nullptr;
    cocos2d::Node* m_priceLabel = nullptr;
    cocos2d::Node* m_fullNote = nullptr;
    float m_halfHeight = 0;
    int m_period = 0;
};

class StrengthRechargeController : public CControler {
public:
    ~StrengthRechargeController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* = nullptr);
    void onTouchDown(TEvent* event);
    void onStrengthChange(TEvent* = nullptr);
    void onCertainClick(TEvent* = nullptr);
    void onCancelClick(TEvent* = nullptr);
    // True when the touch on the interface opened the prompt.
    bool checkTouchDown(cocos2d::Touch* touch);
    void showWarningDialog(int row);

    int getPrice() const { return m_price; }
    int getLeft() const { return m_left; }

private:
    StrengthRechargeMediator* screen() const { return static_cast<StrengthRechargeMediator*>(m_mediator); }
    class StrengthRechargeModel* model() const;

    int m_price = 0;
    int m_left = 0;
    ViewEvents<StrengthRechargeController> m_events;
    TEventHandle<StrengthRechargeController> m_show{this, &StrengthRechargeController::onShow};
    TEventHandle<StrengthRechargeController> m_touch{this, &StrengthRechargeController::onTouchDown};
    TEventHandle<StrengthRechargeController> m_attrs{this, &StrengthRechargeController::onStrengthChange};
};

// Sends the purchase (196) and takes its outcome from 195 only while its own request is out;
// one the link reports unanswered after a drop is out no more, and the lost-link line shows.
class StrengthRechargeModel : public CModle {
public:
    static constexpr int kPurchaseRequest = 196;

    ~StrengthRechargeModel() override;
    void inited() override;
    void onRechargeCall();
    // The request out (196), or 0.
    int getPending() const { return m_purchaseOut.locked() ? kPurchaseRequest : 0; }

private:
    void onRechargeBack(TEvent* event);
    RequestLock m_purchaseOut;  // one purchase out until its answer or its report after a drop
    TEventHandle<StrengthRechargeModel> m_back{this, &StrengthRechargeModel::onRechargeBack};
};

}  // namespace fightNS
