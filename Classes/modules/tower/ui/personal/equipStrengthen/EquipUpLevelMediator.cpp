/*
 * Shows and runs the workshop's level-up tool: the selected piece beside the piece it turns into,
 * the material and gold this takes, and the button that asks the server for it. A selection
 * arrives as an index, and each redraw asks the workshop whether that index means the worn
 * equipment or the bag. The redraw fills the ids, levels, position, bag type and material flag
 * that the tips, the button and the request read afterwards, so those are as fresh as the last
 * redraw. A click passes from the controller to the mediator's checks and then to the model, which
 * sends. A successful answer asks for the bags again, and their answers trigger the next redraw.
 */
#include "modules/tower/ui/personal/equipStrengthen/EquipUpLevelMediator.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "CommonAnswer.pb.h"
#include "LevelupEquipRequest.pb.h"
#include "ListBagAnswer.pb.h"
#include "comm/EquipHelper.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/Slot.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopNodes.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopShared.h"

namespace fightNS {
namespace {

using namespace workshop_nodes;

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/EquipStrengthen/EquipShengjiGUINode.ccbi";
constexpr int kRequest = 40, kAnswer = 41, kBagAnswer = 27;
constexpr int kItemBag = 1, kEquipBag = 3, kWornEquip = 4;
constexpr int kCannot = 307, kGoldShort = 18, kLevelTooLow = 383, kMaterialShort = 375;
constexpr unsigned kVip = 43;
// The order fixes the meaning of the index in m_slots: 0 is the current piece, 1 the resulting
// piece, 2 the material. The touch handler and the redraw rely on it.
constexpr const char* kSlotNodes[3] = {"S_icon1", "S_icon2", "material1"};
const cocos2d::Color3B kWarn(255, 0, 0), kNormal(255, 255, 255);

BagItems* bags() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }

std::string nameOf(const tagEquipAttrSet& row) { return fieldText(row.name); }
// Two lookups: the equipment record gives upLevelId, which keys the level-up table. Null when
// either record is missing, which the redraw treats as a piece that cannot be levelled up.
const tagEquipUpgradeLevelSet* levelUpRow(uint32_t equipId) {
    const tagEquipAttrSet* equip = tables()->m_EquipAttrSet.getDataById(static_cast<int>(equipId));
    return equip != nullptr ? tables()->m_EquipUpgradeLevelSet.getDataById(equip->upLevelId) : nullptr;
}
// The cast is unchecked, so this model may only be paired with an EquipUpLevelMediator.
EquipUpLevelMediator* page(CModle* modle) { return static_cast<EquipUpLevelMediator*>(modle->getMediator()); }

}  // namespace

EquipUpLevelModle::~EquipUpLevelModle() {
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kAnswer, m_levelUp);
    ServerTool::getInstance()->removeMsg(kBagAnswer, m_bags);
}

// The flag makes a repeated call do nothing, so each handler is registered once, and it tells the
// destructor whether there is anything to remove.
void EquipUpLevelModle::inited() {
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kAnswer, m_levelUp);
    ServerTool::getInstance()->listenMsg(kBagAnswer, m_bags);
}

// Takes position and bag type from the mediator's last redraw and checks nothing itself; the
// button handler does that first. A piece worn at position 3 goes out as pos 3, bagtype 4, while a
// bag piece goes out with its server position and bagtype 3.
void EquipUpLevelModle::requestLevelUp() {
    EquipUpLevelMediator* p = page(this);
    LevelupEquipRequest request;
    request.set_pos(p->position());
    request.set_bagtype(static_cast<uint32_t>(p->bagType()));
    m_levelUpOut.send(kRequest, request);
}

