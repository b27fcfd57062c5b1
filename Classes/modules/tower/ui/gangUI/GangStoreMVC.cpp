/*
 * Draws the guild store, takes its touches and trades offers, purchases and refreshes with the
 * server. The mediator loads the layout and wraps its nodes in cells, the controller turns touches
 * into dialogs, and the model sends requests and writes the answers back into the cells. Entering
 * repaints the balances and asks for the goods; a successful purchase or refresh asks for them
 * again, so the cells follow the server's list. The model's refresh count picks the price the
 * controller shows and checks. Cells must exist before an offer arrives, because drawing walks
 * them by index.
 */
#include "modules/tower/ui/gangUI/GangStoreMVC.h"

#include <cstdio>
#include <string>

#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "GuildShopBuyRequest.pb.h"
#include "GuildShopListAnswer.pb.h"
#include "ListBagRequest.pb.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "comm/GameDebugger.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/gangUI/GangMainUIMVC.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/common/TouchHits.h"
#include "GuildRules.h"

namespace fightNS {
namespace {

// These ids are listened for on TMessage, inside the client; the request and answer ids below go
// through ServerTool. Registration and removal must use the same one of the two.
constexpr int kMsgEnter = 1539, kMsgRefresh = 1502, kMsgPurse = 900;
constexpr int kRequestBag = 26, kRequestOffer = 338, kAnswerOffer = 339, kRequestBuy = 340, kAnswerBuy = 341,
              kRequestRefresh = 342, kAnswerRefresh = 343;
constexpr int kTextRefreshTitle = 47, kTextGoldShort = 271, kTextRefreshCost = 524;
constexpr unsigned kDialogScreen = 42, kBuyScreen = 40, kVipScreen = 43, kGuildMainScreen = 102;
constexpr uint32_t kItemBag = 1;
constexpr const char* kTag = "GangStore";

GameConfigData* tables() { return GameConfigData::getInstance(); }

// The name of the goods' record, by the id's range; null for a kind the store does not sell or
// an id without a record.
const char* goodsName(int itemId) {
    switch (itemIdRangeOf(itemId)) {
        case ItemIdRange::BagItem:
            if (const auto* r = tables()->m_ItemAttrSet.getDataById(itemId)) return r->name;
            return nullptr;
        case ItemIdRange::Henchman: {
            const auto* r = tables()->m_MachaiExSet.getDataById(itemId);
            if (r == nullptr) return nullptr;
            // A henchman must also have its avatar record. Without one it counts as having no
            // name, so setIconByItemID() does not draw it.
            if (tables()->m_AvatarResSet.getDataById(r->avatarId) == nullptr) {
                GameDebugger::sendLog(kTag, 0xff0000, "AvatarResSet: no avatar %d for henchman %d", r->avatarId, itemId);
                return nullptr;
            }
            return r->name;
        }
        case ItemIdRange::Equipment:
            if (const auto* r = tables()->m_EquipAttrSet.getDataById(itemId)) return r->name;
            return nullptr;
        case ItemIdRange::HenchmanEquip:
            if (const auto* r = tables()->m_MaChaiEquipSet.getDataById(itemId)) return r->name;
            return nullptr;
        case ItemIdRange::PetItem:
            if (const auto* r = tables()->m_PetItemSet.getDataById(itemId)) return r->name;
            return nullptr;
        default:
            return nullptr;
    }
}

// The cost row of the next refresh: refreshes + 1, at most `lastRow`.
const tagShopUseDiamondSet* refreshRow(uint32_t refreshes, uint32_t lastRow) {
    // With 5 rows, 2 refreshes done give row 3, and 9 done stay at row 5.
    return tables()->m_ShopUseDiamondSet.getDataById(static_cast<int>(guildNextPriceRow(refreshes, lastRow)));
}

// The number of rows serves as the highest row id, which holds as long as the table's ids run from
// 1 without gaps.
uint32_t refreshRows() { return static_cast<uint32_t>(tables()->m_ShopUseDiamondSet.getCount()); }

}  // namespace

// ---------------------------------------------------------------- a cell

GangStoreNode::GangStoreNode(GUILayer* view, int k) {
    // One buffer is reused for each lookup, so a name lasts until the next find(). For k = 0 the
    // lookups are "node1", then "E_name0", "txtCoin0" and so on. A null view or a node of another
    // type leaves a null member, which is why the setters test or pass on null nodes.
    char name[24] = {};
    auto find = [&](const char* pattern, int n) {
        std::snprintf(name, sizeof name, pattern, n);
        return view != nullptr ? view->getRegisterNodeByName(name) : nullptr;
    };
    m_node = find("node%d", k + 1);
    m_name = dynamic_cast<cocos2d::Label*>(find("E_name%d", k));
    m_coin = dynamic_cast<cocos2d::Label*>(find("txtCoin%d", k));
    m_number = dynamic_cast<cocos2d::Label*>(find("txtNumber%d", k));
    m_slot = dynamic_cast<cocos2d::Sprite*>(find("slot%d", k));
    m_button = find("btnGoods%d", k);
    m_black = find("black%d", k);
    m_soldOut = find("iconSellOut%d", k);
    m_soldOutBg = find("iconSellOutBg%d", k);
    // The icon is a sibling of the slot, not its child, so it needs the slot's position copied and
    // an order one above it. Its parent keeps it alive; the cell holds a plain pointer.
    if (m_slot != nullptr && m_slot->getParent() != nullptr) {
        m_icon = cocos2d::Sprite::create();
        m_icon->setPosition(m_slot->getPosition());
        m_icon->setLocalZOrder(m_slot->getLocalZOrder() + 1);
        m_slot->getParent()->addChild(m_icon);
    }
    // Stacks the sold-out nodes over the goods: with the slot at 5 the icon is at 6, the dark
    // cover at 13, the sold-out background at 14 and the sold-out sign at 15. The number starts
    // level with the slot, and setCount() lifts it above the icon.
    const int z = m_slot != nullptr ? m_slot->getLocalZOrder() : 0;
    if (m_number != nullptr) m_number->setLocalZOrder(z);
    if (m_black != nullptr) m_black->setLocalZOrder(z + 8);
    if (m_soldOutBg != nullptr) m_soldOutBg->setLocalZOrder(z + 9);
    if (m_soldOut != nullptr) m_soldOut->setLocalZOrder(z + 10);
}

// Repeating the current id costs nothing, which matters because each new list sets every offered
// cell again. The id is stored last, after the name was found, so an id without a record is looked
// up afresh next time.
void GangStoreNode::setIconByItemID(int itemId) {
    if (itemId == m_itemId) return;
    if (m_slot != nullptr) m_slot->removeAllChildren();
    if (m_icon != nullptr) m_icon->removeAllChildren();
    const char* name = goodsName(itemId);
    if (name == nullptr) return;
    IconManager* icons = IconManager::getInstance();
    if (m_icon != nullptr) {
        if (cocos2d::SpriteFrame* frame = icons->getSpriteFrameById(static_cast<uint64_t>(itemId))) m_icon->setSpriteFrame(frame);
    }
    icons->setItemFrame(static_cast<unsigned>(itemId), m_slot, m_icon, -1);
    if (m_name != nullptr) {
        m_name->setColor(icons->getItemColorById(static_cast<uint64_t>(itemId)));
        m_name->setString(name);
    }
    m_itemId = itemId;
}

void GangStoreNode::setCost(int price) { setLabelText(m_coin, concatChar("x%d", price)); }

// The count is kept as well as shown, since the buy dialog is later given it through
// getItemCount().
void GangStoreNode::setCount(int count) {
    setLabelText(m_number, concatChar("x%d", count));
    if (m_number != nullptr && m_icon != nullptr) m_number->setLocalZOrder(m_icon->getLocalZOrder() + 1);
    m_count = count;
}

void GangStoreNode::setSoldOut(bool soldOut) {
    setShown(m_soldOut, soldOut);
    setShown(m_soldOutBg, soldOut);
    setShown(m_black, soldOut);
}

// The state is read back from the cover node and has no flag of its own. A layout without that
// node gives a cell that never reads as sold out.
bool GangStoreNode::IsSoldOut() const { return m_black != nullptr && m_black->isVisible(); }

// The cell's own visibility is tested first because hiding a cell hides m_node, while the button
// below it keeps its own visible flag.
bool GangStoreNode::checkTouched(cocos2d::Touch* touch) const {
    if (m_node == nullptr || m_node->getParent() == nullptr || !m_node->isVisible() || IsSoldOut()) return false;
    return touchInBox(m_button, touch);
}

// ---------------------------------------------------------------- the screen

GangStoreMediator::GangStoreMediator() : LayoutMediator(Leave::Purge) {}

void GangStoreMediator::initContorler() { m_controller = new GangStoreControllor(); }

void GangStoreMediator::inited() {
    loadLayout("ui/Guild/GuildStore.ccbi", "Store");
    // The node names mislead: "diamondNum" shows the personal contribution, and "diaNum" shows the
    // diamonds.
    m_contribution = labelNamed(m_view, "diamondNum");
    m_close = node("close");
    m_diamonds = labelNamed(m_view, "diaNum");
    // Comes after loadLayout(), since each cell looks up its nodes in the view while it is built.
    initArrays();
}

void GangStoreMediator::initArrays() {
    // Appends, so a second call would add six more cells. A cell's place in the vector equals its
    // number in the layout and in the server's offer, and the controller's m_touched relies on it
    // too.
    for (int k = 0; k < kCells; ++k) m_cells.emplace_back(m_view, k);
}

bool GangStoreMediator::isVisiable() { return shownWithAncestors(m_view); }

void GangStoreMediator::setVisible(bool visible) {
    if (m_view != nullptr) m_view->setVisible(true);
    setPopupShown(m_view, visible);
}

void GangStoreMediator::setDiamond(int diamonds) { setCommaLabel(m_diamonds, diamonds); }

GangStoreModel* GangStoreMediator::modle() const {
    // The cast is unchecked and rests on initContorler() and initModle() creating this screen's
    // own classes.
    return m_controller != nullptr ? static_cast<GangStoreModel*>(m_controller->getModle()) : nullptr;
}

// ---------------------------------------------------------------- touches and dialogs

void GangStoreControllor::initModle() { m_modle = new GangStoreModel(); }

GangStoreModel* GangStoreControllor::model() const { return static_cast<GangStoreModel*>(m_modle); }

void GangStoreControllor::inited() {
    using C = GangStoreControllor;
    // The refresh click merely opens the question; the request leaves from onDialogSure().
    m_events.bindModal(screen()->getView(), this, &C::onTouchBegin, &C::onTouchEnd,
                       {{"onRenovateClick", &C::onRefreshClicked}, {"onPlus02Click", &C::onDiamondPlusClicked}});
}

bool GangStoreControllor::checkTouchClose(cocos2d::Touch* touch) const { return touchInBox(screen()->getClose(), touch); }

GangStoreNode* GangStoreControllor::checkTouchAnyItem(cocos2d::Touch* touch) const {
    // Iterates by reference because the address of the cell is returned, and callers subtract the
    // vector's start from it to get an index. The first hit wins.
    for (GangStoreNode& cell : screen()->cells())
        if (cell.checkTouched(touch)) return &cell;
    return nullptr;
}

void GangStoreControllor::onTouchBegin(TEvent* event) {
    // Both flags are cleared on each press, so a press that hits nothing cannot act on release.
    // m_touched may keep an old index then, which m_onCell guards.
    m_onClose = m_onCell = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (checkTouchClose(touch)) {
        screen()->getClose()->setScale(1.1f);
        m_onClose = true;
        return;
    }
    if (GangStoreNode* cell = checkTouchAnyItem(touch)) {
        m_touched = static_cast<int>(cell - screen()->cells().data());
        cell->getNode()->setScale(1.1f);
        m_onCell = true;
    }
}

void GangStoreControllor::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    // Scales go back first, wherever the finger lifts, so neither the close button nor the pressed
    // cell stays enlarged.
    if (screen()->getClose() != nullptr) screen()->getClose()->setScale(1.0f);
    std::vector<GangStoreNode>& cells = screen()->cells();
    if (m_touched >= 0 && m_touched < static_cast<int>(cells.size()) && cells[m_touched].getNode() != nullptr)
        cells[m_touched].getNode()->setScale(1.0f);
    if (m_onClose) {
        m_onClose = false;
        // The screen is released here, so the flag is cleared before the call and nothing of this
        // object is used after it.
        if (checkTouchClose(touch)) onCloseHandler();
        return;
    }
    if (!m_onCell) return;
    m_onCell = false;
    // The cell under the lifted finger is the one opened, even if the press began on another:
    // pressed on 2 and lifted on 4, cell 2 shrinks back and cell 4 opens. Lifting outside the
    // cells opens nothing.
    if (GangStoreNode* cell = checkTouchAnyItem(touch)) {
        m_touched = static_cast<int>(cell - cells.data());
        onItemClicked(cell);
    }
}

