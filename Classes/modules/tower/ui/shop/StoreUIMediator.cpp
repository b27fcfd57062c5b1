/*
 * Runs the store screen: a mediator draws the tiles, a controller turns taps into actions, and a
 * model holds what each tile sells. Switching tabs sends a list request; the answer wipes tiles
 * and model, sets up the tab's nodes, then fills each tile from the config table that belongs to
 * the answered tab. A tap released on the tile where it began opens the buy window with the
 * model's entry for that tile. Purchase and refresh answers pass through the same list handler, so
 * they redraw the goods too. Hiding the screen releases it, so code after that call must not touch
 * its members.
 */
#include "modules/tower/ui/shop/StoreUIMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ListBagAnswer.pb.h"
#include "MallBuyRequest.pb.h"
#include "MallListAnswer.pb.h"
#include "MallRequest.pb.h"
#include "ShopItemData.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/shop/MysteryShopBuyMediator.h"
#include "modules/tower/ui/shop/ShopGoods.h"

namespace fightNS {
namespace {

// Message numbers for ServerTool, each request followed by its answer. All three answers carry a
// MallListAnswer and reach onAnswerGoodsList.
constexpr int kListRequest = 204, kListAnswer = 205, kRefreshRequest = 206, kRefreshAnswer = 207, kBuyRequest = 208,
              kBuyAnswer = 209;
// kBagAnswer is listened to through ServerTool, the other two through TMessage; a number
// registered with one dispatcher has to be removed from that same one.
constexpr int kBagAnswer = 27, kMsgPurse = 900, kMsgStopGuide = 369;
constexpr int kTextBadVip = 26, kTextSoldOutOrLimit = 122, kTextGoldTab = 159, kTextOtherTab = 160;
constexpr int kTextRefresh = 47, kTextRefreshCost = 534, kTextShortGold = 18, kTextVipOnly = 78, kTextWindowShut = 486;
// Values of result() in a list answer that get their own tip. Any other non-zero result is only
// logged, and 0 means the list can be drawn.
constexpr int kResultBadVip = 12, kResultSoldOut = 9;
constexpr unsigned kExchangeStore = 194, kOldMan = 41;
// The same dialog goes by two ids, one for the town scene and one for battle; getSceneMediator and
// releaseSceneMediator take both.
constexpr unsigned kDialogTown = 42, kDialogBattle = 10;
// The tile size is the touch area tested around a tile's centre, kDragLimit the movement per axis
// that still counts as a tap, and kRefreshRows the last refresh step that has a price of its own.
constexpr int kCloseSound = 7, kTileWidth = 290, kTileHeight = 150, kDragLimit = 10, kRefreshRows = 3;
constexpr float kPressScale = 1.1f;
constexpr const char* kTag = "StoreUI";

GameConfigData* tables() { return GameConfigData::getInstance(); }
// Signed 64-bit, so a window that has already ended gives a negative remainder instead of wrapping
// round.
int64_t serverNow() { return static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec()); }

// The dynamic_cast yields null for a missing node as well as for one that is no menu item, so
// callers can pass the result of node() unchecked.
void select(cocos2d::Node* node, bool selected) {
    auto* item = dynamic_cast<cocos2d::MenuItem*>(node);
    if (item == nullptr) return;
    if (selected)
        item->selected();
    else
        item->unselected();
}

// The tab markers: the tab's button, its lit marker and its grey one.
struct TabMarks {
    int tab;
    const char* button;
    const char* high;
    const char* gray;
};
// onHighLightByType walks this table to light one tab and grey the rest. A tab without an entry
// here would leave all of the markers grey.
constexpr TabMarks kTabMarks[] = {{STORE_TAB_GOLD, "gold", "HighGold", "grayGold"},
                                  {STORE_TAB_VIP, "vipBtn", "highVip", "grayVip"},
                                  {STORE_TAB_POINTS, "JifenBtn", "highJifen", "grayJifen"},
                                  {STORE_TAB_MYSTERY, "ShenmiBtn", "highShenmi", "grayShenmi"}};

// The price node groups a tile can show. setShowGoldOrDiamond hides them all on every tile, so
// drawing only has to show the one that fits; a new group has to be listed here or it stays
// visible after a tab change.
const char* kPriceGroups[] = {"taobao_gold", "taobao_dia", "goods", "Jifen", "gold_coin"};

// With create false this only looks up a dialog that already exists, which lets the closing paths
// avoid building one just to hide it. Callers must check for null in both cases.
CommonTipsWindowMediator* dialog(bool create) {
    return dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kDialogTown, kDialogBattle, create));
}


}  // namespace

// ---------------------------------------------------------------- the screen

StoreUIMediator::StoreUIMediator() : LayoutMediator(Leave::PurgeEffect) {}

// Undoes the registrations made in inited, id by id and with the same listener objects. A listener
// added there needs its removal here, or the dispatcher keeps a reference to a destroyed screen.
StoreUIMediator::~StoreUIMediator() {
    for (int id : {kListAnswer, kBuyAnswer, kRefreshAnswer}) ServerTool::getInstance()->removeMsg(id, m_listAnswer);
    ServerTool::getInstance()->removeMsg(kRefreshAnswer, m_refreshed);
    ServerTool::getInstance()->removeMsg(kBuyAnswer, m_bought);
    TMessage::getInstance()->removeMsg(kMsgPurse, m_attr);
    TMessage::getInstance()->removeMsg(kMsgStopGuide, m_stopGuide);
    // Listeners go first, so no message can arrive for the screen while its triad is being taken
    // down.
    deleteTriad();
    if (m_view != nullptr) {
        m_view->setEnterFrameEnabled(false);
        m_view->setTouchEnabled(false);  // a closing window takes no touch
    }
}

