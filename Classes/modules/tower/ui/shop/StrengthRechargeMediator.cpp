/*
 * Sells stamina for diamonds and counts down to the next point and to a full bar. The mediator
 * loads the layout and owns the frame timer, the controller turns messages and taps into checks on
 * stamina, purchases left and diamonds, and the model sends the request and takes the answer.
 * Message 913 or a touch on the plus area leads to onShow, which sets the price and count that
 * onCertainClick tests. Hiding the prompt neither destroys it nor stops its timer, so it can be
 * shown again.
 */
#include "modules/tower/ui/shop/StrengthRechargeMediator.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "PropBuyRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/GlobalScheduler.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/ResetManager.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/StrengthPotionMediator.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"

namespace fightNS {
namespace {

constexpr int kPurchaseAnswer = 195;
constexpr int kMsgShow = 913, kMsgInterfaceTouch = 301, kMsgAttrs = 630, kMsgBought = 655;
constexpr int kTextAmount = 82, kTextMinutes = 317, kTextFull = 382, kTextBought = 447, kTextNoneLeft = 126,
              kTextShortDiamonds = 19;
constexpr int kAmountRow = 9, kPeriodRow = 13;
// Buying stops at kFullStamina, not at the cap of the countdown: with a cap of 150 and 160 stamina
// the countdown is hidden, yet the buy button goes on to its other checks.
constexpr int kStaminaItem = 1, kStaminaCount = 120, kFullStamina = 999;
constexpr int kTipStamina = 8, kRateKind = 1, kLastPriceRow = 10;
constexpr uint64_t kStepMs = 1000;

GameConfigData* tables() { return GameConfigData::getInstance(); }
bool inTown() { return GameServerData::getInstance()->inTown; }
GlobalScheduler* ticker() { return GlobalScheduler::getInstance(); }

const tagVIPSet* vipRow() { return tables()->m_VIPSet.getDataById(static_cast<int>(me()->getMyselfVipLevel())); }
const tagExpSet* levelRow() { return tables()->m_ExpSet.getDataById(static_cast<int>(me()->getLevel())); }
// Purchases made so far, which also pick the price row: 0 gives row 1, 9 gives row 10 and 25 still
// gives row 10, because the count is held at 9 before 1 is added.
int made() { return static_cast<int>(me()->getStrengthResetTime()); }
// The price row of the next purchase: from the tenth of the day on, the last row.
const tagVIPResetSet* nextPriceRow() { return tables()->m_VIPResetSet.getDataById(std::min(made(), kLastPriceRow - 1) + 1); }
// The product is cut to whole diamonds, not rounded: 25 at a rate of 0.5 is 12.5 and costs 12.
int priceCharged(const tagVIPResetSet& row) {
    return static_cast<int>(static_cast<double>(row.staminaPrice) * ActivityHelper::getRateDataByType(kRateKind));
}
std::string timesText(const tagVIPSet& vip) {
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", made(), vip.staminaBuyTimes);
    return text;
}

StrengthRechargeMediator* current(bool create = false) {
    return dynamic_cast<StrengthRechargeMediator*>(
        getSceneMediator(StrengthRechargeMediator::kTownScreen, StrengthRechargeMediator::kBattleScreen, create));
}

}  // namespace

// ---------------------------------------------------------------- the prompt

StrengthRechargeMediator::StrengthRechargeMediator() : LayoutMediator(Leave::PurgeEffect) {}

StrengthRechargeMediator::~StrengthRechargeMediator() {
    deleteTriad();
    // The timer's callback holds `this`; left running, it would call refreshTime on a destroyed
    // prompt.
    if (m_timer != nullptr) EnterFrameManager::releaseCall(m_timer);
    m_timer = nullptr;
    if (m_view != nullptr) m_view->setTouchEnabled(false);  // a closing window takes no touch
}

void StrengthRechargeMediator::initContorler() { m_controller = new StrengthRechargeController(); }

StrengthRechargeController* StrengthRechargeMediator::controller() const {
    return static_cast<StrengthRechargeController*>(m_controller);
}

void StrengthRechargeMediator::inited() {
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout("ui/PromptInterface/GUILayer12.ccbi", "StrengthRechargeUI", parent);
    m_timesLabel = node("desc1");
    m_amountLabel = node("textDesc");
    m_priceLabel = node("diamond");
    m_group1 = node("node1");
    m_group2 = node("node2");
    m_group3 = node("node3");
    m_bg = node("bg");
    m_nextLabel = node("label3");
    m_fullLabel = node("label5");
    m_fullNote = node("text08");
    if (m_bg == nullptr || m_group1 == nullptr || m_group3 == nullptr)
        GameDebugger::sendLog("StrengthRecharge", 0xff0000, "GUILayer12: layout groups missing");
    // The amount text comes from the data file: filled, never used as a format.
    setText(m_amountLabel, formatTableText(tableText(kTextAmount).c_str(), std::to_string(formulaWhole(kAmountRow))));
    // In seconds, and used by recount, so it must be set before initData. The label shows whole
    // minutes: 300 and 330 both give 5.
    m_period = formulaWhole(kPeriodRow);
    setText(node("label7"), std::to_string(m_period / 60) + tableText(kTextMinutes));
    // initData can reach initStrength, which puts the view at m_halfHeight, still 0 on the first
    // run. Centring therefore has to come after it, and the centred height is read only then.
    initData();
    // The view's origin is its lower left corner: its centred place is kept as the half height.
    centreView(m_view, parent);
    m_halfHeight = m_view->getPositionY();
    m_view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    m_view->setTouchEnabled(true);
    if (inTown()) setVisible(false);
    // Counting from now makes the first step wait a full second; from 0, the first frame would
    // already take one.
    m_lastStep = ServerTimeManager::getInstance()->getNowTimeDUsec();
    // Set up again (a second target): the first clock must not outlive this screen.
    if (m_timer != nullptr) EnterFrameManager::releaseCall(m_timer);
    m_timer = EnterFrameManager::createCall();
    m_timer->callBack = [this](float dt) { refreshTime(dt); };
    m_timer->start();
}

void StrengthRechargeMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
    if (visible)
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    else
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

// A full bar needs the rest of the running period plus a whole period for each point after the
// next. With a cap of 100, 97 points, 120 seconds left and a period of 300, that is 120 + 300 * 2
// = 720 seconds. At or above the cap the sum means nothing, and initStrength hides the countdown.
void StrengthRechargeMediator::recount() {
    m_cap = GlobalScheduler::getStrengthCap();
    m_nextSeconds = ticker()->getLeftTimeInterval();
    m_fullSeconds = m_nextSeconds + m_period * (m_cap - 1 - ticker()->getStrength());
}

void StrengthRechargeMediator::initData() {
    const tagVIPSet* vip = vipRow();
    if (vip == nullptr || levelRow() == nullptr) return;
    recount();
    setText(m_timesLabel, timesText(*vip));
    if (const tagVIPResetSet* price = nextPriceRow()) {
        setText(m_priceLabel, "x" + std::to_string(priceCharged(*price)));
        initStrength();
    }
}

// Runs on each timer step, so the layout also switches when stamina crosses the cap while the
// prompt is open. At the cap the countdown group is hidden, the outer groups move closer and the
// background shrinks from 510 to 420.
void StrengthRechargeMediator::initStrength() {
    if (levelRow() == nullptr) return;
    m_cap = GlobalScheduler::getStrengthCap();
    const bool below = ticker()->getStrength() < m_cap;
    if (m_group1 != nullptr) m_group1->setPositionY(below ? 14.0f : 50.0f);
    if (m_group2 != nullptr) m_group2->setVisible(below);
    if (m_group3 != nullptr) m_group3->setPositionY(below ? -177.0f : -130.0f);
    if (m_bg != nullptr) m_bg->setContentSize(cocos2d::Size(620, below ? 510 : 420));
    if (m_view != nullptr) m_view->setPositionY(m_halfHeight);
    if (m_fullNote != nullptr) m_fullNote->setVisible(!below);
    if (!below) return;
    setText(m_nextLabel, convertTime(m_nextSeconds));
    setText(m_fullLabel, convertTime(m_fullSeconds));
}

void StrengthRechargeMediator::refreshTime(float) {
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeDUsec();
    if (now - m_lastStep < kStepMs) return;
    // A step from 1 goes straight to a full period: with 300 seconds, 00:00:01 is followed by
    // 00:05:00. The countdown to a full bar stops at 0 instead.
    if (--m_nextSeconds <= 0) m_nextSeconds = m_period;
    m_fullSeconds = m_fullSeconds < 2 ? 0 : m_fullSeconds - 1;
    initStrength();
    m_lastStep = now;
}

// Hours do not wrap at a day: 3725 gives 01:02:05 and 90000 gives 25:00:00.
const char* StrengthRechargeMediator::convertTime(int seconds) {
    return concatChar("%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// ---------------------------------------------------------------- the controller

StrengthRechargeController::~StrengthRechargeController() {
    TMessage::getInstance()->removeMsg(kMsgShow, m_show);
    TMessage::getInstance()->removeMsg(kMsgInterfaceTouch, m_touch);
    TMessage::getInstance()->removeMsg(kMsgAttrs, m_attrs);
}

void StrengthRechargeController::initModle() { m_modle = new StrengthRechargeModel(); }

StrengthRechargeModel* StrengthRechargeController::model() const { return static_cast<StrengthRechargeModel*>(m_modle); }

void StrengthRechargeController::inited() {
    GUILayer* view = screen()->getView();
    m_events.on(view, "onBuyClick", this, &StrengthRechargeController::onCertainClick);
    m_events.on(view, "onCancelClick", this, &StrengthRechargeController::onCancelClick);
    TMessage::getInstance()->listenMsg(kMsgShow, m_show);
    TMessage::getInstance()->listenMsg(kMsgInterfaceTouch, m_touch);
    TMessage::getInstance()->listenMsg(kMsgAttrs, m_attrs);
}

// The only place that sets m_left and m_price, so the buy button depends on it having run. With 3
// of 8 purchases made, the text is 3/8, m_left is 5 and the price comes from row 4. Without a VIP
// row the former numbers stay.
void StrengthRechargeController::onShow(TEvent*) {
    screen()->setVisible(true);
    const tagVIPSet* vip = vipRow();
    if (vip == nullptr) return;
    setText(screen()->node("desc1"), timesText(*vip));
    m_left = vip->staminaBuyTimes - made();
    if (const tagVIPResetSet* row = nextPriceRow()) {
        m_price = priceCharged(*row);
        setText(screen()->node("diamond"), "x" + std::to_string(m_price));
    }
}

// While the bag holds a power potion, touches do not open this prompt. The loop ends at the first
// touch that opens it, so several fingers at once run onShow once.
void StrengthRechargeController::onTouchDown(TEvent* event) {
    if (GameServerData::getInstance()->getBagItems()->getTotalPowerPotionNum() > 0) return;
    const std::vector<cocos2d::Touch*>* touches = touchesOfEvent(event);
    if (touches == nullptr) return;
    for (cocos2d::Touch* touch : *touches)
        if (touch != nullptr && checkTouchDown(touch)) return;
}

bool StrengthRechargeController::checkTouchDown(cocos2d::Touch* touch) {
    if (!StrengthPotionMediator::onPlusArea(touch->getLocation())) return false;
    if (me()->getPower() >= kFullStamina) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextFull);
        return false;
    }
    onShow();
    return true;
}

// Only the numbers are taken anew here; the labels follow on the next timer step.
void StrengthRechargeController::onStrengthChange(TEvent*) {
    if (levelRow() != nullptr) screen()->recount();
}

// Full stamina leaves the prompt open, a lack of purchases or diamonds closes it behind another
// dialog, and a sent request leaves it open until onRechargeBack hides it.
void StrengthRechargeController::onCertainClick(TEvent*) {
    if (me()->getPower() >= kFullStamina) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextFull);
        return;
    }
    // In the diamond test that follows, the price is held at 0 or above before the unsigned
    // comparison: -1 would become 4294967295 and block the purchase.
    if (m_left <= 0) {
        showWarningDialog(kTextNoneLeft);
        screen()->setVisible(false);
    } else if (me()->getDiamond() < static_cast<uint32_t>(std::max(m_price, 0))) {
        showWarningDialog(kTextShortDiamonds);
        screen()->setVisible(false);
    } else if (model() != nullptr) {
        model()->onRechargeCall();
    }
}