void GangStoreControllor::onItemClicked(GangStoreNode* cell) {
    auto* dialog = dynamic_cast<MysteryShopBuyMediator*>(town()->getMediator(kBuyScreen, true));
    if (dialog == nullptr || cell == nullptr) return;
    if (dialog->getTarget() == nullptr) dialog->registerTarget(screen()->getTarget());
    // The first value is the store row id, not the cell's position; it is what sendBuyItemRequet()
    // later expects. The screen id tells the dialog which shop opened it.
    dialog->initData(cell->getIndex(), cell->getItemID(), cell->getItemCount(), static_cast<int>(GangStoreMediator::kScreen));
    dialog->setVisible(true);
}

void GangStoreControllor::showRefreshDialog() {
    // Without a price row the question appears with no number, and onDialogSure() then sends
    // nothing.
    const tagShopUseDiamondSet* row = refreshRow(model()->refreshTimes(), refreshRows());
    auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, true));
    if (dialog == nullptr) return;
    if (dialog->getTarget() == nullptr) dialog->registerTarget(screen()->getTarget());
    const std::string cost = tableText(kTextRefreshCost) + (row != nullptr ? concatChar("%d", row->guildRefreshPrice) : "");
    // The dialog is given the addresses of two handles that are members of this controller, so
    // they must stay alive while it can still call them.
    dialog->bindData9("", tableText(kTextRefreshTitle).c_str(), cost.c_str(), &m_sure, &m_cancel);
    dialog->setVisible(true);
    dialog->changeBtnLabel("node", "sure");
}

