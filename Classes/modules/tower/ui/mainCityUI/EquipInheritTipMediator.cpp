/*
 * Shows a worn piece beside a new one, prices the passing on of its levels, and sends the wear
 * request with inheritance. The layout has to be loaded before setInfo runs; setInfo then keeps
 * the new piece's bag position and the price that inherit() reads later. The controller turns the
 * view's button events into calls on the mediator or a release of the screen. The server's answer
 * comes straight to the mediator and starts the success timeline, whose end event returns through
 * the controller to close the tip.
 */
#include "modules/tower/ui/mainCityUI/EquipInheritTipMediator.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "CommonAnswer.pb.h"
#include "InstallEquipRequest.pb.h"
#include "comm/EquipHelper.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Scale9Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GUINode.h"
#include "inc/GameConfigData.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/TipsNode.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr int kWear = 32, kWearAnswer = 33, kSuccessText = 318;
constexpr int kNoButtons = 6;
constexpr float kShortPanelDrop = 65;
constexpr int kFullPanelPairs = 3;

GameConfigData* tables() { return GameConfigData::getInstance(); }

float heightOf(const TipsNode* panel) {
    return panel != nullptr && panel->background != nullptr ? panel->background->getContentSize().height : 0;
}

}  // namespace

EquipInheritTipMediator::EquipInheritTipMediator()
    : LayoutMediator(kTag, "~EquipInheritTipMediator 51", Leave::PurgeEffect) {}

// The server listener goes first, so that no answer can reach the tip once its panels are gone. If
// inited() never ran, m_listening is false and there is nothing to remove.
EquipInheritTipMediator::~EquipInheritTipMediator() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kWearAnswer, m_installed);
    m_worn.reset();
    m_new.reset();
    m_success = nullptr;
}

void EquipInheritTipMediator::initContorler() { m_controller = new EquipInheritTipController(); }

void EquipInheritTipMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout("ui/PromptInterface/GUILayer24.ccbi", "EquipInheritTip", parent);
    centreView(m_view, parent);
    m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    m_wornId = m_newId = 0;
    m_price = 0;
    // Loaded up front but hidden: onInstallAnswer just shows it and plays its timeline, and the
    // controller's inited() takes it from here to hear that timeline end.
    m_success.adopt(new GUINode());
    m_success->loadCCBI("ui/EquipStrengthen/EquipGUINode02.ccbi", "GUINode");
    m_success->setVisible(false);
    if (cocos2d::Node* mid = node("midNode")) mid->addChild(m_success);
    // The flag keeps a repeated inited() from registering the handler twice, as the destructor
    // removes it once.
    if (!m_listening) {
        m_listening = true;
        ServerTool::getInstance()->listenMsg(kWearAnswer, m_installed);
    }
}

// The strengthen and upgrade rows are reached through the piece's own row, so a missing piece
// leaves both null and the one check below covers all four lookups.
int EquipInheritTipMediator::priceOf(int newId) {
    const tagEquipAttrSet* row = tables()->m_EquipAttrSet.getDataById(newId);
    const tagEquipStrengthenSet* s = row ? tables()->m_EquipStrengthenSet.getDataById(row->strengthenId) : nullptr;
    const tagEquipUpgradeSet* u = row ? tables()->m_EquipUpgradeSet.getDataById(row->upgradeId) : nullptr;
    const tagFormulaConstantSet* f = tables()->m_FormulaConstant.getDataById(kPriceRow);
    if (s == nullptr || u == nullptr || f == nullptr) return 0;
    // The product of the constant and the sum in single precision, the power and the rest in double.
    const float base = static_cast<float>(f->value(1)) * static_cast<float>(u->stonePerStar + s->stonePerLevel);
    // With a constant of 10, stone values of 20 and 10, a factor of 1.5 and quality 3, base is 300
    // and the price 300 * 3.375 = 1012.5, cut to 1012. Rounding instead, or changing where float
    // turns into double, can shift the price by a coin.
    return static_cast<int>(std::trunc(static_cast<double>(base) * std::pow(static_cast<double>(f->value(2)), row->quality)));
}

