/*
 * Shows one pet with its attributes, its degree and the cost of activating it or raising it by a
 * degree, and sends those two requests. setPet draws what does not depend on the degree and hands
 * over to initData, which reads the pet's record again and can be run on its own. The button
 * checks degree, gold and materials before the model class sends anything. A successful answer
 * draws nothing itself but asks the server for the pet list. The cost icons drawn last are shared
 * with the controller, which tests taps against them.
 */
#include "modules/tower/ui/pet/PetDetailUIMediator.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "CommonRequest.pb.h"
#include "PetActivateAnswer.pb.h"
#include "PetActivateRequest.pb.h"
#include "PetUpgradeDegreeAnswer.pb.h"
#include "PetUpgradeDegreeRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PetManage.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/pet/PetNode.h"

namespace fightNS {
namespace {

constexpr int kPetListRefreshed = 378;
constexpr int kPetListRequest = 725, kPetPieceBag = 12;
constexpr int kDegreeText = 693, kActivateText = 660, kUpgradeText = 691;
constexpr int kButtonSound = 22, kCloseSound = 7;
const cocos2d::Color3B kShort(255, 0, 0), kEnough(0, 255, 42);

GameConfigData& tables() { return *GameConfigData::getInstance(); }
PetManage* pets() { return GameServerData::getInstance()->getPetManage(); }

// Builds a node name from a pattern with one number: "attrNum%d_1" with 2 gives "attrNum2_1".
// Longer names are cut at 31 characters. The callers' c_str() pointer is good for just the
// statement it is in.
std::string slotName(const char* pattern, int n) {
    char name[32];
    std::snprintf(name, sizeof(name), pattern, n);
    return name;
}

// Adds a sprite at the middle of the parent, at (40, 30) for a parent of 80 by 60. Children
// already there stay, so the callers' nodes have to be cleared before they are drawn again.
void addCentred(cocos2d::Node* parent, cocos2d::SpriteFrame* frame) {
    if (parent == nullptr || frame == nullptr) return;
    cocos2d::Sprite* sprite = cocos2d::Sprite::createWithSpriteFrame(frame);
    if (sprite == nullptr) return;
    sprite->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    const cocos2d::Size& s = parent->getContentSize();
    sprite->setPosition(cocos2d::Vec2(s.width / 2, s.height / 2));
    parent->addChild(sprite);
}

// The first material of the list the player holds too few of; -1 when all suffice.
int firstShort(const tagPetMaterial* items, int count) {
    // An empty list gives -1 as well, so a step that asks for no material passes. Holding exactly
    // the needed count is enough.
    for (int i = 0; i < count; ++i)
        if (petMaterialHeld(items[i].itemId) < items[i].count) return i;
    return -1;
}

}  // namespace

// ---------------------------------------------------------------- controller

void PetDetailUIController::initModle() { m_modle = new PetDetailUIModel(); }

PetDetailUIMediator* PetDetailUIController::screen() const { return static_cast<PetDetailUIMediator*>(m_mediator); }

void PetDetailUIController::inited() {
    GUILayer* view = screen()->getView();
    m_events.on(view, "onReturnClick", this, &PetDetailUIController::onCloseClick);
    m_events.on(view, "onJihuoClick", this, &PetDetailUIController::onActivateClick);
    m_events.on(view, kGUITouchBegan, this, &PetDetailUIController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &PetDetailUIController::onTouchUp);
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
}

void PetDetailUIController::onCloseClick(TEvent*) {
    GameMusicTool::playEventByEnum(kCloseSound);
    town()->releaseMediator(PetDetailUIMediator::kScreen);
}

// Handles three texts: the top degree and the missing material float up as a tip, and missing gold
// opens the recharge prompt. Any other id does nothing.
void PetDetailUIController::showWarningDialog(int textId) {
    if (textId == kTopDegreeText || textId == kMaterialShortText) {
        CommonTipsManage::getInstance()->playAnimTipsText(textId);
        return;
    }
    if (textId != kGoldShortText) return;
    auto* prompt = dynamic_cast<GoldRechargeMediator*>(town()->getMediator(GoldRechargeMediator::kTownScreen, true));
    if (prompt == nullptr) return;
    // The prompt is given a target, if it has none, before its content is set.
    targetIfNone(prompt, static_cast<cocos2d::Node*>(m_mediator->getTarget()));
    // setContent is handed a writable buffer, so the text is held in a local string that lives for
    // the length of the call.
    std::string text = tableText(kGoldShortText);
    prompt->setContent(text.data(), m_mediator->getTarget());
}

// One button serves both states: an owned pet is upgraded, any other is activated. The checks run
// in a fixed order and the first that fails decides the message, so a player short of both gold
// and materials hears about the gold.
void PetDetailUIController::onActivateClick(TEvent*) {
    GameMusicTool::playEventByEnum(kButtonSound);
    const int id = screen()->getPetId();
    const PetInfo* pet = pets()->getPetById(id);
    auto* model = static_cast<PetDetailUIModel*>(m_modle);
    if (pet == nullptr || model == nullptr) return;
    const uint32_t gold = GameServerData::getInstance()->getPlayerMyself()->getGold();
    if (pet->owned == 1) {
        // Tested before the cost is looked up, so at the top degree neither gold nor materials
        // matter.
        if (pet->degree >= pets()->getMaxLevelByPetId(id)) {
            showWarningDialog(kTopDegreeText);
            return;
        }
        // The row of the present degree holds the price of leaving it: going from degree 2 to 3 is
        // paid by row 2. initAdditionData draws the cost from the same row, and the two must stay
        // in step.
        const tagPetUpgradeSet* step = tables().m_PetUpgradeSet.getDataByIdAndLevel(id, pet->degree);
        if (step == nullptr) return;
        // The exact sum is enough: with a price of 500, 500 passes and 499 does not.
        if (gold < step->gold) {
            showWarningDialog(kGoldShortText);
            return;
        }
        if (firstShort(step->items, petUpgradeItemCount(*step)) >= 0) {
            showWarningDialog(kMaterialShortText);
            return;
        }
        model->upgradePet(id);
        return;
    }
    const tagPetSet* row = tables().m_PetSet.getDataById(id);
    if (row == nullptr) return;
    // The price of activation is in the pet's own row, not in the upgrade table, as there is no
    // degree to start from yet.
    if (gold < row->activateGold) {
        showWarningDialog(kGoldShortText);
        return;
    }
    // Counted by id range, as the red points count them: a material outside the pet items is
    // held in the item bag.
    if (firstShort(row->activateItems, petActivateItemCount(*row)) >= 0) {
        showWarningDialog(kMaterialShortText);
        return;
    }
    model->activatePet(id);
}

void PetDetailUIController::onTouchDown(TEvent*) { m_touchBegan = true; }

void PetDetailUIController::onTouchUp(TEvent* event) {
    // A release counts once and only after a press. Where the press was does not matter; the place
    // of the release picks the icon.
    if (!m_touchBegan) return;
    m_touchBegan = false;
    if (cocos2d::Touch* touch = touchOfEvent(event)) checkTouchUp(touch);
}

// Looks through the icons of the current cost, so slots that were cleared cannot be hit. The
// icon's world position is taken as its middle: one 80 wide at x 200 is hit from 160 to 240, both
// ends included. The search stops at the first hit, so one tap opens one panel.
void PetDetailUIController::checkTouchUp(cocos2d::Touch* touch) {
    const cocos2d::Vec2 p = touch->getLocation();
    for (cocos2d::Sprite* icon : screen()->costIcons()) {
        if (icon->getParent() == nullptr) continue;
        const cocos2d::Vec2 at = worldPositionOf(icon);
        const cocos2d::Size& s = icon->getContentSize();
        if (std::abs(p.x - at.x) <= s.width / 2 && std::abs(p.y - at.y) <= s.height / 2) {
            // drawCostSlot stored the item id as the sprite's tag.
            showRewardTips(icon->getTag(), icon);
            return;
        }
    }
}

void PetDetailUIController::showRewardTips(int itemId, cocos2d::Sprite* icon) {
    cocos2d::Node* overlay = screen()->getOverlay();
    if (overlay == nullptr || icon == nullptr || icon->getParent() == nullptr) return;
    // The panel's parent is ordered two above the icon: an icon at order 3 puts it at 5.
    overlay->setLocalZOrder(icon->getLocalZOrder() + 2);
    const cocos2d::Vec2 at = worldPositionOf(icon);
    const cocos2d::Size& s = icon->getContentSize();
    // The tips layer holds the panel and deletes it when it closes.
    showItemTips(itemId, cocos2d::Vec2(at.x + s.width / 2, at.y - s.height / 2), overlay, kTipsItems | kTipsPetItems);
}

// ---------------------------------------------------------------- mediator

PetDetailUIMediator::PetDetailUIMediator() : LayoutMediator(Leave::Purge) {}

PetDetailUIMediator::~PetDetailUIMediator() {
    // Unregistered here because the handle belongs to this mediator, while the message centre
    // lives on.
    TMessage::getInstance()->removeMsg(kPetListRefreshed, m_refresh);
}

void PetDetailUIMediator::initContorler() { m_controller = new PetDetailUIController(); }

// A name that is missing from the layout, or is not a label, is passed over in silence, so the
// callers need no checks of their own.
void PetDetailUIMediator::setText(const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(node(name))) label->setString(text);
}

