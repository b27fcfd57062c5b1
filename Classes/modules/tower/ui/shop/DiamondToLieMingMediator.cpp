/*
 * Runs a diamond exchange screen whose price and yield come from tiers of ten exchanges. A local
 * message makes the controller ask for today's count, and the accepted answer travels through the
 * model to initData, which shows the next exchange's price and yield. Single purchases go straight
 * to the model, while ten are summed up and confirmed in a box first. Both end in purchase, which
 * sends the request and locks the buttons, and their answers update the screen through initData
 * again.
 */
#include "modules/tower/ui/shop/DiamondToLieMingMediator.h"

#include <algorithm>
#include <string>

#include "ClickGoldCountAnswer.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kCountRequest = 259, kCountAnswer = 260, kExchangeRequest = 261, kExchangeAnswer = 262;
constexpr int kMsgShow = 354, kMsgBought = 654;
// Text table rows that showWarningDialog also uses to pick its action; it ignores other values.
constexpr int kTextShortDiamonds = 19, kTextConfirmTen = 41;
constexpr unsigned kDialog = 42;
constexpr int kClickSound = 3, kCloseSound = 7, kTiers = 10, kTen = 10;

// With create false this only looks the box up, and the result is null when none is open or the
// mediator is of another type.
CommonTipsWindowMediator* dialog(bool create) { return dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialog, create)); }

}  // namespace

// ---------------------------------------------------------------- the screen

DiamondToLieMingMediator::~DiamondToLieMingMediator() {
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s %d", "~DiamondToLieMingMediator", 22);
    // Members are destroyed after the destructor body, so the triad goes while m_frame still
    // exists.
    deleteTriad();
}

void DiamondToLieMingMediator::initContorler() { m_controller = new DiamondToLieMingController(); }

DiamondToLieMingController* DiamondToLieMingMediator::controller() const {
    return static_cast<DiamondToLieMingController*>(m_controller);
}

void DiamondToLieMingMediator::inited() {
    m_frame.load("ui/HuntingInterface/HuntingGUILayer.ccbi", "DiamondToLieMing", static_cast<cocos2d::Node*>(getTarget()));
    if (GUILayer* view = m_frame.view()) view->setVisible(true);  // shown at once, with the layout's own texts
}

bool DiamondToLieMingMediator::isVisiable() { return m_frame.isVisiable(); }

void DiamondToLieMingMediator::setVisible(bool visible) { m_frame.setVisible(visible); }

// Exchanges 1 to 10 fall in tier 1, 11 to 20 in tier 2, and everything from 91 on stays in tier
// 10. Numbers count from 1, so callers pass the made count plus one.
int DiamondToLieMingMediator::tierOf(int n) { return std::min((n - 1) / 10 + 1, kTiers); }

// Takes the price from the tier's row, so ten consecutive exchanges can span two prices. When the
// row is missing it returns false and leaves the output untouched.
bool DiamondToLieMingMediator::priceOf(int n, int& diamonds) {
    const tagVIPResetSet* row = GameConfigData::getInstance()->m_VIPResetSet.getDataById(tierOf(n));
    if (row == nullptr) return false;
    diamonds = row->fateCoinExchangePrice;
    return true;
}

bool DiamondToLieMingMediator::drawsOf(int n, int& draws) {
    int price = 0;
    const tagClickGoldSet* level = GameConfigData::getInstance()->m_ClickGoldSet.getDataById(static_cast<int>(me()->getLevel()));
    if (level == nullptr || !priceOf(n, price)) return false;
    // The integer division counts whole tens of the price, and each adds 30 percent to the level's
    // base. A price of 25 counts as 2, so a base of 7 gives 7 * 1.6 = 11.2, cut to 11.
    draws = static_cast<int>(static_cast<double>(level->fateCoin) * (1.0 + 0.3 * static_cast<double>(price / 10)));
    return true;
}

// ---------------------------------------------------------------- the controller

