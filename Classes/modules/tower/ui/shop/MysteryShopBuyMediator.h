#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"
#include "engine/Types.h"
#include "modules/common/GuideOverlays.h"

#include <memory>

class GUILayer;
class TEvent;
namespace cocos2d {
class Sprite;
}

namespace fightNS {

class StoreUIMediator;
struct GuiPareStruct;

// The shops' buy dialog (town screen 40, battle screen 36): the good on offer, its count and
// price, and a buy button that checks the purse before the opener's purchase goes out. It serves
// the store (opener 49), whose tab names the goods table and the currency and which buys with
// 208 through the store's lock; the guild store (opener 115), which pays in personal contribution; and the arena store
// (opener 58), which pays in arena coins and buys with 236.
class MysteryShopBuyMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 40;
    static constexpr unsigned kBattleScreen = 36;
    static constexpr int kGuildStore = 115;
    static constexpr int kArenaStore = 58;
    static constexpr int kStore = 49;

    MysteryShopBuyMediator();
    ~MysteryShopBuyMediator() override;
    void inited() override;
    // Shown while it and every parent it hangs on show.
    bool isVisiable() override;
    void initContorler() override;

    // Fills the dialog for the opener's row; call after registering it, before showing it.
    void initData(int rowId, int itemId, int count, int openerId);
    void setVisible(bool visible);
    // The store that opens it; set before initData. Held by its lifetime, never past it.
    void setStore(StoreUIMediator* store);
    // The buy button: the purchase when the purse allows it; the dialog goes either way.
    void buy();
    // Releases the dialog from the factory it came from; `this` is gone afterwards.
    void close();

    int getRowId() const { return m_rowId; }
    int getItemId() const { return m_itemId; }
    int getOpenerId() const { return m_openerId; }

    // Guide hook on the buy button (target 107): 1 with no step or once drawn, 0 when that
    // overlay is already up.
    int guideSureBuyBtn(GuiPareStruct* guide);
    void clearGuideLayerrAndSendMsg();
    cocos2d::Rect getSureBuyBtnPos();
    void forgetGuides() { m_guides.forget(); }

private:
    // Too few coins: a notice and the dialog stays; otherwise the purchase goes and it closes.
    void buyForArenaCoins();
    // The store's tab, or 0 once the store has gone.
    int storeTab() const;
    bool describe(cocos2d::Sprite* icon, int itemId);
    void fillPrice();
    void fillStorePrice();
    void buyFromStore();

    StoreUIMediator* m_store = nullptr;
    std::weak_ptr<const void> m_storeLife;
    GuideOverlays m_guides;
    int m_rowId = 0, m_itemId = 0, m_openerId = 0;
};

class MysteryShopBuyControler : public CControler {
public:
    ~MysteryShopBuyControler() override;
    void initModle() override;
    void inited() override;

private:
    MysteryShopBuyMediator* screen() const { return static_cast<MysteryShopBuyMediator*>(m_mediator); }
    void onCloseClick(TEvent*);
    void onBuyClick(TEvent*);
    void onTouchEnd(TEvent* event);
    void onStopCurNewbie(TEvent*) { screen()->forgetGuides(); }

    ViewEvents<MysteryShopBuyControler> m_events;
    TEventHandle<MysteryShopBuyControler> m_stopGuide{this, &MysteryShopBuyControler::onStopCurNewbie};
};

class MysteryShopBuyModle : public CModle {};

}  // namespace fightNS
