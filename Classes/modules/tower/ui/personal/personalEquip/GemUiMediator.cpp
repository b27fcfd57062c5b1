/*
 * Runs the gem panel: the worn jewels, the gem holes of the selected one, the summed bonuses and
 * the marks for what can be opened or raised. The model listens for server answers and asks the
 * mediator to repaint, and the controller turns touches into mediator calls. Hole data is read
 * from the bag store and matched with table rows at each repaint, so nothing here caches it.
 * Opening a hole runs from touch to dialog to request; its answer asks for the hole list and bag
 * again, and their answers bring the repaint. If material is short, a purchase prompt comes
 * between.
 */
#include "modules/tower/ui/personal/personalEquip/GemUiMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/ui/personal/personalEquip/ActivateGemUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/GemShared.h"
#include "modules/tower/ui/personal/personalEquip/MakeGemUIMediator.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "JewelryHoleActiveAnswer.pb.h"
#include "JewelryHoleActiveRequest.pb.h"
#include "JewelryHoleListAnswer.pb.h"
#include "JewelryHoleListRequest.pb.h"
#include "PropBuyRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/ResJewelryMapTempete.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopNodes.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopShared.h"

namespace fightNS {
namespace {

using namespace workshop_nodes;

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/EquipStrengthen/JewelInterface.ccbi";
constexpr const char* kLightSheet = "ui/allplist/BaoshiEffect.plist";
// 619 is answered by 620; 622 answers the raise request sent through gem_shared.
constexpr int kListRequest = 619, kListAnswer = 620, kActiveAnswer = 622;
// The first two come from the server, while 900 is a message inside the client, so it is
// registered with TMessage and not ServerTool.
constexpr int kUseAnswer = 195, kBagAnswer = 27, kAttrsChanged = 900;
constexpr int kAllPositions = 255, kItemBag = 1;
constexpr int kOpensAt = 546, kTopQuality = 583, kLevelShort = 49, kGoldShort = 18, kDiamondShort = 19,
              kBuyLine = 578, kPriceLine = 579, kBuyCaption = 443, kBought = 124;
constexpr unsigned kDialog = 42, kRaiseScreen = 174, kCompound = 175, kVip = 43;
constexpr int kJewelSlotType = 40;
// The panel has nine lines for totals. A row's bonus count is held to 0 to 6 first, and then only
// the first three are counted.
constexpr int kTotalsShown = 9, kBonusesCounted = 3, kBonusesHeld = 6;

BagItems* bags() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }

using gem_shared::holeRow;
using gem_shared::logReturn;
using gem_shared::topQuality;

// The holes of a position as (number, quality) pairs: lists of uneven length pair up to the
// shorter, and the panel shows nine at most.
std::vector<std::pair<int, int>> holesOf(int position) {
    std::vector<std::pair<int, int>> out;
    // A position outside the worn slots gives an empty list, so callers' loops simply do nothing.
    if (position < 0 || position >= BagItems::kWornSlots) return out;
    const gemSlot& g = bags()->getGemSlot(position);
    // Five hole numbers with four qualities give four pairs. The place in this list and the hole
    // number inside a pair are different things: nodes are indexed by place, while table rows and
    // requests take the number.
    const size_t n = std::min({g.hole.size(), g.level.size(), static_cast<size_t>(GemUiMediator::kHoles)});
    for (size_t k = 0; k < n; ++k) out.emplace_back(g.hole[k], g.level[k]);
    return out;
}
int owned(int itemId) { return bags()->getNumByTypeAndID(itemId, kItemBag); }
// The field's size goes along with it, as the name sits in a fixed array. An id without a row
// gives an empty name.
std::string itemName(int id) {
    const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(id);
    return item != nullptr ? fieldText(item->name, sizeof(item->name)) : std::string();
}
// An item without a row costs 0.
int itemPrice(int id) {
    const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(id);
    return item != nullptr ? item->buyPrice : 0;
}
void showFrame(cocos2d::Node* node, const char* frameName) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    cocos2d::SpriteFrame* frame =
        frameName != nullptr && frameName[0] != '\0' ? cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName) : nullptr;
    // A missing name, an unknown frame or a node that is no sprite hides the node, so that an
    // earlier picture does not stay on show for the new content.
    if (sprite == nullptr || frame == nullptr) {
        setShown(node, false);
        return;
    }
    sprite->setSpriteFrame(frame);
    sprite->setVisible(true);
}
// The icon of an item in a sprite; hidden when the item has no row.
void showItemIcon(cocos2d::Node* node, int itemId) {
    const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(itemId);
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(node);
    if (item == nullptr || sprite == nullptr) {
        setShown(node, false);
        return;
    }
    sprite->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(itemId)));
    sprite->setVisible(true);
}
std::string number(long long value) { return std::to_string(value); }
std::string commas(uint32_t value) {
    char digits[32];
    return convert(digits, static_cast<int>(value));
}
void notice(int textId) { CommonTipsManage::getInstance()->playAnimTipsText(textId); }
// The event's data carries no type, so T must be the message registered for the id being handled;
// a wrong T would compile and misread it. A missing event and missing data both come back as null.
template <class T>
const T* messageOf(TEvent* event) {
    return event != nullptr ? static_cast<const T*>(event->data) : nullptr;
}

}  // namespace

