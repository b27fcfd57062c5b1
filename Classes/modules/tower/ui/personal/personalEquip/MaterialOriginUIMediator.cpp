/*
 * Shows where one item can be obtained, as a list of raids or as a line of text when it has none.
 * The constructor loads the layout, inited() looks up its nodes and builds the table, and
 * loadItemID() sets the item id that the table callbacks read. Row count, drawing and touches go
 * through material_sources with that id, so they work from the same way row. inited() resets the
 * id, so an item has to be loaded after it.
 */
#include "modules/tower/ui/personal/personalEquip/MaterialOriginUIMediator.h"

#include <cmath>
#include <cstring>
#include <string>

#include "comm/GameDebugger.h"
#include "comm/TEventDispathcher.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalEquip/GemShared.h"
#include "modules/tower/ui/personal/personalEquip/MaterialSourceRows.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/BackpackInterface/HeChengGUINode1.ccbi";
constexpr float kLeftShift = 85, kTopLimit = 640;

GameConfigData* tables() { return GameConfigData::getInstance(); }

}  // namespace

// ---- controller

MaterialOriginUIController::~MaterialOriginUIController() {
    // m_return is a member of this controller, so it must leave the dispatcher before it is
    // destroyed. The held view keeps that dispatcher reachable here.
    if (m_view && m_view->getDispatcher() != nullptr) m_view->getDispatcher()->removeEventListener("onReturnClick", m_return);
    m_view = nullptr;
}

void MaterialOriginUIController::inited() {
    GUINode* view = static_cast<MaterialOriginUIMediator*>(m_mediator)->getView();
    if (view == nullptr || view->getDispatcher() == nullptr) return;
    m_view.hold(view);
    view->getDispatcher()->addEventListener("onReturnClick", m_return);
}

void MaterialOriginUIController::onReturnClick(TEvent*) {
    TowerMediatorManager::getInstance()->releaseMediator(MaterialOriginUIMediator::kScreen);  // this goes with it
}

// ---- mediator

MaterialOriginUIMediator::MaterialOriginUIMediator() {
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kLayout, "GUINode");
    // Looked up here as well as in inited(), so textLabel() already answers between construction
    // and registration.
    m_text = dynamic_cast<cocos2d::Label*>(node("label10"));
}

MaterialOriginUIMediator::~MaterialOriginUIMediator() {
    GameDebugger::sendLog(kTag, 0, "%s %d", "~MaterialOriginUIMediator", __LINE__);
    // The table points back at this object as data source and delegate. Both links are cut first,
    // so a table that something else still holds cannot call into a destroyed mediator.
    if (m_table != nullptr) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // The slot was built over a sprite of the layout, so our reference to it goes before the
    // layout is purged.
    if (m_slot != nullptr) m_slot->release();
    m_slot = nullptr;
    if (m_view) m_view->purge();
    m_view = nullptr;
}

cocos2d::Node* MaterialOriginUIMediator::node(const char* name) const {
    return gem_shared::loggedNode(m_view ? m_view->getRegisterNodeByName(name) : nullptr, m_view != nullptr, kLayout, name);
}

void MaterialOriginUIMediator::inited() {
    m_listNode = node("node1");
    if (m_table != nullptr) {  // registered again on another opener: one list
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
        m_table->removeFromParent();
        m_table = nullptr;
    }
    if (m_listNode != nullptr) {
        m_table = cocos2d::extension::TableView::create(this, cocos2d::Size(kListWidth, kListHeight));
        m_table->setDelegate(this);
        m_table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
        m_table->setBounceable(true);
        m_listNode->addChild(m_table);
    }
    m_bg = node("bg");
    // Made once and kept: a second inited() finds m_slot set and neither builds another slot nor
    // loses the reference held here.
    if (m_slot == nullptr) {
        if (auto* base = dynamic_cast<cocos2d::Sprite*>(node("slot"))) m_slot = new Slot(base);
    }
    // With id 0 the count callback gives no rows and shows the text, until loadItemID() names an
    // item.
    m_curItemId = 0;
    m_name = dynamic_cast<cocos2d::Label*>(node("label1"));
    m_returnBtn = node("returnBtn");
    m_returnSp = node("returnSp");
    m_text = dynamic_cast<cocos2d::Label*>(node("label10"));
}

// The layout counts as visible when it hangs in a parent and its own flag is set; a hidden
// ancestor is not looked at.
bool MaterialOriginUIMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

