/*
 * Sells a shelf of up to six goods for arena coins and lets the player renew the shelf for gold. A
 * show message makes the screen visible and requests the list; the list, refresh and purchase
 * answers all end in the controller's initData, which rebuilds the shelf. The tag of a goods
 * button carries the store id from there to the touch handlers, which open the shared buy dialog
 * when press and release meet the same goods. The purchase itself goes out through the model's
 * sendPurchase. Refreshes and purchases each pass through a lock of their own, so one of a kind is
 * out at a time.
 */
#include "modules/tower/ui/arena/ArenaStoreMVC.h"

#include <algorithm>

#include "MallBuyRequest.pb.h"
#include "MallListAnswer.pb.h"
#include "MallRequest.pb.h"
#include "ShopItemData.pb.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "comm/VAzoChannel.h"
#include "engine/Label.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CloseBox.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/SceneScreens.h"
#include "modules/common/TouchHits.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/shop/MysteryShopBuyMediator.h"

namespace fightNS {
namespace {

// Sent as the flag of each request here and compared with the flag of the answers, which tells
// this shop's answers from those of other shops.
constexpr uint32_t kArenaShop = 3;
constexpr int kListRequest = 232, kRefreshRequest = 234, kBuyRequest = 236, kListAnswer = 233, kRefreshAnswer = 235, kBuyAnswer = 237;
constexpr int kMsgPurse = 900, kSource = 58, kJobItemRule = 3, kShelfFrame = 10, kPriceRows = 3;
constexpr int kTextRefresh = 47, kTextCost = 534, kTextShortGold = 18, kTextBattleShortGold = 271;
constexpr unsigned kDialogTown = 42, kDialogBattle = 10, kVipTown = 43, kVipBattle = 20;
constexpr int kButtonSound = 25, kCloseSound = 7;
// A touch that moves farther than kDragLimit from its start counts as scrolling and no longer as a
// tap.
constexpr float kPressScale = 1.05f, kDragLimit = 100;
constexpr CloseBox kCloseBox{65, 35, kPressScale};

bool inCity() { return GameServerData::getInstance()->inTown; }
GameConfigData* tables() { return GameConfigData::getInstance(); }

// Within half the button's size either way of its world position.
bool onButton(cocos2d::Node* button, const cocos2d::Vec2& at) {
    // The content size does not change with setScale, so the enlargement of a pressed button does
    // not widen its hit area. A button of 120 by 80 reaches 60 to each side and 40 up and down.
    const cocos2d::Size size = button->getContentSize();
    return nearCentre(button, at, size.width / 2, size.height / 2);
}

// With create false this only looks the dialog up. The result is null when there is none or when
// the screen found is of another type.
CommonTipsWindowMediator* dialog(bool create) {
    return dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kDialogTown, kDialogBattle, create));
}

}  // namespace

// A return of 0 also covers an unknown store row or bundle, so callers treat 0 as nothing to show
// or sell.
int arenaStoreItem(int storeId, int job) {
    const tagArenaStoreSet* row = tables()->m_ArenaStoreSet.getDataById(storeId);
    if (row == nullptr) return 0;
    // A rewardId of 0 marks a plain row that sells the same item to every job.
    if (row->rewardId == 0) return row->itemId;
    const tagCommonRewardSet* bundle = tables()->m_CommonRewardSet.getDataById(row->rewardId);
    if (bundle == nullptr) return 0;
    // Keeps the loop within 40 entries whatever the table says: a count of 50 reads 40, a negative
    // one reads none.
    const int entries = std::clamp(bundle->count, 0, 40);
    for (int i = 0; i < entries; ++i) {
        const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(bundle->entries[i].itemId);
        // For items with this use rule, param holds the job. The first match ends the search, so
        // the order of the entries decides between two items of one job.
        if (item != nullptr && item->useRule == kJobItemRule && item->param == job) return item->id;
    }
    return 0;
}

int arenaRefreshCost(int refreshes) {
    // Price rows count from 1: no refresh yet reads row 1, two refreshes read row 3, and seven
    // give min(8, 3), which is row 3 again. A missing row costs 0.
    const tagShopUseDiamondSet* row = tables()->m_ShopUseDiamondSet.getDataById(std::min(refreshes + 1, kPriceRows));
    return row != nullptr ? row->arenaRefreshPrice : 0;
}

// ---------------------------------------------------------------- the screen

ArenaStoreMediator::ArenaStoreMediator() : LayoutMediator(Leave::Purge) {}

void ArenaStoreMediator::initContorler() { m_controller = new ArenaStoreController(); }

