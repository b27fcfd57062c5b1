/*
 * Draws the star page for the selected piece and sends the request for one more star.
 * UpdateStarInfo() reads the piece and its rule, fills the labels and stars, and stores whether
 * gold, materials and the price of missing materials are covered. onUpgradeClick() runs it again
 * before judging by those flags, so the decision rests on current data. The answer handler frees
 * the request lock, asks for new bag data and plays the effects; the page's own numbers change
 * only with the next UpdateStarInfo(). The controller owns the button listeners and has to let go
 * of them before its hold on the view.
 */
#include "modules/tower/ui/personal/equipStrengthen/UpStarEquipUIMediator.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "CombatFormula.h"
#include "UpgradeEquipAnswer.pb.h"
#include "UpgradeEquipRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Animation.h"
#include "engine/InstantActions.h"
#include "engine/Label.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/SelectEquipOnSelfUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopNodes.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopShared.h"

namespace fightNS {
namespace {

using namespace workshop_nodes;

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/EquipStrengthen/RisingGUINode.ccbi";
constexpr const char* kEffectSheet = "ui/allplist/MingGeEffect.plist";
constexpr int kRequest = 38, kAnswer = 39;
constexpr int kItemBag = 1, kEquipBag = 3, kWornEquip = 4;
constexpr int kCannot = 46, kTopReached = 385, kMaterialShort = 375, kDiamondShort = 19,
              kBuyGoldShort = 18;
constexpr unsigned kDialog = 42;
constexpr int kSoundSuccess = 15;
constexpr int kEffectFrames = 11;
// Children without a registered name are found by tag: attribute labels count up from 35, six to a
// row, empty stars from 0 and full stars from 10. The numbers have to agree with the layout.
constexpr int kFirstAttrTag = 35, kEmptyStarTag = 0, kFullStarTag = 10;
// A piece needs this many attributes to gain stars, and the rows shown begin with the third one,
// at index 2.
constexpr int kStarUpAttrs = 3;
const cocos2d::Color3B kShort(255, 0, 0), kEnough(255, 255, 255);
constexpr const char* kIcons[3] = {"icon1", "icon2", "icon3"};

BagItems* bags() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }

// The bonus of k stars of `kind`: the float increment times k, except kind 6 whose increment is
// truncated first; kinds without an increment give 0.
int starBonus(const tagEquipUpgradeSet& rule, int kind, int k) {
    struct Place {
        int kind, place;
    };
    // Place 3 is left out and kinds 4 and 5 are absent, so from kind 6 on the place is the kind
    // minus two.
    static constexpr Place kPlaces[] = {{1, 0}, {2, 1}, {3, 2}, {6, 4}, {7, 5}, {8, 6}, {9, 7}};
    for (const Place& p : kPlaces) {
        if (p.kind != kind) continue;
        // A table's increment no int holds (NaN, huge) reads as its nearest int, never undefined.
        const float inc = rule.gain[p.place];
        // The order of cutting shows in the result: with an increment of 2.7 and 3 stars, kind 6
        // gives 2 * 3 = 6, while another kind gives 8.1 cut to 8.
        if (kind == 6) return combatTruncate(static_cast<double>(combatTruncate(inc)) * k);
        return combatTruncate(static_cast<double>(inc * static_cast<float>(k)));
    }
    return 0;
}
// Without a table row the name is empty and the row shows its numbers alone.
std::string attrName(int kind) {
    const tagTipAttribute* row = tables()->m_TipAttribute.getDataById(kind);
    return row != nullptr ? fieldText(row->name) : std::string();
}
// Gives the owned and needed numbers as "3/12". The longest int and 64-bit values together with
// the slash fit in the 48 characters.
std::string counted(int owned, int64_t needed) {
    char text[48];
    std::snprintf(text, sizeof(text), "%d%s%lld", owned, "/", static_cast<long long>(needed));
    return text;
}

}  // namespace

