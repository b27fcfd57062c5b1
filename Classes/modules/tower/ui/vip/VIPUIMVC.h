#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
struct tagVIPRechargeSet;
namespace cocos2d {
class Node;
}

namespace fightNS {

// The VIP and recharge screen (town screen 43, battle 20): the VIP level with the experience
// still needed for the next one, the purse, and either the recharge cards of the client's
// channel or the privileges of one level (town 44 / battle 21 inside "vipNode"). Openers
// register it, then set the view type and level (registering resets both), then show it; each
// showing asks for the VIP flags (190), whose answer rebuilds the cards. Closing offers an
// unclaimed free gift or an unbought VIP gift first.
class VIPUIMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 43;
    static constexpr unsigned int kBattleScreen = 20;
    static constexpr int kSlots = 9;
    static constexpr int kTopLevel = 10;
    static constexpr int kRechargeView = 2;

    // The screens' top-up: `screen` (the VIP screen however the caller fetched it) placed over
    // `target` unless it stands over a screen already, on its recharge view, shown. Nothing for
    // a null screen or one that is not the VIP screen; returns the screen shown.
    static VIPUIMediator* openRecharge(CMediator* screen, void* target);

    VIPUIMediator();
    ~VIPUIMediator() override;
    void inited() override;
    void initContorler() override;

    // 0 the privileges view; any other value the recharge view.
    void setViewType(int type) { m_viewType = type; }
    void setViewLevel(int level) { m_viewLevel = level < kTopLevel ? level : kTopLevel; }
    // Shown: sends 190 and refreshes.
    void setVisible(bool shown);
    void updateVIPInfo();
    void updateGoods();
    void updateVipGiftView(bool shown);
    void updateDiamondView(bool shown);
    void updateLoading(int current, int total);
    void onResetMyselInfo(TEvent* event);
    // What a VIP-flag answer says: the month card's deadline and the cards bought before.
    void setRechargeState(uint32_t monthDeadline, const std::vector<uint32_t>& bought);
    void clearBoughtCards() { m_bought.clear(); }

    int getViewType() const { return m_viewType; }
    int getViewLevel() const { return m_viewLevel; }
    int getMonthDaysLeft() const { return m_monthDays; }
    bool isBought(uint32_t cardId) const { return m_bought.count(cardId) != 0; }
    // The card id in a slot, 0 for an empty one.
    int getCardId(int slot) const { return slot >= 0 && slot < kSlots ? m_cardIds[slot] : 0; }
    // A slot's node in the card list ("icon%d" and the like).
    cocos2d::Node* slotNode(const char* format, int slot) const;

private:
    using Handle = TEventHandle<VIPUIMediator>;
    void fillCard(int slot, const tagVIPRechargeSet& row);

    int m_viewType = 0;
    int m_viewLevel = 0;
    uint32_t m_monthDeadline = 0;
    int m_monthDays = 0;
    std::set<uint32_t> m_bought;
    int m_cardIds[kSlots] = {};
    std::map<int, int> m_sortMap;
    Handle m_vipChanged{this, &VIPUIMediator::onVipChanged};
    Handle m_purseChanged{this, &VIPUIMediator::onResetMyselInfo};
    bool m_listening = false;
    void onVipChanged(TEvent*) { updateVIPInfo(); }
};

// Touches of the VIP screen: the close box, the cards of the recharge view (a press that moves
// more than 50 points away disarms), and the privileges view's touches passed on as 359 / 360.
class VIPUIControler : public CControler {
public:
    static constexpr int kClosePressed = 99999;

    ~VIPUIControler() override;
    void initModle() override;
    void inited() override;

    void onVipClick(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void selectCard(int slot);
    void onCloseButtonClick();
    // The close prompt's handlers; onSureClose releases the screen, `this` with it.
    void onGoToMaxLevelVipInFo(TEvent* event);
    void onSureClose(TEvent* event);
    // The card confirmation's buttons: each only hides it.
    void onCardCancel(TEvent* event);
    void onCardCertain(TEvent* event);
    // Local 356: the obtained thing's effect, on town screen 89 over this screen's target.
    void showVIPGift(TEvent* event);

    // True when `point` lies in the w x h box centred on the node's world position.
    static bool touchButton(cocos2d::Vec2 point, cocos2d::Node* node, float w, float h);
    int getPressedIndex() const { return m_pressed; }
    bool isArmed() const { return m_armed; }
    int getSelectedCard() const { return m_selectedCard; }

private:
    using Handle = TEventHandle<VIPUIControler>;
    VIPUIMediator* screen() const { return static_cast<VIPUIMediator*>(m_mediator); }
    bool inList(cocos2d::Vec2 point) const;
    bool privilegesShown() const;
    void hideConfirmation();

    ViewEvents<VIPUIControler> m_events;
    Handle m_goToGift{this, &VIPUIControler::onGoToMaxLevelVipInFo};
    Handle m_close{this, &VIPUIControler::onSureClose};
    Handle m_cardCancel{this, &VIPUIControler::onCardCancel};
    Handle m_cardCertain{this, &VIPUIControler::onCardCertain};
    Handle m_obtained{this, &VIPUIControler::showVIPGift};
    bool m_listening = false;
    int m_pressed = 0;
    bool m_armed = false;
    int m_selectedCard = 0;
};

// The VIP screen's answers: 191 (the flags, the bought cards, the month card) and 187 (a
// recharge's result).
class VIPUIModle : public CModle {
public:
    ~VIPUIModle() override;
    void inited() override;
    void onVipGetFlagCallBack(TEvent* event);
    void onRechargeBack(TEvent* event);

private:
    using Handle = TEventHandle<VIPUIModle>;
    Handle m_flags{this, &VIPUIModle::onVipGetFlagCallBack};
    Handle m_recharge{this, &VIPUIModle::onRechargeBack};
    bool m_listening = false;
};

}  // namespace fightNS