void ArenaStoreMediator::inited() {
    loadLayout("ui/Arena/ArenaStore.ccbi", "Store");
    // Outside the town the button is hidden.
    if (!inCity()) setShown(node("diamondBtn"), false);
    // The shelf scrolls and lets the view hear the touch too: the goods are tapped through it.
    if (auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"))) scroll->setSwallowsTouches(false);
    // The screen is built hidden; the controller's onShow makes it visible.
    setVisible(false);
}

// Sets sight and touch together and at once, with no opening or closing effect.
void ArenaStoreMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setVisible(visible);
    m_view->setTouchEnabled(visible);
}

// ---------------------------------------------------------------- the controller

ArenaStoreController::~ArenaStoreController() {
    // The handles are members of this controller, so they must leave the message hub before they
    // are destroyed. Otherwise a later show or purse message would reach a dead object.
    TMessage::getInstance()->removeMsg(ArenaStoreMediator::kShow, m_show);
    TMessage::getInstance()->removeMsg(kMsgPurse, m_purse);
    // Drops only the pointers; the nodes belong to the view.
    m_icons.clear();
    m_goods.clear();
}

void ArenaStoreController::initModle() { m_modle = new ArenaStoreModel(); }

ArenaStoreMediator* ArenaStoreController::screen() const { return static_cast<ArenaStoreMediator*>(m_mediator); }

ArenaStoreModel* ArenaStoreController::model() const { return static_cast<ArenaStoreModel*>(m_modle); }

void ArenaStoreController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    // The click names must match those in the layout; a renamed callback there would leave its
    // button without a handler.
    m_events.on(view, "onRenovateClick", this, &ArenaStoreController::onRefreshClick);
    m_events.on(view, "onPlus02Click", this, &ArenaStoreController::onPlusClick);
    m_events.on(view, kGUITouchBegan, this, &ArenaStoreController::onTouchDown);
    m_events.on(view, kGUITouchMoved, this, &ArenaStoreController::onTouchMove);
    m_events.on(view, kGUITouchEnded, this, &ArenaStoreController::onTouchEnd);
    TMessage::getInstance()->listenMsg(ArenaStoreMediator::kShow, m_show);
    TMessage::getInstance()->listenMsg(kMsgPurse, m_purse);
    m_refreshCount = 0;
    m_slotItems.fill(0);
}

// The screen appears before the list answer arrives, so until then it shows what the slots last
// held. The scroll returns to its origin without animation.
void ArenaStoreController::onShow(TEvent*) {
    screen()->setVisible(true);
    if (auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(screen()->node("scroll")))
        scroll->setContentOffset(cocos2d::Vec2(0, 0), false);
    if (model() != nullptr) model()->onArenaStoreCall();
}

// Serves both as the listener for the purse message and as a direct call from initData; the event
// is not read, so a null one is fine.
void ArenaStoreController::resetPlayerInfo(TEvent*) {
    char number[24];
    setLabelText(labelNamed(screen()->getView(), "diaNum"), convert(number, static_cast<int>(me()->getDiamond())));
    setLabelText(labelNamed(screen()->getView(), "arenaNum"), convert(number, static_cast<int>(me()->getArenaGold())));
}

namespace {

// A slot whose goods cannot be shown keeps nothing of the shelf before: no icon, name, count,
// price or tap.
void emptySlot(ArenaStoreMediator* s, int k) {
    if (auto* icon = s->slot("icon", k)) {
        icon->removeAllChildren();
        icon->setVisible(false);
    }
    if (auto* bg = s->slot("goodsBg", k)) bg->removeAllChildren();
    for (const char* text : {"E_name", "num", "txtCoin"}) setLabelText(dynamic_cast<cocos2d::Label*>(s->slot(text, k)), "");
    if (cocos2d::Node* button = s->slot("btnGoods", k)) button->setTag(-1);
}

}  // namespace

