#pragma once
#include <cstdint>
#include <string>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class GetRichangVipCardFlagAnswer;
class TEvent;
namespace cocos2d {
namespace extension {
class ControlButton;
}
}  // namespace cocos2d

namespace fightNS {

// The monthly-card tab: the monthly and the lifetime card side by side, each with its daily
// diamonds, price and claim state; a card's button claims today's diamonds when the player has
// the card and opens the recharge view when not. The state comes from the server when the tab
// joins the window, after a claim and after a recharge. The second-family tab asks but hears
// nothing. Main thread only.
class YuekaLayer : public cocos2d::Node {
public:
    static constexpr int kStateAsk = 513, kStateAnswer = 514, kClaim = 515, kClaimAnswer = 516, kRecharge = 187;
    static constexpr uint32_t kDaySeconds = 86400;

    static YuekaLayer* create(bool isDTD);
    ~YuekaLayer() override;
    using cocos2d::Node::init;
    virtual bool init(bool isDTD);
    void onEnter() override;

    void sendGetCurrentState();
    void sendGetReward(int type);
    void openRechargeLayer();
    void makeButtonGrey(cocos2d::extension::ControlButton* button);

    void onGetCurrentState(TEvent* event);
    void onGetReward(TEvent* event);
    void onVipRechargeAns(TEvent* event);
    void onButtonClicked(TEvent* event);

    bool isDTD() const { return m_isDTD; }
    bool isLoaded() const { return m_loaded; }
    cocos2d::Node* node(const std::string& name) const;

private:
    YuekaLayer() = default;
    bool takeState(const GetRichangVipCardFlagAnswer& answer);
    void fillView();

    HeldRef<GUILayer> m_view;
    cocos2d::extension::ControlButton* m_monthButton = nullptr;     // "btnYK", of the view
    cocos2d::extension::ControlButton* m_lifetimeButton = nullptr;  // "btnZS", of the view
    bool m_loaded = false;
    bool m_monthActive = false;
    bool m_monthClaimed = false;
    bool m_lifetimeOwned = false;
    bool m_lifetimeClaimed = false;
    bool m_isDTD = false;
    uint32_t m_monthEnd = 0;
    bool m_listening = false;
    TEventHandle<YuekaLayer> m_stateHandle{this, &YuekaLayer::onGetCurrentState};
    RequestLock m_claimOut;  // one claim out at a time
    TEventHandle<YuekaLayer> m_rewardHandle{this, &YuekaLayer::onGetReward};
    TEventHandle<YuekaLayer> m_rechargeHandle{this, &YuekaLayer::onVipRechargeAns};
    TEventHandle<YuekaLayer> m_clickHandle{this, &YuekaLayer::onButtonClicked};
};

}  // namespace fightNS