void StoreUIMediator::initContorler() { m_controller = new StoreUIControler(); }

// The static_cast is unchecked and holds because initContorler creates exactly this type; getModle
// relies on initModle in the same way.
StoreUIControler* StoreUIMediator::getController() const { return static_cast<StoreUIControler*>(m_controller); }

StoreUIModle* StoreUIMediator::getModle() const { return static_cast<StoreUIModle*>(CMediator::getModle()); }

// Builds the layout name of a tile's node. Some node families count from 0 and others from 1,
// hence base: tile 2 gives "goodsBg2" with base 0 and "num3" with base 1. A wrong base addresses
// the neighbouring tile.
cocos2d::Node* StoreUIMediator::tileNode(const char* kind, int tile, int base) const {
    return node(kind + std::to_string(tile + base));
}

// Loads the layout and puts the screen on the gold tab by hand, with markers, m_tab and price
// nodes in agreement. No list is requested here; that happens in setVisible(true).
void StoreUIMediator::inited() {
    loadLayout("ui/TheStore/TheStore1.ccbi", "Store");
    for (int i = 0; i < kStoreTiles; ++i)
        if (auto* num = dynamic_cast<cocos2d::Label*>(tileNode("num", i, 1))) num->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
    select(node("gold"), true);
    select(node("diamond"), false);
    setShown(node("HighGold"), true);
    setShown(node("grayGold"), false);
    m_tab = STORE_TAB_GOLD;
    setShowGoldOrDiamond(STORE_TAB_GOLD);
    ServerTool::getInstance()->listenMsg(kRefreshAnswer, m_refreshed);
    ServerTool::getInstance()->listenMsg(kBuyAnswer, m_bought);
    // One listener serves three answers, so a purchase or a refresh redraws the tiles just as a
    // plain list does.
    for (int id : {kListAnswer, kBuyAnswer, kRefreshAnswer}) ServerTool::getInstance()->listenMsg(id, m_listAnswer);
    TMessage::getInstance()->listenMsg(kMsgPurse, m_attr);
    TMessage::getInstance()->listenMsg(kMsgStopGuide, m_stopGuide);
    setStoreNodeVisible(true);
    MercenaryManager::getInstance()->setForMercenaryUI(true);
    MercenaryManager::getInstance()->initDatas();
}

// Hiding is closing: false plays the close sound and releases the mediator, so the caller may not
// use this object afterwards. True refreshes the purse numbers, asks for the bag and requests the
// list of the current tab.
void StoreUIMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    onMySelfAttr();
    if (!visible) {
        GameMusicTool::playEventByEnum(kCloseSound);
        town()->releaseMediator(kScreen);  // `this` is gone
        return;
    }
    if (!m_view->getChildren().empty()) m_view->getChildren().front()->setScale(1.0f);
    m_view->setVisible(true);
    GameServerData::getInstance()->getBagItems()->RequestBagData(1);
    requestGoodsList();
}

void StoreUIMediator::showMystery() {
    if (getController() != nullptr) getController()->onShenmiClick();
}

// Uses m_tab, so a caller that changes tabs must call setTab first or the old tab's list is
// fetched again.
void StoreUIMediator::requestGoodsList() {
    if (getModle() != nullptr) getModle()->requestShopList(m_tab);
}

void StoreUIMediator::requestVipStoresList() { requestGoodsList(); }

// The window lasts kWindowSeconds from m_prevTime, and a remainder of exactly 0 still counts as
// open. onEnterFrame closes the store only below 0, in line with this.
bool StoreUIMediator::windowOpen() const {
    return static_cast<int64_t>(m_prevTime) + kWindowSeconds - serverNow() >= 0;
}

// Also called without an event from setVisible, so the numbers are right before the first
// kMsgPurse message arrives.
void StoreUIMediator::onMySelfAttr(TEvent*) {
    char number[32];
    setText(node("goldNum"), convert(number, static_cast<int>(me()->getGold())));
    setText(node("diamondNum"), convert(number, static_cast<int>(me()->getDiamond())));
    setText(node("jifenNum"), countText("%d", static_cast<int>(me()->getRedJiFen())));
    setText(node("jindou_num"), countText("%d", static_cast<int>(me()->getJinDou())));
}

// Returns false when the lock does not send, and the caller must then treat the purchase as not
// made.
bool StoreUIMediator::sendPurchase(int tab, int rowId) {
    MallBuyRequest request;
    request.set_flag(static_cast<uint32_t>(tab));
    request.set_id(static_cast<uint32_t>(rowId));
    if (!m_purchase.send(kBuyRequest, request)) return false;
    // Set only after a successful send, so a refused second attempt cannot overwrite the tab that
    // onBought needs to match the pending answer.
    m_purchaseTab = tab;
    return true;
}

void StoreUIMediator::onBought(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const MallListAnswer*>(event->data) : nullptr;
    // An exchange's answer comes under the same id for its own list; a refusal may name none.
    if (a == nullptr || !m_purchase.locked()) return;
    // Only a successful answer is matched by tab. A refusal releases the lock whatever tab it
    // names; otherwise a failed purchase could leave buying locked.
    if (a->result() == 0 && static_cast<int>(a->flag()) != m_purchaseTab) return;
    m_purchase.release();
}

