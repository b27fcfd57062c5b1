#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "engine/TableView.h"
#include "game/MercenaryInfoEx.h"
#include "modules/active/GTableViewDelegate.h"
#include "modules/common/CloseBox.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/ViewEvents.h"
#include "modules/tower/ui/MercenaryEx/MercenaryRef.h"

class GUILayer;
class GUINode;
class TEvent;
namespace cocos2d {
class Label;
}

namespace fightNS {

struct GuiPareStruct;

// One henchman card of the chooser: figure, name in its quality's colour, level, stars,
// capacity, main attribute, the tie mark, the red point and the button that picks it (posts
// 2002 with the henchman). A card whose henchman is gone shows nothing and picks nothing.
class MercenaryChooseNodeEx : public cocos2d::Node {
public:
    static MercenaryChooseNodeEx* create();
    ~MercenaryChooseNodeEx() override;
    bool init() override;
    void onEnter() override;

    void setChange(bool on) { m_change = on; }
    void setExchangeTarget(MercenaryInfoEx* r) { m_target = MercenaryRef(r); }
    void setMercenary(MercenaryInfoEx* r);
    MercenaryInfoEx* getData() const { return m_mercenary.get(); }
    void setID(int id) { m_id = id; }
    int id() const { return m_id; }
    void setName(const std::string& text, const cocos2d::Color3B& colour);
    void setLevel(int level);
    void setStar(int stars);
    void setFightCap(int fc);

    void onGetClick(TEvent* event = nullptr);
    GUINode* view() const { return m_view; }
    cocos2d::Node* node(const std::string& name) const;

private:
    GUINode* m_view = nullptr;  // a child of this node
    cocos2d::Node* m_figureNode = nullptr;
    cocos2d::Label* m_name = nullptr;
    cocos2d::Label* m_level = nullptr;
    cocos2d::Label* m_fightNum = nullptr;
    std::array<cocos2d::Node*, 10> m_stars{};
    InterfaceFigure m_figure;
    MercenaryRef m_mercenary;  // looked up when used: the manager may forget its records
    MercenaryRef m_target;
    bool m_change = false;
    int m_id = 0;
    TEventHandle<MercenaryChooseNodeEx> m_click{this, &MercenaryChooseNodeEx::onGetClick};
};

// The strip of henchman cards that fills or changes a support slot of a dan. Add mode (no
// target) fills the empty global slot given; replace mode (a placed target) puts the pick in
// the target's slot; change mode (a free target) offers the placed ones and the target takes
// the pick's slot. The change is applied locally, sent as 161, and 162's success posts 2007
// and closes the chooser.
class MercenaryChooseEx : public cocos2d::Node,
                          public GTableViewDelegate,
                          public cocos2d::extension::TableViewDataSource {
public:
    static MercenaryChooseEx* create(int dan);
    ~MercenaryChooseEx() override;
    bool init() override;
    void onEnter() override;

    // The choosers alive, the newest last: the guide reaches the top one.
    static std::vector<MercenaryChooseEx*> Instance;

    void setChange(bool on) { m_change = on; }
    void setTarget(MercenaryInfoEx* r) { m_target = MercenaryRef(r); }
    void setSlotIdx(int slot) { m_slotIdx = slot; }
    int dan() const { return m_dan; }
    bool isChange() const { return m_change; }
    // The target now, or null when none was given or the manager no longer holds it.
    MercenaryInfoEx* target() const { return m_target.get(); }
    int slotIdx() const { return m_slotIdx; }
    // The offered henchmen the manager still holds, in strip order.
    std::vector<MercenaryInfoEx*> candidates() const;

    // Frames the first card's button for the tutorial; false without a first card.
    bool ClickFirstNodeGuide(const GuiPareStruct& guide);

    cocos2d::Size tableCellSizeForIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    cocos2d::Size cellSizeForTable(cocos2d::extension::TableView* table) override { return tableCellSizeForIndex(table, 0); }
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    void tableCellTouched(cocos2d::extension::TableView* table, cocos2d::extension::TableViewCell* cell) override;
    void onCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*, cocos2d::Touch*) override {}

    void onChangeOrAdd(TEvent* event);
    void onPlayAnswer(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);

    GUILayer* view() const { return m_view; }
    cocos2d::extension::TableView* strip() const { return m_table; }
    // The card shown in a cell, or null when the cell is not laid out.
    MercenaryChooseNodeEx* card(ssize_t idx) const;

private:
    void fill();
    void close();

    GUILayer* m_view = nullptr;  // a child of this node
    cocos2d::extension::TableView* m_table = nullptr;
    cocos2d::Node* m_close = nullptr;
    int m_dan = 0;
    bool m_change = false;
    int m_slotIdx = 0;
    MercenaryRef m_target;  // looked up when used, as the candidates are
    std::vector<MercenaryRef> m_candidates;
    ClosePress m_closePress{kBoundingCloseBox};
    bool m_closing = false;
    GuideOverlays m_guides;
    ViewEvents<MercenaryChooseEx> m_events;  // comes off the view when the chooser goes
    TEventHandle<MercenaryChooseEx> m_picked{this, &MercenaryChooseEx::onChangeOrAdd};
    TEventHandle<MercenaryChooseEx> m_answer{this, &MercenaryChooseEx::onPlayAnswer};
};

}  // namespace fightNS