void GangStoreControllor::onDialogSure(TEvent*) {
    // The price shown and the price checked are the same row (the check once stopped at row 3).
    if (const tagShopUseDiamondSet* row = refreshRow(model()->refreshTimes(), refreshRows())) {
        PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
        // Gold equal to the price is enough: at a price of 50, 50 gold sends the request, while 49
        // shows the tip and opens the exchange. No gold is deducted here.
        if (me->getGold() < static_cast<uint32_t>(row->guildRefreshPrice)) {
            CommonTipsManage::getInstance()->playAnimTipsText(kTextGoldShort);
            openGoldExchange(static_cast<cocos2d::Node*>(screen()->getTarget()));
        } else {
            model()->sendRefresh();
        }
    }
    // Closes the question on every path: sent, too little gold, or no price row.
    onDialogCancel();
}

void GangStoreControllor::onDialogCancel(TEvent*) {
    if (auto* dialog = dynamic_cast<CommonTipsWindowMediator*>(town()->getMediator(kDialogScreen, false))) dialog->setVisible(false);
}

void GangStoreControllor::onDiamondPlusClicked(TEvent*) { openRecharge(static_cast<cocos2d::Node*>(screen()->getTarget())); }

void GangStoreControllor::onCloseHandler() { town()->releaseMediator(GangStoreMediator::kScreen); }