// Handles list, refresh and purchase answers alike. Every failing result returns before clearUI,
// so a refused purchase leaves the goods on screen as they were.
void StoreUIMediator::onAnswerGoodsList(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const MallListAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    if (a->result() == kResultBadVip) return CommonTipsManage::getInstance()->playAnimTipsText(kTextBadVip);
    if (a->result() == kResultSoldOut) return CommonTipsManage::getInstance()->playAnimTipsText(kTextSoldOutOrLimit);
    if (a->result() != 0) {
        GameDebugger::sendLog(kTag, 0xff0000, "%s %d: return %d", __FILE__, __LINE__, static_cast<int>(a->result()));
        return;
    }
    clearUI();
    // A tile left blank by a shorter list must not sell the good an earlier list put there.
    if (getModle() != nullptr) getModle()->clearData();
    BagItems* bags = GameServerData::getInstance()->getBagItems();
    bags->RequestBagData(1);
    MercenaryManager::getInstance()->initDatas();
    bags->RequestBagData(3);
    const int flag = static_cast<int>(a->flag());
    // An exchange list is not drawn on these tiles. By now tiles and model are already empty, so
    // going back to a store tab needs a fresh list.
    if (flag == STORE_TAB_EXCHANGE) return;
    // Must come before the tiles are drawn, because it hides the price groups that drawing then
    // shows one by one.
    setShowGoldOrDiamond(flag);
    m_prevTime = a->prevtime();
    // Starts the countdown when at least one second is left. m_counting keeps later answers from
    // enabling the frame events again while they still update m_prevTime, which the running
    // countdown reads.
    if (static_cast<int64_t>(m_prevTime) + kWindowSeconds - serverNow() >= 1 && !m_counting) {
        m_counting = true;
        m_view->setEnterFrameEnabled(true);
    }
    // The number of refreshes so far sets the price of the next one, see getCheckButTime.
    if (getModle() != nullptr) getModle()->refreshCount = static_cast<int>(a->refreshcount());
    // An answer may hold more goods than there are tiles, and the surplus is ignored. With fewer
    // goods the remaining tiles keep the blank state from clearUI and clearData.
    const int shown = std::min(a->item_size(), kStoreTiles);
    for (int i = 0; i < shown; ++i) {
        const ShopItemData& entry = a->item(i);
        const int id = static_cast<int>(entry.id()), count = static_cast<int>(entry.count());
        if (getModle() != nullptr) {
            // Id and count go into the model before the tile is drawn; the item id is added later
            // by storeGoodsItem. checkAndBuy reads all three.
            getModle()->goods[static_cast<size_t>(i)].id = id;
            getModle()->goods[static_cast<size_t>(i)].count = count;
        }
        setText(tileNode("num", i, 1), countText("x%d", count));
        // The tab comes from the answer, not from m_tab, because a row id only has meaning in the
        // table of the tab it was sent for.
        switch (flag) {
            case STORE_TAB_GOLD: updateTaoBaoStoreUI(id, i, count); break;
            case STORE_TAB_VIP: updateVipStoreUI(id, i, count); break;
            case STORE_TAB_POINTS: updateJifenStoreUI(id, i, count); break;
            case STORE_TAB_MYSTERY: updateMysteryStoreUI(id, i, count); break;
            default: break;
        }
    }
}

