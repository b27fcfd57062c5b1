/*
 * Runs the purchase dialog that the guild, arena and item stores share. The opener passes a row
 * id, an item, a count and its own screen number to initData; that number then steers both the
 * price shown and the path a purchase takes. A press on the buy button leads to buy, which
 * compares the row's price with what the player holds. On a shortage it shows a text or a recharge
 * prompt, otherwise it hands the row id to the store, which does the sending. For the item store,
 * setStore has to come before initData, because the store's tab picks the price table.
 */
#include "modules/tower/ui/shop/MysteryShopBuyMediator.h"

#include <cstdio>
#include <string>
#include <vector>

#include "comm/TextFormat.h"
#include "comm/VAzoChannel.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "comm/GameDebugger.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/IconManager.h"
#include "modules/common/KitScene.h"
#include "modules/common/SceneScreens.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/arena/ArenaStoreMVC.h"
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangStoreMVC.h"
#include "modules/common/TouchHits.h"
#include "engine/SpriteFrameCache.h"
#include "game/BagItems.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/tower/ui/shop/ShopGoods.h"
#include "modules/tower/ui/shop/JinDouTipMVCMediator.h"
#include "modules/tower/ui/shop/StoreUIMediator.h"
#include "comm/TMessage.h"

namespace fightNS {
namespace {

constexpr int kTextNoContribution = 245, kTextNoArenaCoins = 60, kTextOwned = 176, kTextNoPoints = 303, kTextNoMaterial = 35;
constexpr int kTextShortGold = 18, kTextShortDiamonds = 19;
constexpr int kMsgStopGuide = 369;
constexpr unsigned kBeanTip = 159;
constexpr const char* kNoFrame = "/cc_2x2_Opacity_image";
constexpr const char* kTag = "MysteryShopBuy";

// A null view gives null, so show and write can be called before the view exists.
cocos2d::Node* named(GUILayer* view, const char* name) { return view != nullptr ? view->getRegisterNodeByName(name) : nullptr; }

void show(GUILayer* view, const char* name, bool shown) {
    if (cocos2d::Node* node = named(view, name)) node->setVisible(shown);
}

void write(GUILayer* view, const char* name, const std::string& text) {
    // A name that leads to no node, or to a node that is not a Label, is passed over without a
    // message.
    if (auto* label = dynamic_cast<cocos2d::Label*>(named(view, name))) label->setString(text);
}

// The node's box in world space: its world position less anchor times size.
bool touchedOn(cocos2d::Node* node, cocos2d::Touch* touch) {
    return node != nullptr && touch != nullptr && worldBox(node).containsPoint(touch->getLocation());
}

const tagGuildStoreSet* guildRow(int rowId) { return GameConfigData::getInstance()->m_GuildStoreSet.getDataById(rowId); }
const tagArenaStoreSet* arenaRow(int rowId) { return GameConfigData::getInstance()->m_ArenaStoreSet.getDataById(rowId); }

}  // namespace

MysteryShopBuyMediator::MysteryShopBuyMediator() : LayoutMediator(Leave::PurgeEffect) {}

MysteryShopBuyMediator::~MysteryShopBuyMediator() {
    if (m_view != nullptr) m_view->setTouchEnabled(false);  // a closing window takes no touch
}

void MysteryShopBuyMediator::initContorler() { m_controller = new MysteryShopBuyControler(); }

void MysteryShopBuyMediator::inited() {
    loadLayout("ui/PromptInterface/GUILayer11.ccbi", "StoreTip");
}

// One hidden ancestor is enough for false, even if the view itself is visible. Without a view the
// loop does not run and the last line gives false.
bool MysteryShopBuyMediator::isVisiable() {
    for (const cocos2d::Node* n = m_view; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return m_view != nullptr;
}

// The store can close while this dialog is open, so a weak handle on its lifetime is kept beside
// the raw pointer, and the pointer is used only while the handle has not expired. A null store
// leaves an empty handle, which counts as expired.
void MysteryShopBuyMediator::setStore(StoreUIMediator* store) {
    m_store = store;
    m_storeLife = store != nullptr ? store->lifetime() : std::weak_ptr<const void>();
}

// Gives 0 when no store was set or it has gone since.
int MysteryShopBuyMediator::storeTab() const {
    return m_store != nullptr && !m_storeLife.expired() ? m_store->getTab() : 0;
}

// The row id is the key in the store's price table, the item id the key of the good itself; they
// are not interchangeable. The row and opener ids are stored first because fillPrice reads them
// from the members.
void MysteryShopBuyMediator::initData(int rowId, int itemId, int count, int openerId) {
    m_rowId = rowId;
    m_itemId = itemId;
    m_openerId = openerId;
    write(m_view, "txtNumber", concatChar("x%d", count));
    IconManager* icons = IconManager::getInstance();
    auto* icon = dynamic_cast<cocos2d::Sprite*>(named(m_view, "itemIcon"));
    cocos2d::SpriteFrame* frame = icons->getSpriteFrameById(static_cast<uint64_t>(itemId));
    // A frame equal to the kNoFrame one counts as no icon: describe is then skipped, and only the
    // picture, count and price are filled in.
    const bool framed = frame != nullptr && frame != cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(kNoFrame);
    if (icon != nullptr) {
        // describe adds two sprites below the icon on each call; without this they would pile up
        // when the dialog is filled again.
        icon->removeAllChildren();
        if (frame != nullptr) icon->setSpriteFrame(frame);
    }
    if (framed && !describe(icon, itemId)) return;
    fillPrice();
}

// Name, description, owned count and quality frame of the good; false when its range's row is
// missing (the rest of the dialog is then left as it stands).
bool MysteryShopBuyMediator::describe(cocos2d::Sprite* icon, int itemId) {
    const ShopGoodsText goods = shopGoodsText(itemId);
    // Inside these four ranges a good without its row is a failure. An id such as 57000 lies
    // outside them, so it goes on without a row, and name and description keep their old text.
    const bool inRange = (itemId >= 10000 && itemId <= 56999) || (itemId >= 70000 && itemId <= 89999) ||
                         (itemId >= 91000 && itemId <= 98999) || (itemId >= 105001 && itemId <= 109900);
    if (inRange && !goods.found) return false;
    if (goods.found) {
        write(m_view, "txtItemIntro", goods.desc);
        if (auto* name = dynamic_cast<cocos2d::Label*>(named(m_view, "txtItemName"))) {
            name->setString(goods.name);
            name->setColor(GetEquipColorByType(goods.quality));
        }
    }
    if (icon != nullptr) {
        cocos2d::Sprite* first = cocos2d::Sprite::create();
        cocos2d::Sprite* second = cocos2d::Sprite::create();
        first->setAnchorPoint(cocos2d::Vec2(0, 0));
        second->setAnchorPoint(cocos2d::Vec2(0, 0));
        // The negative order draws this sprite behind the icon, while the second one is drawn in
        // front of it. setItemFrame below gets both.
        icon->addChild(first, -1);
        icon->addChild(second);
        // The positions are in the icon's own coordinates, counted from its lower left corner. In
        // the second case only the front sprite moves; the back one stays at (0, 0).
        if (shopIconInset(itemId)) {
            first->setPosition(cocos2d::Vec2(-6, -5));
            second->setPosition(cocos2d::Vec2(-7, -6));
        } else if (itemId >= 105001 && itemId <= 109900) {
            second->setPosition(cocos2d::Vec2(42, 42));
        }
        IconManager::getInstance()->setItemFrame(static_cast<unsigned int>(itemId), first, second, -1);
    }
    write(m_view, "txtNumber2", formatTableText(tableText(kTextOwned).c_str(), std::to_string(shopGoodsOwned(itemId))));
    return true;
}

// Sets the currency icon by opener. The arena and guild branches hide the icons they do not use;
// for the item store only arenaGold is hidden here and the rest is left to fillStorePrice. An
// unknown opener is logged and gets no price.
void MysteryShopBuyMediator::fillPrice() {
    if (m_openerId == kArenaStore) {
        show(m_view, "iconGold", false);
        show(m_view, "iconDiamond", false);
        show(m_view, "Guild_store", false);
        show(m_view, "arenaGold", true);
        if (const tagArenaStoreSet* row = arenaRow(m_rowId)) write(m_view, "txtCoin", concatChar("%d", row->price));
        return;
    }
    show(m_view, "arenaGold", false);
    if (m_openerId == kStore) return fillStorePrice();
    if (m_openerId != kGuildStore) {
        GameDebugger::sendLog(kTag, 0xff0000, "no purchase for opener %d", m_openerId);
        return;
    }
    show(m_view, "iconGold", false);
    show(m_view, "iconDiamond", false);
    show(m_view, "Guild_store", true);
    if (const tagGuildStoreSet* row = guildRow(m_rowId)) write(m_view, "txtCoin", concatChar("%d", row->price));
}

// The tab picks the table in which m_rowId is looked up, so one id stands for different goods on
// different tabs. buyFromStore switches on the same tabs, so a new one needs a case in both. A
// missing row leaves price and icons untouched.
void MysteryShopBuyMediator::fillStorePrice() {
    GameConfigData* t = GameConfigData::getInstance();
    auto price = [this](int value) { write(m_view, "txtCoin", concatChar("%d", value)); };
    switch (storeTab()) {
        case STORE_TAB_GOLD:
            if (const tagMallGoldSet* row = t->m_MallGoldSet.getDataById(m_rowId)) {
                price(row->salePrice);
                // diamondPrice only chooses the currency here; the figure shown is salePrice. With
                // diamondPrice 100 and salePrice 80 the dialog shows 80 and the diamond icon.
                show(m_view, row->diamondPrice >= 1 ? "iconDiamond" : "iconGold", true);
            }
            return;
        case STORE_TAB_DIAMOND:
            if (const tagMallDiamondSet* row = t->m_MallDiamondSet.getDataById(m_rowId)) {
                price(row->salePrice);
                show(m_view, "iconDiamond", true);
            }
            return;
        case STORE_TAB_POINTS:
            if (const tagMallScoreSet* row = t->m_MallScoreSet.getDataById(m_rowId)) {
                price(row->otherPrice);
                show(m_view, "jifen", true);
            }
            return;
        case STORE_TAB_EXCHANGE:
            if (const tagEquipExchangeSet* row = t->m_EquipExchangeSet.getDataById(m_rowId)) {
                price(row->priceCount);
                show(m_view, "store11", true);
                const tagItemAttrSet* material = t->m_ItemAttrSet.getDataById(row->priceItem);
                auto* sprite = dynamic_cast<cocos2d::Sprite*>(named(m_view, "store11"));
                // The icon becomes that of the material asked for. If the item row, the sprite or
                // the frame is missing, the sprite keeps the picture it has.
                if (material != nullptr && sprite != nullptr)
                    if (cocos2d::SpriteFrame* f = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(fieldText(material->icon)))
                        sprite->setSpriteFrame(f);
            }
            return;
        case STORE_TAB_MYSTERY:
            if (const tagMysteryShopSet* row = t->m_MysteryShopSet.getDataById(m_rowId)) {
                // byGold and byDiamond say what `price` is paid in; with both below 1 the figure
                // is beanPrice. For example, 0, 0 and a beanPrice of 30 show 30 with the Jindou
                // icon.
                price(row->byGold < 1 && row->byDiamond < 1 ? row->beanPrice : row->price);
                if (row->byGold > 0) show(m_view, "iconGold", true);
                if (row->byDiamond > 0) show(m_view, "iconDiamond", true);
                if (row->beanPrice > 0) show(m_view, "Jindou", true);
            }
            return;
        default:
            if (const tagMallVipSet* row = t->m_MallVipSet.getDataById(m_rowId)) {
                // Diamonds are tried before gold, and otherPrice is the fallback. With
                // diamondPrice 0, goldPrice 500 and salePrice 400 it shows 400 in gold; with both
                // at 0 it shows otherPrice with the Jindou icon.
                price(row->diamondPrice >= 1 || row->goldPrice >= 1 ? row->salePrice : row->otherPrice);
                show(m_view, row->diamondPrice >= 1 ? "iconDiamond" : row->goldPrice >= 1 ? "iconGold" : "Jindou", true);
            }
            return;
    }
}

// Does not change the node's visibility: true turns touches on and plays the opening effect, false
// leaves the window drawn but without touches. isVisiable is therefore not affected by it.
void MysteryShopBuyMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    m_view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    if (visible) m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

void MysteryShopBuyMediator::buy() {
    // Done before the opener is looked at, so the guide ends even when the purchase is then
    // refused.
    m_guides.clearAndSendMsg();
    if (m_openerId == kArenaStore) {
        buyForArenaCoins();
        return;
    }
    if (m_openerId == kStore) {
        buyFromStore();
        return;
    }
    if (m_openerId != kGuildStore) return;
    const tagGuildStoreSet* row = guildRow(m_rowId);
    const GangInfo* gang = GangManager::getInstance()->getCurrentGang();
    if (row != nullptr) {
        // A negative price counts as 0; turned straight into unsigned, -1 would become 4294967295
        // and no one could pay it.
        const uint32_t price = row->price > 0 ? static_cast<uint32_t>(row->price) : 0;
        // A player without a gang is answered like one with too little contribution.
        if (gang == nullptr || gang->PersonalContribute < price) {
            CommonTipsManage::getInstance()->playAnimTipsText(kTextNoContribution);
        } else if (auto* store = dynamic_cast<GangStoreMediator*>(TowerMediatorManager::getInstance()->getMediator(GangStoreMediator::kScreen, false))) {
            if (GangStoreModel* model = store->modle()) model->sendBuyItemRequet(m_rowId);
        }
    }
    // The guild path closes the dialog even after a refusal or a missing row, while the arena and
    // item store paths leave it open on a shortage.
    close();
}

namespace {

// A purse check of the store's goods: the price is charged only when the currency applies.
struct Charge {
    bool applies;
    // Both amounts are 64 bits wide, so the comparison in buyFromStore is made without narrowing
    // what the player holds.
    int64_t price, held;
    enum Prompt { Diamonds, Gold, Beans } prompt;
};

}  // namespace

// Gathers the row's charges first and then checks them in the order they were added. The first one
// the player cannot pay opens its prompt and ends the attempt with the dialog still open. Only
// when none falls short does the row go to the store. A missing row returns with nothing sent.
void MysteryShopBuyMediator::buyFromStore() {
    GameConfigData* t = GameConfigData::getInstance();
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    const int64_t gold = me->getGold(), diamonds = me->getDiamond(), beans = me->getJinDou();
    const int tab = storeTab();
    std::vector<Charge> charges;
    auto charge = [&charges](bool applies, int64_t price, int64_t held, Charge::Prompt prompt) {
        charges.push_back(Charge{applies, price, held, prompt});
    };
    switch (tab) {
        case STORE_TAB_GOLD: {
            const tagMallGoldSet* row = t->m_MallGoldSet.getDataById(m_rowId);
            if (row == nullptr) return;
            charge(row->diamondPrice >= 1, row->salePrice, diamonds, Charge::Diamonds);
            charge(row->goldPrice >= 1, row->salePrice, gold, Charge::Gold);
            break;
        }
        case STORE_TAB_DIAMOND: {
            const tagMallDiamondSet* row = t->m_MallDiamondSet.getDataById(m_rowId);
            if (row == nullptr) return;
            // A salePrice of 0 falls back to diamondPrice: 0 and 120 give 120. With both at 0 the
            // charge does not apply.
            const int price = row->salePrice > 0 ? row->salePrice : row->diamondPrice;
            charge(price >= 1, price, diamonds, Charge::Diamonds);
            break;
        }
        case STORE_TAB_POINTS: {
            const tagMallScoreSet* row = t->m_MallScoreSet.getDataById(m_rowId);
            if (row == nullptr) return;
            // Points and materials have no recharge prompt, so they are checked on the spot with a
            // text as the answer. `charges` stays empty for these tabs and the loop below finds
            // nothing to do.
            if (static_cast<int64_t>(row->otherPrice) > static_cast<int64_t>(me->getRedJiFen()))
                return CommonTipsManage::getInstance()->playAnimTipsText(kTextNoPoints);
            break;
        }
        case STORE_TAB_EXCHANGE: {
            const tagEquipExchangeSet* row = t->m_EquipExchangeSet.getDataById(m_rowId);
            if (row == nullptr) return;
            if (row->priceCount > GameServerData::getInstance()->getBagItems()->getNumByTypeAndID(row->priceItem, 1))
                return CommonTipsManage::getInstance()->playAnimTipsText(kTextNoMaterial);
            break;
        }
        case STORE_TAB_MYSTERY: {
            const tagMysteryShopSet* row = t->m_MysteryShopSet.getDataById(m_rowId);
            if (row == nullptr) return;
            // Gold is added before diamonds here, unlike on the gold tab and in the default case,
            // so a player short of both is prompted for gold. beanPrice is a charge of its own and
            // can apply beside the others.
            charge(row->byGold >= 1, row->price, gold, Charge::Gold);
            charge(row->byDiamond >= 1, row->price, diamonds, Charge::Diamonds);
            charge(row->beanPrice >= 1, row->beanPrice, beans, Charge::Beans);
            break;
        }
        default: {
            const tagMallVipSet* row = t->m_MallVipSet.getDataById(m_rowId);
            if (row == nullptr) return;
            charge(row->diamondPrice >= 1, row->salePrice, diamonds, Charge::Diamonds);
            charge(row->goldPrice >= 1, row->salePrice, gold, Charge::Gold);
            charge(row->otherPrice >= 1, row->otherPrice, beans, Charge::Beans);
            break;
        }
    }
    auto* target = static_cast<cocos2d::Node*>(getTarget());
    for (const Charge& c : charges) {
        // Holding exactly the price is enough: 100 against 100 passes, 101 against 100 opens the
        // prompt.
        if (!c.applies || c.price <= c.held) continue;
        if (c.prompt == Charge::Diamonds) {
            DiamondRechargeMediator::showShortage(tableText(kTextShortDiamonds).c_str(), target);
        } else if (c.prompt == Charge::Gold) {
            GoldRechargeMediator::showShortage(tableText(kTextShortGold).c_str(), target);
        } else if (auto* tip = dynamic_cast<JinDouTipMVCMediator*>(TowerMediatorManager::getInstance()->getMediator(kBeanTip, true))) {
            // A tip that already has a target keeps it; only one without gets this dialog's own.
            if (tip->getTarget() == nullptr) tip->registerTarget(target);
            tip->setType(1);
        }
        return;
    }
    // The handle is tested again at the moment of use, since the store may have closed after the
    // dialog was filled. In that case the purchase is only logged, and the dialog closes all the
    // same.
    if (m_store != nullptr && !m_storeLife.expired())
        m_store->sendPurchase(tab, m_rowId);
    else
        GameDebugger::sendLog(kTag, 0xff0000, "no store to buy row %d from", m_rowId);
    close();
}

// A null guide gives 1 without framing anything; otherwise the result says whether the frame was
// set round the buy button.
int MysteryShopBuyMediator::guideSureBuyBtn(GuiPareStruct* guide) {
    if (guide == nullptr) return 1;
    return m_guides.frame(guide, getSureBuyBtnPos()) ? 1 : 0;
}

void MysteryShopBuyMediator::clearGuideLayerrAndSendMsg() { m_guides.clearAndSendMsg(); }

// Takes half the size off the world position, which fits a button anchored at its centre: at (300,
// 200) with 120 by 40 the box starts at (240, 180). Without the button the rectangle is empty.
cocos2d::Rect MysteryShopBuyMediator::getSureBuyBtnPos() {
    cocos2d::Node* button = named(m_view, "sureBtn");
    if (button == nullptr) return cocos2d::Rect();
    const cocos2d::Vec2 at = worldPositionOf(button);
    const cocos2d::Size size = button->getContentSize();
    return cocos2d::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
}

void MysteryShopBuyMediator::buyForArenaCoins() {
    const tagArenaStoreSet* row = arenaRow(m_rowId);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0xff0000, "no arena store row %d", m_rowId);
        return;
    }
    const uint32_t coins = GameServerData::getInstance()->getPlayerMyself()->getArenaGold();
    // An equal amount is enough. On a shortage the dialog stays open, as the return comes before
    // close.
    if (coins < static_cast<uint32_t>(row->price)) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextNoArenaCoins);
        return;
    }
    // The arena store hears the answer and holds the purchase out until it comes.
    auto* store = dynamic_cast<ArenaStoreMediator*>(getSceneMediator(ArenaStoreMediator::kTownScreen, ArenaStoreMediator::kBattleScreen, false));
    // The store, its controller and the model are tested in turn; a gap at any step ends in a null
    // model, which is logged below before the dialog closes.
    auto* model = store != nullptr && store->controller() != nullptr ? dynamic_cast<ArenaStoreModel*>(store->controller()->getModle()) : nullptr;
    if (model == nullptr) {
        GameDebugger::sendLog(kTag, 0xff0000, "no arena store to buy row %d from", m_rowId);
    } else if (model->sendPurchase(m_rowId)) {
        // Tagged only when sendPurchase returned true, so a press that it turned down is not
        // counted.
        VAzoChannel::instance()->addTag("ARENA_STORE", "BUY");
    }
    close();
}