// ---------------------------------------------------------------- the model

GangStoreModel::GangStoreModel() {
    using M = GangStoreModel;
    const std::pair<int, void (M::*)(TEvent*)> local[] = {
        {kMsgEnter, &M::onEnter}, {kMsgRefresh, &M::onUpdateGangInfo}, {kMsgPurse, &M::onMyselfAttr}};
    for (const auto& [id, handler] : local) {
        // Each handle sits in its own heap object because listenMsg() is given a reference to it;
        // stored directly in the vector, it would move when the vector grows.
        m_local.emplace_back(id, std::make_unique<TEventHandle<M>>(this, handler));
        TMessage::getInstance()->listenMsg(id, *m_local.back().second);
    }
    const std::pair<int, void (M::*)(TEvent*)> answers[] = {
        {kAnswerOffer, &M::onGetItemList}, {kAnswerBuy, &M::onBuyItemAns}, {kAnswerRefresh, &M::onRefreshAns}};
    for (const auto& [id, handler] : answers) {
        m_answers.emplace_back(id, std::make_unique<TEventHandle<M>>(this, handler));
        ServerTool::getInstance()->listenMsg(id, *m_answers.back().second);
    }
}

// Handles are unregistered before the vectors free them, each from the dispatcher it was
// registered with. Otherwise a later message could reach a destroyed model.
GangStoreModel::~GangStoreModel() {
    for (auto& [id, handle] : m_local) TMessage::getInstance()->removeMsg(id, *handle);
    for (auto& [id, handle] : m_answers) ServerTool::getInstance()->removeMsg(id, *handle);
}

