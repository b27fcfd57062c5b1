/*
 * Fills a popup from one exchange row, sends the purchase and releases the popup when the server
 * accepts it. The mediator holds the widgets and the row id, the controler reads them back through
 * it to act on touches, and the modle holds the request lock and the answer listener. initData
 * must follow inited, which finds the nodes it writes to and sets the bought count back to 0. The
 * row is looked up by id again at the click, so no row pointer is kept.
 */
#include "modules/common/ExchangeTipsMediator.h"

#include <string>

#include "MallBuyRequest.pb.h"
#include "MallListAnswer.pb.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/ItemTips.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {
namespace {

constexpr int kMallBuy = 208;
constexpr int kMallBuyBack = 209;
constexpr int kOwnedText = 176;
constexpr int kTooFewText = 35;
constexpr int kLimitText = 113;
constexpr int kBoughtText = 677;

void closePopup() { TowerMediatorManager::getInstance()->releaseMediator(ExchangeTipsMediator::kScreen); }

int bagCount(int id, int type) { return GameServerData::getInstance()->getBagItems()->getNumByTypeAndID(id, type); }

// Goods in these ranges are counted by MercenaryManager instead of the bag, although their names
// come from the item table. Both ends are inclusive: 78299 is a chip, 78300 is not.
bool isChip(int id) { return (id >= 78101 && id <= 78299) || (id >= 91000 && id <= 91999); }

const tagEquipExchangeSet* exchangeRow(int id) {
    return GameConfigData::getInstance()->m_EquipExchangeSet.getDataById(id);
}

}  // namespace

ExchangeTipsMediator::ExchangeTipsMediator()
    : LayoutMediator("ExchangeTips", "~ExchangeTipsMediator 17", Leave::PurgeEffect) {}

void ExchangeTipsMediator::initContorler() { m_controller = new ExchangeTipsControler(); }

void ExchangeTipsMediator::inited() {
    if (m_view) m_view->purge();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    loadLayout("ui/TheStore/DuihuanStoreTips.ccbi", "StoreTip", parent);
    centreView(m_view, parent);
    m_goodsIcon = node<cocos2d::Sprite>("itemIcon");
    m_goodsFrame = node<cocos2d::Sprite>("frame");
    m_priceIcon = node<cocos2d::Sprite>("itemIcon1");
    m_priceFrame = node<cocos2d::Sprite>("frame1");
    m_bg = node("bg");
    m_close = node("close");
    m_goodsCount = node<cocos2d::Label>("txtNumber");
    m_goodsOwned = node<cocos2d::Label>("txtNumber2");
    m_price = node<cocos2d::Label>("txtNumber1");
    m_currencyOwned = node<cocos2d::Label>("txtNumber3");
    m_goodsName = node<cocos2d::Label>("txtItemName");
    m_currencyName = node<cocos2d::Label>("txtItemName1");
    m_goodsIntro = node<cocos2d::Label>("txtItemIntro");
    m_boughtCount = 0;
    // An empty node added last, so tips placed in it draw over the siblings added before it at the
    // same z order.
    m_tipsHolder = cocos2d::Node::create();
    m_view->addChild(m_tipsHolder);
}