// Works out the time left from the server clock on each frame and ignores the frame time, so slow
// frames cannot make the countdown drift. Once the remainder drops below 0 the whole store closes,
// whichever tab is open.
void StoreUIMediator::onEnterFrame(float) {
    const int64_t remaining = static_cast<int64_t>(m_prevTime) + kWindowSeconds - serverNow();
    if (remaining < 0) {
        me()->setMysteryShopState();
        town()->releaseMediator(kScreen);  // `this` is gone
        return;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d:%d", static_cast<int>(remaining / 60), static_cast<int>(remaining % 60));
    setText(node("time"), text);
}

// Returns each tile to blank. Removing the children of goodsBg matters most: setTheItemIcon always
// adds a new sprite, so icons would pile up with every list.
void StoreUIMediator::clearUI() {
    for (int i = 0; i < kStoreTiles; ++i) {
        if (cocos2d::Node* bg = tileNode("goodsBg", i, 0)) bg->removeAllChildren();
        setShown(tileNode("iconSellOutBg", i, 0), true);
        setText(tileNode("txtCoin", i, 0), "");
        setText(tileNode("E_name", i, 1), "");
        setText(tileNode("txtDia", i, 0), "");
        setShown(tileNode("Vip_node", i, 1), false);
        setShown(tileNode("black_", i, 0), false);
        setShown(tileNode("BlueConer", i, 1), false);
        setShown(tileNode("soldOut", i, 1), false);
    }
}

// Hides the tab-specific nodes and all price groups, then shows what the tab needs. The nodes btn,
// renovate_node and update are not part of that reset and keep their state from the previous tab
// unless a case sets them.
void StoreUIMediator::setShowGoldOrDiamond(int tab) {
    for (const char* name : {"heartSp", "viptipLbNode", "Jindou_node", "mysteryNode", "tipLable", "jifen_node"}) setShown(node(name), false);
    for (int i = 0; i < kStoreTiles; ++i)
        for (const char* group : kPriceGroups) setShown(tileNode(group, i, 0), false);
    auto showAll = [this](std::initializer_list<const char*> names, bool shown) {
        for (const char* name : names) setShown(node(name), shown);
    };
    switch (tab) {
        case STORE_TAB_GOLD:
            showAll({"btn", "renovate_node", "update", "tipLable"}, true);
            setText(node("tipLable"), tableText(kTextGoldTab));
            break;
        case STORE_TAB_VIP:
            showAll({"Jindou_node", "btn", "renovate_node", "update", "tipLable"}, true);
            setText(node("tipLable"), tableText(kTextOtherTab));
            break;
        case STORE_TAB_POINTS:
            showAll({"jifen_node", "heartSp", "tipLable"}, true);
            showAll({"btn", "renovate_node", "update"}, false);
            setText(node("tipLable"), tableText(kTextOtherTab));
            break;
        case STORE_TAB_EXCHANGE: showAll({"tipLable", "update"}, false); break;
        // This case leaves btn and renovate_node alone; onShenmiClick has already hidden them when
        // the tab was opened.
        case STORE_TAB_MYSTERY:
            showAll({"mysteryNode"}, true);
            showAll({"Jindou_node"}, false);
            break;
        default:
            showAll({"tipLable"}, true);
            showAll({"btn", "renovate_node", "update"}, false);
            setText(node("tipLable"), tableText(kTextOtherTab));
            break;
    }
}

// A non-zero rewardId takes precedence over itemId and is resolved to the item for the player's
// job. The result is stored in the model, where name, colour and the buy window look it up, so
// this must run before drawNameTagAndCover.
void StoreUIMediator::storeGoodsItem(const Price& row, int tile) {
    const int item = row.rewardId != 0 ? getGoodsIdByCommonRewardID(row.rewardId) : row.itemId;
    if (getModle() != nullptr) getModle()->goods[static_cast<size_t>(tile)].itemId = item;
    setTheItemIcon(item, tile);
}

// Chooses one price display; gold wins over diamond when a row has both and no sale. Gold 500 with
// sale 0 writes "x 500" to txtCoin, while gold 500 with sale 300 shows the gold_coin group with
// 500 as cost and 300 as sale. Beans are drawn only when gold and diamond are both 0 and beanTab
// is set.
void StoreUIMediator::drawTile(const Price& p, int tile, int count, bool beanTab) {
    storeGoodsItem(p, tile);
    if (p.gold != 0 && p.sale == 0) {
        setShown(tileNode("taobao_gold", tile, 0), true);
        setShown(tileNode("taobao_dia", tile, 0), false);
        // Tabs that can also charge beans switch the currency icons themselves, since tiles may
        // differ in currency from one list to the next.
        if (beanTab) setShown(tileNode("iconGold", tile, 0), true);
        setText(tileNode("txtCoin", tile, 0), countText("x %d", p.gold));
    } else if (p.diamond != 0 && p.sale == 0) {
        setShown(tileNode("taobao_dia", tile, 0), true);
        setShown(tileNode("iconDia", tile, 0), true);
        setShown(tileNode("taobao_gold", tile, 0), false);
        // The diamond and bean prices share the taobao_dia group and the txtDia label, so each
        // branch shows its own icon and hides the other's.
        setShown(tileNode("iconJindou", tile, 0), false);
        setText(tileNode("txtDia", tile, 0), countText("x %d", p.diamond));
    } else if (p.gold != 0) {
        setShown(tileNode("gold_coin", tile, 0), true);
        // The gold sale labels carry a suffix that keeps them apart from the diamond ones: tile 2
        // uses "cost_num3_1" here and "cost_num3" in the diamond branch.
        setText(node("cost_num" + std::to_string(tile + 1) + "_1"), countText("%d", p.gold));
        setText(node("sale_num" + std::to_string(tile + 1) + "_1"), countText("%d", p.sale));
    } else if (p.diamond != 0) {
        setShown(tileNode("goods", tile, 0), true);
        setText(tileNode("cost_num", tile, 1), countText("%d", p.diamond));
        setText(tileNode("sale_num", tile, 1), countText("%d", p.sale));
    } else if (beanTab) {
        setShown(tileNode("taobao_dia", tile, 0), true);
        setShown(tileNode("iconJindou", tile, 0), true);
        setShown(tileNode("taobao_gold", tile, 0), false);
        setShown(tileNode("iconDia", tile, 0), false);
        setText(tileNode("txtDia", tile, 0), countText("x %d", p.bean));
    }
    drawNameTagAndCover(tile, p.tag, count);
}

// Reads name and colour through the model's itemId for this tile, so the item has to be stored
// first. A count of 0 puts the sold-out cover on top, and checkAndBuy refuses the same tile.
void StoreUIMediator::drawNameTagAndCover(int tile, int tag, int count) {
    if (auto* name = dynamic_cast<cocos2d::Label*>(tileNode("E_name", tile, 1))) {
        name->setString(getItemNameByIndex(tile));
        name->setColor(getGoodsNameColorByIndex(tile));
    }
    setTagState(tag, tile);
    if (count == 0)
        for (cocos2d::Node* cover : {tileNode("black_", tile, 0), tileNode("BlueConer", tile, 1), tileNode("soldOut", tile, 1)}) setShown(cover, true);
}

void StoreUIMediator::updateTaoBaoStoreUI(int rowId, int tile, int count) {
    const tagMallGoldSet* row = tables()->m_MallGoldSet.getDataById(rowId);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0xff0000, "no gold goods row %d", rowId);
        return;
    }
    // Price is filled by position: gold, diamond, bean, sale, tag, rewardId, itemId. This table
    // offers no bean price, hence the 0 and the false for beanTab.
    drawTile({row->goldPrice, row->diamondPrice, 0, row->salePrice, row->cornerTag, row->rewardId, row->itemId}, tile, count, false);
}

