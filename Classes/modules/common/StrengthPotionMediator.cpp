/*
 * Runs the popup in which the player drinks one of three stamina potions, in town and in battle.
 * The mediator loads the layout and opens either the popup or, when no potion is held, the
 * recharge screen. The controller turns a press and a release on the same target into a use or a
 * close, and checks the limits before the model sends the request. The server's answer comes back
 * to the model, which has the controller redraw the counts. Town keeps the popup and hides it,
 * whereas battle releases it on closing.
 */
#include "modules/common/StrengthPotionMediator.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "PropUseAnswer.pb.h"
#include "PropUseByIdRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/KitScene.h"
#include "modules/common/FirstLayerMediator.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/shop/StrengthRechargeMediator.h"

namespace fightNS {
namespace {

constexpr int kShow = 914;
constexpr int kSceneTouchBegan = 301;
constexpr int kToRecharge = 913;
constexpr int kUseById = 400;
constexpr int kUseBack = 195;
constexpr int kFullText = 382;
constexpr int kNoUsesText = 335;
constexpr int kNoneText = 347;
constexpr unsigned int kMainCity = 0;
constexpr unsigned int kTownRecharge = 96;
constexpr unsigned int kBattleRecharge = 19;
constexpr int kFullStamina = 999;
constexpr float kCloseHalfWidth = 65;
// Half heights of the close button's box for press and release. The release box is smaller: 40
// above the centre a press counts, but a release does not close.
constexpr float kCloseBeganHalfHeight = 45;
constexpr float kCloseEndedHalfHeight = 35;

BagItems* bag() { return GameServerData::getInstance()->getBagItems(); }
bool inTown() { return GameServerData::getInstance()->inTown; }
bool staminaFull() { return GameServerData::getInstance()->getPlayerMyself()->getPower() >= kFullStamina; }
void notice(int textId) { CommonTipsManage::getInstance()->playAnimTipsText(textId); }

// Takes an index into kPotions, so that array must run from the smallest potion to the largest.
// Values other than 0 and 1 count the largest.
int countOf(int kind) {
    switch (kind) {
        case 0: return bag()->getMinPowerPotionNum();
        case 1: return bag()->getMidPowerPotionNum();
        default: return bag()->getMaxPowerPotionNum();
    }
}

// Gives -1 for an item that is not one of the three potions; onUseBack relies on this to pick out
// its own answers.
int kindOf(int itemId) {
    for (int k = 0; k < 3; ++k)
        if (StrengthPotionMediator::kPotions[k] == itemId) return k;
    return -1;
}

// The VIP level's daily potion uses; a level without its row grants none.
int useLimit() {
    const int level = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getVipLevel());
    const tagVIPSet* row = GameConfigData::getInstance()->m_VIPSet.getDataById(level);
    return row ? row->potionUseTimes : 0;
}

// Searches depth first: a child is tested, then its whole subtree, then the next sibling. The
// root's own name is not tested.
cocos2d::Node* findNamed(cocos2d::Node* root, const std::string& name) {
    if (!root) return nullptr;
    for (cocos2d::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (cocos2d::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

// The main-city interface's stamina plus button.
cocos2d::Node* plusButton() {
    // Looks the city up without creating it, so the result is null whenever the city or its view
    // is absent.
    auto* city = dynamic_cast<FirstLayerMediator*>(TowerMediatorManager::getInstance()->getMediator(kMainCity, false));
    GUILayer* view = city ? city->getView() : nullptr;
    if (!view) return nullptr;
    if (cocos2d::Node* node = view->getRegisterNodeByName("plus3")) return node;
    return findNamed(view, "plus3");
}

bool hitsSprite(cocos2d::Sprite* sprite, cocos2d::Vec2 p) {
    // The content size ignores scale, so the 1.1 enlargement of a pressed potion does not widen
    // its hit box.
    const cocos2d::Size& size = sprite->getContentSize();
    return withinBox(p, worldPositionOf(sprite), size.width / 2, size.height / 2);
}

StrengthPotionMediator* popupOf(CMediator* mediator) { return static_cast<StrengthPotionMediator*>(mediator); }

}  // namespace

// Before C++17 an array constant declared in a class needs this definition to link once it is
// indexed at run time.
constexpr int StrengthPotionMediator::kPotions[3];

bool StrengthPotionMediator::onPlusArea(cocos2d::Vec2 p) {
    cocos2d::Node* plus = plusButton();
    if (!plus) return false;
    const cocos2d::Vec2 at = worldPositionOf(plus);
    // The area reaches further left than right. For a button at (500, 600) it covers x 380 to 541
    // and y 540 to 660.
    return p.x >= at.x - 120 && p.x <= at.x + 41 && std::fabs(p.y - at.y) <= 60;
}

void StrengthPotionMediator::openRecharge(cocos2d::Node* parent) {
    if (inTown()) {
        auto* screen = dynamic_cast<StrengthRechargeMediator*>(TowerMediatorManager::getInstance()->getMediator(kTownRecharge, true));
        if (!screen) return;
        // The town screen may outlive its last use, so a parent it already has is kept.
        if (!screen->getTarget()) screen->registerTarget(parent);
        screen->setVisible(true);
        return;
    }
    if (CMediator* screen = BattleMediatorManager::getInstance()->getMediator(kBattleRecharge, true))
        screen->registerTarget(parent);
}

// Without any potion the tap leads to the recharge screen instead of an empty popup.
void StrengthPotionMediator::openFromPlus(cocos2d::Node* parent) {
    if (bag()->getTotalPowerPotionNum() <= 0) {
        openRecharge(parent);
        TMessage::getInstance()->sendMsg(kToRecharge);
        return;
    }
    if (inTown()) {
        auto* popup = dynamic_cast<StrengthPotionMediator*>(TowerMediatorManager::getInstance()->getMediator(kTownScreen, true));
        if (popup && !popup->getTarget()) popup->registerTarget(parent);
        if (popup) popup->setVisible(true);
    } else if (CMediator* popup = BattleMediatorManager::getInstance()->getMediator(kBattleScreen, true)) {
        popup->registerTarget(parent);
    }
    // Sent last, because the controller hears it only after its inited has run. In battle this
    // message is also what makes the popup visible, as inited leaves it hidden.
    TMessage::getInstance()->sendMsg(kShow);
}

StrengthPotionMediator::StrengthPotionMediator() : LayoutMediator(Leave::Purge) {}

void StrengthPotionMediator::initContorler() { m_controller = new StrengthPotionController(); }

void StrengthPotionMediator::inited() {
    // A repeated call drops the earlier view before loading the layout again.
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout("ui/PromptInterface/GUILayer23.ccbi", "GUILayer", parent);
    centreView(m_view, parent);
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(true);
    m_close = node("close");
    setVisible(false);
}

void StrengthPotionMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setVisible(visible);
    // Touch follows visibility, so a hidden popup does not take touches meant for what lies
    // beneath it.
    m_view->setTouchEnabled(visible);
}

StrengthPotionModel::~StrengthPotionModel() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kUseBack, m_back);
}

