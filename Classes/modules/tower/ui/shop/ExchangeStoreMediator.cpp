/*
 * Shows the goods of the equipment exchange table on pages swiped sideways and leads a tap to an
 * item's tips or to the purchase popup. The mediator reads the table into m_goods, whose order
 * fixes the page and slot of each good, and fills the sheets from it. The model requests the
 * bought counts and passes the answer to the mediator, which updates the counts and their labels.
 * The controller ties a touch to a good through node tags. Leaving releases this screen, after
 * which nothing of it may be used.
 */
#include "modules/tower/ui/shop/ExchangeStoreMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "MallListAnswer.pb.h"
#include "MallRequest.pb.h"
#include "ShopItemData.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "comm/TextFormat.h"
#include "engine/Label.h"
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
#include "modules/common/CommonTipsManage.h"
#include "modules/common/ExchangeTipsMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/IconManager.h"
#include "modules/common/ItemPopupCell.h"
#include "modules/common/ItemTips.h"
#include "modules/common/PageScrollView.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/common/TouchHits.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/ui/shop/StoreUIMediator.h"

namespace fightNS {
namespace {

constexpr int kListRequest = 204, kListAnswer = 205, kMsgPurse = 900;
constexpr uint32_t kExchangeFlag = 6;
constexpr int kTextVipOnly = 78, kTextWindowShut = 486;
constexpr unsigned kOldMan = 41;
// The half sizes follow from the view, 905 / 2 = 452.5 and 350 / 2 = 175, so change them together.
constexpr float kViewWidth = 905, kViewHeight = 350, kAreaHalfWidth = 452.5f, kAreaHalfHeight = 175;
constexpr float kDotStep = 30, kDotY = -170;
constexpr int kGoodWidth = 290, kGoodHeight = 150;
constexpr float kPressScale = 1.1f;
constexpr const char* kTag = "ExchangeStore";

// Null for an id without a row; the callers test for that before they read it.
const tagEquipExchangeSet* rowOf(int id) { return GameConfigData::getInstance()->m_EquipExchangeSet.getDataById(id); }

// May be null; the two callers then skip the store and still release this screen.
StoreUIMediator* openStore() { return dynamic_cast<StoreUIMediator*>(town()->getMediator(StoreUIMediator::kScreen, false)); }

}  // namespace

// ---------------------------------------------------------------- the screen

ExchangeStoreMediator::ExchangeStoreMediator() : LayoutMediator(Leave::Purge) {}

ExchangeStoreMediator::~ExchangeStoreMediator() {
    for (HeldRef<GUILayer>& sheet : m_sheets) sheet->purge();
    m_pages = nullptr;
}

void ExchangeStoreMediator::initContorler() { m_controller = new ExchangeStoreController(); }

// Pages count from 1. The number is the layout's own, and two schemes are in use: goodsBg,
// iconGold and txtCoin count from 0, while num, E_name, DuihuanTimes and itemNode count from 1.
cocos2d::Node* ExchangeStoreMediator::sheetNode(int page, const char* kind, int number) const {
    if (page < 1 || page > pageCount()) return nullptr;
    return m_sheets[static_cast<size_t>(page - 1)]->getRegisterNodeByName(kind + std::to_string(number));
}

cocos2d::Sprite* ExchangeStoreMediator::getDot(int page) const {
    return page >= 1 && page <= static_cast<int>(m_dots.size()) ? m_dots[static_cast<size_t>(page - 1)] : nullptr;
}

// The pointer leads into m_goods and holds until inited() clears that list.
const ExchangeGood* ExchangeStoreMediator::goodById(int id) const {
    for (const ExchangeGood& g : m_goods)
        if (g.id == id) return &g;
    return nullptr;
}

void ExchangeStoreMediator::inited() {
    // The layout comes first because both later steps look up "pageView" in it, and the page view
    // comes before initData(), which hangs the sheets in its container.
    loadLayout("ui/TheStore/DuihuanStore.ccbi", "Store");
    initPageView();
    m_sheets.clear();
    m_dots.clear();
    m_goods.clear();
    // initData() opens on this page, so it is set before the call.
    m_currentPage = 1;
    m_prevTime = 0;
    initData();
}

void ExchangeStoreMediator::initPageView() {
    cocos2d::Node* holder = node("pageView");
    m_pages = PageScrollView::create(cocos2d::Size(kViewWidth, kViewHeight), nullptr);
    // Without its holder the page view is dropped; the code that uses m_pages tests for null, so
    // the rest of the screen still opens.
    if (m_pages == nullptr || holder == nullptr) {
        GameDebugger::sendLog(kTag, 0xff0000, "DuihuanStore: no \"pageView\"");
        m_pages = nullptr;
        return;
    }
    m_pages->setPosition(cocos2d::Vec2(-kAreaHalfWidth, -155));
    m_pages->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    m_pages->setBounceable(false);
    m_pages->setDirection(cocos2d::extension::ScrollView::Direction::HORIZONTAL);
    m_pages->setDragEnabled(true);
    // The sheets page under the finger while the screen's own touch finds the good pressed.
    m_pages->setSwallowsTouches(false);
    holder->addChild(m_pages);
}

void ExchangeStoreMediator::initData() {
    const ResMapTempete<tagEquipExchangeSet>& table = GameConfigData::getInstance()->m_EquipExchangeSet;
    int listed = 0;
    for (int i = 0; i < table.getCount(); ++i) {
        const tagEquipExchangeSet& row = table.getData()[i];
        if (row.listed == 0) continue;
        // Counting goes on past kMaxGoods so that the log can give the full number.
        if (++listed > kMaxGoods) continue;
        m_goods.push_back(ExchangeGood{row.id, row.limit});
    }
    if (listed > kMaxGoods) GameDebugger::sendLog(kTag, 0xff0000, "%d listed exchange rows; the first %d shown", listed, kMaxGoods);
    const int goods = static_cast<int>(m_goods.size());
    // Rounds up, with at least one page: no goods give 1, kPerPage goods give 1, and kPerPage + 1
    // goods give 2 * kPerPage / kPerPage = 2.
    const int pages = goods < kPerPage + 1 ? 1 : (goods + kPerPage - 1) / kPerPage;
    cocos2d::Node* holder = node("pageView");
    for (int p = 1; p <= pages; ++p) {
        HeldRef<GUILayer> sheet;
        sheet.adopt(new GUILayer());
        sheet->loadCCBI("ui/TheStore/DuihuanStoreLayer.ccbi", "GUILayer", nullptr, cocos2d::Size(kViewWidth, kViewHeight));
        sheet->setContentSize(cocos2d::Size(kViewWidth, kViewHeight));
        // Sheets stand side by side, one view width apart: 0, 905, 1810.
        sheet->setPosition(cocos2d::Vec2(static_cast<float>(p - 1) * kViewWidth, 0));
        if (m_pages != nullptr && m_pages->getContainer() != nullptr) m_pages->getContainer()->addChild(sheet);
        // Has to be in m_sheets before initPageData(p), which finds this sheet's nodes through
        // sheetNode().
        m_sheets.push_back(sheet);
        cocos2d::Sprite* dot = cocos2d::Sprite::createWithSpriteFrameName("BlueSpotBack.png");
        // An empty sprite stands in for a missing image, so that m_dots keeps one entry per page
        // and getDot() stays aligned.
        if (dot == nullptr) dot = cocos2d::Sprite::create();
        dot->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        // Three pages give 3 / 2 = 1 in whole numbers, so the dots stand at -30, 0 and 30.
        dot->setPosition(cocos2d::Vec2(-kDotStep * static_cast<float>(pages / 2) + kDotStep * static_cast<float>(p - 1), kDotY));
        if (holder != nullptr) holder->addChild(dot);
        m_dots.push_back(dot);
        initPageData(p);
    }
    if (m_pages != nullptr) {
        m_pages->setPageSize(pages);
        m_pages->setPageNum(m_currentPage, false);
    }
    selectPage(m_currentPage);
}

void ExchangeStoreMediator::initPageData(int page) {
    IconManager* icons = IconManager::getInstance();
    for (int k = 0; k < kPerPage; ++k) {
        // Page 2 starts at index kPerPage; the last page may run out early and leave slots
        // unfilled.
        const size_t index = static_cast<size_t>(kPerPage * (page - 1) + k);
        if (index >= m_goods.size()) break;
        const ExchangeGood& good = m_goods[index];
        const tagEquipExchangeSet* row = good.id != 0 ? rowOf(good.id) : nullptr;
        // A good without a table row keeps its slot but gets no tag and is not entered in
        // m_goodNodes, so a press cannot find it.
        if (row == nullptr) continue;
        if (auto* bg = dynamic_cast<cocos2d::Sprite*>(sheetNode(page, "goodsBg", k))) {
            const cocos2d::Size size = bg->getContentSize();
            // setItemFrame() gets a copy laid over the slot's background, not the background
            // itself, and the icon is added after the copy so that it is drawn on top.
            cocos2d::Sprite* copy = cocos2d::Sprite::create();
            if (bg->getSpriteFrame() != nullptr) copy->setSpriteFrame(bg->getSpriteFrame());
            cocos2d::Sprite* icon = cocos2d::Sprite::create();
            if (cocos2d::SpriteFrame* f = icons->getSpriteFrameById(static_cast<uint64_t>(row->goodsId))) icon->setSpriteFrame(f);
            for (cocos2d::Sprite* s : {copy, icon}) {
                s->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
                s->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
                bg->addChild(s);
            }
            // The item id, which showRewardTips() needs; the good's node below carries the row id,
            // which buyItem() needs.
            icon->setTag(row->goodsId);
            m_icons.push_back(icon);
            icons->setItemFrame(static_cast<unsigned int>(row->goodsId), copy, icon, -1);
        }
        if (auto* num = dynamic_cast<cocos2d::Label*>(sheetNode(page, "num", k + 1))) {
            num->setString(countText("x%d", row->goodsCount));
            num->enableOutline(cocos2d::Color4B(0, 0, 0, 255), 1);
        }
        if (auto* name = dynamic_cast<cocos2d::Label*>(sheetNode(page, "E_name", k + 1))) {
            name->setString(fieldText(row->name));
            name->setColor(icons->getItemColorById(static_cast<uint64_t>(row->goodsId)));
        }
        if (auto* price = dynamic_cast<cocos2d::Sprite*>(sheetNode(page, "iconGold", k)))
            if (cocos2d::SpriteFrame* f = icons->getSpriteFrameById(static_cast<uint64_t>(row->priceItem))) price->setSpriteFrame(f);
        setText(sheetNode(page, "txtCoin", k), countText("x%d", row->priceCount));
        // What is left to buy: a limit of 5 with 2 bought shows 3.
        setText(sheetNode(page, "DuihuanTimes", k + 1), countText("%d", row->limit - good.boughtCount));
        if (cocos2d::Node* item = sheetNode(page, "itemNode", k + 1)) {
            item->setTag(good.id);
            item->setVisible(true);
            m_goodNodes.push_back(item);
        }
    }
}

void ExchangeStoreMediator::updatePageData(int page) {
    for (int k = 0; k < kPerPage; ++k) {
        const size_t index = static_cast<size_t>(kPerPage * (page - 1) + k);
        if (index >= m_goods.size()) break;
        const ExchangeGood& good = m_goods[index];
        const tagEquipExchangeSet* row = good.id != 0 ? rowOf(good.id) : nullptr;
        auto* times = dynamic_cast<cocos2d::Label*>(sheetNode(page, "DuihuanTimes", k + 1));
        if (row == nullptr || times == nullptr) continue;
        times->setString(countText("%d", row->limit - good.boughtCount));
        // Green while some are left, red once the limit is reached: 4 of 5 bought is green, 5 of 5
        // red.
        times->setColor(good.boughtCount < row->limit ? cocos2d::Color3B(0, 255, 42) : cocos2d::Color3B(255, 0, 0));
    }
}

void ExchangeStoreMediator::selectPage(int page) {
    // The light is a child of its dot, so clearing the children of all dots first leaves one lit;
    // a page without a dot leaves none.
    for (cocos2d::Sprite* dot : m_dots) dot->removeAllChildren();
    cocos2d::Sprite* dot = getDot(page);
    if (dot == nullptr) return;
    cocos2d::Sprite* lit = cocos2d::Sprite::createWithSpriteFrameName("BlueSpot.png");
    if (lit == nullptr) return;
    lit->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    const cocos2d::Size size = dot->getContentSize();
    lit->setPosition(cocos2d::Vec2(size.width / 2, size.height / 2));
    dot->addChild(lit);
}

void ExchangeStoreMediator::onShopBackList(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const MallListAnswer*>(event->data) : nullptr;
    if (a == nullptr) return;
    if (a->result() != 0) return UtilTool::logOutError(static_cast<int>(a->result()));
    // An answer for another flag ends here, before it can overwrite m_prevTime or the counts.
    if (a->flag() != kExchangeFlag) return;
    // onShenmiClick() measures the mystery shop's window from this time.
    m_prevTime = a->prevtime();
    if (a->item_size() > kMaxGoods) GameDebugger::sendLog(kTag, 0xff0000, "flag-6 list of %d; the first %d read", a->item_size(), kMaxGoods);
    const int items = std::min(a->item_size(), kMaxGoods);
    // The list names its rows: a count goes to the good of that row, wherever it stands.
    for (int i = 0; i < items; ++i) {
        const ShopItemData& item = a->item(i);
        auto it = std::find_if(m_goods.begin(), m_goods.end(), [&](const ExchangeGood& g) { return g.id == static_cast<int>(item.id()); });
        // An unknown row costs its own entry; the remaining entries are still read, and a good the
        // list leaves out keeps its count.
        if (it == m_goods.end()) {
            GameDebugger::sendLog(kTag, 0xff0000, "flag-6 list: row %u is not listed", item.id());
            continue;
        }
        it->boughtCount = static_cast<int32_t>(item.boughtcount());
    }
    // All pages, since the entries may belong to goods on sheets that are out of view.
    for (int p = 1; p <= pageCount(); ++p) updatePageData(p);
}

// ---------------------------------------------------------------- the controller

ExchangeStoreController::~ExchangeStoreController() { TMessage::getInstance()->removeMsg(kMsgPurse, m_attr); }

void ExchangeStoreController::initModle() { m_modle = new ExchangeStoreModel(); }

void ExchangeStoreController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_events.on(view, "onReturnClick", this, &ExchangeStoreController::onReturnClick);
    m_events.on(view, kGUITouchBegan, this, &ExchangeStoreController::onTouchDown);
    m_events.on(view, kGUITouchMoved, this, &ExchangeStoreController::onTouchMove);
    m_events.on(view, kGUITouchEnded, this, &ExchangeStoreController::onTouchEnd);
    m_events.on(view, "onGoldClick", this, &ExchangeStoreController::onGoldClick);
    m_events.on(view, "onPlus02Click", this, &ExchangeStoreController::onPlus02Click);
    m_events.on(view, "onPlus01Click", this, &ExchangeStoreController::onPlus01Click);
    m_events.on(view, "onVipClick", this, &ExchangeStoreController::onVipClick);
    m_events.on(view, "onJifenClick", this, &ExchangeStoreController::onJifenClick);
    m_events.on(view, "onShenmiClick", this, &ExchangeStoreController::onShenmiClick);
    TMessage::getInstance()->listenMsg(kMsgPurse, m_attr);
    // Called by hand once, so the labels are filled before the first purse message arrives.
    onMySelfAttr();
}