// ---- model

GemUiModle::~GemUiModle() {
    // Set only once inited() has registered the handlers; a model that never got that far has
    // nothing to remove.
    if (!m_listening) return;
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kListAnswer, m_list);
    server->removeMsg(kActiveAnswer, m_active);
    server->removeMsg(kUseAnswer, m_buy);
    server->removeMsg(kBagAnswer, m_bag);
    TMessage::getInstance()->removeMsg(kAttrsChanged, m_attrs);
}

void GemUiModle::inited() {
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kListAnswer, m_list);
    server->listenMsg(kActiveAnswer, m_active);
    server->listenMsg(kUseAnswer, m_buy);
    server->listenMsg(kBagAnswer, m_bag);
    TMessage::getInstance()->listenMsg(kAttrsChanged, m_attrs);
    m_listening = true;
    // Asked for last, when the handler for its answer is already in place.
    requestGemSlotList();
}

// Asks with 255 in place of a single position, so one answer serves the whole panel.
void GemUiModle::requestGemSlotList() {
    JewelryHoleListRequest r;
    r.set_position(kAllPositions);
    ServerTool::getInstance()->send(kListRequest, r);
}

// Takes the hole's number, not its place in the list. The lock belongs to the mediator, and
// onAnswerGemActiveOrUp opens it again.
void GemUiModle::requestGemActiveOrUp(int position, int hole) {
    gem_shared::requestHoleRaise(static_cast<GemUiMediator*>(m_mediator)->raiseLock(), position, hole);
}

void GemUiModle::onAnswerGenSlotList(TEvent* event) {
    const auto* a = messageOf<JewelryHoleListAnswer>(event);
    if (a == nullptr) return;
    // A refused list is only logged, and the panel keeps what it shows.
    if (a->result() != 0) return logReturn("onAnswerGenSlotList", __LINE__, a->result());
    auto* p = static_cast<GemUiMediator*>(m_mediator);
    // Repaints the position already selected, so an answer does not move the player's selection.
    // The message itself is used for its result alone; the holes are read from the bag store.
    p->upDateCurInFo(p->selectedPosition());
}

void GemUiModle::onAnswerGemActiveOrUp(TEvent* event) {
    const auto* a = messageOf<JewelryHoleActiveAnswer>(event);
    if (a == nullptr) return;
    // Released before the result is looked at, so a refused raise does not block the next one.
    static_cast<GemUiMediator*>(m_mediator)->raiseLock().release();
    if (a->result() != 0) return logReturn("onAnswerGemActiveOrUp", __LINE__, a->result());
    // A successful raise changes the holes and uses up material, so both the hole list and the bag
    // are fetched again.
    requestGemSlotList();
    bags()->RequestBagData(kItemBag);
}

void GemUiModle::onAnswerRequesBuyMaterial(TEvent* event) {
    auto* p = static_cast<GemUiMediator*>(m_mediator);
    // 0 means the answer was not this panel's own, was refused or was for no buyable material. The
    // purchase prompt then stays open.
    if (const int id = gem_shared::ownPurchase(event, p->purchaseLock(), p->purchaseItem(), "onAnswerRequesBuyMaterial"))
        p->onMaterialBought(id);
}

// The bag's contents affect this panel only through the materials held, which decide the red
// marks.
void GemUiModle::onItemUpdate(TEvent*) { static_cast<GemUiMediator*>(m_mediator)->updateTheRed(); }