void PetDetailUIMediator::inited() {
    loadLayout("ui/CopyActivites/ChongwuTips1.ccbi", "PetTipsUI");
    // The overlay is a child of the view and goes away with it. It holds the item tips, apart from
    // the nodes of the layout.
    m_overlay = cocos2d::Node::create();
    m_view->addChild(m_overlay);
    TMessage::getInstance()->listenMsg(kPetListRefreshed, m_refresh);
}

void PetDetailUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    // The opening effect runs when the screen is shown, not when it is hidden.
    if (visible) m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

// Needs both the table row and the player's record; if either is missing, the pet shown before
// stays, id included. The layout must be loaded already, because the parts are filled at once.
void PetDetailUIMediator::setPet(int petId) {
    const tagPetSet* row = tables().m_PetSet.getDataById(petId);
    const PetInfo* pet = pets()->getPetById(petId);
    if (row == nullptr || pet == nullptr) return;
    m_petId = petId;
    m_degree = pet->degree;
    m_activated = pet->owned;
    m_capacity = pet->fightingCapacity;
    for (int i = 0; i < 2; ++i) {
        m_attrIds[i] = pet->attrIds[i];
        m_attrValues[i] = pet->attrValues[i];
    }
    setText("name", recordText(row->name));
    if (cocos2d::Node* name = node("name")) name->setColor(GetEquipColorByType(row->quality));
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(node("icon")))
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameByName(recordText(row->icon).c_str()))
            icon->setSpriteFrame(frame);
    if (cocos2d::Node* frame = node("frame")) {
        // Removes the quality sprite of the pet shown before, since addCentred would put the new
        // one on top of it.
        frame->removeAllChildren();
        addCentred(frame, IconManager::getInstance()->getFrameColorByType(row->quality));
    }
    setText("desc", recordText(row->desc));
    const tagPetAttackTypeSet* attack = tables().m_PetAttackTypeSet.getDataById(row->attackType);
    // Without a row for the attack type the drawing ends here and initData is not reached.
    if (attack == nullptr) return;
    setText("icon_name", recordText(attack->name));
    initData(nullptr);
}

