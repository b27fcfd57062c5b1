#pragma once
#include <array>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class MallListAnswer;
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

constexpr int MAX_STORE_ITEM_NUM = 6;

// The item a store row sells to a player of `job`: its item, or for a job bundle the first of
// the bundle's items that is the job's (0 when none is).
int arenaStoreItem(int storeId, int job);
// The gold a refresh costs after `refreshes` of them today: the first three prices, the third
// for every later one.
int arenaRefreshCost(int refreshes);

// The arena store (town 58, battle 32): six goods of the server's shelf for arena coins, a
// refresh for gold and a buy through the shops' buy dialog. Local 340 shows it and asks for
// the shelf (232); answers of the other shops are not its own.
class ArenaStoreController : public CControler {
public:
    static constexpr int kCloseTouch = 99999;

    ~ArenaStoreController() override;
    void initModle() override;
    void inited() override;

    void initData(const MallListAnswer& answer);
    void selectItem(int storeId);
    void close();
    void resetPlayerInfo(TEvent* event = nullptr);

    int getRefreshCount() const { return m_refreshCount; }
    int slotItem(int k) const { return k >= 1 && k <= MAX_STORE_ITEM_NUM ? m_slotItems[static_cast<size_t>(k - 1)] : 0; }
    const std::vector<cocos2d::Node*>& goodsButtons() const { return m_goods; }

private:
    class ArenaStoreMediator* screen() const;
    class ArenaStoreModel* model() const;
    void initItemData(int storeId, int k);
    void onShow(TEvent* event);
    void onRefreshClick(TEvent*);
    void onPlusClick(TEvent*);
    void onCertainClick(TEvent*);
    void onCancelClick(TEvent*);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    cocos2d::Node* goodsAt(const cocos2d::Vec2& at) const;

    bool m_touchPending = false;
    int m_touchTarget = 0;
    cocos2d::Vec2 m_touchStart;
    int m_refreshCount = 0;
    std::vector<cocos2d::Sprite*> m_icons;  // nodes of the view
    std::vector<cocos2d::Node*> m_goods;    // nodes of the view
    std::array<int, MAX_STORE_ITEM_NUM> m_slotItems{};
    ViewEvents<ArenaStoreController> m_events;
    TEventHandle<ArenaStoreController> m_show{this, &ArenaStoreController::onShow};
    TEventHandle<ArenaStoreController> m_purse{this, &ArenaStoreController::resetPlayerInfo};
    TEventHandle<ArenaStoreController> m_certain{this, &ArenaStoreController::onCertainClick};
    TEventHandle<ArenaStoreController> m_cancel{this, &ArenaStoreController::onCancelClick};
};

class ArenaStoreModel : public CModle {
public:
    ~ArenaStoreModel() override;
    void inited() override;
    ArenaStoreController* getController() const { return static_cast<ArenaStoreController*>(m_controller); }
    void onArenaStoreCall();
    void onRefreshCall();
    // Buys a row for arena coins; false when it did not go (the link refused it or one is out).
    bool sendPurchase(int rowId);

private:
    void onArenaStoreBack(TEvent* event);
    void onRefreshBack(TEvent* event);
    void onPurchaseBack(TEvent* event);
    RequestLock m_refreshLock;  // one refresh out until its answer or its report after a drop
    RequestLock m_purchaseLock;  // one purchase out, likewise
    TEventHandle<ArenaStoreModel> m_answer{this, &ArenaStoreModel::onArenaStoreBack};
    TEventHandle<ArenaStoreModel> m_refreshAnswer{this, &ArenaStoreModel::onRefreshBack};
    TEventHandle<ArenaStoreModel> m_purchaseAnswer{this, &ArenaStoreModel::onPurchaseBack};
};

class ArenaStoreMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 58;
    static constexpr unsigned kBattleScreen = 32;
    static constexpr int kShow = 340;

    ArenaStoreMediator();
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);

    cocos2d::Node* slot(const char* kind, int k) const { return node(kind + std::to_string(k)); }
    ArenaStoreController* controller() const { return static_cast<ArenaStoreController*>(m_controller); }
};

}  // namespace fightNS