void StrengthPotionModel::inited() {
    // Keeps a second call from registering the same listener twice; the destructor removes it
    // once.
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kUseBack, m_back);
}

void StrengthPotionModel::usePotion(int itemId) {
    PropUseByIdRequest request;
    request.set_id(static_cast<uint32_t>(itemId));
    request.set_num(1);
    m_use.send(kUseById, request);
}

void StrengthPotionModel::onUseBack(TEvent* event) {
    const auto* answer = event ? static_cast<const PropUseAnswer*>(event->data) : nullptr;
    if (!answer) return;
    // 195 answers every item use: only a potion's is this popup's.
    const bool potion = kindOf(static_cast<int>(answer->id())) >= 0;
    // Released before the result is looked at, so a refused use also ends the pending request.
    // Answers for other items leave it alone.
    if (potion) m_use.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    if (!potion) return;
    // The counts are redrawn only after the server has accepted the use; nothing is deducted in
    // advance.
    if (auto* controller = static_cast<StrengthPotionController*>(m_controller)) controller->refresh();
}

// Both listeners sit on the shared TMessage and belong to this controller, so they must be gone
// before it is.
StrengthPotionController::~StrengthPotionController() {
    TMessage::getInstance()->removeMsg(kShow, m_show);
    TMessage::getInstance()->removeMsg(kSceneTouchBegan, m_sceneDown);
}

