#include "modules/tower/ui/thousandTowerUI/SHVSweepMediator.h"

#include <algorithm>
#include <utility>

#include "CommonRequest.pb.h"
#include "comm/TEvent.h"
#include "engine/TableView.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/thousandTowerUI/SHVSweepNode.h"

namespace fightNS {
namespace {

constexpr unsigned kRapidPassScreen = 183;
constexpr int kInfoRequest = 629;
constexpr int kRowTag = 1;

SHVSweepData recordOf(const ThousandTowerRaidSweepData& d) {
    SHVSweepData r;
    r.floor = static_cast<int32_t>(d.serial_num());
    r.score = static_cast<int32_t>(d.score());
    // Ids beyond the three slots are dropped; a missing count reads 0.
    for (int k = 0; k < d.id_size() && k < 3; ++k) {
        r.ids[static_cast<size_t>(k)] = static_cast<int32_t>(d.id(k));
        r.counts[static_cast<size_t>(k)] = k < d.num_size() ? static_cast<int32_t>(d.num(k)) : 0;
    }
    return r;
}

}  // namespace

// ---------------------------------------------------------------- controller

void SHVSweepController::initModle() { m_modle = new SHVSweepModel(); }

void SHVSweepController::inited() {
    auto* screen = static_cast<SHVSweepMediator*>(m_mediator);
    GUILayer* view = screen->getView();
    m_events.on(view, kGUITouchBegan, this, &SHVSweepController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &SHVSweepController::onTouchUp);
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_close.bind(screen->node("close"));
}

bool SHVSweepController::checkTouchDown(cocos2d::Touch* touch) { return m_close.press(touch); }

void SHVSweepController::checkTouchUp(cocos2d::Touch* touch) {
    if (m_close.release(touch)) close();
}

void SHVSweepController::onTouchDown(TEvent* event) {
    m_touchBegan = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch != nullptr && checkTouchDown(touch)) m_touchBegan = true;
}

void SHVSweepController::onTouchUp(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_touchBegan || touch == nullptr) return;
    m_touchBegan = false;
    checkTouchUp(touch);
}

void SHVSweepController::close() {
    CommonRequest info;
    ServerTool::getInstance()->send(kInfoRequest, info);
    town()->releaseMediator(kRapidPassScreen);
    town()->releaseMediator(SHVSweepMediator::kScreen);
}

// ---------------------------------------------------------------- mediator

SHVSweepMediator::SHVSweepMediator() : LayoutMediator(Leave::Purge) {}

SHVSweepMediator::~SHVSweepMediator() {
    delete m_controller;  // its listeners come off the view first
    m_controller = nullptr;
    if (m_list != nullptr) m_list->setDataSource(nullptr);
}

void SHVSweepMediator::initContorler() { m_controller = new SHVSweepController(); }

void SHVSweepMediator::inited() {
    loadLayout("ui/Mercenary/StorvaharnveltTips3.ccbi", "SHVSweepUI");
    m_list = cocos2d::extension::TableView::create(this, cocos2d::Size(kListWidth, kListHeight));
    m_list->setPosition(cocos2d::Vec2(-315, -195));
    m_list->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    m_list->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
    m_list->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
    m_list->setBounceable(true);
    m_list->setTouchEnabled(true);
    m_list->setSwallowsTouches(false);
    if (cocos2d::Node* holder = node("scrollNode")) holder->addChild(m_list);
    else m_view->addChild(m_list);
}

void SHVSweepMediator::setData(ThousandTowerRaidSweepAnswer answer) {
    m_answer = std::move(answer);
    m_records.clear();
    for (const ThousandTowerRaidSweepData& d : m_answer.data()) m_records.push_back(recordOf(d));
    if (m_list != nullptr) m_list->reloadData();
}

cocos2d::Node* SHVSweepMediator::row(size_t k) const {
    cocos2d::extension::TableViewCell* cell = m_list != nullptr ? m_list->cellAtIndex(static_cast<ssize_t>(k)) : nullptr;
    return cell != nullptr ? cell->getChildByTag(kRowTag) : nullptr;
}

cocos2d::Size SHVSweepMediator::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t idx) {
    const bool items = idx >= 0 && static_cast<size_t>(idx) < m_records.size() && m_records[static_cast<size_t>(idx)].ids[0] != 0;
    return cocos2d::Size(kListWidth, items ? kRowWithItems : kRowWithout);
}

ssize_t SHVSweepMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    return static_cast<ssize_t>(m_records.size());
}

cocos2d::extension::TableViewCell* SHVSweepMediator::tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) {
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = cocos2d::extension::TableViewCell::create();
    // A row keeps the items line of the floor it showed, so a reused cell gets a new row.
    cell->removeAllChildren();
    const cocos2d::Size size = tableCellSizeForIndex(table, idx);
    cell->setContentSize(size);
    if (idx < 0 || static_cast<size_t>(idx) >= m_records.size()) return cell;
    if (SHVSweepNode* row = SHVSweepNode::create()) {
        row->bindData(m_records[static_cast<size_t>(idx)]);
        row->setPosition(cocos2d::Vec2(kListWidth / 2, size.height));  // a row hangs from its top
        cell->addChild(row, 0, kRowTag);
    }
    return cell;
}

}  // namespace fightNS