void StoreUIMediator::updateVipStoreUI(int rowId, int tile, int count) {
    const tagMallVipSet* row = tables()->m_MallVipSet.getDataById(rowId);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0xff0000, "no VIP goods row %d", rowId);
        return;
    }
    // Here otherPrice takes the bean slot, so it is shown only for rows without a gold or diamond
    // price.
    drawTile({row->goldPrice, row->diamondPrice, row->otherPrice, row->salePrice, row->cornerTag, row->rewardId, row->itemId}, tile,
             count, true);
}

void StoreUIMediator::updateMysteryStoreUI(int rowId, int tile, int count) {
    const tagMysteryShopSet* row = tables()->m_MysteryShopSet.getDataById(rowId);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0xff0000, "no mystery goods row %d", rowId);
        return;
    }
    // In this table price fills the sale slot: byDiamond 80 with price 0 is drawn as a plain "x
    // 80", with price 60 as cost 80 and sale 60.
    drawTile({row->byGold, row->byDiamond, row->beanPrice, row->price, row->cornerTag, row->rewardId, row->itemId}, tile, count, true);
}

// Points goods have one currency and no sale, so this skips drawTile and fills its own Jifen
// group. The zero prices passed to storeGoodsItem are not read there; only rewardId and itemId
// count.
void StoreUIMediator::updateJifenStoreUI(int rowId, int tile, int count) {
    const tagMallScoreSet* row = tables()->m_MallScoreSet.getDataById(rowId);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0xff0000, "no points goods row %d", rowId);
        return;
    }
    storeGoodsItem({0, 0, 0, 0, row->cornerTag, row->rewardId, row->itemId}, tile);
    setShown(tileNode("Jifen", tile, 0), true);
    setText(tileNode("jifen_num", tile, 1), countText("x %d", row->otherPrice));
    drawNameTagAndCover(tile, row->cornerTag, count);
}

// Builds the icon as a sprite with two children, one behind it at z-order -1 and one in front,
// which setItemFrame then dresses. An item without a sprite frame still gets its children, just
// with no picture between them.
void StoreUIMediator::setTheItemIcon(int itemId, int tile) {
    cocos2d::Node* bg = tileNode("goodsBg", tile, 0);
    if (bg == nullptr) return;
    IconManager* icons = IconManager::getInstance();
    cocos2d::Sprite* icon = cocos2d::Sprite::create();
    icon->setAnchorPoint(cocos2d::Vec2(0, 0));
    if (cocos2d::SpriteFrame* frame = icons->getSpriteFrameById(static_cast<uint64_t>(itemId))) icon->setSpriteFrame(frame);
    bg->addChild(icon);
    cocos2d::Sprite* first = cocos2d::Sprite::create();
    cocos2d::Sprite* second = cocos2d::Sprite::create();
    first->setAnchorPoint(cocos2d::Vec2(0, 0));
    second->setAnchorPoint(cocos2d::Vec2(0, 0));
    icon->addChild(first, -1);
    icon->addChild(second);
    // Inset icons move by (7, 6) while both children move back by the same amount, so the surround
    // stays at the tile's origin and only the picture shifts. Change the two offsets together.
    if (shopIconInset(itemId)) {
        icon->setPosition(cocos2d::Vec2(7, 6));
        first->setPosition(cocos2d::Vec2(-7, -6));
        second->setPosition(cocos2d::Vec2(-7, -6));
    }
    icons->setItemFrame(static_cast<unsigned int>(itemId), first, second, -1);
}

// Hides the badge both when the tag has no badge name and when the sprite frame is not in the
// cache. This also covers the visible state clearUI leaves behind, so it has to run for every
// drawn tile.
void StoreUIMediator::setTagState(int tagType, int tile) {
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(tileNode("iconSellOutBg", tile, 0));
    if (sprite == nullptr) return;
    const char* badge = mallCornerBadge(tagType);
    cocos2d::SpriteFrame* frame = badge != nullptr ? cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(badge) : nullptr;
    if (frame == nullptr) {
        sprite->setVisible(false);
        return;
    }
    sprite->setSpriteFrame(frame);
    sprite->setVisible(true);
}

int StoreUIMediator::getGoodsIdByCommonRewardID(int rewardId) const {
    return shopJobItem(rewardId, static_cast<int>(me()->getJob()));
}

// Checks the range before the cast to size_t, where a negative tile would become a huge index.
// Without a model or a valid tile the name is empty, and the colour getter below falls back to
// type 0.
std::string StoreUIMediator::getItemNameByIndex(int tile) const {
    if (getModle() == nullptr || tile < 0 || tile >= kStoreTiles) return "";
    return shopGoodsText(getModle()->goods[static_cast<size_t>(tile)].itemId).name;
}

cocos2d::Color3B StoreUIMediator::getGoodsNameColorByIndex(int tile) const {
    if (getModle() == nullptr || tile < 0 || tile >= kStoreTiles) return GetEquipColorByType(0);
    return GetEquipColorByType(shopGoodsText(getModle()->goods[static_cast<size_t>(tile)].itemId).quality);
}

void StoreUIMediator::setStoreNodeVisible(bool visible) {
    for (int i = 0; i < kStoreTiles; ++i) setShown(tileNode("itemNode", i, 1), visible);
}

void StoreUIMediator::setTheItemNodeScale(int tile) {
    if (cocos2d::Node* n = tileNode("itemNode", tile, 1)) n->setScale(kPressScale);
}

