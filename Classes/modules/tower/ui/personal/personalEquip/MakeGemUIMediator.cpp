/*
 * Lists the gems that have a compose recipe, grouped by tab, and sends the request to compound the
 * selected one. iniData() sorts the ids into m_groups, m_tab chooses the group and m_row the gem
 * in it. The controller passes touches and button events to the mediator, whose compound() checks
 * bag, gold and diamonds before the model sends. A successful answer asks for the bag again, and
 * the bag answer runs reload(), which redraws rows, recipe and highlight. m_tab has to be set
 * before the table reloads, because the table callbacks read group().
 */
#include "modules/tower/ui/personal/personalEquip/MakeGemUIMediator.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "ComposeAnswer.pb.h"
#include "EquipComposeRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopNodes.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopShared.h"
#include "modules/tower/ui/personal/personalEquip/GemShared.h"

namespace fightNS {
namespace {

using namespace workshop_nodes;

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/EquipStrengthen/JewelInterface1.ccbi";
constexpr const char* kFont = "DroidSansFallback.ttf";
constexpr int kComposeRequest = 42, kComposeAnswer = 43, kBagAnswer = 27, kItemBag = 1;
constexpr int kFirstGem = 84000, kLastGem = 85000;
constexpr int kMakes = 549, kInputShort = 35, kGoldShort = 18, kDiamondShort = 19, kComposed = 550;
constexpr unsigned kVip = 43;
constexpr int kCloseSound = 7;
// The list shows 300 / 39, so seven full rows and part of an eighth, before it has to scroll.
constexpr float kWidth = 470, kRowHeight = 39, kListHeight = 300;
const cocos2d::Color3B kGreen(0, 255, 42), kRed(255, 0, 0), kOrange(255, 144, 0);

BagItems* bags() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }
// The cast checks nothing, so the argument must be the mediator of this screen.
MakeGemUIMediator* screenOf(CMediator* m) { return static_cast<MakeGemUIMediator*>(m); }

const tagItemAttrSet* itemOf(int id) { return tables()->m_ItemAttrSet.getDataById(id); }
// Takes two lookups: the gem's item row gives composeId, and that is the key into the compose
// table. Null means that either row is absent, so callers need to test one pointer only.
const tagEquipComposeSet* recipeOf(int gemId) {
    const tagItemAttrSet* gem = itemOf(gemId);
    return gem != nullptr ? tables()->m_EquipComposeSet.getDataById(gem->composeId) : nullptr;
}
std::string nameOf(const tagItemAttrSet* item) {
    return item != nullptr ? fieldText(item->name) : std::string();
}
std::string commas(uint32_t value) {
    char digits[32];
    return convert(digits, static_cast<int>(value));
}
// A node that is not a sprite is left alone, and an id without an item row hides the icon.
void showIcon(cocos2d::Node* node, int itemId) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    if (sprite == nullptr) return;
    sprite->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(itemId)));
    sprite->setVisible(itemOf(itemId) != nullptr);
}
// Both compound buttons end here and differ only in `all`: 0 for one make, 1 for all. Sending
// through the lock is what lets onAnswerCompound() tell that a request of this screen is out.
void sendCompound(RequestLock& lock, int composeId, uint32_t all) {
    EquipComposeRequest r;
    r.set_compose_id(static_cast<uint32_t>(composeId));
    r.set_all(all);
    lock.send(kComposeRequest, r);
}

}  // namespace

// ---- model

MakeGemUIModle::~MakeGemUIModle() {
    // The handlers are registered in inited(), so a model that never got that far has nothing to
    // remove.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kComposeAnswer, m_answer);
    ServerTool::getInstance()->removeMsg(kBagAnswer, m_bag);
}

void MakeGemUIModle::inited() {
    ServerTool::getInstance()->listenMsg(kComposeAnswer, m_answer);
    ServerTool::getInstance()->listenMsg(kBagAnswer, m_bag);
    m_listening = true;
}

void MakeGemUIModle::requestCompound(int composeId) {
    sendCompound(m_compose, composeId, 0);
}