// Rebuilds the shelf from an answer. Goods buttons, icons and slot items are emptied first, so
// nothing of the previous shelf can be tapped or reported while the new one is filled in. Slots
// count from 1, entries of the answer from 0.
void ArenaStoreController::initData(const MallListAnswer& answer) {
    ArenaStoreMediator* s = screen();
    m_icons.clear();
    m_goods.clear();
    m_slotItems.fill(0);
    // Covers all six slots, so an answer with fewer goods leaves no old sold-out mark behind.
    for (int k = 1; k <= MAX_STORE_ITEM_NUM; ++k) {
        setShown(s->slot("sold_out", k), false);
        setShown(s->slot("corner", k), false);
    }
    // The server's count replaces the local one; it sets the price that the next refresh dialog
    // shows and checks.
    m_refreshCount = static_cast<int>(answer.refreshcount());
    resetPlayerInfo();
    // An answer with more than six goods is cut to the slots the layout has.
    const int shown = std::min(answer.item_size(), MAX_STORE_ITEM_NUM);
    for (int k = 1; k <= shown; ++k) {
        const ShopItemData& entry = answer.item(k - 1);
        const int id = static_cast<int>(entry.id());
        if (auto* bg = dynamic_cast<cocos2d::Sprite*>(s->slot("goodsBg", k)))
            bg->setSpriteFrame(IconManager::getInstance()->getEquipColorByType(kShelfFrame));
        const tagArenaStoreSet* row = tables()->m_ArenaStoreSet.getDataById(id);
        // Goods missing from the local table are logged and their slot is blanked, and the loop
        // goes on, so one unknown id does not cost the rest of the shelf.
        if (row == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "arena store: no row for goods %d", id);
            emptySlot(s, k);
            continue;
        }
        if (auto* num = dynamic_cast<cocos2d::Label*>(s->slot("num", k))) {
            // Drawing order within a slot: frame 99, icon 100, count 102, dark cover 103, sold-out
            // marks 105. The cover thus dims the icon and the count but not the marks.
            num->setLocalZOrder(102);
            num->setString("x" + std::to_string(entry.count()));
            num->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
        }
        setLabelText(dynamic_cast<cocos2d::Label*>(s->slot("txtCoin", k)), "x" + std::to_string(row->price));
        initItemData(id, k);
        cocos2d::Node* button = s->slot("btnGoods", k);
        if (cocos2d::Node* black = s->slot("black", k)) black->setLocalZOrder(103);
        // The tag starts at -1 and becomes the store id only for goods in stock.
        if (button != nullptr) button->setTag(-1);
        for (const char* mark : {"corner", "sold_out"})
            if (cocos2d::Node* n = s->slot(mark, k)) n->setLocalZOrder(105);
        // The entry's count is the stock left. At 0 the three marks appear and the button stays
        // out of m_goods, which takes it out of the hit test as well.
        const bool soldOut = entry.count() < 1;
        for (const char* mark : {"sold_out", "corner", "black"}) setShown(s->slot(mark, k), soldOut);
        if (!soldOut && button != nullptr) {
            button->setTag(id);
            m_goods.push_back(button);
        }
    }
    setShown(s->node("scroll"), true);
}

// Fills the picture, name and frame of slot k with the item the player's job gets from this store
// row. When there is none, m_slotItems keeps the 0 that initData put there.
void ArenaStoreController::initItemData(int storeId, int k) {
    ArenaStoreMediator* s = screen();
    const int item = arenaStoreItem(storeId, static_cast<int>(me()->getJob()));
    if (item == 0) return;
    m_slotItems[static_cast<size_t>(k - 1)] = item;
    auto* icon = dynamic_cast<cocos2d::Sprite*>(s->slot("icon", k));
    auto* bg = dynamic_cast<cocos2d::Sprite*>(s->slot("goodsBg", k));
    if (icon != nullptr) icon->removeAllChildren();
    if (bg != nullptr) bg->removeAllChildren();
    IconManager* icons = IconManager::getInstance();
    auto* name = dynamic_cast<cocos2d::Label*>(s->slot("E_name", k));
    const char* text = icons->getItemNameById(static_cast<uint64_t>(item));
    if (name != nullptr && text != nullptr && *text != '\0') name->setColor(icons->getItemColorById(static_cast<uint64_t>(item)));
    cocos2d::SpriteFrame* frame = icons->getSpriteFrameById(static_cast<uint64_t>(item));
    // The transparent placeholder frame counts as no picture, just like a null frame.
    if (icon == nullptr || frame == nullptr || frame == cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName("/cc_2x2_Opacity_image"))
        return;
    icon->setSpriteFrame(frame);
    icon->setLocalZOrder(100);
    icon->setTag(k);
    icon->setVisible(true);
    if (name != nullptr && text != nullptr) name->setString(text);
    m_icons.push_back(icon);
    if (bg != nullptr) {
        // One below the icon, so 100 gives 99 and the frame cannot cover the picture.
        bg->setLocalZOrder(icon->getLocalZOrder() - 1);
        icons->setItemFrame(static_cast<unsigned int>(item), bg, icon, -1);
    }
}

