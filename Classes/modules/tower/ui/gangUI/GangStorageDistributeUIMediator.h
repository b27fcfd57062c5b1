/*
 * Declares the screen, controller and model that together give one stored item to one member. The
 * screen creates the controller, which creates the model; controller and model reach back to the
 * screen through m_mediator. The demander list lives only in the model, while the chosen row and
 * the item's position live in the screen, so a gift needs both. The screen is also the table's
 * delegate and data source.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/TableView.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

class Slot;
class GangStorageDistributeUIModel;

// Town screen 212: the members who asked for one stored item; the president picks one and the
// item goes to that member (798/799), after which the storage (211) is asked again.
class GangStorageDistributeUIMediator : public LayoutMediator,
                                        public cocos2d::extension::TableViewDelegate,
                                        public cocos2d::extension::TableViewDataSource {
public:
    // The number under which TowerMediatorManager opens and releases this screen.
    // GangStorageUIMVC.cpp has its own constant, kDistributeScreen, which must stay equal to it.
    static constexpr unsigned kScreen = 212;
    static constexpr int kSlotType = 44;

    GangStorageDistributeUIMediator();
    ~GangStorageDistributeUIMediator() override;
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;

    // The item at storage position `pos`: its demanders asked (796), its name and icon shown.
    void setServerPos(int pos, int itemId);
    int getServerPos() const { return m_pos; }
    int getItemId() const { return m_itemId; }
    // Redraws the slot from the stored guild items; needs the position from setServerPos.
    void upDataTheDownUiInFo();
    // The tips of the item (whatever the index), called by the item cell.
    void creatGangAwardTip(int index, cocos2d::Vec2 point);
    // Reloads the table and selects row 0 when there is one.
    void reloadList();

    // Makes a row the selected one; also called directly by reloadList, so it must work without a
    // real touch.
    void tableCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    void tableCellHighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void tableCellUnhighlight(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void tableCellWillRecycle(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void scrollViewDidScroll(cocos2d::extension::ScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::ScrollView*) override {}
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;

    cocos2d::extension::TableView* getTable() const { return m_table; }
    cocos2d::ui::Scale9Sprite* getSelectFrame() const { return m_frame.get(); }
    // An index into the model's list. It is 0 even when the list is empty, so check it against the
    // list's size before use.
    int getSelected() const { return m_selected; }
    // Null when the layout has no "slot" sprite.
    Slot* getSlot() const { return m_slot; }
    GangStorageDistributeUIModel* modle() const;

private:
    cocos2d::Label* m_selectedName = nullptr;  // "label2"
    cocos2d::Label* m_itemName = nullptr;      // "label1"
    Slot* m_slot = nullptr;                    // held by the screen
    // Not held by a reference of its own: it lives as a child of m_scrollNode.
    cocos2d::extension::TableView* m_table = nullptr;
    cocos2d::Node* m_scrollNode = nullptr;
    HeldRef<cocos2d::Node> m_tipParent;
    // One frame shared by the rows; held because it has to outlast the cells it is moved between.
    HeldRef<cocos2d::ui::Scale9Sprite> m_frame;
    int m_selected = 0;
    // -1 until setServerPos. It is the key for both requests and for finding the item in the
    // storage.
    int m_pos = -1;
    int m_itemId = 0;
};

// Turns touches and button clicks into calls on the screen, the model and the screen manager; it
// keeps no state about the item itself.
class GangStorageDistributeUIController : public CControler {
public:
    void initModle() override;
    void inited() override;

    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onCertainClick(TEvent* = nullptr);
    void onClose(TEvent* = nullptr);

private:
    // The unchecked cast holds because GangStorageDistributeUIMediator::initContorler creates this
    // controller.
    GangStorageDistributeUIMediator* screen() const { return static_cast<GangStorageDistributeUIMediator*>(m_mediator); }
    ViewEvents<GangStorageDistributeUIController> m_events;
};

class GangStorageDistributeUIModel : public CModle {
public:
    // The answer handler fills this by position, so the field order matters: swapping two of the
    // int32_t fields would still compile and show wrong columns.
    struct playerData {
        uint64_t playerId = 0;
        std::string name;
        int32_t vipLevel = 0, damage = 0, office = 0;
    };

    ~GangStorageDistributeUIModel() override;
    void inited() override;

    void requestItemDemandInfoList(int pos);
    void requestItemDistribute(int pos, unsigned long long playerId);
    void updateCurPersonListDate();
    void onAnswerItemDemandInfoList(TEvent* event);
    void onAnswerItemDistribute(TEvent* event);
    const std::vector<playerData>& list() const { return m_list; }

private:
    GangStorageDistributeUIMediator* screen() const { return static_cast<GangStorageDistributeUIMediator*>(m_mediator); }
    std::vector<playerData> m_list;
    // Both handles carry this model's address, so they have to leave ServerTool before the model
    // is destroyed.
    TEventHandle<GangStorageDistributeUIModel> m_listAnswer{this, &GangStorageDistributeUIModel::onAnswerItemDemandInfoList};
    TEventHandle<GangStorageDistributeUIModel> m_distributed{this, &GangStorageDistributeUIModel::onAnswerItemDistribute};
    bool m_listening = false;
    RequestLock m_giveOut;  // one gift out until its answer
};

}  // namespace fightNS
