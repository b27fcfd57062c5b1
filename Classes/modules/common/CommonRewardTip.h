#pragma once
#include <vector>

#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class GUINode;
class TEvent;
namespace cocos2d {
class Label;
class Node;
namespace extension {
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

class Slot;

class CommonRewardTipModel : public CModle {};

// Presses the cells on touch-began, fires the cell under the finger on touch-ended (the
// cells route their taps), and closes the popup on "onSure".
class CommonRewardTipController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onTouchBegan(TEvent* event);
    void onTouchEnded(TEvent* event);
    // Lets the stage selection of this scene pick gifts again, closes both numbers of the
    // popup and plays the close sound.
    void onSure(TEvent* event);

private:
    ViewEvents<CommonRewardTipController> m_events;
};

// The one list of rewards just received (town screen 75, battle screen 45): up to 20 cells,
// one per 99-point row of a vertical list, the diamond and gold cells first, then the items
// with icon, quality frame, coloured name and count ("x%d", above 100000 "x%dw" in tens of
// thousands). A fill hides the rows it does not use, sizes the list to its rows (at least the
// view), shows its top and plays "move". Entries beyond 20 are dropped. Callers take the
// popup from their scene's factory, register it on their own target once and call loadId or
// loadId2. Main thread only.
class CommonRewardTipMediator : public LayoutMediator {
public:
    static constexpr int kCells = 20;
    static constexpr float kRowHeight = 99.0f;
    static constexpr int kDiamondItem = 87300;
    static constexpr int kGoldItem = 83300;

    CommonRewardTipMediator();
    ~CommonRewardTipMediator() override;
    void inited() override;
    void initContorler() override;

    // A diamond cell when diamonds is not 0, then a gold cell when gold is not 0, then the items.
    void loadId(std::vector<int> ids, std::vector<int> counts, unsigned int gold, unsigned int diamonds);
    // One diamond cell per diamond entry, then one gold cell per gold entry, then the items;
    // a flag of 1 or more shows the VIP mark of the cell of its place (null: no marks).
    void loadId2(std::vector<int>& goldCounts, std::vector<int>& diamondCounts, std::vector<int>& ids,
                 std::vector<int>& counts, std::vector<int>* vipFlags);
    // The item's name in its quality colour; a missing record leaves the label as it was.
    void setitemName(int id, int cell);
    // The tips of the cell's item at a world point (items, equipment, fate stones, henchman
    // equipment); other ids show nothing.
    void creatTip(int cell, cocos2d::Vec2 point);
    void clearItemId();
    // Shows or hides the node the popup is registered on.
    void setVisible(bool visible);

    cocos2d::extension::ScrollView* getList() const { return m_list; }
    GUINode* getListContent() const { return m_content; }
    cocos2d::Node* getRowsNode() const { return m_rows; }
    cocos2d::Node* getTipsParent() const { return m_tipsParent; }
    Slot* getSlot(int cell) const { return m_cells[cell].slot; }
    cocos2d::Node* getRow(int cell) const { return m_cells[cell].row; }
    cocos2d::Label* getNameLabel(int cell) const { return m_cells[cell].name; }
    cocos2d::Label* getCountLabel(int cell) const { return m_cells[cell].count; }
    cocos2d::Node* getVipMark(int cell) const { return m_cells[cell].vip; }
    int getItemId(int cell) const { return m_itemIds[cell]; }

private:
    struct Cell {
        Slot* slot = nullptr;  // owned
        cocos2d::Node* row = nullptr;
        cocos2d::Label* name = nullptr;
        cocos2d::Label* count = nullptr;
        cocos2d::Node* vip = nullptr;
    };
    // Fills from cell 0: diamonds, gold, items; returns the cells used.
    int fill(const std::vector<int>& diamondCounts, const std::vector<int>& goldCounts, const std::vector<int>& ids,
             const std::vector<int>& counts);
    void fillCurrency(int cell, int itemId, int textId, int count);
    void fillItem(int cell, int id, int count);
    void writeCount(int cell, int count);
    void finishFill(int used);

    cocos2d::extension::ScrollView* m_list = nullptr;
    GUINode* m_content = nullptr;
    cocos2d::Node* m_rows = nullptr;
    cocos2d::Node* m_tipsParent = nullptr;
    Cell m_cells[kCells];
    int m_itemIds[kCells] = {};
};

}  // namespace fightNS