void StrengthRechargeController::onCancelClick(TEvent*) { screen()->setVisible(false); }

// The dialogs are given the prompt's parent, not its view, which onCertainClick hides right after.
// Any other row shows nothing.
void StrengthRechargeController::showWarningDialog(int row) {
    auto* parent = static_cast<cocos2d::Node*>(screen()->getTarget());
    if (row == kTextShortDiamonds)
        DiamondRechargeMediator::showShortage(tableText(row).c_str(), parent);
    else if (row == kTextNoneLeft)
        ResetManager::getInstance()->initVipTips(kTipStamina, parent);
}

// ---------------------------------------------------------------- the model

StrengthRechargeModel::~StrengthRechargeModel() { ServerTool::getInstance()->removeMsg(kPurchaseAnswer, m_back); }

void StrengthRechargeModel::inited() { ServerTool::getInstance()->listenMsg(kPurchaseAnswer, m_back); }

// The request names the item and the amount but no price; m_price serves only the label and the
// check on this side. Sending through the lock lets onRechargeBack recognise its own answer.
void StrengthRechargeModel::onRechargeCall() {
    PropBuyRequest request;
    request.set_id(kStaminaItem);
    request.set_count(kStaminaCount);
    m_purchaseOut.send(StrengthRechargeModel::kPurchaseRequest, request);
}

void StrengthRechargeModel::onRechargeBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const PropUseAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    if (a->result() != 0) {
        // A refusal ends the purchase out: a later 195 to some other request must not pass for it.
        m_purchaseOut.release();
        return UtilTool::logOutError(static_cast<int>(a->result()));
    }
    // 195 also answers other item uses and purchases: only the answer to this prompt's own request counts.
    if (!m_purchaseOut.locked()) return;
    // Released before the rest, so a further 195 does not announce the same purchase again.
    m_purchaseOut.release();
    if (StrengthRechargeMediator* prompt = current()) prompt->setVisible(false);
    CommonTipsManage::getInstance()->playAnimTipsText(kTextBought);
    TMessage::getInstance()->sendMsg(kMsgBought);
}

}  // namespace fightNS