DiamondToLieMingController::~DiamondToLieMingController() { TMessage::getInstance()->removeMsg(kMsgShow, m_show); }

void DiamondToLieMingController::initModle() { m_modle = new DiamondToLieMingModel(); }

DiamondToLieMingModel* DiamondToLieMingController::model() const { return static_cast<DiamondToLieMingModel*>(m_modle); }

// Ready needs both the timed lock to be over and no purchase to be unanswered; without a model
// only the lock counts.
bool DiamondToLieMingController::isReady() const { return m_buttons.isReady() && (model() == nullptr || !model()->exchangeOut()); }

void DiamondToLieMingController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        // Touches then arrive singly as began and ended, the pair that the close press is built
        // from.
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_events.on(view, "onBuyGold1TimeClick", this, &DiamondToLieMingController::onBuy1Click);
    m_events.on(view, "onBuyGold10TimesClick", this, &DiamondToLieMingController::onBuy10Click);
    m_events.on(view, kGUITouchBegan, this, &DiamondToLieMingController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &DiamondToLieMingController::onTouchEnd);
    TMessage::getInstance()->listenMsg(kMsgShow, m_show);
    // The lock advances through this callback, which captures the controller that owns m_buttons.
    m_buttons.create([this](float) { m_buttons.update(); });
    m_diamondSum = 0;
    m_drawSum = 0;
}

void DiamondToLieMingController::onShow(TEvent*) {
    if (cocos2d::Node* detail = screen()->node("detail")) detail->setVisible(false);
    if (model() != nullptr) model()->onInfoCall();
}

// Handles the count answer and the purchase answer. The rows are reset first so that entries of an
// earlier purchase do not remain.
void DiamondToLieMingController::initData(const ClickGoldCountAnswer& answer) {
    ExchangeFrame& frame = screen()->frame();
    frame.resetRows();
    m_made = static_cast<int>(answer.count());
    int price = 0, draws = 0;
    // The labels describe the exchange after today's count: with 10 made, number 11 takes its
    // price from tier 2. If a table row is missing, the label keeps its former text.
    if (DiamondToLieMingMediator::priceOf(m_made + 1, price)) setText(frame.node("label5"), std::to_string(price));
    if (DiamondToLieMingMediator::drawsOf(m_made + 1, draws)) setText(frame.node("label7"), std::to_string(draws));
    if (answer.gold_size() > 0)
        frame.fillRows(answer, [](uint32_t drawn) { return std::to_string(drawn); });
    else if (cocos2d::Node* detail = frame.node("detail"))
        detail->setVisible(false);
}

// Shared end of both purchase paths. The count serves as the amount requested and as the
// multiplier of the lock, so ten exchanges shut the buttons ten times as long as one.
void DiamondToLieMingController::purchase(int count, const char* listTimeline) {
    if (model() != nullptr) model()->onExchangeCall(count);
    screen()->frame().playPurchase(listTimeline);
    m_buttons.lock(count);
}

void DiamondToLieMingController::onBuy1Click(TEvent*) {
    // Checked before the sound, so a click during the lock is silent.
    if (!isReady()) return;
    GameMusicTool::playEventByEnum(kClickSound);
    int price = 0;
    if (!DiamondToLieMingMediator::priceOf(m_made + 1, price)) return;
    // Raising a negative price to 0 keeps the unsigned cast from turning it into a huge number.
    if (me()->getDiamond() < static_cast<uint32_t>(std::max(price, 0))) return showWarningDialog(kTextShortDiamonds);
    purchase(1, "Default Timeline");
}