// Unbinding needs the view's dispatcher, so it comes before the view is let go. Afterwards bind()
// would return without removing anything.
UpStarEquipUIController::~UpStarEquipUIController() {
    bind(false);
    m_view = nullptr;
}

// Runs usefully only after the mediator has loaded its view. With no view there is nothing to
// listen to, and the page stays without button events.
void UpStarEquipUIController::inited() {
    auto* page = static_cast<UpStarEquipUIMediator*>(m_mediator);
    if (page->getView() == nullptr) return;
    m_view.hold(page->getView());
    bind(true);
}

// Both branches must name the same events and handles. A pair added on one side only would leave a
// listener behind that points into a destroyed controller.
void UpStarEquipUIController::bind(bool on) {
    TEventDispathcher* d = m_view ? m_view->getDispatcher() : nullptr;
    if (d == nullptr) return;
    if (on) {
        d->addEventListener("onUpgradeClick", m_upgrade);
        d->addEventListener("onCheckClick", m_check);
    } else {
        d->removeEventListener("onUpgradeClick", m_upgrade);
        d->removeEventListener("onCheckClick", m_check);
    }
}

void UpStarEquipUIController::onUpgradeClick(TEvent*) { static_cast<UpStarEquipUIMediator*>(m_mediator)->onUpgradeClick(); }

// The tick mark's visibility is the auto-buy setting, and onUpgradeClick() reads it at each tap,
// so nothing else has to be stored or redrawn.
void UpStarEquipUIController::onCheckClick(TEvent*) {
    if (cocos2d::Node* yes = static_cast<UpStarEquipUIMediator*>(m_mediator)->node("YES")) yes->setVisible(!yes->isVisible());
}

// Hides the dialog and does not destroy it. A dialog that is not there, or is of another type, is
// passed over.
void UpStarEquipUIController::onCancelClick(TEvent*) {
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, false))) dialog->setVisible(false);
}

// The exchange is opened first and then the question that led to it is hidden, by the same path as
// a cancel.
void UpStarEquipUIController::showGoldHandUI(TEvent* event) {
    static_cast<UpStarEquipUIMediator*>(m_mediator)->showGoldHand();
    onCancelClick(event);
}

// The answer listener goes first, so no answer can reach a page that is half taken down. The
// labels belong to the view, so the list of pointers to them is emptied before the view is purged.
UpStarEquipUIMediator::~UpStarEquipUIMediator() {
    GameDebugger::sendLog(kTag, 0, "%s %d", "~UpStarEquipUIMediator", __LINE__);
    ServerTool::getInstance()->removeMsg(kAnswer, m_answer);
    for (Slot** s : {&m_pieceSlot, &m_materialSlots[0], &m_materialSlots[1], &m_materialSlots[2]}) {
        if (*s != nullptr) (*s)->release();
        *s = nullptr;
    }
    m_attrLabels.clear();
    m_effects = nullptr;
    if (m_view) m_view->purge();
    m_view = nullptr;
}

// May be null, for instance while the workshop is not open, so each user tests the result. It is
// asked for anew each time and not kept.
EquipStrengthenUIMediator* UpStarEquipUIMediator::workshop() const {
    return dynamic_cast<EquipStrengthenUIMediator*>(town()->getMediator(EquipStrengthenUIMediator::kScreen, false));
}

cocos2d::Node* UpStarEquipUIMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

// The list is flat with six labels to a row: row 1, column 2 is entry 8, which is tag 43. The
// index is computed before the range checks but used only if they pass; otherwise the result is
// null.
cocos2d::Label* UpStarEquipUIMediator::attrLabel(int row, int column) const {
    const size_t i = static_cast<size_t>(row * 6 + column);
    return row >= 0 && row < kRows && column >= 0 && column < 6 && i < m_attrLabels.size() ? m_attrLabels[i] : nullptr;
}