// Shows the balances already known to the client at once, then asks for the goods, which arrive
// later in onGetItemList().
void GangStoreModel::onEnter(TEvent*) {
    setPersonalDonate();
    onMyselfAttr();
    sendGetItemList();
}

void GangStoreModel::onUpdateGangInfo(TEvent*) {
    GangStoreMediator* s = screen();
    const GangInfo* gang = GangManager::getInstance()->getCurrentGang();
    if (s == nullptr || gang == nullptr) return;
    setLabelText(s->getContribution(), concatChar("%d", static_cast<int>(gang->PersonalContribute)));
}

void GangStoreModel::onMyselfAttr(TEvent*) {
    if (GangStoreMediator* s = screen())
        s->setDiamond(static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getDiamond()));
}

// Unlike onUpdateGangInfo(), this also passes the contribution to the guild main screen if that is
// found, so both show the same figure after a purchase.
void GangStoreModel::setPersonalDonate() {
    const GangInfo* gang = GangManager::getInstance()->getCurrentGang();
    GangStoreMediator* s = screen();
    if (gang == nullptr || s == nullptr) return;
    setLabelText(s->getContribution(), concatChar("%d", static_cast<int>(gang->PersonalContribute)));
    if (auto* main = dynamic_cast<GangMainUIMediator*>(town()->getMediator(kGuildMainScreen, false)))
        main->setPersonalContribute(gang->PersonalContribute);
}

void GangStoreModel::sendGetItemList() {
    CommonRequest request;
    ServerTool::getInstance()->send(kRequestOffer, request);
}

void GangStoreModel::sendBuyItemRequet(int rowId) {
    GuildShopBuyRequest request;
    request.set_itemid(static_cast<uint32_t>(rowId));
    // The row is remembered only if the request really went out. With row 3 waiting for its
    // answer, an attempt on row 5 is not sent and m_buyRow stays 3, so the answer is charged to
    // the right row.
    if (m_buyOut.send(kRequestBuy, request)) m_buyRow = rowId;
}