// Prices each of the next ten exchanges by itself, since they may cross a tier: with 9 made,
// number 10 is in tier 1 and numbers 11 to 19 are in tier 2. The purchase itself waits for the
// confirmation.
void DiamondToLieMingController::onBuy10Click(TEvent*) {
    if (!isReady()) return;
    GameMusicTool::playEventByEnum(kClickSound);
    // Ten int values always fit in 64 bits, so the running sums cannot overflow.
    int64_t diamonds = 0, draws = 0;
    for (int n = m_made + 1; n <= m_made + kTen; ++n) {
        int price = 0, drawn = 0;
        // Leaves before the members are written, so a missing row opens no dialog and the earlier
        // sums stay.
        if (!DiamondToLieMingMediator::priceOf(n, price) || !DiamondToLieMingMediator::drawsOf(n, drawn)) return;
        diamonds += price;
        draws += drawn;
    }
    // Clamping keeps the cast in range: a negative total becomes 0 and one too large becomes
    // UINT32_MAX instead of wrapping to a small cost.
    m_diamondSum = static_cast<uint32_t>(std::clamp<int64_t>(diamonds, 0, UINT32_MAX));
    m_drawSum = static_cast<uint32_t>(std::clamp<int64_t>(draws, 0, UINT32_MAX));
    // Only a sum above the diamonds owned counts as a shortage; an equal one goes on to the
    // confirmation.
    showWarningDialog(m_diamondSum > me()->getDiamond() ? kTextShortDiamonds : kTextConfirmTen);
}

// The confirmation box calls this through m_certain. The box is released first, then a single
// request for all ten goes out.
void DiamondToLieMingController::buy10TimesCertainClick(TEvent*) {
    if (dialog(false) != nullptr) town()->releaseMediator(kDialog);
    purchase(kTen, "10Times Timeline");
}

void DiamondToLieMingController::onCancelClick(TEvent*) {
    if (dialog(false) != nullptr) town()->releaseMediator(kDialog);
}

// The shortage case hides this screen without releasing it, so the controller is still valid when
// the call returns.
void DiamondToLieMingController::showWarningDialog(int row) {
    auto* parent = static_cast<cocos2d::Node*>(screen()->getTarget());
    if (row == kTextShortDiamonds) {
        DiamondRechargeMediator::showShortage(tableText(row).c_str(), parent);
        screen()->setVisible(false);  // it stays registered and listening
    } else if (row == kTextConfirmTen) {
        CommonTipsWindowMediator* box = dialog(true);
        if (box == nullptr) return;
        // Only a box without a parent is attached; the sums and handlers are bound each time.
        if (box->getTarget() == nullptr) box->registerTarget(parent);
        box->bindData21(static_cast<int>(m_diamondSum), static_cast<int>(m_drawSum), &m_certain, &m_cancel);
        box->setVisible(true);
    }
}

void DiamondToLieMingController::onTouchDown(TEvent* event) { m_buttons.pressDown(screen()->frame(), event); }

void DiamondToLieMingController::onTouchEnd(TEvent* event) {
    // close() must come last here, as it releases the screen together with this controller.
    if (m_buttons.pressUp(screen()->frame(), event)) close();
}

void DiamondToLieMingController::close() {
    GameMusicTool::playEventByEnum(kCloseSound);
    town()->releaseMediator(DiamondToLieMingMediator::kTownScreen);  // `this` is gone
}

// ---------------------------------------------------------------- the model

DiamondToLieMingModel::DiamondToLieMingModel()
    : ExchangeModel({kCountRequest, kCountAnswer, kExchangeRequest, kExchangeAnswer}) {}

// A rejected count answer leaves the labels as they are, and unlike a purchase answer it sends no
// local message.
void DiamondToLieMingModel::onInfoBack(TEvent* event) {
    if (controller() == nullptr) return;
    if (const ClickGoldCountAnswer* a = acceptedAnswer(event)) controller()->initData(*a);
}

void DiamondToLieMingModel::onExchangeBack(TEvent* event) {
    if (controller() == nullptr || event == nullptr || event->data == nullptr) return;
    // The purchase is over, whatever the server said.
    if (const ClickGoldCountAnswer* a = acceptedAnswer(event)) controller()->initData(*a);
    // Sent after initData, so listeners see the new count if the answer was accepted. A refused
    // purchase sends it too; only a missing controller, event or payload prevents it.
    TMessage::getInstance()->sendMsg(kMsgBought);
}

}  // namespace fightNS
