/*
 * Shows the recipe behind one item as a tip, with its product, its two inputs and the owned and
 * needed counts, and lets the player compose it. The controller turns touches and button clicks
 * into calls on the mediator. loadTheMapById looks up the recipe and stores the ids and the enough
 * flag that the tips, the origin popup and the compose request read later, so it has to run after
 * inited has built the slots. A successful answer refreshes the item bag, informs the bag screen
 * and closes the tip.
 */
#include "modules/tower/ui/equipStrengthen/MakeEquipMapTipUIMediator.h"

#include <cmath>
#include <cstring>
#include <string>

#include "ComposeAnswer.pb.h"
#include "EquipComposeRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/Slot.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TownAccess.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/personalEquip/MaterialOriginUIMediator.h"
#include "modules/tower/ui/personal/equipStrengthen/WorkshopNodes.h"
#include "modules/tower/ui/personal/personalBag/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/personalEquip/GemShared.h"

namespace fightNS {
namespace {

using namespace workshop_nodes;

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/BackpackInterface/HeChengGUILayer1.ccbi";
constexpr int kComposeRequest = 42, kComposeAnswer = 43, kItemBag = 1, kShort = 35, kTipKind = 6;
constexpr unsigned kOrigin = 61, kDialog = 42, kBag = 4;
constexpr float kMoveSlop = 5;
// These values index both kSlots and m_slots, so their order must match the rows below. kMaterial
// holds the recipe's material2, kFirstInput its material1, and kRecipe the item the tip was opened
// for.
enum SlotPlace { kProduct, kMaterial, kFirstInput, kRecipe };
constexpr struct {
    const char* node;
    int type;
} kSlots[4] = {{"equip", 20}, {"material", 21}, {"map1", 23}, {"map", 22}};
const cocos2d::Color3B kRed(255, 0, 0), kWhite(255, 255, 255);

BagItems* bags() { return GameServerData::getInstance()->getBagItems(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }
MakeEquipMapTipUIMediator* tipOf(CMediator* m) { return static_cast<MakeEquipMapTipUIMediator*>(m); }

// "owned/needed", red when short; whether the count is held.
bool showCount(cocos2d::Node* label, int owned, int needed) {
    setText(label, std::to_string(owned) + "/" + std::to_string(needed));
    // An exact count is enough: 5/5 is white and returns true, 4/5 is red and returns false. White
    // is set explicitly so that a label left red by an earlier load recovers.
    colour(label, owned < needed ? kRed : kWhite);
    return owned >= needed;
}

}  // namespace

// ---- controller

void MakeEquipMapTipUIController::inited() {
    m_events.bindTouches(tipOf(m_mediator)->getView(), this,
                         &MakeEquipMapTipUIController::onTouchDown,
                         &MakeEquipMapTipUIController::onTouchEnd,
                         {{"onSynClick", &MakeEquipMapTipUIController::onSynClick},
                            {"onResolveClick", &MakeEquipMapTipUIController::onResolveClick}});
    // Moves need their own binding because the bindTouches call above carries just the down and
    // end handlers and the two buttons.
    m_events.on(tipOf(m_mediator)->getView(), kGUITouchMoved, this,
                &MakeEquipMapTipUIController::onTouchMove);
}

void MakeEquipMapTipUIController::onTouchDown(TEvent* event) {
    m_downAt = touchPointOf(event);
    m_moved = false;
    MakeEquipMapTipUIMediator* tip = tipOf(m_mediator);
    // A press outside both the background and the origin popup closes the tip at once. The handler
    // must return straight after the release, since its own members are gone by then.
    if (!tip->isInRect(m_downAt)) {
        town()->releaseMediator(MakeEquipMapTipUIMediator::kScreen);  // this controller goes with it
        return;
    }
    for (int k = 0; k < 4; ++k)
        if (Slot* s = tip->slot(k)) s->m_mediator->isinTheSlot(m_downAt, false, false);
}

void MakeEquipMapTipUIController::onTouchMove(TEvent* event) {
    const cocos2d::Vec2 at = touchPointOf(event);
    // Distance is measured per axis from the press point, not from the previous move. Truncation
    // makes 5.9 count as 5, which is still a tap, while 6 is a drag. Once set, the flag stays
    // until the touch ends or a new press begins, so sliding back does not turn a drag into a tap.
    if (std::fabs(std::trunc(at.x - m_downAt.x)) > kMoveSlop || std::fabs(std::trunc(at.y - m_downAt.y)) > kMoveSlop)
        m_moved = true;
}

void MakeEquipMapTipUIController::onTouchEnd(TEvent* event) {
    // The end of a drag is swallowed before the hit test, so sliding off the tip neither closes it
    // nor reaches a slot.
    if (m_moved) {
        m_moved = false;
        return;
    }
    const cocos2d::Vec2 at = touchPointOf(event);
    MakeEquipMapTipUIMediator* tip = tipOf(m_mediator);
    if (!tip->isInRect(at)) {
        town()->releaseMediator(MakeEquipMapTipUIMediator::kScreen);
        return;
    }
    for (int k = 0; k < 4; ++k)
        if (Slot* s = tip->slot(k)) s->m_mediator->isinTheSlot(at, true, false);
}

void MakeEquipMapTipUIController::onSynClick(TEvent*) {
    MakeEquipMapTipUIMediator* tip = tipOf(m_mediator);
    // The flag dates from the last loadTheMapById; the bag is not counted again here.
    if (tip->getMaterialEnough()) {
        tip->requestComposEquip();
        return;
    }
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, true));
    if (dialog == nullptr) return;
    // A dialog that already has a target keeps it; one without is hung on the node this tip is
    // registered on, before its text is set and it is shown.
    if (dialog->getTarget() == nullptr && tip->getTarget() != nullptr) dialog->registerTarget(tip->getTarget());
    dialog->bindDataOneMessege(tableText(kShort).c_str());
    dialog->setVisible(true);
}