// The layout must be loaded first, since slots, stars and labels are all looked up in it. The
// closing SetSelfCurEquipIndex(-1) relies on these being in place, as it blanks them through
// clearLable().
void UpStarEquipUIMediator::inited() {
    auto* frame = dynamic_cast<EquipStrengthenUIMediator*>(town()->getMediator(EquipStrengthenUIMediator::kScreen, true));
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kLayout, "GUINode");
    if (auto* base = dynamic_cast<cocos2d::Sprite*>(node("m_Slot"))) m_pieceSlot = new Slot(base);
    clearAllYellowStar();
    ServerTool::getInstance()->listenMsg(kAnswer, m_answer);
    if (cocos2d::Node* right = frame != nullptr ? frame->node("m_nodeRight") : nullptr) right->addChild(m_view);
    // Slots are made only for icons that are sprites. The third one is optional: the check below
    // logs only a missing piece slot or one of the first two material slots.
    for (int i = 0; i < 3; ++i)
        if (auto* base = dynamic_cast<cocos2d::Sprite*>(node(kIcons[i]))) m_materialSlots[i] = new Slot(base);
    if (m_pieceSlot == nullptr || m_materialSlots[0] == nullptr || m_materialSlots[1] == nullptr)
        GameDebugger::sendLog(kTag, 0, "%s: a cell is missing", kLayout);
    setShown(node("YES"), false);
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kEffectSheet);
    // A tag without a label still adds a null entry. Skipping it would shift the later ones and
    // break the row and column reckoning of attrLabel().
    for (int tag = kFirstAttrTag; tag < kFirstAttrTag + kRows * 6; ++tag)
        m_attrLabels.push_back(dynamic_cast<cocos2d::Label*>(m_view->getChildByTag(tag)));
    m_effects.hold(cocos2d::Node::create());
    m_view->addChild(m_effects);
    SetSelfCurEquipIndex(-1);
}

bool UpStarEquipUIMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

// The index is stored unchecked; piece() tests it against the list that is selected. A negative
// one blanks the page.
void UpStarEquipUIMediator::SetSelfCurEquipIndex(int index) {
    m_index = index;
    UpdateStarInfo();
}

// Shows a row of no stars: the full ones hidden, the empty ones visible. This differs from
// clearLable(), which hides the empty ones too.
void UpStarEquipUIMediator::clearAllYellowStar() {
    if (!m_view) return;
    for (int i = 0; i < kTopStar; ++i) {
        setShown(m_view->getChildByTag(kFullStarTag + i), false);
        setShown(m_view->getChildByTag(kEmptyStarTag + i), true);
    }
}

// Starts from the empty row and lights the first n: for 3 these are tags 10, 11 and 12. A number
// above kTopStar lights all of them and goes no further, and zero or less lights none.
void UpStarEquipUIMediator::showNumOfStar(int n) {
    clearAllYellowStar();
    for (int i = 0; i < n && i < kTopStar && m_view; ++i) setShown(m_view->getChildByTag(kFullStarTag + i), true);
}

// Leaves the page blank, without any stars, and forgets the piece's data. m_index is kept, so the
// next UpdateStarInfo() can draw the same selection again. The enough flags are not touched here.
void UpStarEquipUIMediator::clearLable() {
    for (cocos2d::Label* l : m_attrLabels) setText(l, "");
    for (const char* n : {"lable1", "lable2", "lable3", "diamond", "money", "m_starNum", "name"}) setText(node(n), "");
    setShown(node("text2"), false);
    setShown(node("levelDec"), false);
    m_star = 0;
    for (Slot* s : {m_pieceSlot, m_materialSlots[0], m_materialSlots[1], m_materialSlots[2]}) {
        if (s == nullptr) continue;
        s->m_mediator->ClearItemIconIgnoreIndex();
        s->m_mediator->m_index = -1;
    }
    if (m_view) {
        for (int i = 0; i < 2 * kTopStar; ++i) setShown(m_view->getChildByTag(kEmptyStarTag + i), false);
    }
    // An id of 0 marks an unused place, which onTouchDown() skips, so a blank page opens no
    // material tips.
    for (uint32_t& id : m_materialIds) id = 0;
    m_pieceId = 0;
    m_strengthen = 0;
}

