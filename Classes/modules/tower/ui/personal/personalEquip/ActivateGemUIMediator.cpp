/*
 * Runs the screen that raises an opened gem hole and buys the material the raise still lacks. The
 * controller turns touches and buttons into calls on the mediator, and the model sends the raise
 * and hears the answers. onSelectGem is the centre: it reads the hole's number and quality, fills
 * the labels, and stores the checks, the missing count and the material id that the buttons, the
 * source list and the tip read later. Bag answers and attribute changes run it again for the
 * current cell, so those stored values follow the player's state. The raise and purchase locks
 * live in the mediator, where model and mediator both reach them.
 */
#include "modules/tower/ui/personal/personalEquip/ActivateGemUIMediator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "JewelryHoleActiveAnswer.pb.h"
#include "JewelryHoleActiveRequest.pb.h"
#include "PropBuyRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "inc/ResJewelryMapTempete.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopNodes.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopShared.h"
#include "modules/tower/ui/personal/personalEquip/GemShared.h"
#include "modules/tower/ui/personal/personalEquip/GemUiMediator.h"
#include "modules/tower/ui/personal/personalEquip/MaterialSourceRows.h"

namespace fightNS {
namespace {

using namespace workshop_nodes;

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/EquipStrengthen/JewelInterfacetips2.ccbi";
// The first three numbers are heard through ServerTool and the last through TMessage, so adding or
// removing one must go to the matching dispatcher.
constexpr int kActiveAnswer = 622, kUseAnswer = 195, kBagAnswer = 27, kAttrsChanged = 900;
constexpr int kItemBag = 1;
constexpr int kTopQuality = 609, kLevelBelow = 586, kNoSource = 200, kMaterialShort = 35, kGoldShort = 18,
              kLevelShort = 49, kNothingMissing = 584, kBuyLine = 578, kPriceLine = 579, kBuyCaption = 443,
              kDiamondShort = 19, kBought = 124, kRaised = 582;
constexpr unsigned kDialog = 42;
// kSecondPage is 4 and not 5 because cells on the second page are passed to onSelectGem counted
// from 1: its first cell is 1, and 1 + 4 gives hole index 5, the one after the first page's 0 to
// 4.
constexpr int kMaterialSlotType = 41, kCloseSound = 7, kBonusLines = 2, kSecondPage = 4;
// At 85 a row, a list 180 high shows two full rows and a sliver of the third; the rest is reached
// by scrolling.
constexpr float kListWidth = 320, kListHeight = 180, kRowHeight = 85;
const cocos2d::Color3B kRed(255, 0, 0), kGreen(0, 255, 42), kYellow(255, 255, 0);

BagItems* bags() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }
// The gem panel may be absent or of another type; the dynamic_cast then gives null, which inited
// answers with position 0 and hole index 0.
GemUiMediator* panel() { return dynamic_cast<GemUiMediator*>(town()->getMediator(GemUiMediator::kScreen, false)); }
// The cast is unchecked: it relies on this model and controller being created for an
// ActivateGemUIMediator, as initContorler does.
ActivateGemUIMediator* screenOf(CMediator* m) { return static_cast<ActivateGemUIMediator*>(m); }

using gem_shared::holeRow;
using gem_shared::logReturn;
std::string number(long long v) { return std::to_string(v); }
void notice(int textId) { CommonTipsManage::getInstance()->playAnimTipsText(textId); }
template <class T>
const T* messageOf(TEvent* event) {
    // The event's data carries no type, so the caller must name the message class that belongs to
    // the number it listens to. A null event or null data gives null.
    return event != nullptr ? static_cast<const T*>(event->data) : nullptr;
}
// The hole list of a position as the bag manager keeps it, paired up to the shorter list.
const gemSlot* slotsOf(int position) {
    // Positions outside 0 to kWornSlots - 1 give null, which pairedCount turns into zero holes.
    // Callers can therefore test an index against the count without testing the pointer first.
    return position >= 0 && position < BagItems::kWornSlots ? &bags()->getGemSlot(position) : nullptr;
}
// Hole numbers and levels are two parallel lists. Taking the shorter length keeps an index valid
// in both: 9 holes with 8 levels count as 8.
int pairedCount(const gemSlot* g) { return g != nullptr ? static_cast<int>(std::min(g->hole.size(), g->level.size())) : 0; }

}  // namespace

