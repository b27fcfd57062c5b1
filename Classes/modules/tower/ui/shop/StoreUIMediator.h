#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class MallListAnswer;
class TEvent;
namespace cocos2d {
class Node;
class Touch;
}

namespace fightNS {

struct GuiPareStruct;

// A good's corner tag, the row's tag type; any other value shows none.
enum STORE_ITEM_TAG_TYPE { STORE_TAG_SELLER = 1, STORE_TAG_TIME_LIMIT = 2, STORE_TAG_LIMIT = 3, STORE_TAG_PROMOTION = 4, STORE_TAG_NEW = 5 };

// One good on the store's page: the mall row, the item shown and bought, how many are left
// (0 sold out). All zero for an empty tile.
struct StoreItem {
    int32_t id = 0;
    int32_t itemId = 0;
    int32_t count = 0;
};

constexpr int kStoreTiles = 6;

// The store's tabs; each is also the mall list's flag.
enum StoreTab { STORE_TAB_GOLD = 1, STORE_TAB_DIAMOND = 2, STORE_TAB_VIP = 4, STORE_TAB_POINTS = 5, STORE_TAB_EXCHANGE = 6, STORE_TAB_MYSTERY = 7 };

class StoreUIControler;
class StoreUIModle;

// The store (town screen 49): one page of six goods of the current tab's mall list, sold for
// gold, diamonds, gold beans or points, the gold tab's paid refresh and the mystery tab's
// 30-minute window. A tile tap opens the buy dialog (40); the purchase's answer (209) redraws
// the list. Main thread only.
class StoreUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 49;
    static constexpr int kWindowSeconds = 1800;

    StoreUIMediator();
    ~StoreUIMediator() override;
    void inited() override;
    void initContorler() override;

    // True shows it and asks for the current tab's list; false closes and releases it (`this` is gone).
    void setVisible(bool visible);
    // Opens on the mystery tab (the old man's way in).
    void showMystery();
    StoreUIControler* getController() const;
    StoreUIModle* getModle() const;
    void requestGoodsList();
    void requestVipStoresList();

    // Guide hooks (targets 106 and 108): 0 while no timeline has ended yet, else 1 once drawn
    // (or with no step); 0 when that overlay is already up.
    int guideCloseBtn(GuiPareStruct* guide);
    int guideFirstItemBtn(GuiPareStruct* guide);
    void clearGuideLayerrAndSendMsg();
    void setGuideReady() { m_guideReady = true; }

    void onAnswerGoodsList(TEvent* event);
    void onMySelfAttr(TEvent* event = nullptr);
    void onEnterFrame(float dt);

    void clearUI();
    void setShowGoldOrDiamond(int tab);
    void updateTaoBaoStoreUI(int rowId, int tile, int count);
    void updateJifenStoreUI(int rowId, int tile, int count);
    void updateVipStoreUI(int rowId, int tile, int count);
    void updateMysteryStoreUI(int rowId, int tile, int count);
    void setTheItemIcon(int itemId, int tile);
    void setTagState(int tagType, int tile);
    int getGoodsIdByCommonRewardID(int rewardId) const;
    std::string getItemNameByIndex(int tile) const;
    cocos2d::Color3B getGoodsNameColorByIndex(int tile) const;
    void setStoreNodeVisible(bool visible);
    void setTheItemNodeScale(int tile);
    void clearTheItemNodeScale();

    // A tile's node: `kind` followed by the number `tile` + `base`.
    cocos2d::Node* tileNode(const char* kind, int tile, int base) const;
    int getTab() const { return m_tab; }
    void setTab(int tab) { m_tab = tab; }
    uint32_t getPrevTime() const { return m_prevTime; }
    // Whether the mystery window announced by the last list is still open at the server's now.
    bool windowOpen() const;
    // The refresh out until its answer (207) or its report after a drop.
    RequestLock& refreshLock() { return m_refresh; }
    // Sends the buy dialog's purchase (208) of `rowId` on `tab` unless one is out: the dialog
    // goes with each tap, the store stays to hear the answer (209 for that tab).
    bool sendPurchase(int tab, int rowId);

private:
    // The price and tag of a tile from a row's costs.
    struct Price {
        int gold = 0, diamond = 0, bean = 0, sale = 0, tag = 0, rewardId = 0, itemId = 0;
    };
    void drawTile(const Price& row, int tile, int count, bool beanTab);
    void storeGoodsItem(const Price& row, int tile);
    // The tile's name in its quality colour, its corner tag, and the sold-out cover at count 0.
    void drawNameTagAndCover(int tile, int tag, int count);
    int guideOn(GuiPareStruct* guide, cocos2d::Node* target);