void MakeGemUIModle::requestAllCompound(int composeId) {
    sendCompound(m_compose, composeId, 1);
}

void MakeGemUIModle::onAnswerCompound(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const ComposeAnswer*>(event->data) : nullptr;
    // An answer that arrives while no request of this model is out is dropped, so it neither shows
    // the tip nor asks for the bag.
    if (a == nullptr || !m_compose.locked()) return;
    // Released before the result is looked at; otherwise a refused compound would leave the lock
    // held.
    m_compose.release();
    if (a->result() != 0) return gem_shared::logReturn("onAnswerCompound", __LINE__, a->result());
    // The counts on screen are not changed here. They follow when the bag answer reaches
    // onBagCallBack().
    bags()->RequestBagData(kItemBag);
    CommonTipsManage::getInstance()->playAnimTipsText(kComposed);
}

// Runs on any bag answer, including one that another screen asked for, so reload() must keep the
// player's tab and row.
void MakeGemUIModle::onBagCallBack(TEvent*) { screenOf(m_mediator)->reload(); }

// ---- controller

void MakeGemUIController::inited() {
    m_events.bindTouches(screenOf(m_mediator)->getView(), this, &MakeGemUIController::onTouchDown,
                         &MakeGemUIController::onTouchEnd,
                         {{"onHechen1Click", &MakeGemUIController::onHechen1Click},
                            {"onHechen2Click", &MakeGemUIController::onHechen2Click},
                            {"onPlus02Click", &MakeGemUIController::onPlus02Click},
                            {"onPlus01Click", &MakeGemUIController::onPlus01Click}});
}

void MakeGemUIController::onTouchDown(TEvent* event) {
    screenOf(m_mediator)->onTouchDown(touchPointOf(event));
}
void MakeGemUIController::onTouchEnd(TEvent* event) { screenOf(m_mediator)->onTouchEnd(touchPointOf(event)); }
void MakeGemUIController::onHechen1Click(TEvent*) { screenOf(m_mediator)->compound(false); }
void MakeGemUIController::onHechen2Click(TEvent*) { screenOf(m_mediator)->compound(true); }

void MakeGemUIController::onPlus01Click(TEvent*) { VIPUIMediator::openRecharge(town()->getMediator(kVip, true), m_mediator->getTarget()); }

void MakeGemUIController::onPlus02Click(TEvent*) { openGoldExchange(static_cast<cocos2d::Node*>(m_mediator->getTarget())); }

// ---- mediator

MakeGemUIMediator::MakeGemUIMediator() : LayoutMediator(kTag, "~MakeGemUIMediator", Leave::Purge) {}

MakeGemUIMediator::~MakeGemUIMediator() {
    // The table keeps plain pointers to this object as data source and delegate. Clearing both
    // stops a later table callback from reaching a destroyed mediator.
    if (m_table != nullptr) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    m_groups.clear();
    // The frame may still hang on a table cell, so it is taken off before the mediator's own hold
    // on it is dropped.
    if (m_frame) m_frame->removeFromParent();
    m_frame = nullptr;
}

cocos2d::Node* MakeGemUIMediator::node(const char* name) const {
    return gem_shared::loggedNode(LayoutMediator::node(name), m_view != nullptr, kLayout, name);
}

// Groups the gems by the hundreds digit of their id: 84312 % 1000 is 312, and 312 / 100 gives key
// 3, the group shown when m_tab is 3. Ids without an item row or with composeId 0 are left out.
// The loop runs upwards, so each group is in ascending id order.
void MakeGemUIMediator::iniData() {
    m_groups.clear();
    for (int id = kFirstGem; id <= kLastGem; ++id) {
        const tagItemAttrSet* item = itemOf(id);
        if (item != nullptr && item->composeId != 0) m_groups[(id % 1000) / 100].push_back(id);
    }
}

// Looks up with find(), so a tab without gems adds no entry to the map. It gets the shared empty
// list, and the returned reference stays usable after the call.
const std::vector<int>& MakeGemUIMediator::group() const {
    static const std::vector<int> kNone;
    auto it = m_groups.find(m_tab);
    return it != m_groups.end() ? it->second : kNone;
}

