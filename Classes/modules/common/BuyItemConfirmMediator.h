#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Holds the one purchase out (196) until its answer (195 naming the item) or its report after a
// drop; what the purchase gives is applied by the screens that hear the answer.
class BuyItemConfirmModle : public CModle {
public:
    ~BuyItemConfirmModle() override;
    void inited() override;
    // True when the purchase went out; a purchase already out sends nothing.
    bool onPropBuyCall(int itemId, int count);
    bool purchaseOut() const { return m_buy.locked(); }

private:
    void onPropBuyBack(TEvent* event);

    RequestLock m_buy;
    int m_bought = 0;
    TEventHandle<BuyItemConfirmModle> m_back{this, &BuyItemConfirmModle::onPropBuyBack};
};

// Cancel releases the popup; confirm buys when the diamonds suffice, otherwise leads to the
// recharge prompt (main city) or a notice (battle) and releases the popup. A purchase sent (or
// one still out) only hides it: it keeps the purchase's lock until the answer, and opening it
// again meanwhile shows the same popup, whose confirm sends nothing.
class BuyItemConfirmController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);
    void showWarningDialog(int textId);

private:
    TEventHandle<BuyItemConfirmController> m_cancel{this, &BuyItemConfirmController::onCancelClick};
    TEventHandle<BuyItemConfirmController> m_certain{this, &BuyItemConfirmController::onCertainClick};
};

// Asks to confirm buying `count` of an item for `price` diamonds in all (town screen 146,
// battle 37). Callers take it from the current scene's factory, register it when it has no
// target, call initItem, then setVisible(true); see open(). Main thread only.
class BuyItemConfirmMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 146;
    static constexpr unsigned int kBattleScreen = 37;

    // The callers' sequence in one call; null when the factory gives none.
    static BuyItemConfirmMediator* open(cocos2d::Node* parent, int itemId, int price, int count, const char* text);
    // Releases the popup of the current scene.
    static void close();

    BuyItemConfirmMediator();
    void inited() override;
    void initContorler() override;

    void initItem(int itemId, int price, int count, std::string text);
    // Touches follow; true plays the open effect, false the close effect.
    void setVisible(bool visible);

    int getItemId() const { return m_itemId; }
    int getPrice() const { return m_price; }
    int getCount() const { return m_count; }

private:
    int m_itemId = 0;
    int m_price = 0;
    int m_count = 0;
    cocos2d::Sprite* m_icon = nullptr;
    cocos2d::Label* m_countLabel = nullptr;
    cocos2d::Label* m_desc = nullptr;
    cocos2d::Label* m_diamonds = nullptr;
};

}  // namespace fightNS