void GemUiModle::onMySelfAttr(TEvent*) { static_cast<GemUiMediator*>(m_mediator)->resetMyselInfo(); }

// ---- controller

void GemUiController::inited() {
    // Ties the view's touches and its three named button events to this controller's handlers.
    m_events.bindTouches(static_cast<GemUiMediator*>(m_mediator)->getView(), this,
                         &GemUiController::onTouchDown, &GemUiController::onTouchEnd,
                         {{"onBaoshi", &GemUiController::onBaoshi},
                            {"onPlus01Click", &GemUiController::onPlus01Click},
                            {"onPlus02Click", &GemUiController::onPlus02Click}});
}

void GemUiController::onTouchDown(TEvent* event) {
    static_cast<GemUiMediator*>(m_mediator)->onTouchDown(touchPointOf(event));
}

void GemUiController::onTouchEnd(TEvent* event) {
    static_cast<GemUiMediator*>(m_mediator)->onTouchEnd(touchPointOf(event));
}

void GemUiController::onBaoshi(TEvent*) {
    auto* compound = dynamic_cast<MakeGemUIMediator*>(town()->getMediator(kCompound, true));
    if (compound == nullptr) return;
    // The target is registered before the screen is shown.
    compound->registerTarget(m_mediator->getTarget());
    compound->setvisible(true);
}

void GemUiController::onPlus01Click(TEvent*) { VIPUIMediator::openRecharge(town()->getMediator(kVip, true), m_mediator->getTarget()); }

void GemUiController::onPlus02Click(TEvent*) { openGoldExchange(static_cast<cocos2d::Node*>(m_mediator->getTarget())); }

// ---- mediator

GemUiMediator::GemUiMediator() : LayoutMediator(Leave::Purge) {}

GemUiMediator::~GemUiMediator() {
    GameDebugger::sendLog(kTag, 0, "%s %d", "~GemUiMediator", __LINE__);
    // The prompt was given pointers to this object's handler members, so it has to go before they
    // do.
    closePurchase();
    for (JewelrySlotItem& p : m_positions) {
        // The slots were created with new in inited(), and this gives up that reference. Resetting
        // the entry afterwards leaves no pointer to a released slot.
        if (p.slot != nullptr) p.slot->release();
        p = JewelrySlotItem();
    }
    m_totals.clear();
}

cocos2d::Node* GemUiMediator::node(const char* name) const {
    return gem_shared::loggedNode(LayoutMediator::node(name), m_view != nullptr, kLayout, name);
}

// Null until the controller exists, so callers test the result.
GemUiModle* GemUiMediator::model() const {
    return m_controller != nullptr ? static_cast<GemUiModle*>(m_controller->getModle()) : nullptr;
}