void ExchangeStoreController::onMySelfAttr(TEvent*) {
    char number[32];
    setText(screen()->node("goldNum"), convert(number, static_cast<int>(me()->getGold())));
    setText(screen()->node("diamondNum"), convert(number, static_cast<int>(me()->getDiamond())));
}

bool ExchangeStoreController::inArea(cocos2d::Touch* touch) const {
    // The icons and goods of all pages are tested for a hit, and those of other pages lie beside
    // the view; this check keeps a touch there from reaching them.
    cocos2d::Node* area = screen()->node("pageView");
    if (touch == nullptr || area == nullptr) return false;
    return nearCentre(area, touch->getLocation(), kAreaHalfWidth, kAreaHalfHeight);
}

bool ExchangeStoreController::touchButton(cocos2d::Touch* touch, cocos2d::Node* node, int width, int height) const {
    if (touch == nullptr || node == nullptr) return false;
    // A zero takes the node's own size. Halves are whole numbers: 290 by 150 gives a reach of 145
    // and 75 from the centre.
    if (width == 0) width = static_cast<int>(node->getContentSize().width);
    if (height == 0) height = static_cast<int>(node->getContentSize().height);
    return nearCentre(node, touch->getLocation(), static_cast<float>(width / 2), static_cast<float>(height / 2));
}