// ---- model

ActivateGemUIModle::~ActivateGemUIModle() {
    // Handlers are removed only if inited registered them. They are members of this model, so they
    // must leave both dispatchers before it is destroyed, or a later message would reach a dead
    // object.
    if (!m_listening) return;
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kActiveAnswer, m_active);
    server->removeMsg(kUseAnswer, m_buy);
    server->removeMsg(kBagAnswer, m_bag);
    TMessage::getInstance()->removeMsg(kAttrsChanged, m_attrs);
}

void ActivateGemUIModle::inited() {
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kActiveAnswer, m_active);
    server->listenMsg(kUseAnswer, m_buy);
    server->listenMsg(kBagAnswer, m_bag);
    TMessage::getInstance()->listenMsg(kAttrsChanged, m_attrs);
    m_listening = true;
}

void ActivateGemUIModle::requestActivateGem(int position, int hole) {
    // The screen's raise lock goes along with the request; onAnswerActivateGem releases it.
    gem_shared::requestHoleRaise(screenOf(m_mediator)->raiseLock(), position, hole);
}

void ActivateGemUIModle::onAnswerActivateGem(TEvent* event) {
    const auto* a = messageOf<JewelryHoleActiveAnswer>(event);
    if (a == nullptr) return;
    // The lock is released before the result is looked at, so a refused raise can be tried again
    // on the same screen.
    screenOf(m_mediator)->raiseLock().release();
    if (a->result() != 0) return logReturn("onAnswerActivateGem", __LINE__, a->result());
    // Because the model is destroyed with the screen, nothing after this line may touch a member;
    // notice is a free function and needs none.
    town()->releaseMediator(ActivateGemUIMediator::kScreen);  // this model goes with it
    notice(kRaised);
}

void ActivateGemUIModle::onAnswerRequesBuyMaterial(TEvent* event) {
    ActivateGemUIMediator* s = screenOf(m_mediator);
    // Answer 195 also serves item uses made elsewhere, such as in the bag. ownPurchase compares it
    // with this screen's lock and material, and 0 means there is nothing here to act on.
    if (const int id = gem_shared::ownPurchase(event, s->purchaseLock(), s->materialId(), "onAnswerRequesBuyMaterial"))
        s->onMaterialBought(id);
}

// New bag contents can change the owned count, so the current cell is selected again to work out
// the missing amount and the checks.
void ActivateGemUIModle::onUpdataTheBagData(TEvent*) { screenOf(m_mediator)->onUpdateCurSelevt(); }

// Gold and level are read from the player inside onSelectGem, so a change in attributes also goes
// through a full reselection.
void ActivateGemUIModle::onMySelfAttr(TEvent*) { screenOf(m_mediator)->onUpdateCurSelevt(); }

// ---- controller

void ActivateGemUIController::inited() {
    // The names in the list are the callback names the layout's buttons use; they must match the
    // layout's spelling exactly.
    m_events.bindTouches(screenOf(m_mediator)->getView(), this,
                         &ActivateGemUIController::onTouchDown, &ActivateGemUIController::onTouchEnd,
                         {{"onJihuoClick", &ActivateGemUIController::onJihuoClick},
                            {"onReturnClick", &ActivateGemUIController::onReturnClick},
                            {"onBuyClick", &ActivateGemUIController::onBuyClick},
                            {"onLeftClick", &ActivateGemUIController::onLeftClick},
                            {"onRightClick", &ActivateGemUIController::onRightClick}});
}

