/*
 * Runs the screen that exchanges diamonds for dragon soul, with a daily number of exchanges set by
 * the VIP level. The show message makes the controller read the allowance and has the model ask
 * for the count. An accepted answer comes back through the model to initData, which works out what
 * is left and fills the frame. A purchase is checked against those numbers and then sent by the
 * model. Closing, or running short of diamonds, releases the mediator and the controller with it.
 */
#include "modules/tower/ui/shop/DiamondToDragonSoulMediator.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ClickGoldCountAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/ResetManager.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kCountRequest = 585, kCountAnswer = 586, kExchangeRequest = 587, kExchangeAnswer = 588;
constexpr int kMsgShow = 372;
constexpr int kTextNoneLeft = 126, kTextShortDiamonds = 19;
constexpr int kTipExchanges = 6, kSoulRow = 34, kLastPriceRow = 10;
constexpr int kClickSound = 3, kCloseSound = 7;

// From the tenth purchase of the day on, the last row's price.
const tagVIPResetSet* priceRow(int n) {
    // The id is the number of the purchase about to be made: with 3 made the callers pass 4 and
    // get row 4, with 12 made they pass 13 and get row 10. The callers test the result for null.
    return GameConfigData::getInstance()->m_VIPResetSet.getDataById(std::min(n, kLastPriceRow));
}

// Destroys the whole screen, including the controller that calls it, so it has to be the last
// thing a method does.
void release() { TowerMediatorManager::getInstance()->releaseMediator(DiamondToDragonSoulMediator::kTownScreen); }

}  // namespace

// ---------------------------------------------------------------- the screen

DiamondToDragonSoulMediator::~DiamondToDragonSoulMediator() { deleteTriad(); }

void DiamondToDragonSoulMediator::initContorler() { m_controller = new DiamondToDragonSoulController(); }

DiamondToDragonSoulController* DiamondToDragonSoulMediator::controller() const {
    return static_cast<DiamondToDragonSoulController*>(m_controller);
}

void DiamondToDragonSoulMediator::inited() {
    // The result rows' dragon icon lives on the settlement's sheet.
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/allplist/TheBattleOfSettlement.plist");
    m_frame.load("ui/PromptInterface/GUILayer35.ccbi", "DiamondToDragonSoul", static_cast<cocos2d::Node*>(getTarget()));
}

bool DiamondToDragonSoulMediator::isVisiable() { return m_frame.isVisiable(); }

// ---------------------------------------------------------------- the controller

DiamondToDragonSoulController::~DiamondToDragonSoulController() { TMessage::getInstance()->removeMsg(kMsgShow, m_show); }

void DiamondToDragonSoulController::initModle() { m_modle = new DiamondToDragonSoulModel(); }

DiamondToDragonSoulModel* DiamondToDragonSoulController::model() const { return static_cast<DiamondToDragonSoulModel*>(m_modle); }

// Two separate guards: the buttons' own lock and an exchange still waiting for its answer. Without
// a model there is no request to wait for, so the buttons decide alone.
bool DiamondToDragonSoulController::isReady() const { return m_buttons.isReady() && (model() == nullptr || !model()->exchangeOut()); }

void DiamondToDragonSoulController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_events.on(view, "onBuyGold1TimeClick", this, &DiamondToDragonSoulController::onBuy1Click);
    m_events.on(view, kGUITouchBegan, this, &DiamondToDragonSoulController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &DiamondToDragonSoulController::onTouchEnd);
    // Paired with the removal in the destructor, since the handler belongs to this controller.
    TMessage::getInstance()->listenMsg(kMsgShow, m_show);
    m_buttons.create([this](float) { m_buttons.update(); });
    m_tipKind = kTipExchanges;
}

void DiamondToDragonSoulController::onShow(TEvent*) {
    if (cocos2d::Node* detail = screen()->node("detail")) detail->setVisible(false);
    const tagVIPSet* vip = GameConfigData::getInstance()->m_VIPSet.getDataById(static_cast<int>(me()->getMyselfVipLevel()));
    // Must be set before the request goes out, because initData subtracts from it. A VIP level
    // without a row gives 0, and a purchase then ends in the warning that no exchanges are left.
    m_allowance = vip != nullptr ? vip->soulExchangeTimes : 0;
    if (model() != nullptr) model()->onInfoCall();
}

