/*
 * Shows a contest's rewards by rank as a table below a description and a date range. create loads
 * the layout and places an empty table; setActivityType then copies the stored settings into
 * m_data and reloads, and the table draws its row count, row size and cells from that copy. The
 * tab is both data source and touch delegate of the table, so it has to detach itself before it
 * goes.
 */
#include "modules/active/ui/RankActivityLayer.h"

#include <new>

#include "ActivityRules.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/TableViewCell.h"
#include "inc/GUILayer.h"
#include "modules/active/ActivityHelper.h"
#include "modules/active/ui/ActiveRewardCell.h"
#include "modules/active/ui/ActivityRewardTab.h"
#include "modules/common/KitScene.h"

namespace fightNS {
namespace {

constexpr const char* kLayout = "ui/login_system/ActivitesLayer2.ccbi";
constexpr int kDateText = 388, kRangeText = 273, kSingleRankText = 616;

std::string dateText(uint32_t year, uint32_t month, uint32_t day) {
    return formatTableText(tableText(kDateText).c_str(),
                           {std::to_string(year), std::to_string(month), std::to_string(day)});
}

// Chooses between the two title texts by comparing the ends of the range. An entry from 4 to 10
// gets the range text with both numbers; one from 1 to 1 gets the single-rank text, and so does an
// entry whose end lies below its start, with the start as its number.
std::string rankTitle(const RankSetEntry& e) {
    if (e.paimingst() >= e.paiminged()) return formatTableText(tableText(kSingleRankText).c_str(), std::to_string(e.paimingst()));
    return formatTableText(tableText(kRangeText).c_str(), {std::to_string(e.paimingst()), std::to_string(e.paiminged())});
}

}  // namespace

RankActivityLayer* RankActivityLayer::create(bool isDTD) {
    auto* tab = new (std::nothrow) RankActivityLayer();
    if (tab == nullptr) return nullptr;
    tab->init(isDTD);
    tab->autorelease();
    return tab;
}

RankActivityLayer::~RankActivityLayer() {
    // The table keeps plain pointers to this tab, and the members are destroyed only after this
    // body. Cutting both pointers first means a table that something else still retains cannot
    // call into a destroyed tab.
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    if (m_view) m_view->purge();
}

bool RankActivityLayer::init(bool isDTD) {
    if (!cocos2d::Node::init()) return false;
    m_isDTD = isDTD;
    // This row is made only to be measured. It comes before the table is placed, so a size asked
    // for during placing already has its answer.
    if (ActiveRewardCell* probe = ActiveRewardCell::create()) m_rowSize = probe->getContentSize();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "GUILayer", this, cocos2d::Director::getInstance()->getVisibleSize());
    m_table.hold(placeRewardTable(this, this, node("huodong_node2"), kLayout));
    return true;
}

cocos2d::Node* RankActivityLayer::node(const std::string& name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

void RankActivityLayer::setActivityType(int type) {
    m_activityType = type;
    // The data must be replaced before reloadData, because the table's callbacks read m_data. It
    // is a copy, so a later change in the stored settings shows only after another call.
    m_data = ActivityHelper::getInstance()->getActivityData(type);
    setDesc(m_data.content());
    setDate(dateText(m_data.startyear(), m_data.startmonth(), m_data.startday()) + " - " +
            dateText(m_data.endyear(), m_data.endmonth(), m_data.endday()));
    if (m_table) m_table->reloadData();
}

void RankActivityLayer::setDesc(const std::string& text) {
    for (const char* shown : {"Neirong2_title", "Neirong2"})
        if (cocos2d::Node* n = node(shown)) n->setVisible(true);
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("Neirong2"))) label->setString(text);
}

void RankActivityLayer::setDate(const std::string& text) {
    // A node that is missing or is not a label gives null here, and the text is then dropped
    // quietly.
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("label2"))) label->setString(text);
}

cocos2d::Size RankActivityLayer::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t) { return m_rowSize; }

ssize_t RankActivityLayer::numberOfCellsInTableView(cocos2d::extension::TableView*) { return m_data.data_size(); }

cocos2d::extension::TableViewCell* RankActivityLayer::tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) {
    const RankSetEntry& e = m_data.data(static_cast<int>(idx));
    std::vector<ActiveRewardCell::ItemInfo> items;
    for (const ItemCount& i : rowExtraItems(e)) items.push_back({static_cast<int>(i.itemid), static_cast<int>(i.itemnum)});
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    ActiveRewardCell* row = nullptr;
    if (cell != nullptr) {
        // A reused cell still carries the row added when it was first built, found again by its
        // tag. That row holds the contents of an earlier index, so the items, title, tag and state
        // below are set for reused and new cells alike.
        row = static_cast<ActiveRewardCell*>(cell->getChildByTag(ActiveRewardCell::kRowTag));
    } else {
        cell = cocos2d::extension::TableViewCell::create();
        row = ActiveRewardCell::create();
        row->setPosition(cocos2d::Vec2(m_rowSize.width / 2, m_rowSize.height / 2));
        row->setTag(ActiveRewardCell::kRowTag);
        cell->addChild(row);
    }
    row->setItems(std::move(items));
    row->setTitle(rankTitle(e));
    row->setBtnTag(static_cast<int>(e.id()));
    row->setRecvState(ActiveRewardCell::NoClaim);
    return cell;
}

ActiveRewardCell* RankActivityLayer::shownRow(ssize_t index) const {
    // The table gives a cell only for an index it has on display, so a row scrolled out of view
    // yields null.
    cocos2d::extension::TableViewCell* cell = m_table ? m_table->cellAtIndex(index) : nullptr;
    return cell != nullptr ? static_cast<ActiveRewardCell*>(cell->getChildByTag(ActiveRewardCell::kRowTag)) : nullptr;
}

void RankActivityLayer::onCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell,
                                      cocos2d::Touch* touch) {
    if (cell == nullptr) return;
    if (auto* row = static_cast<ActiveRewardCell*>(cell->getChildByTag(ActiveRewardCell::kRowTag))) row->onTouched(touch);
}

}  // namespace fightNS