// Finds the selected piece: selection 1 is the equipment bag and 0 the worn slots, each with its
// own bound for m_index. The result points into the bag data, so callers ask again at the point of
// use and do not store it.
const EquipInfo* UpStarEquipUIMediator::piece() const {
    EquipStrengthenUIMediator* w = workshop();
    if (w == nullptr || m_index < 0) return nullptr;
    if (w->getCurSelectBagOrSelf() == 1) {
        const auto& list = bags()->getEquips();
        return static_cast<size_t>(m_index) < list.size() ? &list[static_cast<size_t>(m_index)] : nullptr;
    }
    if (w->getCurSelectBagOrSelf() == 0 && m_index < BagItems::kWornSlots)
        return &bags()->getUsedEquips()[static_cast<size_t>(m_index)];
    return nullptr;
}

// Redraws the page and sets the flags for onUpgradeClick(). It fills in step by step and stops
// where data is missing, leaving the remaining labels blank.
void UpStarEquipUIMediator::UpdateStarInfo() {
    EquipStrengthenUIMediator* w = workshop();
    if (m_index < 0 || w == nullptr) {
        clearLable();
        return;
    }
    // A piece that cannot gain stars gets a tip and an animation and leaves the page empty. This
    // happens at each redraw while it stays selected, not only at a tap.
    if (!w->isTheEquipCanUpStar()) {
        w->setAnimTipText(kCannot);
        w->playLeveFullAnim();
        clearLable();
        return;
    }
    clearLable();
    const EquipInfo* p = piece();
    if (p == nullptr) return;
    // These are copied after clearLable(), which sets all three to zero. The tip in onTouchDown()
    // and the top-star check in onUpgradeClick() work from the copies.
    m_pieceId = p->id;
    m_star = p->upgradeLevel;
    m_strengthen = p->strengthenLevel;
    const bool fromBag = w->getCurSelectBagOrSelf() == 1;
    if (m_pieceSlot != nullptr) m_pieceSlot->m_mediator->addItemIcon(m_index, fromBag ? 1 : 3);
    // Cleared before the returns below, so a missing table row or a full set of stars leaves no
    // yes from an earlier drawing.
    m_goldEnough = m_materialsEnough = m_buyGoldEnough = m_diamondsEnough = false;
    const tagEquipAttrSet* equip = tables()->m_EquipAttrSet.getDataById(static_cast<int>(m_pieceId));
    if (equip == nullptr) return;
    setShown(node("levelDec"), true);
    if (m_pieceSlot != nullptr) m_pieceSlot->m_mediator->addEquipColor(equip->quality);
    const tagEquipUpgradeSet* rule = tables()->m_EquipUpgradeSet.getDataById(equip->upgradeId);
    setText(node("name"), fieldText(equip->name));
    colour(node("name"), GetEquipColorByType(equip->quality));
    const int next = m_star + 1;
    // Four rows at most: the layout has no place for more.
    for (int r = 0; r < kRows && kStarUpAttrs - 1 + r < equip->attrCount && kStarUpAttrs - 1 + r < 10; ++r) {
        // A piece with 5 attributes fills rows 0, 1 and 2 from entries 2, 3 and 4; one with 2
        // attributes fills none. Columns 0 to 2 hold the name, value and bonus now, and columns 3
        // to 5 the same for the next star.
        const tagAttrEntry& pair = equip->attrs[kStarUpAttrs - 1 + r];
        setText(attrLabel(r, 0), attrName(pair.type));
        setText(attrLabel(r, 3), attrName(pair.type));
        setText(attrLabel(r, 1), std::to_string(pair.value));
        setText(attrLabel(r, 4), std::to_string(pair.value));
        setShown(attrLabel(r, 3), true);
        setShown(attrLabel(r, 4), true);
        // Without a rule the names and base values are still shown, and both bonus columns stay
        // blank from clearLable().
        if (rule == nullptr) continue;
        setText(attrLabel(r, 2), "+" + std::to_string(starBonus(*rule, pair.type, m_star)));
        // With all stars reached there is no next side: its name and value are hidden again and
        // text2 is shown in their place.
        if (next > kTopStar) {
            setText(attrLabel(r, 5), "");
            setShown(node("text2"), true);
            setShown(attrLabel(r, 3), false);
            setShown(attrLabel(r, 4), false);
        } else {
            setText(attrLabel(r, 5), "+" + std::to_string(starBonus(*rule, pair.type, next)));
        }
    }
    // Has to follow clearLable(), which hid the empty stars as well. This call brings them back
    // and lights the reached ones.
    showNumOfStar(m_star);
    // The label m_starNum gets the piece's level from the table; the number of stars is told by
    // the star nodes alone.
    setText(node("m_starNum"), std::to_string(equip->level));
    // Past this point a next star and a rule are certain. Otherwise the cost labels stay blank and
    // the four enough flags stay false.
    if (next > kTopStar || rule == nullptr) return;
    const tagItemAttrSet* first = tables()->m_ItemAttrSet.getDataById(rule->stoneItem);
    const tagItemAttrSet* second = tables()->m_ItemAttrSet.getDataById(rule->extraItem);
    // The stone amount is converted with the item's own value, and a stone without a table row
    // counts with a value of 1.
    const int64_t need1 = materialUnits(starUpStoneAmount(*rule, next), first != nullptr ? first->value : 1);
    const int own1 = bags()->getNumByTypeAndID(rule->stoneItem, kItemBag);
    setText(node("lable1"), counted(own1, need1));
    colour(node("lable1"), need1 > own1 ? kShort : kEnough);
    if (m_materialSlots[0] != nullptr) m_materialSlots[0]->m_mediator->addIconOutLineOrInLine(rule->stoneItem);
    m_materialIds[0] = static_cast<uint32_t>(rule->stoneItem);
    const int64_t need2 = starUpExtraCount(*rule, next);
    const int own2 = bags()->getNumByTypeAndID(rule->extraItem, kItemBag);
    setText(node("lable2"), counted(own2, need2));
    colour(node("lable2"), need2 > own2 ? kShort : kEnough);
    if (m_materialSlots[1] != nullptr && rule->extraItem > 0) m_materialSlots[1]->m_mediator->addIconOutLineOrInLine(rule->extraItem);
    // A rule without a second material leaves the id at 0, so its place gets no icon and no tip.
    m_materialIds[1] = rule->extraItem > 0 ? static_cast<uint32_t>(rule->extraItem) : 0;
    m_materialsEnough = need1 <= own1 && need2 <= own2;
    int64_t buyDiamonds = 0, buyGold = 0;
    const struct {
        const tagItemAttrSet* row;
        int64_t need;
        int own;
    } materials[] = {{first, need1, own1}, {second, need2, own2}};
    for (const auto& m : materials) {
        if (m.row == nullptr) continue;
        // Only what is missing is priced, and a surplus counts as 0, so one material cannot offset
        // the other. With 9 of 12 owned and a price of 50, 150 is added to the currency named in
        // the row. A material without a row adds nothing.
        const int64_t shortfall = m.need > m.own ? m.need - m.own : 0;
        if (m.row->buyCurrency == 2) buyDiamonds += shortfall * m.row->buyPrice;
        if (m.row->buyCurrency == 1) buyGold += shortfall * m.row->buyPrice;
    }
    char text[48];
    std::snprintf(text, sizeof(text), "x%lld", static_cast<long long>(buyDiamonds));
    setText(node("diamond"), text);
    m_buyGoldEnough = int64_t{me()->getGold()} >= buyGold;
    m_diamondsEnough = int64_t{me()->getDiamond()} >= buyDiamonds;
    const int64_t cost = starUpGold(*rule, next);
    m_goldEnough = int64_t{me()->getGold()} >= cost;
    std::snprintf(text, sizeof(text), "x%lld", static_cast<long long>(cost));
    setText(node("money"), text);
}