void ArenaStoreController::onRefreshClick(TEvent*) {
    CommonTipsWindowMediator* box = dialog(true);
    if (box == nullptr) return;
    // A dialog that already has a target keeps it; only a fresh one is given this screen's.
    if (box->getTarget() == nullptr) box->registerTarget(screen()->getTarget());
    const std::string cost = tableText(kTextCost) + std::to_string(arenaRefreshCost(m_refreshCount));
    // The two handlers are members of the controller, so they outlive this call and can answer the
    // player's choice later.
    box->bindData9("", tableText(kTextRefresh).c_str(), cost.c_str(), &m_certain, &m_cancel);
}

void ArenaStoreController::onCancelClick(TEvent*) {
    // Looks without creating, so that a dialog already gone is not made anew just to be released.
    if (dialog(false) != nullptr) releaseSceneMediator(kDialogTown, kDialogBattle);
}

void ArenaStoreController::onCertainClick(TEvent*) {
    VAzoChannel::instance()->addTag("ARENA_STORE", "REFRESH");
    // The dialog goes first, leaving the screen free for a shortage window.
    if (dialog(false) != nullptr) releaseSceneMediator(kDialogTown, kDialogBattle);
    // The price is worked out again from m_refreshCount, since a new list may have changed it
    // while the dialog was open. This check only spares a useless request; the gold shown changes
    // with the purse data, not here.
    if (me()->getGold() < static_cast<uint32_t>(arenaRefreshCost(m_refreshCount))) {
        // In town a shortage opens the recharge window; in battle it is only a short animated
        // text.
        if (inCity())
            GoldRechargeMediator::showShortage(tableText(kTextShortGold).c_str(), static_cast<cocos2d::Node*>(screen()->getTarget()));
        else
            CommonTipsManage::getInstance()->playAnimTipsText(kTextBattleShortGold);
        return;
    }
    if (model() != nullptr) model()->onRefreshCall();
}

void ArenaStoreController::onPlusClick(TEvent*) {
    VIPUIMediator::openRecharge(getSceneMediator(kVipTown, kVipBattle, true), screen()->getTarget());
}

// Searches only goods in stock, in slot order, and returns the first hit or null.
cocos2d::Node* ArenaStoreController::goodsAt(const cocos2d::Vec2& at) const {
    for (cocos2d::Node* button : m_goods)
        if (onButton(button, at)) return button;
    return nullptr;
}

void ArenaStoreController::onTouchDown(TEvent* event) {
    // Cleared before anything else, so an event without a touch cannot leave an earlier press
    // pending.
    m_touchPending = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    if (touch == nullptr) return;
    const cocos2d::Vec2 at = touch->getLocation();
    m_touchStart = at;
    m_touchPending = true;
    // The close button is tested before the goods and wins where the two overlap. m_touchTarget
    // then holds kCloseTouch, a store id, or 0 for neither.
    if (kCloseBox.press(screen()->node("close"), touch)) {
        m_touchTarget = kCloseTouch;
    } else if (cocos2d::Node* button = goodsAt(at)) {
        button->setScale(kPressScale);
        m_touchTarget = button->getTag();
    } else {
        m_touchTarget = 0;  // a press elsewhere buys nothing, whatever was pressed before
    }
}

// Turns a press into a scroll. From (200, 300) a move to (200, 410) is 110 away and cancels the
// press, while a move to (200, 360) is 60 away and keeps it. Moving back does not revive a
// cancelled press.
void ArenaStoreController::onTouchMove(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    if (!m_touchPending || touch == nullptr || touch->getLocation().distance(m_touchStart) <= kDragLimit) return;
    for (cocos2d::Node* button : m_goods) button->setScale(1.0f);
    m_touchPending = false;
}

void ArenaStoreController::onTouchEnd(TEvent* event) {
    // Runs before the pending check, so the goods return to normal size even after a drag has
    // cancelled the press.
    for (cocos2d::Node* button : m_goods) button->setScale(1.0f);
    if (!m_touchPending) return;
    m_touchPending = false;
    cocos2d::Touch* touch = touchOfEvent(event);
    // The close box hears of the release of each pending press, whatever the press began on; only
    // a press that began on the button closes the screen.
    const bool onClose = kCloseBox.release(screen()->node("close"), touch);
    if (touch == nullptr) return;
    if (m_touchTarget == kCloseTouch) {
        if (onClose) this->close();
        return;
    }
    const cocos2d::Vec2 at = touch->getLocation();
    cocos2d::Node* button = goodsAt(at);
    // Compares store ids, not nodes. If a new shelf arrives between press and release and the
    // button now holds goods 9 instead of the pressed 7, nothing opens.
    if (button != nullptr && m_touchTarget != 0 && button->getTag() == m_touchTarget) selectItem(m_touchTarget);
}

