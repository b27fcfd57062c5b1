/*
 * Runs a purchase confirmation from the popup to the server's answer. open takes the current
 * scene's popup, fills it and shows it; the controller turns the two button events into a release,
 * a warning or a request through the model. On confirm the model's request lock decides what
 * becomes of the popup: while a purchase is out it is only hidden, otherwise it is released.
 * initItem must come before a confirm, which reads the item, price and count stored there.
 */
#include "modules/common/BuyItemConfirmMediator.h"

#include <cstdio>

#include "PropBuyRequest.pb.h"
#include "PropUseAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/KitScene.h"
#include "modules/common/SceneScreens.h"

namespace fightNS {
namespace {

constexpr int kPropBuy = 196, kPropBuyAnswer = 195;
constexpr int kTooFewDiamonds = 19;
constexpr int kBattleNotice = 183;
constexpr unsigned int kTownDialog = 42;
constexpr unsigned int kBattleDialog = 10;

}  // namespace

BuyItemConfirmMediator* BuyItemConfirmMediator::open(cocos2d::Node* parent, int itemId, int price, int count,
                                                     const char* text) {
    auto* popup = dynamic_cast<BuyItemConfirmMediator*>(getSceneMediator(kTownScreen, kBattleScreen, true));
    if (!popup) return nullptr;
    // A popup kept from an earlier call still has its target and is just refilled; `parent` counts
    // only for one that has none.
    if (!popup->getTarget()) popup->registerTarget(parent);
    popup->initItem(itemId, price, count, text ? text : "");
    popup->setVisible(true);
    return popup;
}

void BuyItemConfirmMediator::close() { releaseSceneMediator(kTownScreen, kBattleScreen); }

BuyItemConfirmMediator::BuyItemConfirmMediator() : LayoutMediator(Leave::Purge) {}

void BuyItemConfirmMediator::initContorler() { m_controller = new BuyItemConfirmController(); }

void BuyItemConfirmMediator::inited() {
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout("ui/PromptInterface/GUILayer6.ccbi", "GUILayer", parent);
    centreView(m_view, parent);
    // Looked up again after each load, since earlier pointers belong to the earlier view; initItem
    // checks each one before use.
    m_icon = node<cocos2d::Sprite>("iconStuff");
    m_countLabel = node<cocos2d::Label>("txtCount");
    m_desc = node<cocos2d::Label>("desc");
    m_diamonds = node<cocos2d::Label>("txtDiamonds");
}

// An item without a sprite frame leaves the icon as it was. The price is not multiplied by the
// count: 50 for a count of 10 asks 50 diamonds, not 500.
void BuyItemConfirmMediator::initItem(int itemId, int price, int count, std::string text) {
    m_itemId = itemId;
    m_price = price;
    m_count = count;
    if (m_icon) {
        if (cocos2d::SpriteFrame* frame = IconManager::getInstance()->getSpriteFrameById(static_cast<uint64_t>(itemId)))
            m_icon->setSpriteFrame(frame);
    }
    if (m_countLabel) m_countLabel->setString(countText("%d", count));
    if (m_diamonds) m_diamonds->setString(countText("x%d", price));
    if (m_desc) m_desc->setString(text);
}

void BuyItemConfirmMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setTouchEnabled(visible);
    if (visible)
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    else
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

BuyItemConfirmModle::~BuyItemConfirmModle() { ServerTool::getInstance()->removeMsg(kPropBuyAnswer, m_back); }

void BuyItemConfirmModle::inited() { ServerTool::getInstance()->listenMsg(kPropBuyAnswer, m_back); }

bool BuyItemConfirmModle::onPropBuyCall(int itemId, int count) {
    PropBuyRequest request;
    request.set_id(static_cast<uint32_t>(itemId));
    request.set_count(static_cast<uint32_t>(count));
    if (!m_buy.send(kPropBuy, request)) return false;
    // Set only after a successful send, so a refused second purchase keeps the id of the one still
    // out, against which the answer is matched.
    m_bought = itemId;
    return true;
}

// m_bought keeps its value after the answer, so the lock test is what turns away later answers for
// the same item. The data must be a PropUseAnswer, as the cast does not check it.
void BuyItemConfirmModle::onPropBuyBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const PropUseAnswer*>(event->data) : nullptr;
    // Item uses and other screens' purchases answer under the same id.
    if (a == nullptr || !m_buy.locked() || a->id() != static_cast<uint32_t>(m_bought)) return;
    // The lock goes on a failed purchase too, so another can be sent; a nonzero result is only
    // reported.
    m_buy.release();
    if (a->result() != 0) UtilTool::logOutError(static_cast<int>(a->result()));
}

void BuyItemConfirmController::initModle() { m_modle = new BuyItemConfirmModle(); }

void BuyItemConfirmController::inited() {
    GUILayer* view = static_cast<BuyItemConfirmMediator*>(m_mediator)->getView();
    if (!view) return;
    view->setTouchMode(1);
    view->setTouchEnabled(true);
    view->getDispatcher()->addEventListener("onCancelClick", m_cancel);
    view->getDispatcher()->addEventListener("onCertainClick", m_certain);
}

void BuyItemConfirmController::onCancelClick(TEvent*) { BuyItemConfirmMediator::close(); }

void BuyItemConfirmController::onCertainClick(TEvent*) {
    auto* popup = static_cast<BuyItemConfirmMediator*>(m_mediator);
    auto* model = static_cast<BuyItemConfirmModle*>(m_modle);
    const int64_t diamonds = GameServerData::getInstance()->getPlayerMyself()->getDiamond();
    // With a purchase out, the balance is not checked: onPropBuyCall sends nothing and the second
    // purchaseOut leads to the hiding branch. A send that fails with no lock held falls through to
    // the release at the end.
    if (!model->purchaseOut() && diamonds < popup->getPrice()) {
        showWarningDialog(kTooFewDiamonds);
    } else if (model->onPropBuyCall(popup->getItemId(), popup->getCount()) || model->purchaseOut()) {
        // Released, the popup would take the lock with it and a new one would buy again.
        popup->setVisible(false);
        return;
    }
    BuyItemConfirmMediator::close();  // `this` goes with the popup
}

void BuyItemConfirmController::showWarningDialog(int textId) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(textId);
    // Without a text row nothing is shown, and the confirm handler still releases the popup.
    if (!row) return;
    auto* popup = static_cast<BuyItemConfirmMediator*>(m_mediator);
    auto* target = static_cast<cocos2d::Node*>(popup->getTarget());
    if (CMediator* dialog = getSceneMediator(kTownDialog, kBattleDialog, true)) {
        if (!dialog->getTarget()) dialog->registerTarget(target);
    }
    if (textId != kTooFewDiamonds) return;
    if (!GameServerData::getInstance()->inTown) {
        CommonTipsManage::getInstance()->playAnimTipsText(kBattleNotice);
        return;
    }
    // Both nodes are the popup's target, not the popup itself, which the confirm handler releases
    // right after this returns.
    DiamondRechargeMediator::showShortage(row->text, target, target);
    popup->setVisible(false);
}

}  // namespace fightNS
