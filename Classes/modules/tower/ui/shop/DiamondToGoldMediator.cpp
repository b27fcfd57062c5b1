/*
 * Runs the diamonds-for-gold screen as a screen, controller and model that reach each other
 * through base-class pointers. A local message makes the controller read the VIP allowance and ask
 * for today's count; the accepted answer comes back through the model to initData, which fills the
 * labels and opens the view. A purchase goes out through the model and its answer ends in the same
 * initData, so the count shown is the server's. The allowance must be read before an answer
 * arrives, because the exchanges left are derived from it. Buying ten first adds up the cost and
 * asks for confirmation.
 */
#include "modules/tower/ui/shop/DiamondToGoldMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ClickGoldCountAnswer.pb.h"
#include "comm/EnterFrameManager.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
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
#include "modules/common/ResetManager.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"

namespace fightNS {
namespace {

constexpr int kCountRequest = 249, kCountAnswer = 250, kExchangeRequest = 251, kExchangeAnswer = 252;
constexpr int kMsgShow = 353, kMsgStopGuide = 369, kMsgCounted = 656;
// Rows of the text table that also select the case in showWarningDialog, so a new row needs a case
// there or nothing appears.
constexpr int kTextNoneLeft = 126, kTextNoTen = 287, kTextFewLeft = 288, kTextShortDiamonds = 19, kTextConfirmTen = 41;
constexpr int kTipExchanges = 6, kTipTen = 7;
constexpr unsigned kDialogTown = 42, kDialogBattle = 10;
constexpr int kClickSound = 3, kCloseSound = 7;

GameConfigData* tables() { return GameConfigData::getInstance(); }

// Null when the table has no row for the player's VIP level; the callers then take the allowance
// as 0 and buying ten as not granted.
const tagVIPSet* vipRow() { return tables()->m_VIPSet.getDataById(static_cast<int>(me()->getMyselfVipLevel())); }
const tagClickGoldSet* levelRow() { return tables()->m_ClickGoldSet.getDataById(static_cast<int>(me()->getLevel())); }
const tagClickGoldCountSet* countRow(int n) { return tables()->m_ClickGoldCountSet.getDataById(n); }

// With create false this only looks the box up, so it can test whether one is open. The
// dynamic_cast gives null when there is none or when the mediator found is of another type.
CommonTipsWindowMediator* dialog(bool create) {
    return dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kDialogTown, kDialogBattle, create));
}

}  // namespace

// ---------------------------------------------------------------- the screen

// The frame purges its layer after the triad is gone.
DiamondToGoldMediator::~DiamondToGoldMediator() { deleteTriad(); }

void DiamondToGoldMediator::initContorler() { m_controller = new DiamondToGoldController(); }

DiamondToGoldController* DiamondToGoldMediator::controller() const { return static_cast<DiamondToGoldController*>(m_controller); }

// Old guide overlays are dropped before the layout loads, so the fresh view starts without them.
void DiamondToGoldMediator::inited() {
    m_guides.forget();
    m_frame.load("ui/PromptInterface/GUILayer10.ccbi", "DiamondToGold", static_cast<cocos2d::Node*>(getTarget()));
}

bool DiamondToGoldMediator::isVisiable() { return m_frame.isVisiable(); }

void DiamondToGoldMediator::setVisible(bool visible) { m_frame.setVisible(visible); }

bool DiamondToGoldMediator::clickUseGuide(const GuiPareStruct& step) {
    cocos2d::Node* use = node("useBtn");
    if (use == nullptr) return false;
    const cocos2d::Size size = use->getContentSize();
    // The node's own origin in world coordinates becomes the corner of the highlighted rectangle,
    // and the content size gives its extent.
    const cocos2d::Vec2 origin = use->convertToWorldSpace(cocos2d::Vec2::ZERO);
    return clickGuide(step, cocos2d::Rect(origin.x, origin.y, size.width, size.height));
}

bool DiamondToGoldMediator::clickGuide(const GuiPareStruct& step, cocos2d::Rect rect) {
    m_guides.frame(&step, rect);
    return true;
}

// ---------------------------------------------------------------- the controller

DiamondToGoldController::~DiamondToGoldController() {
    // Both handles are members, so they must be unregistered before they are destroyed with the
    // controller.
    TMessage::getInstance()->removeMsg(kMsgShow, m_show);
    TMessage::getInstance()->removeMsg(kMsgStopGuide, m_stopGuide);
}

void DiamondToGoldController::initModle() { m_modle = new DiamondToGoldModel(); }

DiamondToGoldModel* DiamondToGoldController::model() const { return static_cast<DiamondToGoldModel*>(m_modle); }

// Two separate conditions: the timed lock in m_buttons and the model's unanswered purchase. A
// missing model counts as nothing being out.
bool DiamondToGoldController::isReady() const { return m_buttons.isReady() && (model() == nullptr || !model()->exchangeOut()); }