bool ExchangeStoreController::checkTouchDown(cocos2d::Touch* touch) {
    if (!inArea(touch)) return false;
    // Icons are tested before goods, so a press that lies on both counts as the icon's and leads
    // to the tips.
    for (cocos2d::Sprite* icon : screen()->icons())
        if (touchButton(touch, icon, 0, 0)) {
            m_pressedTag = icon->getTag();
            return true;
        }
    for (cocos2d::Node* good : screen()->goodNodes())
        if (touchButton(touch, good, kGoodWidth, kGoodHeight)) {
            m_pressedTag = good->getTag();
            good->setScale(kPressScale);
            return true;
        }
    return false;
}

void ExchangeStoreController::checkTouchEnd(cocos2d::Touch* touch) {
    if (!inArea(touch)) return;
    // The release has to land on a node with the tag noted at the press; a press on one good
    // released on another buys nothing.
    for (cocos2d::Sprite* icon : screen()->icons())
        if (touchButton(touch, icon, 0, 0) && icon->getTag() == m_pressedTag) return showRewardTips(m_pressedTag, icon);
    for (cocos2d::Node* good : screen()->goodNodes())
        if (touchButton(touch, good, kGoodWidth, kGoodHeight) && good->getTag() == m_pressedTag) return buyItem(m_pressedTag);
}