void EquipUpLevelModle::onAnswerLevelUp(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Released before the result is looked at, so a refusal also ends the wait for this request.
    m_levelUpOut.release();
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onAnswerLevelUp", __LINE__, static_cast<int>(answer->result()));
        return;
    }
    if (auto* w = dynamic_cast<EquipStrengthenUIMediator*>(town()->getMediator(EquipStrengthenUIMediator::kScreen, false)))
        w->playleveUpAnim(2);
    // The material comes from the item bag and the piece sits in the equipment bag or among the
    // worn ones, so all three are fetched. Nothing is redrawn here; that happens as each list
    // arrives.
    for (int bag : {kItemBag, kEquipBag, kWornEquip}) bags()->RequestBagData(bag);
}

void EquipUpLevelModle::onCallBackBagList(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const ListBagAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    if (answer->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "onCallBackBagList", __LINE__, static_cast<int>(answer->result()));
        return;
    }
    const uint32_t bag = answer->bagtype();
    // Redraws on any successful list of these bags, whoever asked for it, so the owned count and
    // the piece also follow changes made elsewhere.
    if (bag == kItemBag || bag == kEquipBag || bag == kWornEquip) page(this)->UpdateTheEquipUpLevelInfo();
}

EquipUpLevelController::~EquipUpLevelController() {
    // The dispatcher is reached through the view, so the listener has to be removed before the
    // reference to the view is dropped.
    if (m_view && m_view->getDispatcher() != nullptr) m_view->getDispatcher()->removeEventListener("onStrengthenButtonClick", m_button);
    m_view = nullptr;
}

void EquipUpLevelController::inited() {
    auto* p = static_cast<EquipUpLevelMediator*>(m_mediator);
    // The mediator's view must already be built at this point. Otherwise no listener is added and
    // m_view stays empty, which the destructor allows for.
    if (p->getView() == nullptr || p->getView()->getDispatcher() == nullptr) return;
    m_view.hold(p->getView());
    m_view->getDispatcher()->addEventListener("onStrengthenButtonClick", m_button);
}

void EquipUpLevelController::onStrengthenButtonClick(TEvent*) {
    static_cast<EquipUpLevelMediator*>(m_mediator)->onStrengthenButtonClick();
}

EquipUpLevelMediator::~EquipUpLevelMediator() {
    GameDebugger::sendLog(kTag, 0, "%s %d", "~EquipUpLevelMediator", __LINE__);
    // The cells are built on sprites of the view, so they are released before the view is purged.
    for (Slot*& s : m_slots) {
        if (s != nullptr) s->release();
        s = nullptr;
    }
    if (m_view) m_view->purge();
    m_view = nullptr;
}

EquipStrengthenUIMediator* EquipUpLevelMediator::workshop() const {
    return dynamic_cast<EquipStrengthenUIMediator*>(town()->getMediator(EquipStrengthenUIMediator::kScreen, false));
}

cocos2d::Node* EquipUpLevelMediator::node(const char* name) const {
    return m_view ? m_view->getRegisterNodeByName(name) : nullptr;
}

Slot* EquipUpLevelMediator::slot(int which) const { return which >= 0 && which < 3 ? m_slots[which] : nullptr; }

void EquipUpLevelMediator::inited() {
    auto* frame = dynamic_cast<EquipStrengthenUIMediator*>(town()->getMediator(EquipStrengthenUIMediator::kScreen, true));
    m_view.adopt(new GUINode());
    m_view->loadCCBI(kLayout, "GUINode");
    if (cocos2d::Node* right = frame != nullptr ? frame->node("m_nodeRight") : nullptr) right->addChild(m_view);
    // A sprite missing from the layout leaves its entry null; the other methods skip such a cell.
    for (int i = 0; i < 3; ++i) {
        if (auto* base = dynamic_cast<cocos2d::Sprite*>(node(kSlotNodes[i])))
            m_slots[i] = new Slot(base);
        else
            GameDebugger::sendLog(kTag, 0, "%s: no cell %s", kLayout, kSlotNodes[i]);
    }
    // Starts without a selection: index -1 makes the redraw stop right after clearing the layout's
    // texts and cells.
    SetSelfCurEquipIndex(-1);
}

