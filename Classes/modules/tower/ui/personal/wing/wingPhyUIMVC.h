#pragma once
#include "comm/TEventHandle.h"
#include "engine/Types.h"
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

// Town screen 170, the wing energy purchase: purchases made against the VIP level's limit and
// the price of the next one, a buy and a cancel button. It keeps no purchase state and closes
// as soon as the purchase is sent; the wing list under it holds the purchase out until its
// answer, and the new energy comes back through the player record.
class wingPhyUIMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 170;

    void inited() override;
    void initContorler() override;
    bool isInRect(cocos2d::Vec2 point);

    // The buy button's checks in order: the cap (382), the limit (356), the price; short of
    // diamonds the popup closes and prompt 94 opens on the wing list's target.
    void onBuyClick();
    static void close();

    // The energy cap of formula row 33; the purchase limit of the VIP level (-1 without its row);
    // the price of the next purchase (-1 without its row).
    static int energyCap();
    static int purchaseLimit();
    static int nextPrice();

private:
    cocos2d::Node* m_frameBg = nullptr;
    cocos2d::Node* m_priceLabel = nullptr;
    cocos2d::Node* m_countLabel = nullptr;
};

class wingPhyUIController : public CControler {
public:
    void initModle() override;
    void inited() override;
    wingPhyUIMediator* getMediator() const { return static_cast<wingPhyUIMediator*>(m_mediator); }

    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCancelClick(TEvent* event);
    void onBuyClick(TEvent* event);

private:
    ViewEvents<wingPhyUIController> m_events;
};

class wingPhyUIModle : public CModle {
public:
    ~wingPhyUIModle() override;
    void inited() override;
    // Sends purchase 196 of item 2, one unit, under the wing list's energy purchase lock; needs
    // no model. True when it went out: nothing while one is out or without the wing list.
    static bool requestBuyPhy();
    void answerBuyPhy(TEvent* event);

private:
    TEventHandle<wingPhyUIModle> m_answer{this, &wingPhyUIModle::answerBuyPhy};
    bool m_listening = false;
};

}  // namespace fightNS