void MakeEquipMapTipUIController::onResolveClick(TEvent*) {
    // Without a bag screen the cast yields null and the click does nothing.
    if (auto* bag = dynamic_cast<PersonalBagUIMediator*>(town()->getMediator(kBag, false))) bag->equipFenjie();
}

// ---- mediator

MakeEquipMapTipUIMediator::MakeEquipMapTipUIMediator() : LayoutMediator(Leave::Purge) {}

MakeEquipMapTipUIMediator::~MakeEquipMapTipUIMediator() {
    GameDebugger::sendLog(kTag, 0, "%s %d", "~MakeEquipMapTipUIMediator", __LINE__);
    // m_answer is a member, so the dispatcher must let go of it before this object ends. The flag
    // skips this when inited never got as far as listening.
    if (m_listening) ServerTool::getInstance()->removeMsg(kComposeAnswer, m_answer);
    for (Slot*& s : m_slots) {
        // Gives up the reference that inited took with new.
        if (s != nullptr) s->release();
        s = nullptr;
    }
    // The origin popup hangs in this tip: it must not outlive it.
    if (town()->getMediator(kOrigin, false) != nullptr) town()->releaseMediator(kOrigin);
}

cocos2d::Node* MakeEquipMapTipUIMediator::node(const char* name) const {
    return gem_shared::loggedNode(LayoutMediator::node(name), m_view != nullptr, kLayout, name);
}

void MakeEquipMapTipUIMediator::inited() {
    loadLayout(kLayout, "HeCheng");
    for (int k = 0; k < 4; ++k) {
        // A node that is absent or not a Sprite gets no slot, which is why users of m_slots test
        // each entry for null.
        if (auto* base = dynamic_cast<cocos2d::Sprite*>(node(kSlots[k].node))) {
            m_slots[k] = new Slot(base);
            m_slots[k]->m_mediator->SetSlotType(kSlots[k].type);
        }
    }
    m_bg = node("bg1");
    m_originHolder = node("NODE2");
    ServerTool::getInstance()->listenMsg(kComposeAnswer, m_answer);
    m_listening = true;
    // Zero means nothing is loaded; creatEquipTip and creatMapTip return early on it.
    m_composeId = m_firstInputId = m_materialId = m_productId = 0;
    m_tipNode = cocos2d::Node::create();
    // Local order 10 draws the tips above the view's children of lower order, and the view keeps
    // the node alive.
    m_view->addChild(m_tipNode, 10);
}