// Callers make this their last step, because the dialog may be gone once it returns.
void MysteryShopBuyMediator::close() { releaseSceneMediator(kTownScreen, kBattleScreen); }

MysteryShopBuyControler::~MysteryShopBuyControler() {
    // The handler is a member of this controller, so it has to leave TMessage before the
    // controller is destroyed.
    TMessage::getInstance()->removeMsg(kMsgStopGuide, m_stopGuide);
}

void MysteryShopBuyControler::initModle() { m_modle = new MysteryShopBuyModle(); }

void MysteryShopBuyControler::inited() {
    GUILayer* view = screen()->getView();
    // Without a view or dispatcher nothing is hooked up, the stop-guide message included.
    if (view == nullptr || view->getDispatcher() == nullptr) return;
    m_events.on(view, "onCloseClick", this, &MysteryShopBuyControler::onCloseClick);
    m_events.on(view, "onBuyClick", this, &MysteryShopBuyControler::onBuyClick);
    m_events.on(view, kGUITouchEnded, this, &MysteryShopBuyControler::onTouchEnd);
    TMessage::getInstance()->listenMsg(kMsgStopGuide, m_stopGuide);
}

void MysteryShopBuyControler::onCloseClick(TEvent*) { screen()->close(); }

void MysteryShopBuyControler::onBuyClick(TEvent*) { screen()->buy(); }

void MysteryShopBuyControler::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = touchOfEvent(event);
    GUILayer* view = screen()->getView();
    if (touch == nullptr || view == nullptr) return;
    cocos2d::Node* bg = named(view, "bg");
    // A touch that ends outside "bg" closes the dialog; inside it only the "close" node does.
    // Without a "bg" node the outside test is dropped. The return matters, as the line below would
    // use the screen again after it was closed.
    if (bg != nullptr && !touchedOn(bg, touch)) return screen()->close();
    if (touchedOn(named(view, "close"), touch)) screen()->close();
}

}  // namespace fightNS
