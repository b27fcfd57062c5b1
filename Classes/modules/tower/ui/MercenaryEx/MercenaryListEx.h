#pragma once
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Node.h"
#include "engine/TableView.h"
#include "game/MercenaryInfoEx.h"
#include "modules/active/GTableViewDelegate.h"
#include "modules/common/GuideOverlays.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
}

namespace fightNS {

struct GuiPareStruct;

// The henchmen's entry screen: the five support slots of one dan (locked with their opening
// level, empty with a plus, or filled with the henchman's figure, name, level, stars, capacity
// and main attribute), the ties the placed henchmen complete and the formation's total
// capacity. An empty slot opens the chooser, a filled one the detail; the tabs switch dans
// (refused below the second dan's opening level). Redrawn on 2000, 2005, 2006 and 2007.
// A plain node that swallows touches; it removes itself from its parent when closed.
class MercenaryListEx : public cocos2d::Node,
                        public GTableViewDelegate,
                        public cocos2d::extension::TableViewDataSource {
public:
    // One support slot's nodes, found by the slot's number in the layout's names.
    struct HelpNode {
        cocos2d::Node* bg = nullptr;
        cocos2d::Node* filled = nullptr;  // "node%d_1"
        cocos2d::Node* empty = nullptr;   // "node%d_2"
        cocos2d::Node* lock = nullptr;    // "node%d_3", optional
        cocos2d::Node* figureNode = nullptr;
        cocos2d::Node* plus = nullptr;
        cocos2d::Label* lvOpen = nullptr;
        cocos2d::Label* lv = nullptr;
        cocos2d::Label* name = nullptr;
        cocos2d::Label* fightNum = nullptr;
        std::array<cocos2d::Node*, EX_MERCENARY_MAX_STAR> stars{};
        cocos2d::Label* at = nullptr;
        cocos2d::Label* av = nullptr;
        cocos2d::Node* red = nullptr;
        MercenaryInfoEx* mercenary = nullptr;
        int index = 0;
        unsigned openLevel = 0;
        InterfaceFigure* figure = nullptr;  // the list's, one per slot

        void setMercenary(MercenaryInfoEx* r);
        void setOpen(bool open);
        void setOpenLevel(unsigned level);
        void setEmpty();
        bool isLocked() const;
        bool isEmpty() const;
    };

    static MercenaryListEx* create();
    ~MercenaryListEx() override;
    bool init() override;
    void onEnter() override;

    // The lists alive, the newest last: the guide reaches the top one.
    static std::vector<MercenaryListEx*> Instance;

    cocos2d::Size cellSizeForTable(cocos2d::extension::TableView* table) override;
    ssize_t numberOfCellsInTableView(cocos2d::extension::TableView* table) override;
    cocos2d::extension::TableViewCell* tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) override;
    void tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*) override {}
    void onCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell*, cocos2d::Touch*) override {}

    // Frames the first slot's plus for the tutorial; false without the node.
    bool ClickFirstPlusGuide(const GuiPareStruct& guide);

    void onGetDataList(TEvent* event = nullptr);
    void showCurrentDan();
    void onSijiu(TEvent* event);
    void onBaishan(TEvent* event);
    void onHonggun(TEvent* event);
    void onCloseClicked(TEvent* event);
    void onHelpClicked(TEvent* event);
    void onMyMercenaryClicked(TEvent* event);
    void onGetNowClicked(TEvent* event);
    void onTouchBegin(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onTouchHelpNode(HelpNode& slot);

    int dan() const { return _dan; }
    int fightNum() const { return _fightNum; }
    const std::vector<unsigned>& ties() const { return _ties; }
    const HelpNode& helpNode(int i) const { return _helpNodes[static_cast<size_t>(i)]; }
    GUILayer* view() const { return m_view; }
    cocos2d::extension::TableView* tieTable() const { return m_table; }
    cocos2d::Node* node(const std::string& name) const;

private:
    void initHelpNodes();
    void setListeners();
    void releaseListeners();
    void showTabs(int dan);
    // The dan's tab, refused with 546 below its first slot's opening level.
    bool switchTo(int dan);

    GUILayer* m_view = nullptr;  // a child of this node
    cocos2d::extension::TableView* m_table = nullptr;  // a child of the view
    std::array<HelpNode, 5> _helpNodes{};
    std::array<InterfaceFigure, 5> m_figures;
    int _dan = 1;
    int _fightNum = 0;
    std::vector<unsigned> _ties;
    std::map<unsigned, std::vector<std::pair<unsigned, unsigned>>> _tieEffects;
    GuideOverlays m_guides;
    int m_touched = -1;
    bool m_closing = false;
    ViewEvents<MercenaryListEx> m_events;  // comes off the view when the list goes
    TEventHandle<MercenaryListEx> m_refresh{this, &MercenaryListEx::onGetDataList};
};

}  // namespace fightNS