    int m_tab = STORE_TAB_GOLD;
    uint32_t m_prevTime = 0;
    bool m_guideReady = false;
    bool m_counting = false;
    GuideOverlays m_guides;
    TEventHandle<StoreUIMediator> m_listAnswer{this, &StoreUIMediator::onAnswerGoodsList};
    TEventHandle<StoreUIMediator> m_attr{this, &StoreUIMediator::onMySelfAttr};
    TEventHandle<StoreUIMediator> m_stopGuide{this, &StoreUIMediator::onStopGuide};
    void onStopGuide(TEvent*) { m_guides.forget(); }
    RequestLock m_refresh;
    TEventHandle<StoreUIMediator> m_refreshed{this, &StoreUIMediator::onRefreshed};
    void onRefreshed(TEvent*) { m_refresh.release(); }
    RequestLock m_purchase;
    int m_purchaseTab = 0;
    TEventHandle<StoreUIMediator> m_bought{this, &StoreUIMediator::onBought};
    void onBought(TEvent* event);
};

class StoreUIControler : public CControler {
public:
    ~StoreUIControler() override;
    void initModle() override;
    void inited() override;

    void checkTouchDown(cocos2d::Touch* touch);
    void checkTouchEnd(cocos2d::Touch* touch);
    bool touchButton(cocos2d::Touch* touch, cocos2d::Node* node, int width, int height) const;
    void checkAndBuy(int tile);
    void onHighLightByType(int tab);
    void onSure(TEvent* = nullptr);
    void onCancelClick(TEvent* = nullptr);
    void onGoToChongZhi(TEvent* = nullptr);
    void onClose(TEvent* = nullptr);

    void onGoldClick(TEvent* = nullptr);
    void onJifenClick(TEvent* = nullptr);
    void onShenmiClick(TEvent* = nullptr);
    void onVipClick(TEvent* = nullptr);
    void onExchange(TEvent* = nullptr);
    void onRenovateClick(TEvent* = nullptr);
    void onPlus01Click(TEvent* = nullptr);
    void onPlus02Click(TEvent* = nullptr);
    void onPlus03Click(TEvent* = nullptr);

    int getPressedIndex() const { return m_pressedIndex; }

private:
    StoreUIMediator* screen() const { return static_cast<StoreUIMediator*>(m_mediator); }
    // Runs a tab switch: the timeline, every tile shown, the tab marked and its list asked for.
    void switchTab(int tab, const char* button);
    void reselect(const char* button);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchUp(TEvent* event);
    void onTimelineDone(TEvent*);
    void onFrame(TEvent*);
    int tileAt(cocos2d::Touch* touch) const;

    int m_pressedIndex = -1;
    int m_releasedIndex = -1;
    cocos2d::Vec2 m_downAt;
    bool m_moved = false;
    ViewEvents<StoreUIControler> m_events;
    TEventHandle<StoreUIControler> m_sure{this, &StoreUIControler::onSure};
    TEventHandle<StoreUIControler> m_cancel{this, &StoreUIControler::onCancelClick};
    TEventHandle<StoreUIControler> m_goRecharge{this, &StoreUIControler::onGoToChongZhi};
};

class StoreUIModle : public CModle {
public:
    StoreUIModle();
    ~StoreUIModle() override;
    void inited() override {}

    void requestShopList(int flag);
    // The refresh's price row: min(refreshCount + 1, 3).
    int getCheckButTime() const;
    void clearData();

    std::array<StoreItem, kStoreTiles> goods{};
    int refreshCount = 0;

private:
    void onBagList(TEvent* event);
    TEventHandle<StoreUIModle> m_bag{this, &StoreUIModle::onBagList};
};

}  // namespace fightNS