void StoreUIMediator::clearTheItemNodeScale() {
    for (int i = 0; i < kStoreTiles; ++i)
        if (cocos2d::Node* n = tileNode("itemNode", i, 1)) n->setScale(1.0f);
}

// Returns 0 while the screen is not ready for a guide. A null guide is just a question whether it
// is ready and gets 1; otherwise the target's box is framed. The box is centred on the world
// position: a 100 by 40 node at (300, 200) gives a rectangle starting at (250, 180).
int StoreUIMediator::guideOn(GuiPareStruct* guide, cocos2d::Node* target) {
    if (!m_guideReady) return 0;
    if (guide == nullptr) return 1;
    if (target == nullptr) return 0;
    const cocos2d::Vec2 at = worldPositionOf(target);
    const cocos2d::Size size = target->getContentSize();
    const cocos2d::Rect rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
    return m_guides.frame(guide, rect) ? 1 : 0;
}

int StoreUIMediator::guideCloseBtn(GuiPareStruct* guide) { return guideOn(guide, node("close")); }

int StoreUIMediator::guideFirstItemBtn(GuiPareStruct* guide) { return guideOn(guide, tileNode("black_", 0, 0)); }

void StoreUIMediator::clearGuideLayerrAndSendMsg() { m_guides.clearAndSendMsg(); }

// ---------------------------------------------------------------- the controller

StoreUIControler::~StoreUIControler() = default;

void StoreUIControler::initModle() { m_modle = new StoreUIModle(); }

// Binds the layout's named events and the raw touch events to this controller. Without a view
// nothing is bound.
void StoreUIControler::inited() {
    GUILayer* view = screen()->getView();
    if (view == nullptr) return;
    // Touches arrive singly rather than as a set, which suits handlers that read one touch per
    // event and keep one start point.
    view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    view->setTouchEnabled(true);
    m_events.on(view, "onCloseClick", this, &StoreUIControler::onClose);
    m_events.on(view, "onRenovateClick", this, &StoreUIControler::onRenovateClick);
    m_events.on(view, "onGoldClick", this, &StoreUIControler::onGoldClick);
    m_events.on(view, "onExchange", this, &StoreUIControler::onExchange);
    m_events.on(view, "onPlus03Click", this, &StoreUIControler::onPlus03Click);
    m_events.on(view, "onPlus02Click", this, &StoreUIControler::onPlus02Click);
    m_events.on(view, "onPlus01Click", this, &StoreUIControler::onPlus01Click);
    m_events.on(view, "onVipClick", this, &StoreUIControler::onVipClick);
    m_events.on(view, "onJifenClick", this, &StoreUIControler::onJifenClick);
    m_events.on(view, "onShenmiClick", this, &StoreUIControler::onShenmiClick);
    m_events.on(view, kGUITouchBegan, this, &StoreUIControler::onTouchDown);
    m_events.on(view, kGUITouchMoved, this, &StoreUIControler::onTouchMove);
    m_events.on(view, kGUITouchEnded, this, &StoreUIControler::onTouchUp);
    m_events.on(view, kGUIAnimationCompleted, this, &StoreUIControler::onTimelineDone);
    m_events.on(view, kGUIEnterFrame, this, &StoreUIControler::onFrame);
    m_pressedIndex = -1;
    m_releasedIndex = -1;
}

void StoreUIControler::onFrame(TEvent*) { screen()->onEnterFrame(1.0f / 60.0f); }

// Guides are held back until a timeline has finished; until then guideOn answers 0.
void StoreUIControler::onTimelineDone(TEvent*) { screen()->setGuideReady(); }

// A width or height of 0 stands for the node's own content size. The test is made around the
// centre with half sizes, so a 290 by 150 tile reaches 145 sideways and 75 up and down.
bool StoreUIControler::touchButton(cocos2d::Touch* touch, cocos2d::Node* node, int width, int height) const {
    if (touch == nullptr || node == nullptr) return false;
    if (width == 0) width = static_cast<int>(node->getContentSize().width);
    if (height == 0) height = static_cast<int>(node->getContentSize().height);
    return nearCentre(node, touch->getLocation(), width / 2.0f, height / 2.0f);
}

// Returns the first visible tile under the touch, or -1. If two areas overlapped, the lower index
// would win.
int StoreUIControler::tileAt(cocos2d::Touch* touch) const {
    for (int i = 0; i < kStoreTiles; ++i) {
        cocos2d::Node* button = screen()->tileNode("btnGoods", i, 0);
        if (button != nullptr && button->isVisible() && touchButton(touch, button, kTileWidth, kTileHeight)) return i;
    }
    return -1;
}

void StoreUIControler::checkTouchDown(cocos2d::Touch* touch) {
    m_pressedIndex = tileAt(touch);
    if (m_pressedIndex < 0) return;
    screen()->setTheItemNodeScale(m_pressedIndex);
    // Tile 0 is the one guideFirstItemBtn frames, so pressing it ends the guide step already on
    // touch down.
    if (m_pressedIndex == 0) screen()->clearGuideLayerrAndSendMsg();
}

void StoreUIControler::checkTouchEnd(cocos2d::Touch* touch) {
    m_releasedIndex = tileAt(touch);
    // Buying needs press and release on the same tile. The check for >= 0 is needed because a
    // touch that both starts and ends beside the tiles gives -1 twice.
    if (m_releasedIndex >= 0 && m_releasedIndex == m_pressedIndex) checkAndBuy(m_releasedIndex);
}

