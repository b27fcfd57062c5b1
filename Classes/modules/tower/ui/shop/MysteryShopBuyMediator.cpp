#include "modules/tower/ui/shop/MysteryShopBuyMediator.h"

#include <cstdio>
#include <string>

#include "MallBuyRequest.pb.h"
#include "comm/TextFormat.h"
#include "comm/VAzoChannel.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "engine/Director.h"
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
#include "modules/tower/ui/gangUI/GangManager.h"
#include "modules/tower/ui/gangUI/GangStoreMVC.h"
#include "modules/tower/ui/gangUI/GangTouch.h"

namespace fightNS {
namespace {

constexpr int kTextNoContribution = 245, kTextNoArenaCoins = 60;
constexpr int kBuyRequest = 236;
constexpr uint32_t kArenaShop = 3;
constexpr const char* kTag = "MysteryShopBuy";

cocos2d::Node* named(GUILayer* view, const char* name) { return view != nullptr ? view->getRegisterNodeByName(name) : nullptr; }

void show(GUILayer* view, const char* name, bool shown) {
    if (cocos2d::Node* node = named(view, name)) node->setVisible(shown);
}

void write(GUILayer* view, const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(named(view, name))) label->setString(text);
}

// The node's box in world space: its world position less anchor times size.
bool touchedOn(cocos2d::Node* node, cocos2d::Touch* touch) {
    return node != nullptr && touch != nullptr && worldBox(node).containsPoint(touch->getLocation());
}

const tagGuildStoreSet* guildRow(int rowId) { return GameConfigData::getInstance()->m_GuildStoreSet.getDataById(rowId); }
const tagArenaStoreSet* arenaRow(int rowId) { return GameConfigData::getInstance()->m_ArenaStoreSet.getDataById(rowId); }

}  // namespace

MysteryShopBuyMediator::~MysteryShopBuyMediator() {
    if (m_view != nullptr) m_view->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
    m_view = nullptr;
}

void MysteryShopBuyMediator::initContorler() { m_controller = new MysteryShopBuyControler(); }

void MysteryShopBuyMediator::inited() {
    m_view.adopt(new GUILayer());
    m_view->loadCCBI("ui/PromptInterface/GUILayer11.ccbi", "StoreTip", static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Director::getInstance()->getVisibleSize());
}