void ExchangeStoreController::onTouchDown(TEvent* event) { m_hit = checkTouchDown(touchOfEvent(event)); }

void ExchangeStoreController::onTouchEnd(TEvent* event) {
    ExchangeStoreMediator* s = screen();
    // Done for each release, hit or not, since a swipe that pressed no good can still have turned
    // the page.
    if (s->getPageView() != nullptr) s->setCurrentPage(s->getPageView()->getPageNum());
    s->selectPage(s->getCurrentPage());
    if (!m_hit) return;
    m_hit = false;
    // All goods go back to size before the release is judged, so one whose press slid away does
    // not stay enlarged.
    for (cocos2d::Node* good : s->goodNodes()) good->setScale(1.0f);
    checkTouchEnd(touchOfEvent(event));
}

void ExchangeStoreController::showRewardTips(int itemId, cocos2d::Sprite* sprite) {
    cocos2d::Node* holder = screen()->node("tipsNode");
    if (holder == nullptr || sprite == nullptr) return;
    holder->setLocalZOrder(sprite->getLocalZOrder() + 2);
    const cocos2d::Vec2 at = worldPositionOf(sprite);
    const cocos2d::Size size = sprite->getContentSize();
    // From the icon's position half its size right and down: an 80 by 80 icon at (200, 300) puts
    // the tips at (240, 260).
    m_tips = showItemTips(itemId, cocos2d::Vec2(at.x + size.width / 2, at.y - size.height / 2), holder,
                          kTipsItems | kTipsEquipment | kTipsHenchmanEquipment);
}