void StoreUIControler::onTouchDown(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    m_downAt = touch->getLocation();
    m_moved = false;
    checkTouchDown(touch);
}

void StoreUIControler::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    const cocos2d::Vec2 at = touch->getLocation();
    // The distance is cut to a whole number before the comparison, so 10.9 still counts as a tap
    // and 11 as a drag. Once set, m_moved stays set even if the finger returns to where it
    // started.
    if (std::abs(static_cast<int>(at.x - m_downAt.x)) > kDragLimit || std::abs(static_cast<int>(at.y - m_downAt.y)) > kDragLimit)
        m_moved = true;
}

// The pressed scale is undone first, on every path, because the later steps may end the screen. A
// drag neither buys nor closes.
void StoreUIControler::onTouchUp(TEvent* event) {
    screen()->clearTheItemNodeScale();
    cocos2d::Touch* touch = touchOfEvent(event);
    if (m_moved || touch == nullptr) {
        m_moved = false;
        m_pressedIndex = -1;
        m_releasedIndex = -1;
        return;
    }
    cocos2d::Node* close = screen()->node("close");
    if (close != nullptr && worldBox(close).containsPoint(touch->getLocation())) {
        m_pressedIndex = -1;
        onClose();  // `this` is gone
        return;
    }
    // Opening the buy window could end this screen, and the controller with it. The weak pointer
    // is a local, so it can be checked afterwards without touching a member.
    const std::weak_ptr<const void> alive = screen()->lifetime();
    checkTouchEnd(touch);
    if (alive.expired()) return;
    m_pressedIndex = -1;
    m_releasedIndex = -1;
}

// Opens the buy window for a tile. Id 0 marks a tile without goods and count 0 one that is sold
// out; both are ignored silently.
void StoreUIControler::checkAndBuy(int tile) {
    auto* model = static_cast<StoreUIModle*>(m_modle);
    if (model == nullptr || tile < 0 || tile >= kStoreTiles) return;
    // Taken as a copy, so the values handed to the buy window stay the same even if a new list
    // refills the model meanwhile.
    const StoreItem good = model->goods[static_cast<size_t>(tile)];
    if (good.id == 0 || good.count == 0) return;
    auto* buy = dynamic_cast<MysteryShopBuyMediator*>(getSceneMediator(MysteryShopBuyMediator::kTownScreen, MysteryShopBuyMediator::kBattleScreen, true));
    if (buy == nullptr) return;
    // A mediator that already has a target keeps it; registering happens only for one that has
    // none yet. The other dialogs opened here follow the same rule.
    if (buy->getTarget() == nullptr) buy->registerTarget(screen()->getTarget());
    buy->setStore(screen());
    buy->initData(good.id, good.itemId, good.count, static_cast<int>(StoreUIMediator::kScreen));
    buy->setVisible(true);
}

// Greys every tab first and then lights the matching one, so the outcome does not depend on which
// tab was lit before.
void StoreUIControler::onHighLightByType(int tab) {
    for (const TabMarks& m : kTabMarks) {
        select(screen()->node(m.button), false);
        setShown(screen()->node(m.high), false);
        setShown(screen()->node(m.gray), true);
    }
    for (const TabMarks& m : kTabMarks) {
        if (m.tab != tab) continue;
        select(screen()->node(m.button), true);
        setShown(screen()->node(m.high), true);
        setShown(screen()->node(m.gray), false);
    }
}

void StoreUIControler::reselect(const char* button) { select(screen()->node(button), true); }

void StoreUIControler::switchTab(int tab, const char* button) {
    // Tapping the current tab only restores the button's selected look; the list is not requested
    // again.
    if (screen()->getTab() == tab) return reselect(button);
    if (GUILayer* view = screen()->getView()) view->playAnimation("Play Timeline");
    screen()->setStoreNodeVisible(true);
    onHighLightByType(tab);
    // Has to come before requestGoodsList, which reads the tab from the screen.
    screen()->setTab(tab);
    screen()->requestGoodsList();
}

void StoreUIControler::onGoldClick(TEvent*) { switchTab(STORE_TAB_GOLD, "gold"); }

void StoreUIControler::onJifenClick(TEvent*) { switchTab(STORE_TAB_POINTS, "JifenBtn"); }

void StoreUIControler::onShenmiClick(TEvent*) {
    // The tab is refused only if the player's shop state is 0 and the window has also run out;
    // either one alone still lets the player in.
    const bool windowShut = static_cast<int64_t>(screen()->getPrevTime()) + StoreUIMediator::kWindowSeconds - serverNow() < 0;
    if (me()->getMysteryShopState() == 0 && windowShut) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextWindowShut);
        return;
    }
    if (screen()->getTab() == STORE_TAB_MYSTERY) return reselect("ShenmiBtn");
    if (GUILayer* view = screen()->getView()) view->playAnimation("Play Timeline");
    screen()->setStoreNodeVisible(true);
    onHighLightByType(STORE_TAB_MYSTERY);
    // These two are hidden here because setShowGoldOrDiamond does not touch them for this tab, and
    // they would otherwise remain from the gold tab.
    setShown(screen()->node("btn"), false);
    setShown(screen()->node("renovate_node"), false);
    screen()->setTab(STORE_TAB_MYSTERY);
    if (m_modle != nullptr) static_cast<StoreUIModle*>(m_modle)->requestShopList(STORE_TAB_MYSTERY);
}

// Answers with a tip alone; tab, markers and list stay as they are.
void StoreUIControler::onVipClick(TEvent*) { CommonTipsManage::getInstance()->playAnimTipsText(kTextVipOnly); }