// bagPos belongs to the new piece, though it stands among the worn piece's arguments: inherit()
// sends it as the position to wear from.
void EquipInheritTipMediator::setInfo(int wornId, int bagPos, int wornStrengthen, int wornUpgrade, int newId,
                                      int newStrengthen, int newUpgrade) {
    m_wornId = wornId;
    m_newId = newId;
    m_bagPos = bagPos;
    cocos2d::Node* holder1 = node("node1");
    cocos2d::Node* holder2 = node("node2");
    if (holder1 == nullptr || holder2 == nullptr) return;
    m_worn.reset(new TipsNode(holder1, false));
    m_new.reset(new TipsNode(holder2, false));
    // Working copies for the helper. The new pair enters with the bag's levels and is read again
    // for the new panel, while the worn panel is built from the untouched arguments.
    uint16_t oldS = static_cast<uint16_t>(wornStrengthen), oldU = static_cast<uint16_t>(wornUpgrade);
    uint16_t newS = static_cast<uint16_t>(newStrengthen), newU = static_cast<uint16_t>(newUpgrade);
    EquipHelper helper;
    helper.initFromStore();
    helper.check_equip_inherit(static_cast<uint32_t>(wornId), oldS, oldU, static_cast<uint32_t>(newId), newS, newU,
                               true, false);
    m_worn->creatTheEquipTipsById(wornId, wornStrengthen, wornUpgrade, false, false, kNoButtons);
    const tagEquipAttrSet* wornRow = tables()->m_EquipAttrSet.getDataById(wornId);
    // The worn panel has to be built before this, as its height sets the drop for both holders. At
    // a height of 400 with two attributes the drop is 200 + 65 = 265; with three it is 200.
    const float drop = heightOf(m_worn.get()) / 2 + (wornRow != nullptr && wornRow->attrCount < kFullPanelPairs ? kShortPanelDrop : 0);
    // The moves are relative, so the result counts on the holders standing where the layout put
    // them.
    holder1->setPositionX(holder1->getPositionX() - std::trunc(static_cast<float>(m_worn->panelWidth)));
    holder1->setPositionY(holder1->getPositionY() - drop);
    holder2->setPositionY(holder2->getPositionY() - drop);
    m_new->creatTheEquipTipsById(newId, newS, newU, false, false, kNoButtons);
    // Lifts the holder of the shorter panel by the difference: heights of 300 and 360 raise the
    // worn one by 60, and equal heights move neither.
    const float h1 = heightOf(m_worn.get()), h2 = heightOf(m_new.get());
    if (h1 < h2)
        holder1->setPositionY(holder1->getPositionY() + (h2 - h1));
    else if (h2 < h1)
        holder2->setPositionY(holder2->getPositionY() + (h1 - h2));
    m_price = priceOf(newId);
    if (auto* label = dynamic_cast<cocos2d::Label*>(node("coin_num")))
        label->setString(m_price > 0 ? std::to_string(m_price) : "");
}

void EquipInheritTipMediator::inherit() {
    const uint32_t gold = GameServerData::getInstance()->getPlayerMyself()->getGold();
    // At a price of 1012, 1012 gold sends the request and 1011 opens the exchange without
    // releasing the tip.
    if (gold < static_cast<uint32_t>(m_price)) {
        openGoldExchange(m_view ? m_view->getParent() : nullptr);
        return;
    }
    InstallEquipRequest request;
    request.set_pos(static_cast<uint32_t>(m_bagPos));
    request.set_inherit(1);
    ServerTool::getInstance()->send(kWear, request);
    // Disabled once the request is out, so that another tap can't send a second one for the same
    // bag position.
    if (auto* button = dynamic_cast<cocos2d::MenuItem*>(node("jichengBtn"))) button->setEnabled(false);
}

void EquipInheritTipMediator::onInstallAnswer(TEvent* event) {
    const auto* a = event ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    // A refusal is logged and the success view stays hidden, so the timeline that would release
    // the tip never starts.
    if (a->result() != 0) {
        GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "playleveUpAnim", __LINE__, static_cast<int>(a->result()));
        return;
    }
    if (!m_success) return;
    if (auto* label = dynamic_cast<cocos2d::Label*>(m_success->getRegisterNodeByName("sec")))
        label->setString(tableText(kSuccessText));
    m_success->setVisible(true);
    m_success->playAnimation("successfulAnim");
}

void EquipInheritTipMediator::onSuccessEnded() { town()->releaseMediator(kScreen); }

EquipInheritTipController::~EquipInheritTipController() {
    // Unbinding needs the held views to reach their dispatchers, so it comes before they are let
    // go.
    bind(false);
    m_view = nullptr;
    m_success = nullptr;
}

void EquipInheritTipController::initModle() { m_modle = new EquipInheritTipModle(); }

void EquipInheritTipController::inited() {
    auto* tip = static_cast<EquipInheritTipMediator*>(m_mediator);
    m_view.hold(tip->getView());
    m_success.hold(tip->getSuccessView());
    if (m_view) {
        m_view->setTouchMode(1);
        m_view->setTouchEnabled(true);
    }
    bind(true);
}

// Each dispatcher is checked on its own, so a missing view skips just its own listeners.
void EquipInheritTipController::bind(bool on) {
    TEventDispathcher* view = m_view ? m_view->getDispatcher() : nullptr;
    TEventDispathcher* success = m_success ? m_success->getDispatcher() : nullptr;
    if (view != nullptr) {
        if (on) {
            view->addEventListener("onInheritClick", m_inherit);
            view->addEventListener("onCloseClick", m_close);
        } else {
            view->removeEventListener("onInheritClick", m_inherit);
            view->removeEventListener("onCloseClick", m_close);
        }
    }
    if (success != nullptr) {
        if (on)
            success->addEventListener(kGUIAnimationCompleted, m_ended);
        else
            success->removeEventListener(kGUIAnimationCompleted, m_ended);
    }
}

void EquipInheritTipController::onInheritClick(TEvent*) { static_cast<EquipInheritTipMediator*>(m_mediator)->inherit(); }

void EquipInheritTipController::onCloseClick(TEvent*) { town()->releaseMediator(EquipInheritTipMediator::kScreen); }

// The event's data is the name of the timeline that ended; the end of another one must not close
// the tip.
void EquipInheritTipController::onSuccessEnded(TEvent* event) {
    const char* name = event ? static_cast<const char*>(event->data) : nullptr;
    if (name != nullptr && std::string(name) == "successfulAnim")
        static_cast<EquipInheritTipMediator*>(m_mediator)->onSuccessEnded();
}

}  // namespace fightNS