void StrengthPotionController::initModle() { m_modle = new StrengthPotionModel(); }

// Expects the mediator's view to be loaded already. Without one the two messages are still
// listened to, but no button or touch is wired.
void StrengthPotionController::inited() {
    GUILayer* view = popupOf(m_mediator)->getView();
    if (view) {
        TEventDispathcher* d = view->getDispatcher();
        d->addEventListener("onBuyClick", m_buy);
        d->addEventListener(kGUITouchBegan, m_down);
        d->addEventListener(kGUITouchEnded, m_up);
    }
    TMessage::getInstance()->listenMsg(kShow, m_show);
    TMessage::getInstance()->listenMsg(kSceneTouchBegan, m_sceneDown);
    refresh();
}

void StrengthPotionController::refresh() {
    // Cleared before the view is checked, so no pointer to a sprite of an earlier view survives in
    // the list.
    m_touchable.clear();
    GUILayer* view = popupOf(m_mediator)->getView();
    m_useTimes = bag()->getUsePotionTimes();
    if (!view) return;
    const GameConfigData& tables = *GameConfigData::getInstance();
    for (int k = 0; k < 3; ++k) {
        const int id = StrengthPotionMediator::kPotions[k];
        const std::string n = std::to_string(k + 1);
        if (auto* gain = dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(("increment" + n).c_str()))) {
            const tagItemAttrSet* row = tables.m_ItemAttrSet.getDataById(id);
            gain->setString(countText("+%d", row ? row->value : 0));
            gain->enableOutline(cocos2d::Color4B::BLACK, 1);
        }
        auto* potion = dynamic_cast<cocos2d::Sprite*>(view->getRegisterNodeByName(("mixture" + n).c_str()));
        auto* frame = dynamic_cast<cocos2d::Sprite*>(view->getRegisterNodeByName(("frame" + n).c_str()));
        if (potion) potion->setLocalZOrder(100);
        if (frame && potion) {
            // The layers end up as frame 99, potion 100 and count 101, which keeps the number
            // readable on top.
            frame->setLocalZOrder(potion->getLocalZOrder() - 1);
            IconManager::getInstance()->setItemFrame(static_cast<unsigned int>(id), frame, potion, -1);
        }
        if (auto* count = dynamic_cast<cocos2d::Label*>(view->getRegisterNodeByName(("count" + n).c_str()))) {
            count->setLocalZOrder(101);
            count->setString(countText("x%d", countOf(k)));
        }
        // Only potions in stock become touchable. The tag carries the item id from here to
        // touchBegan and on to onTouchUp.
        if (potion && countOf(k) > 0) {
            potion->setTag(id);
            m_touchable.push_back(potion);
        }
    }
}

void StrengthPotionController::onShow(TEvent*) {
    popupOf(m_mediator)->setVisible(true);
    refresh();
}

// Handles touches on the scene outside the popup's own view. In battle it works only while the
// recharge screen exists, and it ends at the first touch that hits something. It leaves
// m_touchBegan alone, so only a press through onTouchDown can lead to an action on release.
void StrengthPotionController::onSceneTouchDown(TEvent* event) {
    if (!inTown() && !BattleMediatorManager::getInstance()->getMediator(kBattleRecharge, false)) return;
    if (bag()->getTotalPowerPotionNum() <= 0) return;
    const std::vector<cocos2d::Touch*>* touches = touchesOfEvent(event);
    if (!touches) return;
    for (cocos2d::Touch* touch : *touches) {
        if (touch && touchBegan(touch)) return;
    }
}