// Loads the layout, collects its nodes, creates the slots, marks the positions by level, fills in
// the worn jewels and paints the first selection. The order matters, since each later step uses
// nodes or slots set by an earlier one.
void GemUiMediator::inited() {
    loadLayout(kLayout, "GemMVC");
    m_selectedHole = 0;
    m_selectedPosition = 0;
    // showFrame finds frames by name in the cache, so the sheet must be loaded before the first
    // repaint or its frames would not be found.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kLightSheet);

    m_close = node("close");
    m_jewelIcon = node("shipin");
    char name[32];
    // Node names count from 1 and the arrays from 0: with k = 3, "gemSlotNode%d" becomes
    // "gemSlotNode3" and goes into m_holes[2].
    auto named = [&](const char* format, int k) {
        std::snprintf(name, sizeof(name), format, k);
        return node(name);
    };
    for (int k = 1; k <= kHoles; ++k) {
        GemSlotItem& h = m_holes[k - 1];
        h.root = named("gemSlotNode%d", k);
        h.gembg = named("gembg%d", k);
        h.greyFrame = named("grey_frame%d", k);
        h.circle = named("circle%d", k);
        h.plus = named("plus%d", k);
        h.baoshi = named("baoshi%d", k);
        h.lv = named("lv%d", k);
        h.lvPic = named("Lvpic%d", k);
        h.arrow = named("arrow%d", k);
        h.light = named("light%d", k);
        m_attrNames[k - 1] = named("shuxing%d", k);
        m_attrValues[k - 1] = named("shuxingNum%d", k);
        // Hidden until showGemNum() shows as many as the table gives the position.
        setShown(h.root, false);
    }
    for (int k = 1; k <= kPositions; ++k) {
        JewelrySlotItem& p = m_positions[k - 1];
        // A slot is made only over a sprite, so p.slot can be null and later uses test it.
        if (auto* base = dynamic_cast<cocos2d::Sprite*>(named("frame%d", k))) {
            p.slot = new Slot(base);
            p.slot->m_mediator->SetSlotType(kJewelSlotType);
            p.slot->m_mediator->m_index = k - 1;
        }
        p.cover = named("black%d", k);
        p.name = named("name%d", k);
        p.level = named("JewelryLv%d", k);
        m_emptyPictures[k - 1] = named("Shipin%d", k);
        p.red = named("red_%d", k);
    }

    std::vector<std::pair<int, unsigned int>> openLevels;
    tables()->m_JewelrySlotSet.getAllPositionOpenLevel(openLevels, 0);
    for (const auto& [tablePosition, level] : openLevels) {
        // Table positions count from 1. A row for a position the panel has no place for is
        // skipped.
        const int p = tablePosition - 1;
        if (p < 0 || p >= kPositions) continue;
        // With an opening level of 30, a player at 29 gets the cover and the "opens at" text,
        // while one at 30 does not. The cover is more than a picture: positionOpen() reads its
        // visibility as the lock state.
        if (level > me()->getLevel()) {
            setShown(m_positions[p].cover, true);
            setText(m_positions[p].level, formatTableText(tableText(kOpensAt).c_str(), number(level)));
        } else {
            setText(m_positions[p].level, "");
        }
    }

    const auto& jewels = bags()->getUsedJewels();
    for (int p = 0; p < kPositions; ++p) {
        const JewelyBase& jewel = jewels[static_cast<size_t>(p)];
        // Id 0 means nothing is worn. A worn jewel whose id has no table row still hides the empty
        // picture, but its name and level stay blank.
        const tagJewelryAttrSet* row = jewel.id != 0 ? tables()->m_JewelrySet.getDataById(static_cast<int>(jewel.id)) : nullptr;
        if (jewel.id != 0) {
            if (m_positions[p].slot != nullptr) m_positions[p].slot->m_mediator->addIconOutLineOrInLine(static_cast<int>(jewel.id));
            setText(m_positions[p].name, row != nullptr ? fieldText(row->name, sizeof(row->name)) : std::string());
            // Runs after the opening levels are written, so a worn jewel's own level replaces that
            // text; an empty position keeps it.
            setText(m_positions[p].level, row != nullptr ? number(row->level) : std::string());
            setShown(m_emptyPictures[p], false);
        } else {
            setShown(m_emptyPictures[p], true);
            setText(m_positions[p].name, "");
        }
    }
    resetMyselInfo();
    // Totals and highlight are set separately because onSelectJewerly() returns before either of
    // them when position 0 is covered.
    updateRightInfo();
    onHightLightSlot(0);
    onSelectJewerly(0);
}

// Does not check the range, so callers must pass 0 to kPositions - 1. A layout without the cover
// node counts as open.
bool GemUiMediator::positionOpen(int position) const {
    cocos2d::Node* cover = m_positions[position].cover;
    return cover == nullptr || !cover->isVisible();
}

void GemUiMediator::onSelectJewerly(int position) {
    if (position < 0 || position >= kPositions) return;
    // Must be set before upDateCurInFo(), which looks up the table rows by the selected position.
    m_selectedPosition = position;
    const JewelyBase& jewel = bags()->getUsedJewels()[static_cast<size_t>(position)];
    const tagJewelryAttrSet* row = jewel.id != 0 ? tables()->m_JewelrySet.getDataById(static_cast<int>(jewel.id)) : nullptr;
    if (jewel.id != 0 && row != nullptr)
        showFrame(m_jewelIcon, row->icon);
    else
        setShown(m_jewelIcon, false);
    if (!m_view || !positionOpen(position)) return;
    upDateCurInFo(position);
    onHightLightSlot(position);
}

// Lights one slot and turns the others off in the same pass. A slot without a light sprite is
// passed over.
void GemUiMediator::onHightLightSlot(int position) {
    for (int p = 0; p < kPositions; ++p) {
        Slot* s = m_positions[p].slot;
        if (s != nullptr && s->m_mediator->m_lightSprite != nullptr) s->m_mediator->m_lightSprite->setVisible(p == position);
    }
}