// The checks run from cheap to costly and the first that fails ends the tap with its own message:
// top star, no piece, too few attributes, gold, materials, then the price of buying them.
void UpStarEquipUIMediator::onUpgradeClick() {
    EquipStrengthenUIMediator* w = workshop();
    if (w != nullptr) w->clearGuideLayerrAndSendMsg();
    // Relies on the star number of the last drawing. A blank page has 0 here and is stopped by the
    // index or piece checks further down.
    if (m_star >= kTopStar) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTopReached);
        return;
    }
    if (m_index == -1 || w == nullptr) return;
    const EquipInfo* p = piece();
    if (p != nullptr) {
        const tagEquipAttrSet* equip = tables()->m_EquipAttrSet.getDataById(static_cast<int>(p->id));
        // Tested before the redraw, so a piece with fewer than three attributes gets its message
        // without the page being drawn again.
        if (equip != nullptr && equip->attrCount < kStarUpAttrs) {
            CommonTipsManage::getInstance()->playAnimTipsText(kCannot);
            return;
        }
    }
    // Gold and bags may have changed since the last drawing, so the flags are worked out again
    // before they are used.
    UpdateStarInfo();
    auto* controller = static_cast<UpStarEquipUIController*>(m_controller);
    if (!m_goldEnough) {
        askGoldExchange(w->getTarget(), &controller->m_cancel, &controller->m_goldHand);
        return;
    }
    cocos2d::Node* yes = node("YES");
    const bool autoBuy = yes != nullptr && yes->isVisible();
    if (!m_materialsEnough && !autoBuy) {
        CommonTipsManage::getInstance()->playAnimTipsText(kMaterialShort);
        return;
    }
    // These checks also run when no material is missing. Both sums are then 0 and do not hold the
    // tap up.
    if (autoBuy) {
        if (!m_diamondsEnough) {
            DiamondRechargeMediator::showShortage(tableText(kDiamondShort).c_str(), static_cast<cocos2d::Node*>(w->getTarget()));
            return;
        }
        if (!m_buyGoldEnough) {
            openGoldPrompt(kBuyGoldShort, w->getTarget());
            return;
        }
    }
    // The piece is looked up once more, because the pointer from before the redraw may be null or
    // out of date by now.
    if (w->getCurSelectBagOrSelf() == -1 || (p = piece()) == nullptr) return;
    UpgradeEquipRequest request;
    const bool fromBag = w->getCurSelectBagOrSelf() == 1;
    // The server's own position names a piece in the bag; for a worn piece the slot index is the
    // position.
    request.set_pos(fromBag ? static_cast<uint32_t>(p->serverPos) : static_cast<uint32_t>(m_index));
    request.set_bagtype(fromBag ? kEquipBag : kWornEquip);
    request.set_autobuy(autoBuy ? 1 : 0);
    // The lock in m_out is given back by onUpStarEquipReturn(), for a refusal as well as a
    // success.
    m_out.send(kRequest, request);
}