// The parent is checked too, so a view taken out of the workshop's right side counts as hidden
// even if its own flag still says visible.
bool EquipUpLevelMediator::isVisiable() { return m_view && m_view->getParent() != nullptr && m_view->isVisible(); }

// Redraws even for an unchanged index, because the same number means another piece once the
// workshop's source has changed.
void EquipUpLevelMediator::SetSelfCurEquipIndex(int index) {
    m_index = index;
    UpdateTheEquipUpLevelInfo();
}

// Resets the data together with the display, so every early return of the redraw leaves an empty
// tool whose button refuses. Position 0 is also a real position; m_currentId being 0 is what marks
// "no piece".
void EquipUpLevelMediator::clearLable() {
    for (Slot* s : m_slots) {
        if (s == nullptr) continue;
        s->m_mediator->ClearItemIconIgnoreIndex();
        s->m_mediator->m_index = -1;
    }
    for (const char* n : {"zdlSp1", "zdlSp2", "declevel1", "declevel2", "lvnum1", "Lvnum2"}) setShown(node(n), false);
    for (const char* n : {"Name1", "Name2", "materialNum1", "money", "fighting1", "fighting2"}) setText(node(n), "");
    m_currentId = m_nextId = m_materialId = m_position = 0;
    m_strengthen = m_star = m_newStrengthen = m_newStar = 0;
    m_materialsEnough = false;
    m_bagType = 0;
}

// Works out the strengthening and star levels the resulting piece would have. The results are
// zeroed first, so an earlier piece's values cannot linger, and the helper gets local copies of
// the current levels rather than the fields.
void EquipUpLevelMediator::inherit() {
    m_newStrengthen = 0;
    m_newStar = 0;
    uint16_t strengthen = m_strengthen, star = m_star;
    EquipHelper helper;
    helper.initFromStore();
    helper.check_equip_inherit(m_currentId, strengthen, star, m_nextId, m_newStrengthen, m_newStar, true, false);
}