// A count of 4 shows places 0 to 3 and hides the rest, including those left from a position with
// more holes.
void GemUiMediator::showGemNum(int count) {
    for (int k = 0; k < kHoles; ++k) setShown(m_holes[k].root, k < count);
}

// Repaints the holes of a position, then the totals and red marks. How many places show comes from
// the table, while their state comes from the list the server gave.
void GemUiMediator::upDateCurInFo(int position) {
    if (position < 0 || position >= kPositions) return;
    showGemNum(tables()->m_JewelrySlotSet.maxSlotCount(position + 1));
    const uint32_t level = me()->getLevel();
    const auto holes = holesOf(position);
    for (size_t i = 0; i < holes.size(); ++i) {
        const auto [n, q] = holes[i];
        const tagJewelrySlotSet* r = holeRow(m_selectedPosition, n, q);
        if (r == nullptr) continue;
        const GemSlotItem& h = m_holes[i];
        // Quality 0 is a hole not yet opened. Each branch also hides the other's nodes, because
        // the same nodes are reused when another position is selected.
        if (q != 0) {
            setShown(h.gembg, true);
            for (cocos2d::Node* off : {h.circle, h.lv, h.lvPic, h.arrow, h.plus, h.greyFrame}) setShown(off, false);
            // The arrow was hidden just above and comes back only below the top quality and at the
            // required level. With an upLevel of 40, level 39 shows none and level 40 does. Gold
            // and material do not count here; the red mark takes those into account.
            if (q < topQuality(position, n)) setShown(h.arrow, level >= r->upLevel);
            showItemIcon(h.baoshi, r->showItem);
            showFrame(h.light, fieldText(r->icon, sizeof(r->icon)).c_str());
        } else {
            setShown(h.circle, true);
            setShown(h.greyFrame, true);
            for (cocos2d::Node* off : {h.arrow, h.baoshi, h.light, h.gembg}) setShown(off, false);
            // Either the required level or the plus is shown, never both. A visible plus is what
            // onSelectGemSlot() later takes as "can be opened", so changing this condition changes
            // what a touch does.
            const bool below = level < r->activateLevel;
            setShown(h.lv, below);
            setShown(h.lvPic, below);
            setShown(h.plus, !below);
            setText(h.lv, number(r->activateLevel));
        }
    }
    updateRightInfo();
    updateTheRed();
}

// Sums the bonuses over all positions, not just the selected one. The lines are blanked first, so
// those beyond the current number of totals do not keep old text.
void GemUiMediator::updateRightInfo() {
    for (int k = 0; k < kTotalsShown; ++k) {
        setText(m_attrNames[k], "");
        setText(m_attrValues[k], "");
    }
    // Without this, each repaint would add the same bonuses on top of the last sums.
    m_totals.clear();
    for (int p = 0; p < kPositions; ++p) {
        for (const auto& [n, q] : holesOf(p)) {
            const tagJewelrySlotSet* r = holeRow(p, n, q);
            if (r == nullptr) continue;
            // A count of 8 becomes 6 and then 3, a count of 2 stays 2, and a negative one becomes
            // 0, so the loop stays inside the row's bonuses.
            const int counted = std::min(std::clamp(r->attrCount, 0, kBonusesHeld), kBonusesCounted);
            // Bonuses of one type share an entry: 10 from one hole and 15 from another show as a
            // single line of 25.
            for (int a = 0; a < counted; ++a) m_totals[r->attrs[a].type] += r->attrs[a].value;
        }
    }
    int line = 0;
    for (const auto& [id, total] : m_totals) {
        // With ten types, one is summed but not shown.
        if (line >= kTotalsShown) break;
        const tagTipAttribute* attr = tables()->m_TipAttribute.getDataById(id);
        // A type without a table row leaves its name blank but still shows its value.
        setText(m_attrNames[line], attr != nullptr ? fieldText(attr->name, sizeof(attr->name)) : std::string());
        setText(m_attrValues[line], number(total));
        ++line;
    }
}