void MaterialOriginUIMediator::loadItemID(int itemId) {
    // The id must be set before the reload, because the callbacks that reloadData() runs read
    // m_curItemId. An id without an item row still gets its list refreshed, while icon and name
    // are left alone.
    setcurItemId(itemId);
    if (m_table != nullptr) m_table->reloadData();
    const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(itemId);
    if (item == nullptr) return;
    if (m_slot != nullptr) {
        m_slot->m_mediator->ClearItemIcon();
        m_slot->m_mediator->addIconOutLineOrInLine(itemId);
    }
    if (m_name != nullptr) {
        m_name->setString(fieldText(item->name));
        m_name->setColor(GetEquipColorByType(item->quality));
    }
}

void MaterialOriginUIMediator::setReturnBtnVisible(bool visible) {
    setShown(m_returnBtn, visible);
    setShown(m_returnSp, visible);
}

void MaterialOriginUIMediator::setUiNodePA(cocos2d::Vec2 point) {
    if (!m_view || m_bg == nullptr) return;
    const cocos2d::Size bg = m_bg->getContentSize();
    const float width = cocos2d::Director::getInstance()->getVisibleSize().width;
    // Example with a visible width of 960 and a 300 x 400 background: the point (600, 100) lies
    // right of 480, so x becomes 600 - 385 = 215. The top is 100 + 400 = 500, below the limit, so
    // y is 500; a point at y 300 would give 700 and be capped to 640.
    if (point.x > width * 0.5f) point.x -= bg.width + kLeftShift;
    const float top = std::trunc(point.y + static_cast<float>(static_cast<int>(bg.height)));
    point.y = top > kTopLimit ? kTopLimit : top;
    // The point is in world space but setPosition() works in the parent's space, so it is
    // converted when there is a parent.
    cocos2d::Node* parent = m_view->getParent();
    m_view->setPosition(parent != nullptr ? parent->convertToNodeSpace(point) : point);
}

bool MaterialOriginUIMediator::isInRect(cocos2d::Vec2 location) const {
    if (m_bg == nullptr) return false;
    // The node's position is that of its anchor, so the lower left corner is found by stepping
    // back by the anchor's share of the size. A 300 x 400 background anchored at its middle in
    // (500, 400) covers x 350 to 650 and y 200 to 600.
    const cocos2d::Vec2 world = worldPositionOf(m_bg);
    const cocos2d::Size size = m_bg->getContentSize();
    const cocos2d::Vec2 anchor = m_bg->getAnchorPoint();
    return cocos2d::Rect(world.x - size.width * anchor.x, world.y - size.height * anchor.y, size.width, size.height)
        .containsPoint(location);
}

bool MaterialOriginUIMediator::checkRaidRecord(int raidId) const { return material_sources::checkRaidRecord(raidId); }

// Besides counting, this switches the text label, so a table reload brings rows and text up to
// date together. A way row with 3 stages hides the label and returns 3; one with no stages but a
// text id puts that text in the label, shows it and returns 0.
ssize_t MaterialOriginUIMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    const tagGetEquipWay* way = m_curItemId != 0 ? tables()->m_GetEquipWay.getDataById(m_curItemId) : nullptr;
    if (way == nullptr) {
        setShown(m_text, true);
        return 0;
    }
    if (const int rows = material_sources::rowCount(m_curItemId); rows > 0) {
        setShown(m_text, false);
        return rows;
    }
    if (way->textId != 0) {
        // A way row naming a text the table lacks is a damaged table: the layout's text stays.
        if (tables()->m_Chinese.getDataById(way->textId) == nullptr)
            GameDebugger::sendLog(kTag, 0, "%s: text is null (%d)", "MaterialOriginUIMediator", way->textId);
        else if (m_text != nullptr)
            m_text->setString(tableText(way->textId));
    }
    setShown(m_text, true);
    return 0;
}

cocos2d::Size MaterialOriginUIMediator::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t) {
    // The height of 85 leaves 2 units between neighbouring rows, whose backgrounds are 83 high.
    return cocos2d::Size(kRowWidth, kRowHeight);
}

cocos2d::extension::TableViewCell* MaterialOriginUIMediator::tableCellAtIndex(cocos2d::extension::TableView* table,
                                                                              ssize_t idx) {
    // A dequeued cell may still carry the children of another row; drawRow() empties it before
    // filling it, so both kinds of cell are handled alike.
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = cocos2d::extension::TableViewCell::create();
    material_sources::drawRow(cell, material_sources::raidAt(m_curItemId, static_cast<int>(idx)), kListWidth);
    return cell;
}

void MaterialOriginUIMediator::tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    if (cell == nullptr) return;
    // The raid is looked up again from the cell's index, as the cell stores no raid id. 0 means
    // there is no raid to open.
    const int raid = material_sources::raidAt(m_curItemId, static_cast<int>(cell->getIdx()));
    if (raid != 0) material_sources::openRaid(raid);
}

}  // namespace fightNS