void StoreUIControler::onExchange(TEvent*) {
    CMediator* exchange = town()->getMediator(kExchangeStore, true);
    if (exchange == nullptr) return;
    if (exchange->getTarget() == nullptr) exchange->registerTarget(screen()->getTarget());
    // Moving the tab off its old value matters on return: an exchange answer empties the tiles,
    // and switchTab would stop at reselect if the old tab were still recorded.
    screen()->setTab(STORE_TAB_EXCHANGE);
}

void StoreUIControler::onRenovateClick(TEvent*) {
    CommonTipsWindowMediator* box = dialog(true);
    auto* model = static_cast<StoreUIModle*>(m_modle);
    if (box == nullptr || model == nullptr) return;
    if (box->getTarget() == nullptr) box->registerTarget(screen()->getTarget());
    // Without a row the price shown is 0, and onSure falls back to the same 0.
    const tagShopUseDiamondSet* row = shopRefreshRow(tables()->m_ShopUseDiamondSet, model->getCheckButTime());
    const std::string cost = tableText(kTextRefreshCost) + countText("%d", row != nullptr ? row->mallRefreshPrice : 0);
    box->bindData9("", tableText(kTextRefresh).c_str(), cost.c_str(), &m_sure, &m_cancel);
    box->setVisible(true);
    box->changeBtnLabel("node", "sure");
}

void StoreUIControler::onCancelClick(TEvent*) {
    if (CommonTipsWindowMediator* box = dialog(false)) box->setVisible(false);
}

void StoreUIControler::onSure(TEvent*) {
    onCancelClick();
    auto* model = static_cast<StoreUIModle*>(m_modle);
    if (model == nullptr) return;
    // The row is looked up again instead of being kept from the dialog, as an answer may have
    // changed refreshCount while it was open.
    const tagShopUseDiamondSet* row = shopRefreshRow(tables()->m_ShopUseDiamondSet, model->getCheckButTime());
    const int cost = row != nullptr ? row->mallRefreshPrice : 0;
    // Compared in 64 bits so that types of different width or sign cannot distort the result.
    // Having exactly the cost is enough: 50 gold pays a price of 50.
    if (static_cast<int64_t>(cost) > static_cast<int64_t>(me()->getGold())) {
        GoldRechargeMediator::showShortage(tableText(kTextShortGold).c_str(), static_cast<cocos2d::Node*>(screen()->getTarget()));
        return;
    }
    MallRequest request;
    request.set_flag(static_cast<uint32_t>(screen()->getTab()));
    // Sent through the screen's refresh lock rather than directly through ServerTool, unlike a
    // plain list request.
    screen()->refreshLock().send(kRefreshRequest, request);
}

void StoreUIControler::onPlus01Click(TEvent*) { openRecharge(static_cast<cocos2d::Node*>(screen()->getTarget())); }

void StoreUIControler::onPlus02Click(TEvent*) { openGoldExchange(static_cast<cocos2d::Node*>(screen()->getTarget())); }

void StoreUIControler::onPlus03Click(TEvent*) {
    CommonTipsWindowMediator* box = dialog(true);
    if (box == nullptr) return;
    if (box->getTarget() == nullptr) box->registerTarget(screen()->getTarget());
    box->bindJindouTip(&m_goRecharge, &m_cancel);
}

// Looks the dialog up without creating it and releases it only if it exists, whereas the cancel
// path merely hides it.
void StoreUIControler::onGoToChongZhi(TEvent*) {
    openRecharge(static_cast<cocos2d::Node*>(screen()->getTarget()));
    if (dialog(false) != nullptr) releaseSceneMediator(kDialogTown, kDialogBattle);
}

void StoreUIControler::onClose(TEvent*) {
    StoreUIMediator* s = screen();
    // The guide has to be cleared while the screen still exists. After setVisible(false) only the
    // free function town() is used, which needs no member of this controller.
    s->clearGuideLayerrAndSendMsg();
    s->setVisible(false);  // `this` is gone
    town()->releaseMediator(kOldMan);
}

// ---------------------------------------------------------------- the model

StoreUIModle::StoreUIModle() {
    // Listens before asking, so the answer to this first request already finds its handler.
    ServerTool::getInstance()->listenMsg(kBagAnswer, m_bag);
    GameServerData::getInstance()->getBagItems()->RequestBagData(1);
}

StoreUIModle::~StoreUIModle() { ServerTool::getInstance()->removeMsg(kBagAnswer, m_bag); }

void StoreUIModle::requestShopList(int flag) {
    MallRequest request;
    request.set_flag(static_cast<uint32_t>(flag));
    ServerTool::getInstance()->send(kListRequest, request);
}

// The step whose price applies to the next refresh, capped at the last row: 0 refreshes give step
// 1, 2 give step 3, and 5 still give step 3.
int StoreUIModle::getCheckButTime() const { return std::min(refreshCount + 1, kRefreshRows); }

// Puts every entry back to a default StoreItem, so checkAndBuy finds nothing to sell on tiles the
// next list does not fill.
void StoreUIModle::clearData() { goods.fill(StoreItem{}); }

// Only reports a failed bag request; a successful answer needs nothing from this model.
void StoreUIModle::onBagList(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const ListBagAnswer*>(event->data) : nullptr;
    if (a != nullptr && a->result() != 0) GameDebugger::sendLog(kTag, 0xff0000, "onBagCallBackList %d", static_cast<int>(a->result()));
}

}  // namespace fightNS