void ActivateGemUIController::onTouchDown(TEvent* event) { screenOf(m_mediator)->onTouchDown(touchPointOf(event)); }
void ActivateGemUIController::onTouchEnd(TEvent* event) { screenOf(m_mediator)->onTouchEnd(touchPointOf(event)); }
void ActivateGemUIController::onJihuoClick(TEvent*) { screenOf(m_mediator)->onJihuoClick(); }
void ActivateGemUIController::onBuyClick(TEvent*) { screenOf(m_mediator)->onBuyClick(); }
void ActivateGemUIController::onSureBuyMaterial(TEvent*) { screenOf(m_mediator)->onSureBuyMaterial(); }
void ActivateGemUIController::onCancelClick(TEvent*) { town()->releaseMediator(kDialog); }
void ActivateGemUIController::onReturnClick(TEvent*) { town()->releaseMediator(ActivateGemUIMediator::kScreen); }
void ActivateGemUIController::onLeftClick(TEvent*) { screenOf(m_mediator)->onLeftClick(); }
void ActivateGemUIController::onRightClick(TEvent*) { screenOf(m_mediator)->onRightClick(); }

// ---- mediator

ActivateGemUIMediator::ActivateGemUIMediator() : LayoutMediator(kTag, "~ActivateGemUIMediator", Leave::Purge) {}

ActivateGemUIMediator::~ActivateGemUIMediator() {
    // The table keeps plain pointers to this object as data source and delegate. They are cleared
    // here because the table belongs to the view and can be asked for rows after this object is
    // gone.
    if (m_table != nullptr) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    // The slot was created with new in inited, so that reference is given back here.
    if (m_slot != nullptr) m_slot->release();
    m_slot = nullptr;
}

cocos2d::Node* ActivateGemUIMediator::node(const char* name) const {
    return gem_shared::loggedNode(LayoutMediator::node(name), m_view != nullptr, kLayout, name);
}

ActivateGemUIModle* ActivateGemUIMediator::model() const {
    // Null until a controller exists; onJihuoClick checks for it before sending.
    return m_controller != nullptr ? static_cast<ActivateGemUIModle*>(m_controller->getModle()) : nullptr;
}

int ActivateGemUIMediator::holeCount() const { return pairedCount(slotsOf(m_position)); }

void ActivateGemUIMediator::inited() {
    loadLayout(kLayout, "ActiveSlot");
    m_icon = node("icon");
    if (auto* base = dynamic_cast<cocos2d::Sprite*>(node("slot"))) {
        m_slot = new Slot(base);
        m_slot->m_mediator->SetSlotType(kMaterialSlotType);
    }
    m_close = node("close");
    m_viewNode = node("viewNode");
    char name[32];
    // Builds a numbered node name in the shared buffer and looks it up at once, before the next
    // call overwrites it. Layout names count from 1 while the arrays count from 0, so "icon1"
    // lands in m_icons[0].
    auto named = [&](const char* format, int k) {
        std::snprintf(name, sizeof(name), format, k);
        return node(name);
    };
    for (int k = 1; k <= kBonusLines; ++k) {
        m_attrNames.push_back(named("attrDec%d", k));
        m_attrValues.push_back(named("attrNum%d_1", k));
        m_attrIncreases.push_back(named("attrNum%d_2", k));
    }
    for (int k = 1; k <= kCells; ++k) {
        m_icons[k - 1] = named("icon%d", k);
        m_lights[k - 1] = named("light%d", k);
        m_lvPics[k - 1] = named("Lvpic%d", k);
        m_circles[k - 1] = named("circle%d", k);
        m_frames[k - 1] = named("grey_frame%d", k);
        m_levels[k - 1] = named("lv%d", k);
    }
    m_gemNode5 = node("gemNode5");
    GemUiMediator* gems = panel();
    const int index = gems != nullptr ? gems->selectedHole() : 0;
    // Splits the panel's hole index into page and cell. Index 6 gives offset 4 and cell 2, which
    // onSelectGem adds up to 6 again; index 4 stays on the first page as cell 4.
    m_pageOffset = index > kSecondPage ? kSecondPage : 0;
    const int first = index - m_pageOffset;
    m_position = gems != nullptr ? gems->selectedPosition() : 0;
    // The second page uses four cells, so the node of the fifth is hidden there.
    if (m_pageOffset != 0) setShown(m_gemNode5, false);
    if (m_viewNode != nullptr) {
        m_table = cocos2d::extension::TableView::create(this, cocos2d::Size(kListWidth, kListHeight));
        m_table->setDelegate(this);
        m_table->setDirection(cocos2d::extension::ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(cocos2d::extension::TableView::VerticalFillOrder::TOP_DOWN);
        m_table->setBounceable(true);
        m_viewNode->addChild(m_table);
    }
    // The checks start out failed. If the first selection finds no such hole, they stay that way
    // and the raise button stops at the material notice.
    m_goldEnough = m_levelEnough = m_materialEnough = false;
    m_noSource = cocos2d::Label::createWithTTF(tableText(kNoSource), "DroidSansFallback.ttf", 22);
    m_noSource->setColor(kYellow);
    if (m_viewNode != nullptr) {
        const cocos2d::Size s = m_viewNode->getContentSize();
        m_noSource->setPosition(s.width / 2, s.height / 2);
        m_viewNode->addChild(m_noSource);
    }
    // Comes after the table and the no-source label are made, since selecting switches between the
    // two, and after position and page are set, since the hole index is derived from them.
    onSelectGem(first);
    iniDownGemListIcom();
    setSelectHighLight(m_selectedCell);
    m_tipParent = cocos2d::Node::create();
    // Tips hang on their own node at order 10, so they draw above view children of lower order.
    m_view->addChild(m_tipParent, 10);
}

void ActivateGemUIMediator::setvisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    // The sound belongs to hiding; showing the screen is silent.
    if (!visible) GameMusicTool::playEventByEnum(kCloseSound);
}

