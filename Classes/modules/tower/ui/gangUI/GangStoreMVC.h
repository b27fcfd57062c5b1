#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// One of the guild store's six cells ("node%d" counts from 1, its other nodes from 0). Sold
// out exactly while its dark cover shows.
class GangStoreNode {
public:
    GangStoreNode(GUILayer* view, int index);

    // The goods' icon, quality frame and name; an id of no store kind, or without a record,
    // leaves the cell as it was.
    void setIconByItemID(int itemId);
    void setCost(int price);
    void setCount(int count);
    void setSoldOut(bool soldOut);
    // Shown, not sold out, and the touch on its goods button.
    bool checkTouched(cocos2d::Touch* touch) const;
    bool IsSoldOut() const;
    void setIndex(int rowId) { m_rowId = rowId; }
    int getIndex() const { return m_rowId; }
    int getItemID() const { return m_itemId; }
    int getItemCount() const { return m_count; }
    cocos2d::Node* getNode() const { return m_node; }
    cocos2d::Node* getButton() const { return m_button; }

private:
    cocos2d::Node* m_node = nullptr;
    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_coin = nullptr;
    cocos2d::Label* m_number = nullptr;
    cocos2d::Sprite* m_icon = nullptr;  // made by the cell, beside the slot
    cocos2d::Sprite* m_slot = nullptr;
    cocos2d::Node* m_button = nullptr;
    cocos2d::Node* m_black = nullptr;
    cocos2d::Node* m_soldOut = nullptr;
    cocos2d::Node* m_soldOutBg = nullptr;
    int m_itemId = -1;
    int m_count = 0;
    int m_rowId = 0;
};

class GangStoreModel;

// Town screen 115, the guild store: six goods the server offers, bought with the personal
// contribution through the buy dialog (40), and a paid refresh of the offer.
class GangStoreMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 115;
    static constexpr int kCells = 6;

    GangStoreMediator();
    void inited() override;
    void dispose() override { CMediator::dispose(); }
    bool isVisiable() override;
    void initContorler() override;

    void initArrays();
    void setVisible(bool visible);
    void setDiamond(int diamonds);
    GangStoreModel* modle() const;

    cocos2d::Node* getClose() const { return m_close; }
    cocos2d::Label* getContribution() const { return m_contribution; }
    std::vector<GangStoreNode>& cells() { return m_cells; }

private:
    cocos2d::Label* m_contribution = nullptr;  // "diamondNum"
    cocos2d::Node* m_close = nullptr;
    cocos2d::Label* m_diamonds = nullptr;  // "diaNum"
    std::vector<GangStoreNode> m_cells;
};

class GangStoreControllor : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    bool checkTouchClose(cocos2d::Touch* touch) const;
    GangStoreNode* checkTouchAnyItem(cocos2d::Touch* touch) const;
    void onItemClicked(GangStoreNode* cell);
    void onRefreshClicked(TEvent* = nullptr) { showRefreshDialog(); }
    void showRefreshDialog();
    void onDialogSure(TEvent* = nullptr);
    void onDialogCancel(TEvent* = nullptr);
    void onDiamondPlusClicked(TEvent* = nullptr);
    void onCloseHandler();
    GangStoreModel* model() const;

private:
    GangStoreMediator* screen() const { return static_cast<GangStoreMediator*>(m_mediator); }
    int m_touched = -1;  // the cell index, not a pointer into the screen's cells
    bool m_onClose = false, m_onCell = false;
    ViewEvents<GangStoreControllor> m_events;
    TEventHandle<GangStoreControllor> m_sure{this, &GangStoreControllor::onDialogSure};
    TEventHandle<GangStoreControllor> m_cancel{this, &GangStoreControllor::onDialogCancel};
};

class GangStoreModel : public CModle {
public:
    GangStoreModel();
    ~GangStoreModel() override;

    void onEnter(TEvent* = nullptr);
    void onUpdateGangInfo(TEvent* = nullptr);
    void onMyselfAttr(TEvent* = nullptr);
    void onGetItemList(TEvent* event);
    void onBuyItemAns(TEvent* event);
    void onRefreshAns(TEvent* event);
    void setPersonalDonate();
    void sendGetItemList();
    // Sent by the buy dialog for the store row `rowId`.
    void sendBuyItemRequet(int rowId);
    void sendRefresh();
    uint32_t refreshTimes() const { return m_refreshTimes; }

private:
    GangStoreMediator* screen() const { return static_cast<GangStoreMediator*>(m_mediator); }
    uint32_t m_refreshTimes = 0;
    // One purchase out until its answer, with the store row it buys: the answer is applied to
    // that row, once.
    RequestLock m_buyOut;
    int m_buyRow = 0;
    RequestLock m_refreshOut;  // one paid refresh out until its answer
    std::vector<std::pair<int, std::unique_ptr<TEventHandle<GangStoreModel>>>> m_local;
    std::vector<std::pair<int, std::unique_ptr<TEventHandle<GangStoreModel>>>> m_answers;
};

}  // namespace fightNS