// Opens the shared buy dialog for a store row. The item is resolved again for the player's job,
// and a row that yields none stops here after the sound.
void ArenaStoreController::selectItem(int storeId) {
    GameMusicTool::playEventByEnum(kButtonSound);
    const tagArenaStoreSet* row = tables()->m_ArenaStoreSet.getDataById(storeId);
    const int item = arenaStoreItem(storeId, static_cast<int>(me()->getJob()));
    if (row == nullptr || item == 0) return;
    auto* buy = dynamic_cast<MysteryShopBuyMediator*>(getSceneMediator(MysteryShopBuyMediator::kTownScreen, MysteryShopBuyMediator::kBattleScreen, true));
    if (buy == nullptr) return;
    // The target is set and the goods are filled in before the dialog becomes visible.
    buy->registerTarget(screen()->getTarget());
    buy->initData(storeId, item, row->count, kSource);
    buy->setVisible(true);
}

void ArenaStoreController::close() {
    GameMusicTool::playEventByEnum(kCloseSound);
    if (!inCity()) {
        releaseSceneMediator(ArenaStoreMediator::kTownScreen, ArenaStoreMediator::kBattleScreen);
        return;
    }
    // Looked up before the release below, because afterwards only locals and static calls may be
    // used.
    const bool buying = getSceneMediator(MysteryShopBuyMediator::kTownScreen, MysteryShopBuyMediator::kBattleScreen, false) != nullptr;
    releaseSceneMediator(ArenaStoreMediator::kTownScreen, ArenaStoreMediator::kBattleScreen);  // `this` is gone
    // Sent once the store is gone, so its own purse listener is already removed and only the other
    // listeners update.
    TMessage::getInstance()->sendMsg(kMsgPurse);
    if (buying) releaseSceneMediator(MysteryShopBuyMediator::kTownScreen, MysteryShopBuyMediator::kBattleScreen);
}

// ---------------------------------------------------------------- the model

ArenaStoreModel::~ArenaStoreModel() {
    // Takes the three handles back from the server dispatcher before they die with the model; an
    // answer still on its way then finds no listener here.
    ServerTool::getInstance()->removeMsg(kListAnswer, m_answer);
    ServerTool::getInstance()->removeMsg(kBuyAnswer, m_purchaseAnswer);
    ServerTool::getInstance()->removeMsg(kRefreshAnswer, m_refreshAnswer);
}

void ArenaStoreModel::inited() {
    ServerTool::getInstance()->listenMsg(kListAnswer, m_answer);
    ServerTool::getInstance()->listenMsg(kBuyAnswer, m_purchaseAnswer);
    ServerTool::getInstance()->listenMsg(kRefreshAnswer, m_refreshAnswer);
}

// Goes without a lock: asking for the list spends nothing, and a repeated answer just rebuilds the
// same shelf.
void ArenaStoreModel::onArenaStoreCall() {
    MallRequest request;
    request.set_flag(kArenaShop);
    ServerTool::getInstance()->send(kListRequest, request);
}

void ArenaStoreModel::onRefreshCall() {
    MallRequest request;
    request.set_flag(kArenaShop);
    m_refreshLock.send(kRefreshRequest, request);
}

// A refresh spends gold: the next one goes only once this one is answered.
void ArenaStoreModel::onRefreshBack(TEvent* event) {
    // The lock opens on any answer with data, before its result is read, so a refused refresh does
    // not block the next one. An event without data leaves it closed.
    if (event != nullptr && event->data != nullptr && m_refreshLock.locked()) m_refreshLock.release();
    onArenaStoreBack(event);
}

// The answer arrives later in onPurchaseBack, which rebuilds the shelf with the new stock.
bool ArenaStoreModel::sendPurchase(int rowId) {
    MallBuyRequest request;
    request.set_flag(kArenaShop);
    request.set_id(static_cast<uint32_t>(rowId));
    return m_purchaseLock.send(kBuyRequest, request);
}

// A purchase spends arena coins: the next one goes only once this one is answered.
void ArenaStoreModel::onPurchaseBack(TEvent* event) {
    if (event != nullptr && event->data != nullptr && m_purchaseLock.locked()) m_purchaseLock.release();
    onArenaStoreBack(event);
}

// Common end of the list, refresh and purchase answers. An answer with an error is reported and
// leaves the shelf as it was.
void ArenaStoreModel::onArenaStoreBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const MallListAnswer*>(event->data) : nullptr;
    if (a == nullptr || getController() == nullptr) return;
    if (a->result() != 0) {
        UtilTool::logOutError(static_cast<int>(a->result()));
        return;
    }
    if (a->flag() != kArenaShop) return;  // another shop's
    getController()->initData(*a);
}

}  // namespace fightNS