void ActivateGemUIMediator::clearLabel() {
    for (auto* list : {&m_attrNames, &m_attrValues, &m_attrIncreases})
        for (cocos2d::Node* n : *list) setText(n, "");
}

// Makes a cell the current one and works out everything shown for its hole. The cell is relative
// to the page: 0 to 4 on the first, 1 to 4 on the second. It can be called again for the same cell
// to refresh the numbers.
void ActivateGemUIMediator::onSelectGem(int cell) {
    clearLabel();
    m_selectedCell = cell;
    m_holeIndex = cell + m_pageOffset;
    const gemSlot* g = slotsOf(m_position);
    // An index past the paired lists leaves the texts cleared and the earlier hole number, checks
    // and material as they were.
    if (m_holeIndex < 0 || m_holeIndex >= pairedCount(g)) return;
    m_holeNumber = g->hole[static_cast<size_t>(m_holeIndex)];
    m_quality = g->level[static_cast<size_t>(m_holeIndex)];
    const tagJewelrySlotSet* r = holeRow(m_position, m_holeNumber, m_quality);
    // Tested before the row is used, because a hole at its top quality has no next step to price.
    if (m_quality >= gem_shared::topQuality(m_position, m_holeNumber)) {
        // Nothing is left to raise: the checks of the hole shown before must not stay.
        m_atTop = true;
        m_goldEnough = m_levelEnough = m_materialEnough = false;
        m_missing = 0;
        notice(kTopQuality);
        return;
    }
    m_atTop = false;
    if (r == nullptr) return;
    // Having exactly the needed amount is enough, here and in the level and material checks.
    m_goldEnough = me()->getGold() >= r->upGold;
    cocos2d::Node* levelLabel = node("lv_jihuo");
    m_levelEnough = me()->getLevel() >= r->upLevel;
    // The level line is a warning: it is emptied when the player's level suffices.
    setText(levelLabel, m_levelEnough ? std::string() : formatTableText(tableText(kLevelBelow).c_str(), number(r->upLevel)));
    colour(levelLabel, m_levelEnough ? kGreen : kRed);
    // Stored before the table reloads further down, because the table's row callbacks find their
    // raids through this id.
    m_materialId = r->upItem;
    const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(m_materialId);
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(m_icon))
        icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(m_materialId)));
    if (m_slot != nullptr) {
        m_slot->m_mediator->ClearItemIconIgnoreIndex();
        m_slot->m_mediator->addIconOutLineOrInLine(m_materialId);
    }
    setText(node("icon_name"), item != nullptr ? fieldText(item->name, sizeof(item->name)) : std::string());
    setText(node("name"), fieldText(r->name, sizeof(r->name)));
    const int owned = bags()->getNumByTypeAndID(m_materialId, kItemBag);
    cocos2d::Node* count = node("label4");
    setText(count, number(owned) + "/" + number(r->upCount));
    m_materialEnough = owned >= r->upCount;
    // The shortfall is what the buy button orders: with 3 owned and 10 needed, the label reads
    // 3/10 and 7 are missing. With enough owned it is 0, and buying answers with a notice.
    m_missing = m_materialEnough ? 0 : r->upCount - owned;
    colour(count, m_materialEnough ? kGreen : kRed);
    setText(node("coin_num"), "x" + number(r->upGold));
    // Bonuses compare this quality's row with the next one's. A value of 50 now and 80 at the next
    // quality shows as 50 and +30.
    if (const tagJewelrySlotSet* next = holeRow(m_position, m_holeNumber, m_quality + 1)) {
        for (int i = 0; i < kBonusLines && i < next->attrCount; ++i) {
            const tagTipAttribute* attr = tables()->m_TipAttribute.getDataById(next->attrs[i].type);
            setText(m_attrNames[static_cast<size_t>(i)], attr != nullptr ? fieldText(attr->name, sizeof(attr->name)) : std::string());
            setText(m_attrValues[static_cast<size_t>(i)], number(r->attrs[i].value));
            setText(m_attrIncreases[static_cast<size_t>(i)], "+" + number(next->attrs[i].value - r->attrs[i].value));
        }
    }
    setSelectHighLight(cell);
    if (const tagGetEquipWay* way = tables()->m_GetEquipWay.getDataById(m_materialId)) {
        // The list and the label exclude each other: a material with stages shows its raids, one
        // without shows the label, with its own text if the row names one.
        const bool listed = way->stageCount != 0;
        if (m_table != nullptr) m_table->setVisible(listed);
        if (m_noSource != nullptr) m_noSource->setVisible(!listed);
        if (listed && m_table != nullptr) m_table->reloadData();
        if (!listed && way->textId != 0 && m_noSource != nullptr) m_noSource->setString(tableText(way->textId));
    }
}