void GangStoreModel::sendRefresh() {
    CommonRequest request;
    m_refreshOut.send(kRequestRefresh, request);
}

void GangStoreModel::onGetItemList(TEvent* event) {
    // The cast is unchecked: the data is of this type because the handler is registered for answer
    // 339 alone.
    const auto* offer = event ? static_cast<const GuildShopListAnswer*>(event->data) : nullptr;
    GangStoreMediator* s = screen();
    if (offer == nullptr || s == nullptr) return;
    ListBagRequest bag;
    bag.set_bagtype(kItemBag);
    ServerTool::getInstance()->send(kRequestBag, bag);
    // Lists of unequal length are logged, and drawing goes on.
    if (offer->itemid_size() != offer->itemtimes_size())
        GameDebugger::sendLog(kTag, 0xff0000, "339: %d goods against %d counts", offer->itemid_size(), offer->itemtimes_size());
    std::vector<GangStoreNode>& cells = s->cells();
    for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
        GangStoreNode& cell = cells[k];
        // A row id of 0 means there is nothing on offer for this cell, so it is hidden; a later
        // list that fills it shows it again.
        const uint32_t rowId = guildShopEntry(*offer, k);
        if (rowId == 0) {
            setShown(cell.getNode(), false);
            continue;
        }
        const tagGuildStoreSet* row = tables()->m_GuildStoreSet.getDataById(static_cast<int>(rowId));
        if (row == nullptr) {
            GameDebugger::sendLog(kTag, 0xff0000, "GuildStoreSet: no row %u", rowId);
            continue;
        }
        cell.setIconByItemID(row->itemId);
        cell.setCost(row->price);
        setShown(cell.getNode(), true);
        cell.setIndex(row->id);
        const bool soldOut = guildShopSoldOut(*offer, k);
        cell.setSoldOut(soldOut);
        // A sold-out cell shows "x0" instead of the table's count.
        cell.setCount(soldOut ? 0 : row->count);
    }
    // The server's count replaces the local one and sets the next price: 2 here makes
    // showRefreshDialog() ask the price of row 3.
    m_refreshTimes = offer->refreshtimes();
}

void GangStoreModel::onBuyItemAns(TEvent* event) {
    const auto* answer = event ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    GangStoreMediator* s = screen();
    if (answer == nullptr || s == nullptr) return;
    // An answer with no purchase waiting is dropped, so the same purchase is not deducted twice.
    if (!m_buyOut.locked()) {
        GameDebugger::sendLog(kTag, 0xff0000, "341: no purchase out, answer dropped");
        return;
    }
    // Released before the result is examined, so a refused purchase does not block the next one.
    m_buyOut.release();
    const int rowId = m_buyRow;
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    const tagGuildStoreSet* row = tables()->m_GuildStoreSet.getDataById(rowId);
    GangInfo* gang = GangManager::getInstance()->getCurrentGang();
    if (row != nullptr && gang != nullptr) {
        // A negative price counts as 0, because converted to unsigned it would become huge. The
        // subtraction stops at 0 for the same reason: 100 less 30 leaves 70, while 20 less 30
        // leaves 0 and does not wrap.
        const uint32_t price = row->price > 0 ? static_cast<uint32_t>(row->price) : 0;
        gang->PersonalContribute = gang->PersonalContribute > price ? gang->PersonalContribute - price : 0;
        setPersonalDonate();
    }
    MercenaryManager::getInstance()->initDatas();
    // The sold-out mark is not set here; it comes with the new list.
    sendGetItemList();
}

void GangStoreModel::onRefreshAns(TEvent* event) {
    const auto* answer = event ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Freed on failure too, so the player can try again. On success the new list brings both the
    // goods and the raised refresh count, and until it arrives the old price row stays in use.
    m_refreshOut.release();
    if (answer->result() != 0) {
        UtilTool::logOutError(static_cast<int>(answer->result()));
        return;
    }
    sendGetItemList();
}

}  // namespace fightNS
