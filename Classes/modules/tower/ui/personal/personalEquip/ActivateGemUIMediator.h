#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Label;
class Node;
}

namespace fightNS {

class Slot;

// Raises a hole (621) and buys its missing material (196); hears 622, 195, 27 and 900.
class ActivateGemUIModle : public CModle {
public:
    ~ActivateGemUIModle() override;
    void inited() override;
    void requestActivateGem(int position, int hole);
    void onAnswerActivateGem(TEvent* event);
    void onAnswerRequesBuyMaterial(TEvent* event);
    void onUpdataTheBagData(TEvent* event);
    void onMySelfAttr(TEvent* event);

private:
    using Handle = TEventHandle<ActivateGemUIModle>;
    Handle m_active{this, &ActivateGemUIModle::onAnswerActivateGem};
    Handle m_buy{this, &ActivateGemUIModle::onAnswerRequesBuyMaterial};
    Handle m_bag{this, &ActivateGemUIModle::onUpdataTheBagData};
    Handle m_attrs{this, &ActivateGemUIModle::onMySelfAttr};
    bool m_listening = false;
};

// The strip's and material slot's touches, the raise, buy, page and return buttons, and the
// purchase dialog's two answers.
class ActivateGemUIController : public CControler {
public:
    void initModle() override { m_modle = new ActivateGemUIModle(); }
    void inited() override;
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onJihuoClick(TEvent*);
    void onBuyClick(TEvent*);
    void onSureBuyMaterial(TEvent*);
    void onCancelClick(TEvent*);
    void onReturnClick(TEvent*);
    void onLeftClick(TEvent*);
    void onRightClick(TEvent*);

private:
    ViewEvents<ActivateGemUIController> m_events;
    using Handle = TEventHandle<ActivateGemUIController>;

public:
    Handle m_sureBuy{this, &ActivateGemUIController::onSureBuyMaterial};
    Handle m_cancel{this, &ActivateGemUIController::onCancelClick};
};

// The raise screen of an opened gem hole (town screen 174), on the gem panel's position and
// hole at its opening: a strip of the position's holes, five cells a page on two pages; for
// the selected hole its name, the next step's material (owned/needed, missing), gold and level,
// up to two bonuses now and what the step adds; the raids the material drops in. Raising sends
// the hole's number; the material is bought through the shared dialog, and only the answer to
// this screen's own purchase is taken. A hole at its top quality clears the checks, so raise
// and buy send nothing for it. Main thread only.
class ActivateGemUIMediator : public LayoutMediator,
                              public cocos2d::extension::TableViewDelegate,
                              public cocos2d::extension::TableViewDataSource {
public:
    static constexpr unsigned kScreen = 174;
    static constexpr int kCells = 5;

    ActivateGemUIMediator();
    ~ActivateGemUIMediator() override;
    void initContorler() override { m_controller = new ActivateGemUIController(); }
    void inited() override;

    void onSelectGem(int cell);
    void onUpdateCurSelevt();
    void iniDownGemListIcom();
    void setSelectHighLight(int cell);
    void clearLabel();
    void creatMaterialTip(cocos2d::Vec2 point);
    bool checkRaidRecord(int raidId) const;
    bool isInTheNodeRect(cocos2d::Node* node, cocos2d::Vec2 point) const;
    bool isInCloseRect(cocos2d::Vec2 point) const;
    void setvisible(bool visible);

    void onTouchDown(cocos2d::Vec2 point);
    void onTouchEnd(cocos2d::Vec2 point);
    void onJihuoClick();
    void onBuyClick();
    void onSureBuyMaterial();
    void onRightClick();
    void onLeftClick();
    // The purchase's answer for `item`: the dialog goes, the bag is asked for, notice 124.
    void onMaterialBought(int item);

    void tableCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;

    cocos2d::Node* node(const char* name) const;
    cocos2d::Node* cellIcon(int k) const { return m_icons[k]; }
    cocos2d::Node* cellLight(int k) const { return m_lights[k]; }
    cocos2d::Node* cellLevelPicture(int k) const { return m_lvPics[k]; }
    cocos2d::Label* noSourceLabel() const { return m_noSource; }
    cocos2d::extension::TableView* sourceTable() const { return m_table; }
    int position() const { return m_position; }
    int holeNumber() const { return m_holeNumber; }
    int holeIndex() const { return m_holeIndex; }
    int pageOffset() const { return m_pageOffset; }
    int materialId() const { return m_materialId; }
    int missingCount() const { return m_missing; }
    bool goldEnough() const { return m_goldEnough; }
    bool levelEnough() const { return m_levelEnough; }
    bool materialEnough() const { return m_materialEnough; }
    bool purchasePending() const { return m_purchaseOut.locked(); }
    RequestLock& purchaseLock() { return m_purchaseOut; }
    RequestLock& raiseLock() { return m_raiseOut; }

private:
    ActivateGemUIModle* model() const;
    int holeCount() const;
    void drawCell(int cell, int holeIndex);

    cocos2d::extension::TableView* m_table = nullptr;  // in the view
    cocos2d::Node* m_icon = nullptr;
    Slot* m_slot = nullptr;  // ours
    cocos2d::Node* m_close = nullptr;
    std::vector<cocos2d::Node*> m_attrNames, m_attrValues, m_attrIncreases;
    cocos2d::Node* m_viewNode = nullptr;
    cocos2d::Node* m_icons[kCells] = {};
    cocos2d::Node* m_lights[kCells] = {};
    cocos2d::Node* m_gemNode5 = nullptr;
    cocos2d::Node* m_lvPics[kCells] = {};
    cocos2d::Node* m_circles[kCells] = {};
    cocos2d::Node* m_frames[kCells] = {};
    cocos2d::Node* m_levels[kCells] = {};
    cocos2d::Node* m_tipParent = nullptr;  // in the view
    cocos2d::Label* m_noSource = nullptr;  // in the view
    int m_position = 0;
    int m_holeNumber = 0;
    int m_quality = 0;
    int m_materialId = 0;
    int m_holeIndex = 0;
    int m_pageOffset = 0;
    bool m_goldEnough = false, m_levelEnough = false, m_materialEnough = false, m_atTop = false;
    int m_missing = 0;
    int m_selectedCell = 0;
    RequestLock m_purchaseOut;  // 196 until its answer or its report after a drop
    RequestLock m_raiseOut;     // 621 likewise
};

}  // namespace fightNS