void DiamondToGoldController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        // One-by-one dispatch hands over each touch singly as a began and ended pair, which the
        // press and release handlers below rely on.
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_events.on(view, "onBuyGold1TimeClick", this, &DiamondToGoldController::onBuy1Click);
    m_events.on(view, "onBuyGold10TimesClick", this, &DiamondToGoldController::onBuy10Click);
    m_events.on(view, kGUITouchBegan, this, &DiamondToGoldController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &DiamondToGoldController::onTouchEnd);
    TMessage::getInstance()->listenMsg(kMsgShow, m_show);
    TMessage::getInstance()->listenMsg(kMsgStopGuide, m_stopGuide);
    // The callback captures this, and m_buttons is a member of the same controller.
    m_buttons.create([this](float dt) { playGoldAnimation(dt); });
    m_diamondSum = 0;
    m_goldSum = 0;
    m_tipKind = kTipExchanges;
}

// Hides the result list until an answer brings entries, and fixes the allowance before the request
// because initData subtracts from it. Without a VIP row the allowance is 0, so later purchase
// clicks end in a tip.
void DiamondToGoldController::onShow(TEvent*) {
    setShown(screen()->node("detail"), false);
    const tagVIPSet* vip = vipRow();
    m_allowance = vip != nullptr ? vip->goldExchangeTimes : 0;
    if (model() != nullptr) model()->onInfoCall();
}

void DiamondToGoldController::resetDetailData() { screen()->frame().resetRows(); }

// Serves the count answer and the purchase answer alike. With an allowance of 20 and a count of 3
// it shows "( 17/20 )" and reads row 4 for the price and gold of the next exchange.
void DiamondToGoldController::initData(const ClickGoldCountAnswer& answer) {
    resetDetailData();
    m_made = static_cast<int>(answer.count());
    m_remaining = m_allowance - m_made;
    char text[48];
    std::snprintf(text, sizeof text, "( %d/%d )", m_remaining, m_allowance);
    setText(screen()->node("label1"), text);
    const tagClickGoldSet* level = levelRow();
    const tagClickGoldCountSet* next = countRow(m_made + 1);
    // The count and the exchanges left are already updated here, but the price, the gold and
    // openEffect are skipped when either row is missing.
    if (level == nullptr || next == nullptr) {
        GameDebugger::sendLog("DiamondToGold", 0xff0000, "no exchange row for level %u, exchange %d", me()->getLevel(), m_made + 1);
        return;
    }
    setText(screen()->node("label5"), std::to_string(next->price));
    // The product is taken in 64 bits, as rate times level gold may exceed a 32-bit int: a rate of
    // 3 and a level gold of 1,000,000,000 give 3,000,000,000.
    setText(screen()->node("label7"), exchangeCommaText(static_cast<int64_t>(next->goldRate) * level->gold));
    const bool entries = answer.gold_size() > 0;
    setShown(screen()->node("detail"), entries);
    if (entries) initDetailData(answer);
    screen()->frame().openEffect();
}

void DiamondToGoldController::initDetailData(const ClickGoldCountAnswer& answer) {
    screen()->frame().fillRows(answer, [](uint32_t gold) { return exchangeCommaText(gold); });
}

void DiamondToGoldController::lock(int multiplier, const char* listTimeline) {
    screen()->frame().playPurchase(listTimeline);
    m_buttons.lock(multiplier);
}

// Checks run from the lock to the allowance to the diamonds, and the request leaves only when all
// pass. The count is not raised here; it changes when the answer reaches initData.
void DiamondToGoldController::onBuy1Click(TEvent*) {
    GameMusicTool::playEventByEnum(kClickSound);
    if (!isReady()) return;
    if (m_remaining <= 0) {
        // Set before the call, since showWarningDialog passes m_tipKind on to the VIP tip.
        m_tipKind = kTipExchanges;
        return showWarningDialog(kTextNoneLeft);
    }
    const tagClickGoldCountSet* next = countRow(m_made + 1);
    if (next == nullptr) return;
    // A negative price is raised to 0 before the unsigned cast, or -1 would become 4294967295. The
    // shortage path releases this screen, so the method returns at once and touches no member
    // afterwards.
    if (me()->getDiamond() < static_cast<uint32_t>(std::max(next->price, 0))) return showWarningDialog(kTextShortDiamonds);
    if (model() != nullptr) model()->onDiamondToGoldCall(1);
    screen()->clearGuides();
    lock(1, "Default Timeline");
}

// Sends nothing itself: it ends in a confirmation or a warning, and buy10TimesCertainClick makes
// the purchase. Past the checks on the VIP right and the exchanges left, at least ten remain.
void DiamondToGoldController::onBuy10Click(TEvent*) {
    GameMusicTool::playEventByEnum(kClickSound);
    if (!isReady()) return;
    const tagVIPSet* vip = vipRow();
    if (vip == nullptr || vip->goldExchange10 == 0) {
        m_tipKind = kTipTen;
        return showWarningDialog(kTextNoTen);
    }
    if (m_remaining >= 1 && m_remaining <= 9) {
        m_tipKind = kTipExchanges;
        return showWarningDialog(kTextFewLeft);
    }
    if (m_remaining <= 0) {
        m_tipKind = kTipExchanges;
        return showWarningDialog(kTextNoneLeft);
    }
    // A missing table row makes either sum fail, and the click then ends without a dialog.
    if (!getDiamondBy10Times() || !getGoldBy10Times()) return;
    // Owning exactly the sum is enough: 500 diamonds against a cost of 500 lead to the
    // confirmation. This must stay the last statement, because the shortage case destroys the
    // controller.
    showWarningDialog(m_diamondSum > me()->getDiamond() ? kTextShortDiamonds : kTextConfirmTen);
}

