#pragma once
#include "comm/TEventHandle.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"

class GUINode;
class TEvent;

namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

class Slot;

class MaterialOriginUIModle : public CModle {};

// The popup's return button releases it.
class MaterialOriginUIController : public CControler {
public:
    ~MaterialOriginUIController() override;
    void initModle() override { m_modle = new MaterialOriginUIModle(); }
    void inited() override;
    void onReturnClick(TEvent*);

private:
    HeldRef<GUINode> m_view;
    TEventHandle<MaterialOriginUIController> m_return{this, &MaterialOriginUIController::onReturnClick};
};

// Where a material comes from (town screen 61): the raids that drop it, one a row, or the line
// of text naming its other source. It has no place of its own: the opener hangs the layout into
// one of its nodes (only while the layout has no parent), loads an item and places it beside the
// touched cell. The target it is registered on is the opener, never its parent. Main thread only.
class MaterialOriginUIMediator : public CMediator,
                                 public cocos2d::extension::TableViewDelegate,
                                 public cocos2d::extension::TableViewDataSource {
public:
    static constexpr unsigned kScreen = 61;
    static constexpr float kListWidth = 350, kListHeight = 210, kRowWidth = 565, kRowHeight = 85;

    MaterialOriginUIMediator();
    ~MaterialOriginUIMediator() override;
    void initContorler() override { m_controller = new MaterialOriginUIController(); }
    void inited() override;
    bool isVisiable() override;

    void loadItemID(int itemId);
    void setReturnBtnVisible(bool visible);
    // Beside `point` (world space): left of it when it lies right of the middle, its top capped
    // at the screen's 640.
    void setUiNodePA(cocos2d::Vec2 point);
    bool isInRect(cocos2d::Vec2 location) const;
    bool checkRaidRecord(int raidId) const;
    int getcurItemId() const { return m_curItemId; }
    void setcurItemId(int const& itemId) { m_curItemId = itemId; }

    void tableCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;

    // The layout the opener hangs (null when it failed to load).
    GUINode* getView() const { return m_view.get(); }
    cocos2d::Node* node(const char* name) const;
    cocos2d::extension::TableView* table() const { return m_table; }
    cocos2d::Label* textLabel() const { return m_text; }
    Slot* slot() const { return m_slot; }

private:
    HeldRef<GUINode> m_view;
    cocos2d::Node* m_listNode = nullptr;    // in the view
    cocos2d::Node* m_bg = nullptr;          // in the view
    cocos2d::Node* m_returnBtn = nullptr;   // in the view
    cocos2d::Node* m_returnSp = nullptr;    // in the view
    cocos2d::extension::TableView* m_table = nullptr;  // in the view
    Slot* m_slot = nullptr;                 // ours
    cocos2d::Label* m_name = nullptr;       // in the view
    cocos2d::Label* m_text = nullptr;       // in the view
    int m_curItemId = 0;
};

}  // namespace fightNS