// With an allowance of 5 and a count of 2, 3 are left, the label reads "( 3/5 )" and the price
// comes from row 3, the next purchase. The old rows are cleared first, so an answer without
// entries does not leave earlier results standing.
void DiamondToDragonSoulController::initData(const ClickGoldCountAnswer& answer) {
    ExchangeFrame& frame = screen()->frame();
    frame.resetRows();
    m_made = static_cast<int>(answer.count());
    m_remaining = m_allowance - m_made;
    char text[48];
    std::snprintf(text, sizeof text, "( %d/%d )", m_remaining, m_allowance);
    setText(frame.node("label1"), text);
    const tagVIPResetSet* next = priceRow(m_made + 1);
    // The counts are already stored and shown at this point; without a price row the price, the
    // result rows and the open effect are left out.
    if (next == nullptr) return;
    setText(frame.node("label5"), std::to_string(next->soulExchangePrice));
    setText(frame.node("label7"), std::to_string(formulaWhole(kSoulRow)));
    const bool entries = answer.gold_size() > 0;
    if (cocos2d::Node* detail = frame.node("detail")) detail->setVisible(entries);
    // The message calls these entries gold, but on this screen the amounts are dragon soul and get
    // its icon.
    if (entries) frame.fillRows(answer, [](uint32_t soul) { return exchangeCommaText(soul); }, "DragonIcon.png");
    frame.openEffect();
}

void DiamondToDragonSoulController::onBuy1Click(TEvent*) {
    GameMusicTool::playEventByEnum(kClickSound);
    if (!isReady()) return;
    // Tested ahead of the price, so a player with no exchanges left gets the VIP tip even when
    // diamonds are short too.
    if (m_remaining <= 0) {
        m_tipKind = kTipExchanges;
        return showWarningDialog(kTextNoneLeft);
    }
    // The same row that initData showed the price from, so the check uses the displayed price.
    const tagVIPResetSet* next = priceRow(m_made + 1);
    if (next == nullptr) return;
    // Diamonds are unsigned, so a negative price is raised to 0 first; cast directly, -1 would
    // become 4294967295 and nobody could pay. The warning may destroy this controller, hence the
    // immediate return.
    if (me()->getDiamond() < static_cast<uint32_t>(std::max(next->soulExchangePrice, 0))) return showWarningDialog(kTextShortDiamonds);
    // m_made and m_remaining are not changed here; they move when the next accepted answer reaches
    // initData.
    if (model() != nullptr) model()->onExchangeCall();
    screen()->frame().playPurchase("Default Timeline");
    m_buttons.lock(1);
}

// The two warnings end differently: with no exchanges left the screen stays open under the tip,
// while a shortage of diamonds closes it. Another row does nothing. The parent is fetched first
// because the screen is gone after the release.
void DiamondToDragonSoulController::showWarningDialog(int row) {
    auto* parent = static_cast<cocos2d::Node*>(screen()->getTarget());
    if (row == kTextNoneLeft) {
        ResetManager::getInstance()->initVipTips(m_tipKind, parent);
    } else if (row == kTextShortDiamonds) {
        DiamondRechargeMediator::showShortage(tableText(row).c_str(), parent);
        release();  // `this` is gone
    }
}

void DiamondToDragonSoulController::onTouchDown(TEvent* event) { m_buttons.pressDown(screen()->frame(), event); }

void DiamondToDragonSoulController::onTouchEnd(TEvent* event) {
    // close() destroys this controller, so nothing may follow it here.
    if (m_buttons.pressUp(screen()->frame(), event)) close();
}

void DiamondToDragonSoulController::close() {
    GameMusicTool::playEventByEnum(kCloseSound);
    release();  // `this` is gone
}

// ---------------------------------------------------------------- the model

DiamondToDragonSoulModel::DiamondToDragonSoulModel()
    : ExchangeModel({kCountRequest, kCountAnswer, kExchangeRequest, kExchangeAnswer}) {}

void DiamondToDragonSoulModel::onAnswer(TEvent* event) {
    if (controller() == nullptr) return;
    // acceptedAnswer gives null for an answer that is not to be shown, and the screen then keeps
    // its present numbers.
    if (const ClickGoldCountAnswer* a = acceptedAnswer(event)) controller()->initData(*a);
}

}  // namespace fightNS