// Blanks what the next drawing may not fill again. When a step with two materials follows one with
// three, the third slot would otherwise keep its old icon and count.
void PetDetailUIMediator::resetPetData() {
    // Emptied together with the slots, so that a tap does not find an icon that is no longer part
    // of the cost.
    m_costIcons.clear();
    for (int i = 1; i <= 2; ++i) {
        setText(slotName("attrNum%d_1", i).c_str(), "");
        setText(slotName("attrNum%d_2", i).c_str(), "");
    }
    for (int n = 1; n <= kCostSlots; ++n) {
        if (cocos2d::Node* icon = node(slotName("icon%d", n).c_str())) {
            icon->setVisible(false);
            icon->removeAllChildren();
        }
        if (cocos2d::Node* frame = node(slotName("frame%d", n).c_str())) {
            frame->removeAllChildren();
            frame->setVisible(false);
        }
        if (cocos2d::Node* num = node(slotName("num%d", n).c_str())) num->setVisible(false);
    }
}

// Redraws all that changes with activation or degree. The event is not used, so a null argument
// will do. The order matters: the slots are cleared first, then the cost is drawn, then the
// present attribute values.
void PetDetailUIMediator::initData(TEvent*) {
    resetPetData();
    // Starts from the layout with a cost; the branch for the top degree below swaps the two nodes.
    if (cocos2d::Node* cost = node("notMaxLevelNode")) cost->setVisible(true);
    if (cocos2d::Node* top = node("maxLevelLabel")) top->setVisible(false);
    const PetInfo* pet = pets()->getPetById(m_petId);
    if (pet == nullptr) return;
    // The members are copies, so they are taken from the record again, which may have changed
    // since setPet.
    m_degree = pet->degree;
    m_activated = pet->owned;
    m_capacity = pet->fightingCapacity;
    for (int i = 0; i < 2; ++i) {
        m_attrIds[i] = pet->attrIds[i];
        m_attrValues[i] = pet->attrValues[i];
    }
    setText("fightCap", std::to_string(m_capacity));
    setText("jieshu1", formatTableText(tableText(kDegreeText).c_str(), std::to_string(m_degree)));
    const bool activated = m_activated == 1;
    if (cocos2d::Node* inactive = node("viewNode")) inactive->setVisible(!activated);
    if (cocos2d::Node* active = node("activateNode")) active->setVisible(activated);
    if (activated) {
        setText("clickDesc", tableText(kUpgradeText));
        // The next row of the upgrade table is needed for the gains, so they are drawn below the
        // top degree only.
        if (m_degree < pets()->getMaxLevelByPetId(m_petId)) {
            initAdditionData(m_degree);
        } else {
            if (cocos2d::Node* cost = node("notMaxLevelNode")) cost->setVisible(false);
            if (cocos2d::Node* top = node("maxLevelLabel")) top->setVisible(true);
        }
    } else if (const tagPetSet* row = tables().m_PetSet.getDataById(m_petId)) {
        setText("clickDesc", tableText(kActivateText));
        setText("coin_num", "x" + std::to_string(row->activateGold));
        // The items count from 0 and the slots of the layout from 1, hence the + 1.
        for (int i = 0; i < petActivateItemCount(*row); ++i)
            drawCostSlot(i + 1, row->activateItems[i].itemId, row->activateItems[i].count);
    }
    // Runs in both states and fills the "_1" labels with the present values; the "_2" labels take
    // the gains and stay blank unless initAdditionData fills them.
    for (int i = 1; i <= 2; ++i) {
        const tagTipAttribute* attr = tables().m_TipAttribute.getDataById(m_attrIds[i - 1]);
        if (attr == nullptr) continue;
        setText(slotName("attrDec%d", i).c_str(), recordText(attr->name));
        setAttrValue(m_attrIds[i - 1], m_attrValues[i - 1], dynamic_cast<cocos2d::Label*>(node(slotName("attrNum%d_1", i).c_str())));
    }
}