void ActivateGemUIMediator::onUpdateCurSelevt() { onSelectGem(m_selectedCell); }

// Takes either a page cell or a whole hole index. On the second page, cell 2 and hole index 6 both
// light m_lights[1]: 6 - 4 gives 2, and 2 - 1 gives 1. On the first page the number is used as it
// is.
void ActivateGemUIMediator::setSelectHighLight(int cell) {
    for (cocos2d::Node* light : m_lights) setShown(light, false);
    const int v = cell > kSecondPage ? cell - kSecondPage : cell;
    const int lit = m_pageOffset == 0 ? v : v - 1;
    if (lit >= 0 && lit < kCells) setShown(m_lights[lit], true);
}

// Requires holeIndex to be below holeCount(). That also guarantees the slot pointer is not null,
// since a null one counts as zero holes.
void ActivateGemUIMediator::drawCell(int cell, int holeIndex) {
    const gemSlot* g = slotsOf(m_position);
    const int holeNo = g->hole[static_cast<size_t>(holeIndex)], quality = g->level[static_cast<size_t>(holeIndex)];
    const tagJewelrySlotSet* r = holeRow(m_position, holeNo, quality);
    // Quality 0 is a hole not opened yet: it shows the level picture and the level that opens it.
    // Any other quality hides those and shows the gem's icon, if its item exists in the table.
    if (quality != 0) {
        for (cocos2d::Node* off : {m_lvPics[cell], m_circles[cell], m_frames[cell], m_levels[cell]}) setShown(off, false);
        if (r != nullptr && tables()->m_ItemAttrSet.getDataById(r->showItem) != nullptr) {
            if (auto* icon = dynamic_cast<cocos2d::Sprite*>(m_icons[cell]))
                icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(r->showItem)));
            setShown(m_icons[cell], true);
        }
    } else {
        for (cocos2d::Node* on : {m_lvPics[cell], m_circles[cell], m_frames[cell], m_levels[cell]}) setShown(on, true);
        setText(m_levels[cell], r != nullptr ? number(r->openLevel) : std::string());
    }
}