bool DiamondToGoldController::getDiamondBy10Times() {
    ClickGoldTen ten;
    // The first row is the one after today's count: with 3 made, the sum starts at row 4. On
    // failure m_diamondSum keeps its former value.
    if (!clickGoldTenSum(tables()->m_ClickGoldCountSet, m_made + 1, ten)) return false;
    m_diamondSum = static_cast<uint32_t>(ten.price);
    return true;
}

bool DiamondToGoldController::getGoldBy10Times() {
    ClickGoldTen ten;
    const tagClickGoldSet* level = levelRow();
    if (level == nullptr || !clickGoldTenSum(tables()->m_ClickGoldCountSet, m_made + 1, ten)) return false;
    // The ten rates are added first and multiplied by the level's gold once: rates totalling 25 at
    // 4,000 gold give 100,000.
    m_goldSum = static_cast<uint32_t>(ten.goldRate * level->gold);
    return true;
}

// Reached from the confirmation box through m_certain. It closes the box, sends one request for
// ten and locks the buttons for 5 s, ten times the pause after a single purchase.
void DiamondToGoldController::buy10TimesCertainClick(TEvent*) {
    if (dialog(false) != nullptr) releaseSceneMediator(kDialogTown, kDialogBattle);
    if (model() != nullptr) model()->onDiamondToGoldCall(10);
    lock(10, "10Times Timeline");
}

void DiamondToGoldController::onCancelClick(TEvent*) {
    if (dialog(false) != nullptr) releaseSceneMediator(kDialogTown, kDialogBattle);
}

void DiamondToGoldController::playGoldAnimation(float) { m_buttons.update(); }

// The three allowance cases share one VIP tip, whose content is chosen by m_tipKind and not by the
// row. A caller must return straight after the shortage case.
void DiamondToGoldController::showWarningDialog(int row) {
    void* parent = screen()->getTarget();
    switch (row) {
        case kTextNoneLeft:
        case kTextNoTen:
        case kTextFewLeft:
            ResetManager::getInstance()->initVipTips(m_tipKind, parent);
            return;
        case kTextShortDiamonds:
            DiamondRechargeMediator::showShortage(tableText(row).c_str(), static_cast<cocos2d::Node*>(parent));
            releaseSceneMediator(DiamondToGoldMediator::kTownScreen, DiamondToGoldMediator::kBattleScreen);  // `this` is gone
            return;
        case kTextConfirmTen: {
            CommonTipsWindowMediator* box = dialog(true);
            if (box == nullptr) return;
            // A box that already has a parent keeps it; only its sums and handlers are bound anew.
            if (box->getTarget() == nullptr) box->registerTarget(parent);
            box->bindData18(static_cast<int>(m_diamondSum), static_cast<int>(m_goldSum), &m_certain, &m_cancel);
            box->setVisible(true);
            return;
        }
        default:
            return;
    }
}

void DiamondToGoldController::onTouchDown(TEvent* event) { m_buttons.pressDown(screen()->frame(), event); }

void DiamondToGoldController::onTouchEnd(TEvent* event) {
    // pressUp decides whether the release completes a press on close. Nothing may follow close(),
    // which releases this screen.
    if (m_buttons.pressUp(screen()->frame(), event)) close();
}

void DiamondToGoldController::close() {
    GameMusicTool::playEventByEnum(kCloseSound);
    releaseSceneMediator(DiamondToGoldMediator::kTownScreen, DiamondToGoldMediator::kBattleScreen);  // `this` is gone
}

// ---------------------------------------------------------------- the model

DiamondToGoldModel::DiamondToGoldModel() : ExchangeModel({kCountRequest, kCountAnswer, kExchangeRequest, kExchangeAnswer}) {}

// A rejected answer changes nothing and sends no message. Message 656 goes out after initData, so
// its listeners find the new count in place; onExchangeBack does not send it.
void DiamondToGoldModel::onInfoBack(TEvent* event) {
    if (controller() == nullptr) return;
    const ClickGoldCountAnswer* a = acceptedAnswer(event);
    if (a == nullptr) return;
    controller()->initData(*a);
    TMessage::getInstance()->sendMsg(kMsgCounted);
}

void DiamondToGoldModel::onExchangeBack(TEvent* event) {
    if (controller() == nullptr) return;
    if (const ClickGoldCountAnswer* a = acceptedAnswer(event)) controller()->initData(*a);
}

}  // namespace fightNS