// Returns 0 when the row lies outside the group, as in an empty one. No listed gem can have that
// id, since the list starts at kFirstGem.
int MakeGemUIMediator::selectedGem() const {
    const std::vector<int>& g = group();
    return m_row >= 0 && static_cast<size_t>(m_row) < g.size() ? g[static_cast<size_t>(m_row)] : 0;
}

void MakeGemUIMediator::inited() {
    // The groups are filled before the table exists because its callbacks count and build rows
    // from them.
    iniData();
    loadLayout(kLayout, "makeGem");
    cocos2d::Node* list = node("tableViewNode");
    auto* frame = cocos2d::ui::Scale9Sprite::createWithSpriteFrameName("LightIconFrame.png", cocos2d::Rect(30, 10, 1, 1));
    // An empty sprite stands in when the frame picture is not found, so the setters below still
    // have an object to work on.
    if (frame == nullptr) frame = cocos2d::ui::Scale9Sprite::create();
    frame->setContentSize(cocos2d::Size(kWidth, 49));
    frame->setInsetLeft(30);
    frame->setInsetRight(30);
    frame->setInsetTop(10);
    frame->setInsetBottom(10);
    frame->setAnchorPoint(cocos2d::Vec2(0, 0));
    frame->setPosition(-2, -6);
    // The mediator holds the frame itself because it moves from cell to cell; a removal from its
    // parent would otherwise destroy it.
    m_frame.hold(frame);
    if (list != nullptr) {
        m_table = cocos2d::extension::TableView::create(this, cocos2d::Size(kWidth, kListHeight));
        m_table->setDelegate(this);
        m_table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
        m_table->setBounceable(true);
        list->addChild(m_table);
    }
    m_close = node("close");
    m_tab = m_row = 0;
    updateRightInfo();
    char name[32];
    // The layout numbers its names in two ways: for k = 0 the nodes are Light1 and gemSp1, but
    // baoshiName0.
    for (int k = 0; k < kTabs; ++k) {
        std::snprintf(name, sizeof(name), "Light%d", k + 1);
        m_tabLights[k] = node(name);
        std::snprintf(name, sizeof(name), "gemSp%d", k + 1);
        m_tabButtons[k] = node(name);
        std::snprintf(name, sizeof(name), "baoshiName%d", k);
        if (auto* label = dynamic_cast<cocos2d::Label*>(node(name))) label->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    }
    setShown(m_tabLights[0], true);
    if (m_table != nullptr) {
        m_table->reloadData();
        // Selects the first row through the touch handler, which sets m_row, fills the recipe side
        // and places the frame. An empty group has no cell 0 and keeps the cleared recipe side.
        if (cocos2d::extension::TableViewCell* first = m_table->cellAtIndex(0)) tableCellTouched(m_table, first);
    }
    resetMyselInfo();
}

void MakeGemUIMediator::setvisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    // The sound belongs to hiding; showing the screen is silent.
    if (!visible) GameMusicTool::playEventByEnum(kCloseSound);
}

void MakeGemUIMediator::updateRightInfo() {
    const tagEquipComposeSet* recipe = recipeOf(selectedGem());
    const tagItemAttrSet* input = recipe != nullptr ? itemOf(recipe->material1Id) : nullptr;
    const tagItemAttrSet* output = recipe != nullptr ? itemOf(recipe->productId) : nullptr;
    if (recipe == nullptr) {
        // An empty group has no gem to show.
        for (const char* n : {"label2", "label3", "label5"}) setText(node(n), "");
        setShown(node("baoshi_icon1"), false);
        setShown(node("baoshi_icon2"), false);
        return;
    }
    setText(node("label2"), nameOf(input));
    // A material without an item row gets an empty name and the colour of quality 0.
    colour(node("label2"), g_GetItemGeColorByType(input != nullptr ? input->quality : 0));
    setText(node("label3"), nameOf(output));
    colour(node("label3"), g_GetItemGeColorByType(output != nullptr ? output->quality : 0));
    showIcon(node("baoshi_icon1"), recipe->material1Id);
    showIcon(node("baoshi_icon2"), recipe->productId);
    const int owned = bags()->getNumByTypeAndID(recipe->material1Id, kItemBag);
    cocos2d::Node* count = node("label5");
    // Reads as owned/needed for one make: with 2 of 3 it shows "2/3" in red, and from "3/3" on it
    // is green.
    setText(count, std::to_string(owned) + "/" + std::to_string(recipe->material1Count));
    colour(count, owned >= recipe->material1Count ? kGreen : kRed);
}