// Shows what the next degree adds and what it costs. If either of the two rows is missing, neither
// is drawn.
void PetDetailUIMediator::initAdditionData(int degree) {
    const tagPetUpgradeSet* next = tables().m_PetUpgradeSet.getDataByIdAndLevel(m_petId, degree + 1);
    const tagPetUpgradeSet* current = tables().m_PetUpgradeSet.getDataByIdAndLevel(m_petId, degree);
    if (next == nullptr || current == nullptr) return;
    // The table holds totals for a degree, so the gain is the difference of two rows: 120 at the
    // next degree and 100 at this one show as a gain of 20.
    const int gains[2] = {next->attr1 - current->attr1, next->attr2 - current->attr2};
    for (int i = 1; i <= 2; ++i)
        if (tables().m_TipAttribute.getDataById(m_attrIds[i - 1]) != nullptr)
            setAttrValue(m_attrIds[i - 1], gains[i - 1], dynamic_cast<cocos2d::Label*>(node(slotName("attrNum%d_2", i).c_str())));
    for (int i = 0; i < petUpgradeItemCount(*current); ++i) drawCostSlot(i + 1, current->items[i].itemId, current->items[i].count);
    setText("coin_num", "x" + std::to_string(current->gold));
}

void PetDetailUIMediator::setAttrValue(int attrId, int value, cocos2d::Label* label) {
    if (label == nullptr) return;
    float shown = 0;
    char text[64];
    // petAttrNumber decides how the attribute is written and sets shown for percentages. A plain
    // 20 becomes "+20", a shown value of 2.5 becomes "+2.50%". For any other kind the label keeps
    // its text, which resetPetData has blanked.
    switch (petAttrNumber(attrId, value, shown)) {
        case PetAttrKind::Plain: std::snprintf(text, sizeof(text), "+%d", value); break;
        case PetAttrKind::Percent: std::snprintf(text, sizeof(text), "+%0.2f%%", static_cast<double>(shown)); break;
        default: return;
    }
    label->setString(text);
}