// True as soon as one hole of the position can be opened or raised right now, with level, gold and
// material all sufficient. A position without holes gives false.
bool GemUiMediator::isNeedShowRedByIndex(int position) const {
    const uint32_t level = me()->getLevel(), gold = me()->getGold();
    for (const auto& [n, q] : holesOf(position)) {
        const tagJewelrySlotSet* r = holeRow(position, n, q);
        if (r == nullptr) continue;
        if (q != 0) {
            // A hole at its top quality has no further raise, so it must not light the mark.
            if (q >= topQuality(position, n)) continue;
            // The current quality's row carries the cost of leaving it. If it asks 500 gold and 3
            // items, exactly 500 and 3 are enough, while 2 items are not.
            if (r->upLevel <= level && gold >= r->upGold && owned(r->upItem) >= r->upCount) return true;
        } else if (r->activateLevel <= level && gold >= r->activateGold && owned(r->activateItem) >= r->activateCount) {
            return true;
        }
    }
    return false;
}

// Covers every position, since a change in gold, level or bag can affect ones that are not
// selected.
void GemUiMediator::updateTheRed() {
    for (int p = 0; p < kPositions; ++p) setShown(m_positions[p].red, isNeedShowRedByIndex(p));
}

void GemUiMediator::resetMyselInfo() {
    // The labels are looked up in the view, so without one there is nothing to write to.
    if (!m_view) return;
    setText(node("goldNum"), commas(me()->getGold()));
    setText(node("diamondNum"), commas(me()->getDiamond()));
    updateTheRed();
}

// Takes a place in the hole list and decides by what upDateCurInFo() made visible: a plus opens
// the activation dialog, a gem background the raise screen.
void GemUiMediator::onSelectGemSlot(int index) {
    const auto holes = holesOf(m_selectedPosition);
    if (index < 0 || static_cast<size_t>(index) >= holes.size()) return;
    // The place is kept, not the hole number; onSureActiveTheGemSlot() reads the list again to
    // find the number.
    m_selectedHole = index;
    const auto [n, q] = holes[static_cast<size_t>(index)];
    const GemSlotItem& h = m_holes[index];
    // After the dialog is opened control runs on, but an unopened hole has quality 0 and a hidden
    // gembg, so neither of the steps below applies while the table gives it a higher quality.
    if (h.plus != nullptr && h.plus->isVisible()) {
        if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, true))) {
            if (getTarget() != nullptr) dialog->registerTarget(getTarget());
            dialog->bindDataGem(m_selectedPosition, index, &m_sureActive, &m_cancel);
        }
    }
    if (q >= topQuality(m_selectedPosition, n)) {
        notice(kTopQuality);
        return;
    }
    if (h.gembg != nullptr && h.gembg->isVisible()) {
        auto* raise = dynamic_cast<ActivateGemUIMediator*>(town()->getMediator(kRaiseScreen, true));
        if (raise == nullptr) return;
        raise->registerTarget(getTarget());
        raise->setvisible(true);
    }
}

// Runs when the activation dialog is confirmed. It stops at the first thing lacking; if that is
// material, it offers to buy the difference.
void GemUiMediator::onSureActiveTheGemSlot(TEvent*) {
    // Read afresh, as the list may have changed while the dialog stood open; the stored place is
    // then checked against the new length.
    const auto holes = holesOf(m_selectedPosition);
    if (static_cast<size_t>(m_selectedHole) >= holes.size()) return;
    const auto [n, q] = holes[static_cast<size_t>(m_selectedHole)];
    const tagJewelrySlotSet* r = holeRow(m_selectedPosition, n, q);
    if (r == nullptr) return;
    if (me()->getGold() < r->activateGold) {
        openGoldPrompt(kGoldShort, getTarget());
        return;
    }
    if (me()->getLevel() < r->openLevel) {
        notice(kLevelShort);
        return;
    }
    const int have = owned(r->activateItem);
    if (have >= r->activateCount) {
        // The request takes the hole's number n, not its place in the list. The dialog is released
        // once the request has been handed over.
        if (GemUiModle* m = model()) m->requestGemActiveOrUp(m_selectedPosition, n);
        town()->releaseMediator(kDialog);
        return;
    }
    // Deletes a prompt left from an earlier confirm, whose pointer would otherwise be overwritten
    // below.
    closePurchase();
    m_purchaseItem = r->activateItem;
    // Only the missing part is bought: 5 needed and 2 held gives 3. Item and count are kept in
    // members because the confirm handler and the purchase answer need them later.
    m_purchaseCount = r->activateCount - have;
    const std::string first =
        formatTableText(tableText(kBuyLine).c_str(), {itemName(m_purchaseItem), "x", number(m_purchaseCount)});
    const std::string second = formatTableText(
        tableText(kPriceLine).c_str(), number(static_cast<long long>(itemPrice(m_purchaseItem)) * m_purchaseCount));
    // Created here and not through the town manager, so this object owns it and closePurchase()
    // has to delete it. The activation dialog stays open beneath.
    m_purchase = new CommonTipsWindowMediator();
    if (getTarget() != nullptr) m_purchase->registerTarget(getTarget());
    m_purchase->bindData4(first.c_str(), second.c_str(), &m_sureBuy, &m_cancel);
    m_purchase->changeBtnLabel("node", "sure");
    m_purchase->setSureBtnText(kBuyCaption);
}