void ExchangeStoreController::buyItem(int rowId) {
    const ExchangeGood* good = screen()->goodById(rowId);
    if (good == nullptr || rowOf(rowId) == nullptr) return;
    auto* popup = dynamic_cast<ExchangeTipsMediator*>(town()->getMediator(ExchangeTipsMediator::kScreen, true));
    if (popup == nullptr) return;
    if (popup->getTarget() == nullptr) popup->registerTarget(screen()->getTarget());
    // The popup gets its row and count before it is shown; a target it already has is kept.
    popup->initData(rowId, good->boughtCount);
    popup->setVisible(true);
}

void ExchangeStoreController::onReturnClick(TEvent*) {
    // Screen kOldMan goes with the store: when no store is found it is left alone.
    if (StoreUIMediator* store = openStore()) {
        store->clearGuideLayerrAndSendMsg();
        store->setVisible(false);
        town()->releaseMediator(kOldMan);
    }
    town()->releaseMediator(ExchangeStoreMediator::kScreen);  // `this` is gone
}

void ExchangeStoreController::goToOtherStore(int tab) {
    // The tab is switched through the store's own click handler; a value outside the three
    // switches nothing and just closes this screen.
    if (StoreUIMediator* store = openStore(); store != nullptr && store->getController() != nullptr) {
        StoreUIControler* c = store->getController();
        if (tab == STORE_TAB_GOLD) c->onGoldClick();
        if (tab == STORE_TAB_POINTS) c->onJifenClick();
        if (tab == STORE_TAB_MYSTERY) c->onShenmiClick();
    }
    town()->releaseMediator(ExchangeStoreMediator::kScreen);  // `this` is gone
}