void MakeGemUIMediator::onSelectGem(int tab) {
    // The tab indexes m_tabLights, so a value outside 0 to kTabs - 1 is ignored and the present
    // tab stays.
    if (tab < 0 || tab >= kTabs) return;
    for (cocos2d::Node* light : m_tabLights) setShown(light, false);
    m_row = 0;
    setShown(m_tabLights[tab], true);
    m_tab = tab;
    // The frame hangs on a cell, and a reload reuses cells for other rows. It comes off first, and
    // tableCellTouched() puts it back on the right one.
    if (m_frame) m_frame->removeFromParent();
    if (m_table != nullptr) m_table->reloadData();
    // Needed for an empty group: with no first cell tableCellTouched() does not run, and the
    // former tab's recipe would stay on screen.
    updateRightInfo();
    if (cocos2d::extension::TableViewCell* first = m_table != nullptr ? m_table->cellAtIndex(0) : nullptr)
        tableCellTouched(m_table, first);
}

void MakeGemUIMediator::onShowHighLightBox() {
    // cellAtIndex() gives null for a row scrolled out of view. The frame then stays off, while
    // m_row keeps the selection.
    if (cocos2d::extension::TableViewCell* cell = m_table != nullptr ? m_table->cellAtIndex(m_row) : nullptr)
        tableCellTouched(m_table, cell);
}

// Redraws after a bag change without touching m_tab or m_row, so the same gem stays selected while
// its counts are renewed.
void MakeGemUIMediator::reload() {
    if (m_frame) m_frame->removeFromParent();
    if (m_table != nullptr) m_table->reloadData();
    updateRightInfo();
    onShowHighLightBox();
}

void MakeGemUIMediator::resetMyselInfo() {
    if (!m_view) return;
    setText(node("goldNum"), commas(me()->getGold()));
    setText(node("diamondNum"), commas(me()->getDiamond()));
}

bool MakeGemUIMediator::isInTheNodeRect(cocos2d::Node* n, cocos2d::Vec2 point) const {
    // The box is in world coordinates, so the point must be too.
    return n != nullptr && worldBox(n).containsPoint(point);
}

bool MakeGemUIMediator::isInCloseRect(cocos2d::Vec2 point) const { return isInTheNodeRect(m_close, point); }

// Tabs react when the touch goes down, the close control when it ends. The first tab whose box
// holds the point wins.
void MakeGemUIMediator::onTouchDown(cocos2d::Vec2 point) {
    for (int k = 0; k < kTabs; ++k) {
        if (!isInTheNodeRect(m_tabButtons[k], point)) continue;
        onSelectGem(k);
        return;
    }
}

void MakeGemUIMediator::onTouchEnd(cocos2d::Vec2 point) {
    // Only the end point counts: a touch that began elsewhere and ends on the close control also
    // closes the screen.
    if (isVisiable() && isInCloseRect(point)) town()->releaseMediator(kScreen);
}