void MakeEquipMapTipUIMediator::loadTheMapById(int itemId) {
    // Cleared before any lookup, so an item without a row or a recipe leaves the flag false and
    // onSynClick shows the dialog instead of sending a request.
    m_materialEnough = false;
    m_composeId = m_firstInputId = m_materialId = 0;
    const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(itemId);
    if (item == nullptr) return;
    // Drawn before the recipe lookup, so the item's icon appears even when no recipe row exists.
    if (m_slots[kRecipe] != nullptr) m_slots[kRecipe]->m_mediator->addIconOutLineOrInLine(itemId);
    m_composeId = static_cast<uint32_t>(item->composeId);
    const tagEquipComposeSet* recipe = tables()->m_EquipComposeSet.getDataById(item->composeId);
    if (recipe == nullptr) return;
    setText(node("label1"), fieldText(item->name));
    colour(node("label1"), GetEquipColorByType(item->quality));
    m_productId = static_cast<uint32_t>(recipe->productId);
    m_firstInputId = static_cast<uint32_t>(recipe->material1Id);
    m_materialId = static_cast<uint32_t>(recipe->material2Id);
    if (m_slots[kProduct] != nullptr) m_slots[kProduct]->m_mediator->addIconOutLineOrInLine(recipe->productId);
    if (m_slots[kFirstInput] != nullptr) m_slots[kFirstInput]->m_mediator->addIconOutLineOrInLine(recipe->material1Id);
    if (m_slots[kMaterial] != nullptr) m_slots[kMaterial]->m_mediator->addIconOutLineOrInLine(recipe->material2Id);
    // The numbering crosses over: number1 shows material2 and number2 shows material1. Both
    // results are stored first because joining the calls with && would skip the second label
    // whenever the first count is short.
    const bool material = showCount(node("number1"), bags()->getNumByTypeAndID(recipe->material2Id, kItemBag), recipe->material2Count);
    const bool first = showCount(node("number2"), bags()->getNumByTypeAndID(recipe->material1Id, kItemBag), recipe->material1Count);
    // Both inputs must suffice: with 2/3 of one and 5/1 of the other the flag stays false.
    m_materialEnough = material && first;
}

void MakeEquipMapTipUIMediator::requestComposEquip() {
    EquipComposeRequest r;
    r.set_compose_id(m_composeId);
    r.set_all(0);
    // Goes out through m_composeOut, the lock onAnswerComposEquip checks; an answer arriving while
    // it is not held is ignored.
    m_composeOut.send(kComposeRequest, r);
}

void MakeEquipMapTipUIMediator::onAnswerComposEquip(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const ComposeAnswer*>(event->data) : nullptr;
    if (a == nullptr || !m_composeOut.locked()) return;
    // Released before the result is examined, so a refused compose leaves the tip open and ready
    // for another try.
    m_composeOut.release();
    if (a->result() != 0) return gem_shared::logReturn("onAnswerComposEquip", __LINE__, a->result());
    // The order matters from here: the bag screen receives the same event while this tip still
    // exists, and the release comes last because nothing may touch a member after it.
    bags()->RequestBagData(kItemBag);
    // The bag that opened this tip announces what it made.
    if (auto* bag = dynamic_cast<PersonalBagUIMediator*>(town()->getMediator(kBag, false))) bag->onAnswerComposeEquip(event);
    town()->releaseMediator(kScreen);  // this screen goes with it
}

void MakeEquipMapTipUIMediator::creatEquipTip(cocos2d::Vec2 point) {
    if (m_tipNode == nullptr || m_productId == 0) return;
    openTips(m_tipNode, point, [&](TipsNode& tips) { tips.creatTheEquipTipsById(static_cast<int>(m_productId), 0, 0, false, false, kTipKind); });
}

void MakeEquipMapTipUIMediator::creatMapTip(cocos2d::Vec2 point) {
    if (m_tipNode == nullptr || m_firstInputId == 0) return;
    openTips(m_tipNode, point, [&](TipsNode& tips) { tips.creatMapTip(static_cast<int>(m_firstInputId), 0, 0, false, false, kTipKind); });
}

// Asks for the origin of material2, the item in the kMaterial slot; OpenMaterialTip does the same
// for material1.
void MakeEquipMapTipUIMediator::OpenMapTip() { openOrigin(m_materialId); }

void MakeEquipMapTipUIMediator::OpenMaterialTip() { openOrigin(m_firstInputId); }

void MakeEquipMapTipUIMediator::openOrigin(uint32_t itemId) {
    if (m_originHolder == nullptr) return;
    auto* origin = dynamic_cast<MaterialOriginUIMediator*>(town()->getMediator(kOrigin, true));
    if (origin == nullptr) return;
    // The popup is reused between calls. It is registered on the holder only while it has no
    // target, and its view is added only while it has no parent, because cocos2d does not allow
    // adding a node that already has one.
    if (origin->getTarget() == nullptr) origin->registerTarget(m_originHolder);
    if (cocos2d::Node* view = origin->getView(); view != nullptr && view->getParent() == nullptr) m_originHolder->addChild(view);
    m_view->playAnimation("Right");
    origin->loadItemID(static_cast<int>(itemId));
}

bool MakeEquipMapTipUIMediator::isInRect(cocos2d::Vec2 location) const {
    if (m_bg != nullptr && worldBox(m_bg).containsPoint(location)) return true;
    // The popup counts as part of the tip, so a touch on it does not make the controller close the
    // screen. Without a background node, the popup's area alone decides.
    auto* origin = dynamic_cast<MaterialOriginUIMediator*>(town()->getMediator(kOrigin, false));
    return origin != nullptr && origin->isInRect(location);
}

}  // namespace fightNS