void UpStarEquipUIMediator::showGoldHand() {
    EquipStrengthenUIMediator* w = workshop();
    openGoldExchange(w != nullptr ? static_cast<cocos2d::Node*>(w->getTarget()) : nullptr);
}

// Ends the exchange begun by onUpgradeClick(). An event without data is ignored and does not free
// the lock.
void UpStarEquipUIMediator::onUpStarEquipReturn(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const UpgradeEquipAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Comes before the result check, so that after a refusal the player can try again.
    m_out.release();
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onUpStarEquipReturn", __LINE__, static_cast<int>(answer->result()));
        return;
    }
    GameMusicTool::playEventByEnum(kSoundSuccess);
    bags()->RequestBagData(static_cast<int>(answer->bagtype()));
    // The star also costs materials, so the item bag is asked for along with the bag the piece is
    // in.
    bags()->RequestBagData(kItemBag);
    if (m_pieceSlot != nullptr && m_pieceSlot->m_mediator->m_baseNode != nullptr) {
        cocos2d::Sprite* icon = m_pieceSlot->m_mediator->m_baseNode;
        const cocos2d::Vec2 at = worldPositionOf(icon);
        // Half the icon's size is added to its world position: at (100, 200) with 80 by 80 the
        // effect plays at (140, 240).
        playUpStarsAnim(cocos2d::Vec2(at.x + icon->getContentSize().width / 2, at.y + icon->getContentSize().height / 2));
    }
    if (EquipStrengthenUIMediator* w = workshop()) w->playleveUpAnim(1);
    if (auto* picker = dynamic_cast<SelectEquipOnSelfUIMediator*>(town()->getMediator(SelectEquipOnSelfUIMediator::kScreen, false)))
        picker->CheckUpStarEquip();
}