bool MysteryShopBuyMediator::isVisiable() {
    for (const cocos2d::Node* n = m_view; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return m_view != nullptr;
}

void MysteryShopBuyMediator::initData(int rowId, int itemId, int count, int openerId) {
    m_rowId = rowId;
    m_itemId = itemId;
    m_openerId = openerId;
    write(m_view, "txtNumber", concatChar("x%d", count));
    IconManager* icons = IconManager::getInstance();
    if (auto* icon = dynamic_cast<cocos2d::Sprite*>(named(m_view, "itemIcon"))) {
        icon->removeAllChildren();
        icon->setSpriteFrame(icons->getSpriteFrameById(static_cast<uint64_t>(itemId)));
    }
    if (auto* name = dynamic_cast<cocos2d::Label*>(named(m_view, "txtItemName"))) {
        const char* text = icons->getItemNameById(static_cast<uint64_t>(itemId));
        if (text != nullptr && *text != '\0') {
            name->setString(text);
            name->setColor(icons->getItemColorById(static_cast<uint64_t>(itemId)));
        }
    }
    if (openerId == kArenaStore) {
        show(m_view, "iconGold", false);
        show(m_view, "iconDiamond", false);
        show(m_view, "Guild_store", false);
        show(m_view, "arenaGold", true);
        if (const tagArenaStoreSet* row = arenaRow(rowId)) write(m_view, "txtCoin", concatChar("%d", row->price));
        return;
    }
    if (openerId != kGuildStore) {
        GameDebugger::sendLog(kTag, 0xff0000, "no purchase for opener %d", openerId);
        return;
    }
    show(m_view, "iconGold", false);
    show(m_view, "iconDiamond", false);
    show(m_view, "arenaGold", false);
    show(m_view, "Guild_store", true);
    if (const tagGuildStoreSet* row = guildRow(rowId)) write(m_view, "txtCoin", concatChar("%d", row->price));
}

void MysteryShopBuyMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    m_view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
    if (visible) m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

void MysteryShopBuyMediator::buy() {
    if (m_openerId == kArenaStore) {
        buyForArenaCoins();
        return;
    }
    if (m_openerId != kGuildStore) return;
    const tagGuildStoreSet* row = guildRow(m_rowId);
    const GangInfo* gang = GangManager::getInstance()->getCurrentGang();
    if (row != nullptr) {
        const uint32_t price = row->price > 0 ? static_cast<uint32_t>(row->price) : 0;
        if (gang == nullptr || gang->PersonalContribute < price) {
            CommonTipsManage::getInstance()->playAnimTipsText(kTextNoContribution);
        } else if (auto* store = dynamic_cast<GangStoreMediator*>(TowerMediatorManager::getInstance()->getMediator(GangStoreMediator::kScreen, false))) {
            if (GangStoreModel* model = store->modle()) model->sendBuyItemRequet(m_rowId);
        }
    }
    close();
}

void MysteryShopBuyMediator::buyForArenaCoins() {
    const tagArenaStoreSet* row = arenaRow(m_rowId);
    if (row == nullptr) {
        GameDebugger::sendLog(kTag, 0xff0000, "no arena store row %d", m_rowId);
        return;
    }
    const uint32_t coins = GameServerData::getInstance()->getPlayerMyself()->getArenaGold();
    if (coins < static_cast<uint32_t>(row->price)) {
        CommonTipsManage::getInstance()->playAnimTipsText(kTextNoArenaCoins);
        return;
    }
    VAzoChannel::instance()->addTag("ARENA_STORE", "BUY");
    MallBuyRequest request;
    request.set_flag(kArenaShop);
    request.set_id(static_cast<uint32_t>(m_rowId));
    ServerTool::getInstance()->send(kBuyRequest, request);
    close();
}

void MysteryShopBuyMediator::close() { releaseSceneMediator(kTownScreen, kBattleScreen); }

MysteryShopBuyControler::~MysteryShopBuyControler() {
    if (m_view == nullptr || m_view->getDispatcher() == nullptr) return;
    m_view->getDispatcher()->removeEventListener("onCloseClick", m_close);
    m_view->getDispatcher()->removeEventListener("onBuyClick", m_buy);
    m_view->getDispatcher()->removeEventListener(kGUITouchEnded, m_touchEnd);
}

void MysteryShopBuyControler::initModle() { m_modle = new MysteryShopBuyModle(); }

void MysteryShopBuyControler::inited() {
    GUILayer* view = screen()->getView();
    if (view == nullptr || view->getDispatcher() == nullptr) return;
    m_view.hold(view);
    view->getDispatcher()->addEventListener("onCloseClick", m_close);
    view->getDispatcher()->addEventListener("onBuyClick", m_buy);
    view->getDispatcher()->addEventListener(kGUITouchEnded, m_touchEnd);
}

void MysteryShopBuyControler::onCloseClick(TEvent*) { screen()->close(); }

void MysteryShopBuyControler::onBuyClick(TEvent*) { screen()->buy(); }

void MysteryShopBuyControler::onTouchEnd(TEvent* event) {
    cocos2d::Touch* touch = gangTouchOf(event);
    GUILayer* view = screen()->getView();
    if (touch == nullptr || view == nullptr) return;
    cocos2d::Node* bg = named(view, "bg");
    if (bg != nullptr && !touchedOn(bg, touch)) return screen()->close();
    if (touchedOn(named(view, "close"), touch)) screen()->close();
}

}  // namespace fightNS