void EquipUpLevelMediator::UpdateTheEquipUpLevelInfo() {
    clearLable();
    EquipStrengthenUIMediator* w = workshop();
    // A hidden tool keeps m_index, so a later redraw while it is shown can still fill it in.
    if (m_index < 0 || !isVisiable() || w == nullptr) return;
    const EquipInfo* piece = nullptr;
    if (w->getCurSelectBagOrSelf() != 0) {
        if (static_cast<size_t>(m_index) < bags()->getEquips().size()) piece = &bags()->getEquips()[static_cast<size_t>(m_index)];
        m_bagType = kEquipBag;
    } else {
        if (m_index < BagItems::kWornSlots) piece = &bags()->getUsedEquips()[static_cast<size_t>(m_index)];
        m_bagType = kWornEquip;
    }
    if (piece == nullptr) return;
    m_currentId = piece->id;
    m_strengthen = static_cast<uint16_t>(piece->strengthenLevel);
    m_star = static_cast<uint16_t>(piece->upgradeLevel);
    // The bag index is only the display order, so the server position is taken from the piece. For
    // worn equipment the index is itself the position.
    m_position = m_bagType == kEquipBag ? static_cast<uint32_t>(piece->serverPos) : static_cast<uint32_t>(m_index);
    const tagEquipAttrSet* equip = tables()->m_EquipAttrSet.getDataById(static_cast<int>(m_currentId));
    const tagEquipUpgradeLevelSet* row = levelUpRow(m_currentId);
    if (equip == nullptr || row == nullptr) {
        // Clears a second time because the id, levels and position were already set above; a touch
        // on the first cell would otherwise find a current piece with no successor.
        clearLable();
        if (town()->getMediator(kVip, false) == nullptr) CommonTipsManage::getInstance()->playAnimTipsText(kCannot);
        return;
    }
    m_nextId = static_cast<uint32_t>(row->resultId);
    m_materialId = static_cast<uint32_t>(row->itemId);
    char text[160];
    std::snprintf(text, sizeof(text), "%s%s%d", nameOf(*equip).c_str(), "+", m_strengthen);
    setText(node("Name1"), text);
    colour(node("Name1"), GetEquipColorByType(equip->quality));
    setText(node("fighting1"), std::to_string(TipsNode::getEquipZDLby(static_cast<int>(m_currentId), m_strengthen, m_star)));
    for (const char* n : {"zdlSp1", "declevel1", "lvnum1"}) setShown(node(n), true);
    setText(node("lvnum1"), std::to_string(equip->level));
    if (const tagEquipAttrSet* next = tables()->m_EquipAttrSet.getDataById(static_cast<int>(m_nextId))) {
        // Must run before the name and fighting value below, which both use the new levels.
        inherit();
        std::snprintf(text, sizeof(text), "%s%s%d", nameOf(*next).c_str(), "+", m_newStrengthen);
        setText(node("Name2"), text);
        colour(node("Name2"), GetEquipColorByType(equip->quality));
        setText(node("fighting2"),
                 std::to_string(TipsNode::getEquipZDLby(static_cast<int>(m_nextId), m_newStrengthen, m_newStar)));
        for (const char* n : {"zdlSp2", "declevel2", "Lvnum2"}) setShown(node(n), true);
        setText(node("Lvnum2"), std::to_string(next->level));
        // Red when the player's level is below the new piece's: for a level 40 piece, 39 shows red
        // and 40 normal. The button applies the same comparison.
        colour(node("Lvnum2"), me()->getLevel() < static_cast<uint32_t>(next->level) ? kWarn : kNormal);
    }
    if (m_slots[0] != nullptr) m_slots[0]->m_mediator->addIconOutLineOrInLine(static_cast<int>(m_currentId));
    if (m_slots[1] != nullptr) m_slots[1]->m_mediator->addIconOutLineOrInLine(static_cast<int>(m_nextId));
    if (m_slots[2] != nullptr) m_slots[2]->m_mediator->addIconOutLineOrInLine(static_cast<int>(m_materialId));
    const int owned = bags()->getNumByTypeAndID(static_cast<int>(m_materialId), kItemBag);
    std::snprintf(text, sizeof(text), "%d%s%d", owned, "/", row->itemCount);
    setText(node("materialNum1"), text);
    // With 3 owned of 5 needed the text is "3/5" in red and the flag stays false from the
    // clearing; "5/5" sets it.
    if (owned < row->itemCount) {
        colour(node("materialNum1"), kWarn);
    } else {
        colour(node("materialNum1"), kNormal);
        m_materialsEnough = true;
    }
    std::snprintf(text, sizeof(text), "x%u", row->gold);
    setText(node("money"), text);
}

// Treats the base's world position as its top left corner: a base of 80 by 80 at (100, 300) gives
// (140, 260).
cocos2d::Vec2 EquipUpLevelMediator::centreOf(Slot* s) const {
    cocos2d::Sprite* base = s->m_mediator->m_baseNode;
    const cocos2d::Vec2 at = worldPositionOf(base);
    return cocos2d::Vec2(at.x + base->getContentSize().width / 2, at.y - base->getContentSize().height / 2);
}

void EquipUpLevelMediator::onTouchDown(cocos2d::Vec2 location) {
    // The first cell hit wins, with the material tried first, so one touch opens at most one tip.
    for (int i : {2, 0, 1}) {
        Slot* s = m_slots[i];
        if (s == nullptr || !s->m_mediator->isinTheSlot(location, false, false)) continue;
        s->m_mediator->updateSlot(0);  // a tip, not the cell's own action
        if (i == 2)
            creatMaterialTip();
        else if (i == 0)
            creatEquipTip1();
        else
            creatEquipTip2();
        return;
    }
}