void UpStarEquipUIMediator::playUpStarsAnim(cocos2d::Vec2 point) {
    playFrameEffect(m_effects, "mingge_sj_0%d.png", kEffectFrames, point);
}

// Empties the holder node and stops the actions of what was in it. The node stays attached for the
// next effect.
void UpStarEquipUIMediator::clearAnim() {
    if (m_effects) m_effects->removeAllChildrenWithCleanup(true);
}

// Looks for a material icon first and then for the piece, and opens one tip at most. While a
// material tip is open, touches are left alone.
void UpStarEquipUIMediator::onTouchDown(cocos2d::Vec2 location) {
    EquipStrengthenUIMediator* w = workshop();
    // A page taken off the workshop keeps its nodes: they must not catch touches.
    if (w == nullptr || w->isMaterialTipOpen() || !isVisiable()) return;
    // The first icon's width serves as the sideways shift for all three material tips. Without
    // that icon they open at the icon's own position.
    const float shift = node("icon1") != nullptr ? node("icon1")->getContentSize().width : 0;
    for (int i = 0; i < 3; ++i) {
        cocos2d::Node* icon = node(kIcons[i]);
        if (m_materialIds[i] == 0 || icon == nullptr) continue;
        if (worldBox(icon).containsPoint(location)) {
            const cocos2d::Vec2 at = worldPositionOf(icon);
            w->creatMaterialTip(static_cast<int>(m_materialIds[i]), cocos2d::Vec2(at.x + shift, at.y));
            return;
        }
    }
    if (m_pieceSlot == nullptr || m_pieceSlot->m_mediator->m_baseNode == nullptr) return;
    cocos2d::Sprite* icon = m_pieceSlot->m_mediator->m_baseNode;
    if (!worldBox(icon).containsPoint(location)) return;
    const cocos2d::Vec2 at = worldPositionOf(icon);
    w->creatEquipTip(static_cast<int>(m_pieceId), m_strengthen, m_star,
                     cocos2d::Vec2(at.x + icon->getContentSize().width, at.y));
}

// The area begins at the button's world position and has its full size. Without the button it is
// an empty rectangle.
cocos2d::Rect UpStarEquipUIMediator::getUpStarBtnPos() const {
    cocos2d::Node* button = node("upStartBtn");
    if (button == nullptr) return cocos2d::Rect();
    const cocos2d::Vec2 at = worldPositionOf(button);
    return cocos2d::Rect(at.x, at.y, button->getContentSize().width, button->getContentSize().height);
}

// The result is 1 even without a workshop, in which case no area is handed to the guide.
int UpStarEquipUIMediator::guideClickUpStarBtn(GuiPareStruct* step) {
    if (EquipStrengthenUIMediator* w = workshop()) w->openShielDingLaryer(step, getUpStarBtnPos());
    return 1;
}

}  // namespace fightNS
