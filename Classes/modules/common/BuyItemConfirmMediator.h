#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

class BuyItemConfirmModle : public CModle {
public:
    // Sends the purchase (196); its answer is heard elsewhere.
    void onPropBuyCall(int itemId, int count);
};

// Cancel releases the popup; confirm buys when the diamonds suffice, otherwise leads to the
// recharge prompt (main city) or a notice (battle); the popup is released either way.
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
