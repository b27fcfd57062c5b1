/*
 * Sells wing energy for diamonds in a popup drawn from the player record and the config tables.
 * The controller turns touches and the two buttons into calls on the mediator, which checks the
 * purchase and hands it to a static request of the model. That request goes out through the lock
 * kept by the wing list, so it does not depend on this popup staying open. Closing releases the
 * mediator, so code that closes must not touch its members afterwards.
 */
#include "modules/tower/ui/personal/wing/wingPhyUIMVC.h"

#include <cstdio>

#include "CommonAnswer.pb.h"
#include "PropBuyRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/personal/wing/WingScreens.h"
#include "modules/tower/ui/personal/wing/WingShowUiMVC.h"

namespace fightNS {
namespace {

constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/PromptInterface/GUILayer12_1.ccbi";
constexpr int kBuy = 196, kBuyAnswer = 197, kEnergyItem = 2;
constexpr int kCapRow = 33, kLastPriceRow = 10;
constexpr int kTextFull = 382, kTextNoPurchase = 356, kTextShortOfDiamonds = 19;
constexpr int kSoundOpen = 22;

GameConfigData* tables() { return GameConfigData::getInstance(); }

}  // namespace

void wingPhyUIMediator::initContorler() { m_controller = new wingPhyUIController(); }

// Without the "bg" node this is false for every point, so onTouchEnd then takes each touch as
// outside and closes the popup.
bool wingPhyUIMediator::isInRect(cocos2d::Vec2 point) { return m_frameBg && worldBox(m_frameBg).containsPoint(point); }

// A missing row gives 0. Wing power is then at or above the cap whatever its value, so onBuyClick
// stops with the kTextFull tip and sends nothing.
int wingPhyUIMediator::energyCap() {
    const tagFormulaConstantSet* row = tables()->m_FormulaConstant.getDataById(kCapRow);
    if (row == nullptr) GameDebugger::sendLog(kTag, 0, "wing energy: no formula row %d", kCapRow);
    return row ? wholeOf(row->floatValue(3)) : 0;
}

// -1 marks a missing row and keeps it apart from a real limit of 0. Callers must test the sign
// before casting: as uint32_t, -1 becomes 4294967295 and would pass as a huge limit.
int wingPhyUIMediator::purchaseLimit() {
    const tagVIPSet* row = tables()->m_VIPSet.getDataById(static_cast<int>(me()->getVipLevel()));
    if (row == nullptr) GameDebugger::sendLog(kTag, 0, "wing energy: no VIP row %u", me()->getVipLevel());
    return row ? row->wingPowerBuyTimes : -1;
}

// Purchases are priced by row, counted from 1: none made reads row 1, 8 made reads row 9, and 9 or
// more stay on row 10. The comparison is done unsigned before the cast, so a very large count
// cannot turn into a negative row id.
int wingPhyUIMediator::nextPrice() {
    const uint32_t made = me()->getWingPowerBuyTimes();
    const int n = made >= static_cast<uint32_t>(kLastPriceRow - 1) ? kLastPriceRow : static_cast<int>(made) + 1;
    const tagVIPResetSet* row = tables()->m_VIPResetSet.getDataById(n);
    if (row == nullptr) GameDebugger::sendLog(kTag, 0, "wing energy: no VIP reset row %d", n);
    return row ? row->wingPowerPrice : -1;
}

void wingPhyUIMediator::inited() {
    loadLayout(kLayout, "wingPhy");
    GameMusicTool::playEventByEnum(kSoundOpen);
    m_frameBg = node("bg");
    m_priceLabel = node("diamond");
    m_countLabel = node("desc1");
    char text[40];
    // A missing row is shown as 0 here, although onBuyClick still sees the -1 and refuses to sell.
    std::snprintf(text, sizeof text, "%u%s%d", me()->getWingPowerBuyTimes(), "/", purchaseLimit() < 0 ? 0 : purchaseLimit());
    setText(m_countLabel, text);
    std::snprintf(text, sizeof text, "%d", nextPrice() < 0 ? 0 : nextPrice());
    setText(m_priceLabel, text);
}

// Static and keyed by the screen id, so the controller and the model can close the popup without
// holding a mediator.
void wingPhyUIMediator::close() { TowerMediatorManager::getInstance()->releaseMediator(kTownScreen); }

void wingPhyUIMediator::onBuyClick() {
    const int limit = purchaseLimit(), price = nextPrice();
    // Without the rows that set the limit and the price nothing can be sold.
    if (limit < 0 || price < 0) return;
    if (me()->getWingPower() >= static_cast<uint32_t>(energyCap())) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextFull);
        return;
    }
    if (me()->getWingPowerBuyTimes() >= static_cast<uint32_t>(limit)) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextNoPurchase);
        return;
    }
    // Holding exactly the price is enough.
    if (me()->getDiamond() >= static_cast<uint32_t>(price)) {
        wingPhyUIModle::requestBuyPhy();
        close();
        return;
    }
    close();  // `this` is gone from here on
    CMediator* list = TowerMediatorManager::getInstance()->getMediator(WingShowUiMediator::kTownScreen, true);
    // The prompt hangs on the wing list's node because this popup's own nodes cannot be relied on
    // after close().
    auto* place = list ? static_cast<cocos2d::Node*>(list->getTarget()) : nullptr;
    DiamondRechargeMediator::showShortage(tableText(kTextShortOfDiamonds).c_str(), place, place);
}