// Works the cost out again from the stored item and count and compares it with the diamonds held
// now; exactly the cost is enough. The prompt is not closed when the request goes out, but when an
// accepted answer arrives.
void GemUiMediator::onSureBuyMaterial(TEvent*) {
    const long long cost = static_cast<long long>(itemPrice(m_purchaseItem)) * m_purchaseCount;
    if (static_cast<long long>(me()->getDiamond()) < cost) {
        DiamondRechargeMediator::showShortage(tableText(kDiamondShort).c_str(), static_cast<cocos2d::Node*>(getTarget()));
        town()->releaseMediator(kDialog);
        return;
    }
    gem_shared::requestMaterialBuy(m_purchaseOut, m_purchaseItem, m_purchaseCount);
}

// Both windows share this handler. While a purchase prompt exists it is closed first, and the
// activation dialog takes a further cancel.
void GemUiMediator::onCancelClick(TEvent*) {
    if (m_purchase != nullptr) {
        closePurchase();
        return;
    }
    town()->releaseMediator(kDialog);
}

// May be called with no prompt open, as deleting null does nothing. The reset matters because
// onCancelClick() tells the two windows apart by this pointer.
void GemUiMediator::closePurchase() {
    delete m_purchase;
    m_purchase = nullptr;
}

// The bag is fetched again so that the bought material counts. The hole is not opened from here:
// the player has to confirm the activation again.
void GemUiMediator::onMaterialBought(int) {
    closePurchase();
    bags()->RequestBagData(kItemBag);
    notice(kBought);
}

// A missing node counts as not hit.
bool GemUiMediator::isInTheNodeRect(cocos2d::Node* n, cocos2d::Vec2 point) const {
    return n != nullptr && worldBox(n).containsPoint(point);
}

bool GemUiMediator::isInCloseRect(cocos2d::Vec2 point) const { return isInTheNodeRect(m_close, point); }

// Holes are tried before the jewel slots, and a hit ends the handling, so one touch cannot do
// both.
void GemUiMediator::onTouchDown(cocos2d::Vec2 point) {
    if (!isVisiable()) return;
    const size_t count = holesOf(m_selectedPosition).size();
    for (size_t i = 0; i < count; ++i) {
        const GemSlotItem& h = m_holes[i];
        // Visibility is asked of the root and not of gembg, which is hidden on an unopened hole
        // that must still take the touch.
        if (h.root != nullptr && !h.root->isVisible()) continue;
        if (isInTheNodeRect(h.gembg, point)) {
            onSelectGemSlot(static_cast<int>(i));
            return;
        }
    }
    // Covered positions are left out, so a locked slot does not react. The second argument is
    // false for a press and true for a release.
    for (int p = 0; p < kPositions; ++p)
        if (positionOpen(p) && m_positions[p].slot != nullptr) m_positions[p].slot->m_mediator->isinTheSlot(point, false, false);
}

void GemUiMediator::onTouchEnd(cocos2d::Vec2 point) {
    if (!isVisiable()) return;
    // The panel closes on release, not on press. The return keeps the slots from being used once
    // the screen has been released.
    if (isInCloseRect(point)) {
        town()->releaseMediator(kScreen);
        return;
    }
    for (int p = 0; p < kPositions; ++p)
        if (positionOpen(p) && m_positions[p].slot != nullptr) m_positions[p].slot->m_mediator->isinTheSlot(point, true, false);
}

}  // namespace fightNS