// Checks material, then gold, then diamonds, and the first shortage shows its own prompt and ends
// the call with nothing sent. The amounts compared are those of one make, also when `all` is true.
// With 2 of 3 inputs in the bag, for example, tip 35 appears and gold is not looked at.
void MakeGemUIMediator::compound(bool all) {
    const int gem = selectedGem();
    const tagEquipComposeSet* recipe = recipeOf(gem);
    if (recipe == nullptr) return;
    if (bags()->getNumByTypeAndID(recipe->material1Id, kItemBag) < recipe->material1Count) {
        CommonTipsManage::getInstance()->playAnimTipsText(kInputShort);
        return;
    }
    if (me()->getGold() < static_cast<uint32_t>(recipe->gold)) {
        openGoldPrompt(kGoldShort, getTarget());
        return;
    }
    if (me()->getDiamond() < static_cast<uint32_t>(recipe->diamond)) {
        DiamondRechargeMediator::showShortage(tableText(kDiamondShort).c_str(), static_cast<cocos2d::Node*>(getTarget()));
        return;
    }
    auto* m = m_controller != nullptr ? static_cast<MakeGemUIModle*>(m_controller->getModle()) : nullptr;
    if (m == nullptr) return;
    // The item row must exist here, because recipeOf() returns null without one.
    const int composeId = itemOf(gem)->composeId;
    if (all)
        m->requestAllCompound(composeId);
    else
        m->requestCompound(composeId);
}

ssize_t MakeGemUIMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    return static_cast<ssize_t>(group().size());
}

cocos2d::Size MakeGemUIMediator::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t) {
    return cocos2d::Size(kWidth, kRowHeight);
}

cocos2d::extension::TableViewCell* MakeGemUIMediator::tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) {
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = cocos2d::extension::TableViewCell::create();
    // A reused cell can still carry the highlight and the stripe, name and count of its former
    // row. All of it goes first, or the new row would be drawn over the old one.
    if (m_frame && m_frame->getParent() == cell) m_frame->removeFromParent();
    cell->removeAllChildren();
    const std::vector<int>& g = group();
    // An index outside the group yields a bare cell, since the table expects one back in any case.
    if (idx < 0 || static_cast<size_t>(idx) >= g.size()) return cell;
    const int gem = g[static_cast<size_t>(idx)];
    cocos2d::Sprite* back = cocos2d::Sprite::createWithSpriteFrameName("lvtiao.png");
    if (back == nullptr) back = cocos2d::Sprite::create();
    back->setAnchorPoint(cocos2d::Vec2(0, 0));
    back->setScaleX(1.8f);
    back->setScaleY(0.8f);
    back->setPosition(0, 0);
    // Only even rows show the stripe, which makes the list alternate.
    back->setVisible(idx % 2 == 0);
    back->setName("lvtiao");
    cell->addChild(back);
    cocos2d::Label* name = cocos2d::Label::createWithTTF(nameOf(itemOf(gem)), kFont, 22);
    name->setAnchorPoint(cocos2d::Vec2(0, 0));
    name->setPosition(50, 4);
    name->setColor(kGreen);
    name->setName("name");
    cell->addChild(name);
    const tagEquipComposeSet* recipe = recipeOf(gem);
    int makes = 0;
    // Whole makes only: 7 owned with 3 needed gives 7 / 3 = 2. The test on material1Count keeps a
    // zero from becoming a divisor, and the row then shows 0.
    if (recipe != nullptr && recipe->material1Count > 0)
        makes = bags()->getNumByTypeAndID(recipe->material1Id, kItemBag) / recipe->material1Count;
    cocos2d::Label* count = cocos2d::Label::createWithTTF(formatTableText(tableText(kMakes).c_str(), std::to_string(makes)), kFont, 22);
    count->setAnchorPoint(cocos2d::Vec2(0, 0));
    count->setPosition(250, 4);
    count->setColor(kOrange);
    count->setName("count");
    cell->addChild(count);
    return cell;
}

void MakeGemUIMediator::tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    if (cell == nullptr) return;
    // Also called by the mediator itself to select a row, so the selection follows from the cell's
    // index alone. m_row has to be set before updateRightInfo(), which reads it through
    // selectedGem().
    m_row = static_cast<int>(cell->getIdx());
    updateRightInfo();
    if (!m_frame) return;
    // A node can have only one parent, so the frame leaves its old cell before it joins this one.
    m_frame->removeFromParent();
    cell->addChild(m_frame.get());
}

}  // namespace fightNS