// Touch follows `visible`, while the opening effect runs only for true. Before inited there is no
// view and the call does nothing.
void ExchangeTipsMediator::setVisible(bool visible) {
    if (!m_view) return;
    m_view->setTouchMode(1);
    m_view->setTouchEnabled(visible);
    if (visible) m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

// Fills the goods half, then the price half. The id and bought count are stored before the lookup,
// so they are set even when the row is missing. The goods id picks the table for name and
// description: 10000 to 56999 equipment, 70000 to 89999 and 91000 to 91999 items, 92000 to 98999
// MaChai pieces. When that table has no such row the fill ends there and the price half stays as
// it was.
void ExchangeTipsMediator::initData(int exchangeId, int boughtCount) {
    m_exchangeId = exchangeId;
    m_boughtCount = boughtCount;
    const tagEquipExchangeSet* row = exchangeRow(exchangeId);
    if (!row) return;
    const GameConfigData& tables = *GameConfigData::getInstance();
    const int goods = row->goodsId;
    showItemIcon(m_goodsIcon, goods);
    addItemFrame(goods, m_goodsFrame, m_goodsIcon);
    setText(m_goodsCount, countText("x%d", row->goodsCount));
    if (m_goodsName) m_goodsName->setColor(IconManager::getInstance()->getItemColorById(static_cast<uint64_t>(goods)));
    // Stays 0 for a goods id outside the ranges below, such as 60000; the name and description
    // then keep their earlier text, but the price half is still filled.
    int owned = 0;
    if (goods >= 10000 && goods <= 56999) {
        const tagEquipAttrSet* equip = tables.m_EquipAttrSet.getDataById(goods);
        if (!equip) return;
        setText(m_goodsName, fieldText(equip->name));
        setText(m_goodsIntro, fieldText(equip->desc));
        owned = bagCount(goods, 3);
    } else if ((goods >= 70000 && goods <= 89999) || (goods >= 91000 && goods <= 91999)) {
        const tagItemAttrSet* item = tables.m_ItemAttrSet.getDataById(goods);
        if (!item) return;
        setText(m_goodsName, fieldText(item->name));
        setText(m_goodsIntro, fieldText(item->desc));
        owned = isChip(goods) ? MercenaryManager::getInstance()->getChipCount(goods) : bagCount(goods, 1);
    } else if (goods >= 92000 && goods <= 98999) {
        const tagMaChaiEquipSet* piece = tables.m_MaChaiEquipSet.getDataById(goods);
        if (!piece) return;
        setText(m_goodsName, fieldText(piece->name));
        setText(m_goodsIntro, fieldText(piece->desc));
        owned = MercenaryManager::getInstance()->getChipCount(goods);
    }
    const std::string ownedText = tableText(kOwnedText);
    setText(m_goodsOwned, formatTableText(ownedText.c_str(), std::to_string(owned)));
    m_currencyId = row->priceItem;
    showItemIcon(m_priceIcon, m_currencyId);
    addItemFrame(m_currencyId, m_priceFrame, m_priceIcon);
    setText(m_price, countText("x%d", row->priceCount));
    if (m_currencyName) {
        m_currencyName->setColor(IconManager::getInstance()->getItemColorById(static_cast<uint64_t>(m_currencyId)));
        m_currencyName->setString(IconManager::getInstance()->getItemNameById(static_cast<uint64_t>(m_currencyId)));
    }
    setText(m_currencyOwned, formatTableText(ownedText.c_str(), std::to_string(bagCount(m_currencyId, 1))));
}

// The listening handle is a member of this object, so it must come off ServerTool before the
// object goes. Without inited there is nothing to remove.
ExchangeTipsModle::~ExchangeTipsModle() {
    if (m_listening) ServerTool::getInstance()->removeMsg(kMallBuyBack, m_back);
}

void ExchangeTipsModle::inited() {
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(kMallBuyBack, m_back);
}

void ExchangeTipsModle::buy(int exchangeId) {
    MallBuyRequest request;
    request.set_flag(ExchangeTipsMediator::kExchangeList);
    request.set_id(static_cast<uint32_t>(exchangeId));
    m_buy.send(kMallBuy, request);
}

// The purchase counts once the server has taken it: a refusal leaves the popup open.
void ExchangeTipsModle::onBuyBack(TEvent* event) {
    const auto* answer = event ? static_cast<const MallListAnswer*>(event->data) : nullptr;
    // An answer is taken only while this popup's own request is out and only with the exchange
    // list's flag, so answers for other store lists pass by.
    if (!answer || !m_buy.locked() || answer->flag() != ExchangeTipsMediator::kExchangeList) return;
    // Released before the result is looked at, so that after a refusal the player can buy again
    // from the open popup.
    m_buy.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    CommonTipsManage::getInstance()->playAnimTipsText(kBoughtText);
    closePopup();  // `this` goes with the popup
}

void ExchangeTipsControler::initModle() { m_modle = new ExchangeTipsModle(); }

void ExchangeTipsControler::inited() {
    GUILayer* view = static_cast<ExchangeTipsMediator*>(m_mediator)->getView();
    if (!view) return;
    view->getDispatcher()->addEventListener("onBuyClick", m_buy);
    view->getDispatcher()->addEventListener(kGUITouchEnded, m_up);
}

// Checks the currency first, then the limit, and sends only when both pass. With a price of 50,
// owning 49 shows text 35; owning 50 goes on to the limit, where 3 bought of 3 shows text 113 and
// 2 bought sends the request. The currency is counted afresh here, not taken from the label.
void ExchangeTipsControler::onBuyClick(TEvent*) {
    auto* popup = static_cast<ExchangeTipsMediator*>(m_mediator);
    const tagEquipExchangeSet* row = exchangeRow(popup->getExchangeId());
    if (!row) return;
    if (bagCount(row->priceItem, 1) < row->priceCount) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTooFewText);
        return;
    }
    if (popup->getBoughtCount() >= row->limit) {
        CommonTipsManage::getInstance()->playAnimTipsText(kLimitText);
        return;
    }
    static_cast<ExchangeTipsModle*>(m_modle)->buy(popup->getExchangeId());
}

void ExchangeTipsControler::onCloseClick() { closePopup(); }

// The icons are tested first and end the handling, so a touch on one shows its tips and does not
// close the popup. After them, a touch closes it by missing the background or hitting the close
// node. The icon's tag is handed on as the item id.
void ExchangeTipsControler::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!touch) return;
    auto* popup = static_cast<ExchangeTipsMediator*>(m_mediator);
    const cocos2d::Vec2 p = touch->getLocation();
    if (UtilTool::isInTheSpriteRectGfunction(popup->getGoodsIcon(), p)) {
        showItemTips(popup->getGoodsIcon()->getTag(), popup->getGoodsIcon());
        return;
    }
    if (UtilTool::isInTheSpriteRectGfunction(popup->getPriceIcon(), p)) {
        showItemTips(popup->getPriceIcon()->getTag(), popup->getPriceIcon());
        return;
    }
    cocos2d::Node* bg = popup->getBackground();
    if (!bg) return;
    if (!UtilTool::isInTheSpriteRectGfunction(bg, p) || UtilTool::isInTheSpriteRectGfunction(popup->getClose(), p))
        onCloseClick();  // `this` goes with the popup
}

void ExchangeTipsControler::showItemTips(int itemId, cocos2d::Sprite* sprite) {
    showItemTipsBeside(itemId, sprite, static_cast<ExchangeTipsMediator*>(m_mediator)->getTipsHolder(),
                       kTipsItems | kTipsEquipment | kTipsFateStones);
}

}  // namespace fightNS