// Redraws the strip for the current page. Icons and lights are switched off first, so cells
// without a hole show no icon from the previous drawing.
void ActivateGemUIMediator::iniDownGemListIcom() {
    for (int k = 0; k < kCells; ++k) {
        setShown(m_icons[k], false);
        setShown(m_lights[k], false);
    }
    const int count = holeCount();
    if (m_pageOffset == 0) {
        for (int d = 0; d < kCells && d < count; ++d) drawCell(d, d);
        // The light is put back only when the selected hole lies on the page being drawn.
        if (m_holeIndex >= 0 && m_holeIndex <= kSecondPage) setSelectHighLight(m_holeIndex);
        return;
    }
    setShown(m_lvPics[kCells - 1], false);
    setShown(m_levels[kCells - 1], false);
    for (cocos2d::Node* on : {m_circles[kCells - 1], m_frames[kCells - 1], m_icons[kCells - 1]}) setShown(on, true);
    // Holes 5 to 8 go into cells 0 to 3. With 7 holes the loop draws 5 and 6; with 5 or fewer it
    // draws none.
    if (count >= kCells + 1)
        for (int d = kCells; d < count && d < kCells + kSecondPage; ++d) drawCell(d - kCells, d);
    if (m_holeIndex > kSecondPage) setSelectHighLight(m_holeIndex);
}

void ActivateGemUIMediator::onRightClick() {
    if (m_pageOffset != 0) return;
    // The offset is changed before the redraw because drawing and highlighting both depend on it.
    m_pageOffset = kSecondPage;
    setShown(m_gemNode5, false);
    iniDownGemListIcom();
}

void ActivateGemUIMediator::onLeftClick() {
    if (m_pageOffset == 0) return;
    m_pageOffset = 0;
    iniDownGemListIcom();
    setShown(m_gemNode5, true);
}

bool ActivateGemUIMediator::isInTheNodeRect(cocos2d::Node* n, cocos2d::Vec2 point) const {
    return n != nullptr && worldBox(n).containsPoint(point);
}

bool ActivateGemUIMediator::isInCloseRect(cocos2d::Vec2 point) const { return isInTheNodeRect(m_close, point); }

// Looks for a strip icon under the point first. Once one is hit the method returns whatever
// follows, so the material slot gets the point only when no icon was touched.
void ActivateGemUIMediator::onTouchDown(cocos2d::Vec2 point) {
    if (!isVisiable()) return;
    const int count = holeCount();
    for (int k = 0; k < kCells; ++k) {
        if (!isInTheNodeRect(m_icons[k], point)) continue;
        // A visible level picture marks an unopened hole, which cannot be selected.
        if (m_lvPics[k] != nullptr && m_lvPics[k]->isVisible()) return;
        const bool secondPage = m_pageOffset != 0;
        const int hole = secondPage ? k + kCells : k;
        // The fifth cell is refused on the second page because its icon still takes part in the
        // hit test there.
        if ((secondPage && k == kCells - 1) || hole >= count) return;
        // Second-page cells are passed counted from 1: a touch on cell 0 there sends 1, which
        // becomes hole index 5.
        onSelectGem(secondPage ? k + 1 : k);
        return;
    }
    if (m_slot != nullptr) m_slot->m_mediator->isinTheSlot(point, false, false);
}

void ActivateGemUIMediator::onTouchEnd(cocos2d::Vec2 point) {
    if (!isVisiable()) return;
    if (isInCloseRect(point)) {
        // The screen is released here, so the method must return without touching its members.
        town()->releaseMediator(kScreen);
        return;
    }
    if (m_slot != nullptr) m_slot->m_mediator->isinTheSlot(point, true, false);
}

// Checks run in a fixed order of top quality, material, gold and level, and the first failure is
// the one reported. They are the values stored by the last onSelectGem, not fresh readings.
void ActivateGemUIMediator::onJihuoClick() {
    if (m_atTop) {
        notice(kTopQuality);
        return;
    }
    if (!m_materialEnough) {
        notice(kMaterialShort);
        return;
    }
    if (!m_goldEnough) {
        openGoldPrompt(kGoldShort, getTarget());
        return;
    }
    if (!m_levelEnough) {
        notice(kLevelShort);
        return;
    }
    if (ActivateGemUIModle* m = model()) m->requestActivateGem(m_position, m_holeNumber);
}