// Draws one material with its icon, its quality frame and the held and needed counts. The slot
// number starts at 1. Without an icon or a frame node the slot is left out altogether.
void PetDetailUIMediator::drawCostSlot(int slot, int itemId, int needed) {
    auto* icon = dynamic_cast<cocos2d::Sprite*>(node(slotName("icon%d", slot).c_str()));
    cocos2d::Node* frame = node(slotName("frame%d", slot).c_str());
    auto* num = dynamic_cast<cocos2d::Label*>(node(slotName("num%d", slot).c_str()));
    if (icon == nullptr || frame == nullptr) return;
    icon->setSpriteFrame(IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(itemId)));
    icon->setVisible(true);
    // checkTouchUp reads the item id back from the tag. The icon joins the list before the table
    // lookups below, so it can be tapped even when its item has no row and gets no count.
    icon->setTag(itemId);
    m_costIcons.push_back(icon);
    frame->setVisible(true);
    int held = 0;
    if (isPetBagItem(itemId)) {
        const tagPetItemSet* piece = tables().m_PetItemSet.getDataById(itemId);
        if (piece == nullptr) return;
        held = petMaterialHeld(itemId);
        // The frame of a pet piece lies on the icon itself, that of an ordinary item on the frame
        // node. resetPetData clears the children of both, as a slot may change from one kind to
        // the other.
        addCentred(icon, IconManager::getInstance()->getPieceFrameByColor(piece->quality));
    } else {
        const tagItemAttrSet* item = tables().m_ItemAttrSet.getDataById(itemId);
        if (item == nullptr) return;
        held = petMaterialHeld(itemId);
        addCentred(frame, IconManager::getInstance()->getFrameColorByType(item->quality));
    }
    if (num == nullptr) return;
    num->setString(std::to_string(held) + "/" + std::to_string(needed));
    num->setVisible(true);
    // Red for too few, green otherwise: 3/5 is red and 5/5 is green. The count comes from
    // petMaterialHeld, which the button's check uses too, so colour and button agree.
    num->setColor(held < needed ? kShort : kEnough);
}

// ---------------------------------------------------------------- model

PetDetailUIModel::~PetDetailUIModel() {
    // The flag is set by inited; without it neither handle was registered.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(kActivateBack, m_activated);
    ServerTool::getInstance()->removeMsg(kUpgradeBack, m_upgraded);
}

void PetDetailUIModel::inited() {
    ServerTool::getInstance()->listenMsg(kActivateBack, m_activated);
    ServerTool::getInstance()->listenMsg(kUpgradeBack, m_upgraded);
    m_listening = true;
}

void PetDetailUIModel::activatePet(int id) {
    PetActivateRequest request;
    request.set_id(static_cast<uint32_t>(id));
    // Sent through the lock for activations, which onActivateBack releases; upgrades have a lock
    // of their own, so the two do not block each other.
    m_activateOut.send(kActivate, request);
}

void PetDetailUIModel::upgradePet(int id) {
    PetUpgradeDegreeRequest request;
    request.set_id(static_cast<uint32_t>(id));
    m_upgradeOut.send(kUpgrade, request);
}

void PetDetailUIModel::onActivateBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const PetActivateAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Released before the result is looked at, so a refusal frees the button for another try too.
    m_activateOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    // An activation asks for the bag of pet pieces again as well as the pet list; onUpgradeBack
    // asks for the list alone.
    GameServerData::getInstance()->getBagItems()->RequestBagData(kPetPieceBag);
    CommonRequest list;
    ServerTool::getInstance()->send(kPetListRequest, list);
}

void PetDetailUIModel::onUpgradeBack(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const PetUpgradeDegreeAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // As with activation, the lock goes before the result is tested; returning on an error first
    // would keep it held.
    m_upgradeOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    CommonRequest list;
    ServerTool::getInstance()->send(kPetListRequest, list);
}

}  // namespace fightNS