void EquipUpLevelMediator::creatMaterialTip() {
    EquipStrengthenUIMediator* w = workshop();
    if (m_materialId == 0 || w == nullptr || m_slots[2] == nullptr) return;
    w->creatMaterialTip(static_cast<int>(m_materialId), centreOf(m_slots[2]));
}

// Both equipment cells open this same comparison and differ only in the point. The holder is
// emptied first so that tips do not pile up.
void EquipUpLevelMediator::compareTip(cocos2d::Vec2 point) {
    EquipStrengthenUIMediator* w = workshop();
    cocos2d::Node* holder = w != nullptr ? w->node("tipNode") : nullptr;
    if (holder == nullptr) return;
    inherit();
    holder->removeAllChildren();
    openTips(holder, [&](TipsNode& tip) {
        tip.creatTowEquipTip(m_currentId, m_nextId, m_star, m_strengthen, m_newStrengthen, m_newStar, point);
    });
}

void EquipUpLevelMediator::creatEquipTip1() {
    if (m_currentId != 0 && m_slots[0] != nullptr) compareTip(centreOf(m_slots[0]));
}

void EquipUpLevelMediator::creatEquipTip2() {
    if (m_nextId != 0 && m_slots[1] != nullptr) compareTip(centreOf(m_slots[1]));
}

// Clears the guide whatever the outcome, then checks piece, gold, level and material in that
// order; the first failure gives its message and ends the click.
void EquipUpLevelMediator::onStrengthenButtonClick() {
    EquipStrengthenUIMediator* w = workshop();
    if (w != nullptr) w->clearGuideLayerrAndSendMsg();
    const tagEquipAttrSet* next =
        m_nextId != 0 ? tables()->m_EquipAttrSet.getDataById(static_cast<int>(m_nextId)) : nullptr;
    // A next piece without its record cannot be checked: it counts as no next piece.
    if (m_currentId == 0 || next == nullptr) {
        CommonTipsManage::getInstance()->playAnimTipsText(kCannot);
        return;
    }
    const tagEquipUpgradeLevelSet* row = levelUpRow(m_currentId);
    // Exactly enough gold passes: a cost of 500 goes on with 500 held and opens the prompt with
    // 499.
    if (row != nullptr && row->gold > me()->getGold()) {
        openGoldPrompt(kGoldShort, w != nullptr ? w->getTarget() : nullptr);
        return;
    }
    if (me()->getLevel() < static_cast<uint32_t>(next->level)) {
        CommonTipsManage::getInstance()->playAnimTipsTextByString(
            formatTableText(tableText(kLevelTooLow).c_str(), std::to_string(next->level)));
        return;
    }
    // Gold and level are read at the click, but this flag dates from the last redraw.
    if (m_materialsEnough) {
        if (auto* modle = dynamic_cast<EquipUpLevelModle*>(m_controller != nullptr ? m_controller->getModle() : nullptr))
            modle->requestLevelUp();
    } else {
        CommonTipsManage::getInstance()->playAnimTipsText(kMaterialShort);
    }
}

// Here the world position is taken as the button's centre: 60 by 40 at (100, 50) gives a rectangle
// starting at (70, 30). Without a button in the tree the rectangle is empty.
cocos2d::Rect EquipUpLevelMediator::getUplevelBtnPos() const {
    cocos2d::Node* button = node("strengthBtn");
    if (button == nullptr || button->getParent() == nullptr) return cocos2d::Rect();
    const cocos2d::Vec2 at = worldPositionOf(button);
    const cocos2d::Size size = button->getContentSize();
    return cocos2d::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
}

// Returns 1 even when there is no workshop to open the overlay.
int EquipUpLevelMediator::guideClickUpLevelBtn(GuiPareStruct* step) {
    if (EquipStrengthenUIMediator* w = workshop()) w->openShielDingLaryer(step, getUplevelBtnPos());
    return 1;
}

}  // namespace fightNS