// Returns true when the touch opened the popup or pressed something in it. m_selected then holds
// the pressed potion's id or kCloseSelected, which therefore must differ from all potion ids.
bool StrengthPotionController::touchBegan(cocos2d::Touch* touch) {
    StrengthPotionMediator* popup = popupOf(m_mediator);
    const cocos2d::Vec2 p = touch->getLocation();
    if (inTown()) {
        if (!plusButton()) return false;
        // Tested before visibility, since a press here is what brings up a hidden popup.
        if (StrengthPotionMediator::onPlusArea(p)) {
            if (staminaFull()) {
                notice(kFullText);
                return false;
            }
            onShow(nullptr);
            return true;
        }
        if (!popup->isVisiable()) return false;
    }
    if (cocos2d::Node* closeButton = popup->getClose()) {
        if (withinBox(p, worldPositionOf(closeButton), kCloseHalfWidth, kCloseBeganHalfHeight)) {
            closeButton->setScale(1.1f);
            m_selected = kCloseSelected;
            return true;
        }
    }
    for (cocos2d::Sprite* potion : m_touchable) {
        if (!hitsSprite(potion, p)) continue;
        potion->setScale(1.1f);
        m_selected = potion->getTag();
        return true;
    }
    return false;
}

void StrengthPotionController::onTouchDown(TEvent* event) {
    // Both are reset first, so a press that misses everything cannot act on the previous
    // selection.
    m_touchBegan = false;
    m_selected = 0;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch && touchBegan(touch)) m_touchBegan = true;
}

void StrengthPotionController::onTouchUp(TEvent* event) {
    // Done before any return, so no potion stays enlarged when the release is ignored.
    for (cocos2d::Sprite* potion : m_touchable) potion->setScale(1.0f);
    if (!m_touchBegan) return;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!touch) return;
    const cocos2d::Vec2 p = touch->getLocation();
    cocos2d::Node* closeButton = popupOf(m_mediator)->getClose();
    if (closeButton) closeButton->setScale(1.0f);
    if (closeButton && m_selected == kCloseSelected &&
        withinBox(p, worldPositionOf(closeButton), kCloseHalfWidth, kCloseEndedHalfHeight)) {
        close();
        // Must follow close() directly: in battle the controller no longer exists at this point.
        return;
    }
    for (cocos2d::Sprite* potion : m_touchable) {
        if (!hitsSprite(potion, p)) continue;
        // The release must land on the potion that was pressed; sliding from one to another uses
        // neither.
        if (potion->getTag() == m_selected) useItem(m_selected);
        return;
    }
}

// Checks in order full stamina, the daily uses and the stock, and shows the notice of the first
// that fails. With a limit of 5, a player with 4 uses passes and one with 5 is refused.
void StrengthPotionController::useItem(int itemId) {
    if (staminaFull()) {
        notice(kFullText);
        return;
    }
    m_useTimes = bag()->getUsePotionTimes();
    if (m_useTimes >= useLimit()) {
        notice(kNoUsesText);
        return;
    }
    const int kind = kindOf(itemId);
    // Asked again because the touchable list dates from the last refresh and the bag may have
    // changed since.
    if (kind >= 0 && countOf(kind) < 1) {
        notice(kNoneText);
        return;
    }
    static_cast<StrengthPotionModel*>(m_modle)->usePotion(itemId);
}

void StrengthPotionController::onBuyClick(TEvent*) {
    if (staminaFull()) {
        notice(kFullText);
        return;
    }
    // The target is read and the recharge screen opened before close(), which in battle destroys
    // this controller and its mediator.
    StrengthPotionMediator::openRecharge(static_cast<cocos2d::Node*>(m_mediator->getTarget()));
    TMessage::getInstance()->sendMsg(kToRecharge);
    close();
}

// Callers must not touch members after this call, as the battle branch releases the mediator that
// owns the controller.
void StrengthPotionController::close() {
    if (inTown()) {
        popupOf(m_mediator)->setVisible(false);
        return;
    }
    BattleMediatorManager::getInstance()->releaseMediator(StrengthPotionMediator::kBattleScreen);  // `this` goes
}

}  // namespace fightNS
