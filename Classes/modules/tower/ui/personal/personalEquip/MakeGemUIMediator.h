#pragma once
#include <map>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/TableView.h"
#include "engine/TableViewDataSource.h"
#include "engine/TableViewDelegate.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

// Sends the compound (42) and hears its answer (43) and every bag answer (27).
class MakeGemUIModle : public CModle {
public:
    ~MakeGemUIModle() override;
    void inited() override;
    void requestCompound(int composeId);
    void requestAllCompound(int composeId);
    void onAnswerCompound(TEvent* event);
    void onBagCallBack(TEvent* event);

private:
    TEventHandle<MakeGemUIModle> m_answer{this, &MakeGemUIModle::onAnswerCompound};
    TEventHandle<MakeGemUIModle> m_bag{this, &MakeGemUIModle::onBagCallBack};
    bool m_listening = false;
    RequestLock m_compose;  // one compose out until its answer: only that answer is ours
};

// The tabs' and close control's touches and the four buttons.
class MakeGemUIController : public CControler {
public:
    void initModle() override { m_modle = new MakeGemUIModle(); }
    void inited() override;
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onHechen1Click(TEvent*);
    void onHechen2Click(TEvent*);
    void onPlus01Click(TEvent*);
    void onPlus02Click(TEvent*);

private:
    ViewEvents<MakeGemUIController> m_events;
};

// The gem compound (town screen 175): the gems of items 84000 to 85000 that have a recipe, in
// groups by the id's hundreds digit (tabs for groups 0 to 5), each row with the compounds the
// stock allows; the selected row's recipe with its input and output and the input owned/needed.
// One compound or as many as the stock allows are asked for after the checks of one compound
// (equal amounts pass). An input count of 0 allows 0 compounds; an empty group shows no recipe
// and its buttons send nothing. Main thread only.
class MakeGemUIMediator : public LayoutMediator,
                          public cocos2d::extension::TableViewDelegate,
                          public cocos2d::extension::TableViewDataSource {
public:
    static constexpr unsigned kScreen = 175;
    static constexpr int kTabs = 6;

    MakeGemUIMediator();
    ~MakeGemUIMediator() override;
    void initContorler() override { m_controller = new MakeGemUIController(); }
    void inited() override;

    void iniData();
    void updateRightInfo();
    void onSelectGem(int tab);
    void onShowHighLightBox();
    void resetMyselInfo();
    bool isInTheNodeRect(cocos2d::Node* node, cocos2d::Vec2 point) const;
    bool isInCloseRect(cocos2d::Vec2 point) const;
    void setvisible(bool visible);
    void onTouchDown(cocos2d::Vec2 point);
    void onTouchEnd(cocos2d::Vec2 point);
    // The checks of one compound, then the request (`all`: as many as the stock allows).
    void compound(bool all);
    // The list again after a bag answer, the selection kept.
    void reload();

    void tableCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;

    cocos2d::Node* node(const char* name) const;
    cocos2d::extension::TableView* table() const { return m_table; }
    cocos2d::Node* selectionFrame() const { return m_frame.get(); }
    const std::map<int, std::vector<int>>& groups() const { return m_groups; }
    int selectedTab() const { return m_tab; }
    int selectedRow() const { return m_row; }

private:
    const std::vector<int>& group() const;
    // The gem of the selected row; 0 when the group has none.
    int selectedGem() const;

    cocos2d::extension::TableView* m_table = nullptr;  // in the view
    HeldRef<cocos2d::Node> m_frame;
    int m_tab = 0;
    int m_row = 0;
    std::map<int, std::vector<int>> m_groups;
    cocos2d::Node* m_tabButtons[kTabs] = {};
    cocos2d::Node* m_tabLights[kTabs] = {};
    cocos2d::Node* m_close = nullptr;
};

}  // namespace fightNS