void wingPhyUIController::initModle() { m_modle = new wingPhyUIModle(); }

void wingPhyUIController::inited() {
    using C = wingPhyUIController;
    m_events.bindModal(getMediator()->getView(), this, &C::onTouchDown, &C::onTouchEnd,
                       {{"onCancelClick", &C::onCancelClick}, {"onBuyClick", &C::onBuyClick}});
}

// Closing is decided where the finger lifts, so a press does nothing yet.
void wingPhyUIController::onTouchDown(TEvent*) {}

void wingPhyUIController::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr || !getMediator()->isVisiable()) return;
    if (!getMediator()->isInRect(touch->getLocation())) wingPhyUIMediator::close();
}

void wingPhyUIController::onCancelClick(TEvent*) { wingPhyUIMediator::close(); }
void wingPhyUIController::onBuyClick(TEvent*) { getMediator()->onBuyClick(); }

// The registered handler points at this model and must be removed before the model goes, or an
// answer would call into a destroyed object. The flag skips this for a model that never
// registered.
wingPhyUIModle::~wingPhyUIModle() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kBuyAnswer, m_answer);
}

void wingPhyUIModle::inited() {
    ServerTool::getInstance()->listenMsg(kBuyAnswer, m_answer);
    m_listening = true;
}

bool wingPhyUIModle::requestBuyPhy() {
    // A null result covers both an absent screen and one of another type; in either case there is
    // no lock to send under.
    auto* list = dynamic_cast<WingShowUiMediator*>(TowerMediatorManager::getInstance()->getMediator(kWingListScreen, false));
    if (list == nullptr) {
        GameDebugger::sendLog(kTag, 0, "wing energy: no wing list to hold the purchase, nothing bought");
        return false;
    }
    PropBuyRequest r;
    r.set_id(kEnergyItem);
    r.set_count(1);
    return list->energyPurchase().send(kBuy, r);
}

// Result 0 means the purchase went through. The handler does not touch the wing list's lock, and
// it returns straight after close() because the popup is being released.
void wingPhyUIModle::answerBuyPhy(TEvent* event) {
    const auto* a = event ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    if (a->result() == 0) {
        wingPhyUIMediator::close();
        return;
    }
    GameDebugger::sendLog(kTag, 0, "%s %d: return %d", "answerBuyPhy", 284, static_cast<int>(a->result()));
}

}  // namespace fightNS