void ActivateGemUIMediator::onBuyClick() {
    if (m_missing < 1) {
        notice(kNothingMissing);
        return;
    }
    const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(m_materialId);
    const std::string itemName = item != nullptr ? fieldText(item->name, sizeof(item->name)) : std::string();
    const long long price = item != nullptr ? item->buyPrice : 0;
    const std::string first = formatTableText(tableText(kBuyLine).c_str(), {itemName, "x", number(m_missing)});
    const std::string second = formatTableText(tableText(kPriceLine).c_str(), number(price * m_missing));
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, true));
    if (dialog == nullptr) return;
    if (dialog->getTarget() == nullptr && getTarget() != nullptr) dialog->registerTarget(getTarget());
    auto* controller = static_cast<ActivateGemUIController*>(m_controller);
    // The dialog gets the addresses of the controller's two handles, so its sure and cancel
    // answers come back to the controller and from there to onSureBuyMaterial or to closing the
    // dialog.
    dialog->bindData4(first.c_str(), second.c_str(), &controller->m_sureBuy, &controller->m_cancel);
    dialog->changeBtnLabel("node", "sure");
    dialog->setSureBtnText(kBuyCaption);
}

void ActivateGemUIMediator::onSureBuyMaterial() {
    const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(m_materialId);
    // The cost is worked out again from the current missing count, which a bag answer may have
    // changed since the dialog opened. The product is taken in 64 bits so that a large count
    // cannot overflow an int. At a price of 20 with 7 missing it is 140, and exactly 140 diamonds
    // pass.
    const long long cost = static_cast<long long>(item != nullptr ? item->buyPrice : 0) * m_missing;
    if (static_cast<long long>(me()->getDiamond()) < cost) {
        DiamondRechargeMediator::showShortage(tableText(kDiamondShort).c_str(), static_cast<cocos2d::Node*>(getTarget()));
        return;
    }
    gem_shared::requestMaterialBuy(m_purchaseOut, m_materialId, m_missing);
}

void ActivateGemUIMediator::onMaterialBought(int) {
    town()->releaseMediator(kDialog);
    // The new count is not written here: the requested bag answer comes back through
    // onUpdataTheBagData, which selects the cell again and renews the count and the checks.
    bags()->RequestBagData(kItemBag);
    notice(kBought);
}

bool ActivateGemUIMediator::checkRaidRecord(int raidId) const { return material_sources::checkRaidRecord(raidId); }

void ActivateGemUIMediator::creatMaterialTip(cocos2d::Vec2 point) {
    // Material id 0 means no hole has supplied one yet, so there is nothing to describe.
    if (m_tipParent == nullptr || m_materialId == 0) return;
    showItemCommentTips(m_materialId, point, m_tipParent);
}

ssize_t ActivateGemUIMediator::numberOfCellsInTableView(cocos2d::extension::TableView*) {
    return material_sources::rowCount(m_materialId);
}

cocos2d::Size ActivateGemUIMediator::tableCellSizeForIndex(cocos2d::extension::TableView*, ssize_t) {
    return cocos2d::Size(kListWidth, kRowHeight);
}

cocos2d::extension::TableViewCell* ActivateGemUIMediator::tableCellAtIndex(cocos2d::extension::TableView* table, ssize_t idx) {
    cocos2d::extension::TableViewCell* cell = table->dequeueCell();
    // A recycled cell still holds the row it showed before, so drawRow runs for reused and new
    // cells alike.
    if (cell == nullptr) cell = cocos2d::extension::TableViewCell::create();
    material_sources::drawRow(cell, material_sources::raidAt(m_materialId, static_cast<int>(idx)), kListWidth);
    return cell;
}

void ActivateGemUIMediator::tableCellTouched(cocos2d::extension::TableView*, cocos2d::extension::TableViewCell* cell) {
    if (cell == nullptr) return;
    // The raid is looked up with the same material and index as when the row was drawn; 0 stands
    // for no raid and the touch is ignored.
    const int raid = material_sources::raidAt(m_materialId, static_cast<int>(cell->getIdx()));
    if (raid != 0) material_sources::openRaid(raid);
}

}  // namespace fightNS