void ExchangeStoreController::onGoldClick(TEvent*) { goToOtherStore(STORE_TAB_GOLD); }

void ExchangeStoreController::onJifenClick(TEvent*) { goToOtherStore(STORE_TAB_POINTS); }

void ExchangeStoreController::onShenmiClick(TEvent*) {
    const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    // Open while the state is set or the window has not passed, its last second included. The sum
    // is signed 64-bit, as an unsigned one would wrap once the window is over and stay above zero.
    if (me()->getMysteryShopState() != 0 ||
        static_cast<int64_t>(screen()->getPrevTime()) + StoreUIMediator::kWindowSeconds - now >= 0)
        return goToOtherStore(STORE_TAB_MYSTERY);
    CommonTipsManage::getInstance()->playAnimTipsText(kTextWindowShut);
}

void ExchangeStoreController::onVipClick(TEvent*) { CommonTipsManage::getInstance()->playAnimTipsText(kTextVipOnly); }

void ExchangeStoreController::onPlus01Click(TEvent*) { openRecharge(static_cast<cocos2d::Node*>(screen()->getTarget())); }

void ExchangeStoreController::onPlus02Click(TEvent*) { openGoldExchange(static_cast<cocos2d::Node*>(screen()->getTarget())); }

// ---------------------------------------------------------------- the model

ExchangeStoreModel::~ExchangeStoreModel() { ServerTool::getInstance()->removeMsg(kListAnswer, m_list); }

// Null while there is no controller; onShopBackList() then drops the answer.
ExchangeStoreMediator* ExchangeStoreModel::screen() const {
    return m_controller != nullptr ? static_cast<ExchangeStoreMediator*>(m_controller->getMediator()) : nullptr;
}

void ExchangeStoreModel::inited() {
    // Listening starts before the request is sent, so the answer finds its handler in place.
    ServerTool::getInstance()->listenMsg(kListAnswer, m_list);
    MallRequest request;
    request.set_flag(kExchangeFlag);
    ServerTool::getInstance()->send(kListRequest, request);
}

void ExchangeStoreModel::onShopBackList(TEvent* event) {
    if (ExchangeStoreMediator* s = screen()) s->onShopBackList(event);
}

}  // namespace fightNS
