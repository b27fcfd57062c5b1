#include "modules/tower/ui/shop/DiamondToGoldMediator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ClickGoldCountAnswer.pb.h"
#include "ClickGoldExchangeRequest.pb.h"
#include "CommonRequest.pb.h"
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
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/ResetManager.h"
#include "modules/common/SceneScreens.h"
#include "modules/tower/ui/gangUI/GangTouch.h"

namespace fightNS {
namespace {

constexpr int kCountRequest = 249, kCountAnswer = 250, kExchangeRequest = 251, kExchangeAnswer = 252;
constexpr int kMsgShow = 353, kMsgStopGuide = 369, kMsgCounted = 656;
constexpr int kTextNoneLeft = 126, kTextNoTen = 287, kTextFewLeft = 288, kTextShortDiamonds = 19, kTextConfirmTen = 41;
constexpr int kTipExchanges = 6, kTipTen = 7;
constexpr unsigned kDialogTown = 42, kDialogBattle = 10;
constexpr int kClickSound = 3, kCloseSound = 7, kLockMs = 500;
constexpr float kCloseHalfWidth = 65, kCloseHalfHeight = 35, kRowHeight = 40, kRowSeconds = 0.2f;
constexpr int kRowsInView = 3;

PlayerMyself* me() { return GameServerData::getInstance()->getPlayerMyself(); }
GameConfigData* tables() { return GameConfigData::getInstance(); }

void write(cocos2d::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<cocos2d::Label*>(node)) label->setString(text);
}

void show(cocos2d::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

cocos2d::Vec2 worldPosition(cocos2d::Node* node) {
    return node->getParent() != nullptr ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

const tagVIPSet* vipRow() { return tables()->m_VIPSet.getDataById(static_cast<int>(me()->getMyselfVipLevel())); }
const tagClickGoldSet* levelRow() { return tables()->m_ClickGoldSet.getDataById(static_cast<int>(me()->getLevel())); }
const tagClickGoldCountSet* countRow(int n) { return tables()->m_ClickGoldCountSet.getDataById(n); }

CommonTipsWindowMediator* dialog(bool create) {
    return dynamic_cast<CommonTipsWindowMediator*>(getSceneMediator(kDialogTown, kDialogBattle, create));
}

std::string commaText(int64_t value) {
    char number[32];
    return convert(number, static_cast<int>(std::clamp<int64_t>(value, 0, INT32_MAX)));
}

}  // namespace

// ---------------------------------------------------------------- the screen

DiamondToGoldMediator::~DiamondToGoldMediator() {
    deleteTriad();
    if (m_list != nullptr) m_list->purge();
    m_list = nullptr;
    m_scroll = nullptr;
    if (m_view != nullptr) {
        m_view->setTouchEnabled(false);  // a closing window takes no touch
        m_view->runPurgeEffect(0.06f, 1.05f, 0.06f, 0.9f);
    }
    m_view = nullptr;
}

void DiamondToGoldMediator::initContorler() { m_controller = new DiamondToGoldController(); }

DiamondToGoldController* DiamondToGoldMediator::controller() const { return static_cast<DiamondToGoldController*>(m_controller); }

cocos2d::Node* DiamondToGoldMediator::node(const char* name) const {
    return m_view != nullptr ? m_view->getRegisterNodeByName(name) : nullptr;
}

cocos2d::Node* DiamondToGoldMediator::rowNode(const char* format, int row) const {
    char name[32];
    std::snprintf(name, sizeof name, format, row);
    // The rows are named in the list's own layout or, laid out in place, in the screen's.
    cocos2d::Node* found = m_list != nullptr ? m_list->getRegisterNodeByName(name) : nullptr;
    return found != nullptr ? found : node(name);
}

void DiamondToGoldMediator::inited() {
    m_guides.forget();
    auto* parent = static_cast<cocos2d::Node*>(getTarget());
    m_view.adopt(new GUILayer());
    m_view->loadCCBI("ui/PromptInterface/GUILayer10.ccbi", "DiamondToGold", parent, cocos2d::Director::getInstance()->getVisibleSize());
    centreView(m_view, parent);
    m_view->setVisible(false);
    m_scroll = dynamic_cast<cocos2d::extension::ScrollView*>(node("scroll"));
    // The layout's list layer is the scroll view's content, or its first child that is one.
    if (m_scroll != nullptr && m_scroll->getContainer() != nullptr) {
        m_list = dynamic_cast<GUILayer*>(m_scroll->getContainer());
        for (cocos2d::Node* child : m_scroll->getContainer()->getChildren())
            if (m_list == nullptr) m_list = dynamic_cast<GUILayer*>(child);
    }
    if (m_list == nullptr) GameDebugger::sendLog("DiamondToGold", 0xff0000, "GUILayer10: no result list under \"scroll\"");
}

bool DiamondToGoldMediator::isVisiable() { return m_view != nullptr && m_view->getParent() != nullptr && m_view->isVisible(); }

void DiamondToGoldMediator::setVisible(bool visible) {
    if (m_view == nullptr) return;
    m_view->setTouchEnabled(visible);
    if (visible)
        m_view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
    else
        m_view->runCloseEffect(0.06f, 1.05f, 0.06f, 0.9f);
}

bool DiamondToGoldMediator::clickUseGuide(const GuiPareStruct& step) {
    cocos2d::Node* use = node("useBtn");
    if (use == nullptr) return false;
    const cocos2d::Size size = use->getContentSize();
    const cocos2d::Vec2 origin = use->convertToWorldSpace(cocos2d::Vec2::ZERO);
    return clickGuide(step, cocos2d::Rect(origin.x, origin.y, size.width, size.height));
}

bool DiamondToGoldMediator::clickGuide(const GuiPareStruct& step, cocos2d::Rect rect) {
    m_guides.frame(&step, rect);
    return true;
}

// ---------------------------------------------------------------- the controller

DiamondToGoldController::~DiamondToGoldController() {
    TMessage::getInstance()->removeMsg(kMsgShow, m_show);
    TMessage::getInstance()->removeMsg(kMsgStopGuide, m_stopGuide);
    if (m_lockTimer != nullptr) EnterFrameManager::releaseCall(m_lockTimer);
    m_lockTimer = nullptr;
}

void DiamondToGoldController::initModle() { m_modle = new DiamondToGoldModel(); }

DiamondToGoldModel* DiamondToGoldController::model() const { return static_cast<DiamondToGoldModel*>(m_modle); }

void DiamondToGoldController::inited() {
    GUILayer* view = screen()->getView();
    if (view != nullptr) {
        view->setTouchMode(cocos2d::Touch::DispatchMode::ONE_BY_ONE);
        view->setTouchEnabled(true);
    }
    m_events.on(view, "onBuyGold1TimeClick", this, &DiamondToGoldController::onBuy1Click);
    m_events.on(view, "onBuyGold10TimesClick", this, &DiamondToGoldController::onBuy10Click);
    m_events.on(view, kGUITouchBegan, this, &DiamondToGoldController::onTouchDown);
    m_events.on(view, kGUITouchEnded, this, &DiamondToGoldController::onTouchEnd);
    TMessage::getInstance()->listenMsg(kMsgShow, m_show);
    TMessage::getInstance()->listenMsg(kMsgStopGuide, m_stopGuide);
    m_lockTimer = EnterFrameManager::createCall();
    m_lockTimer->callBack = [this](float dt) { playGoldAnimation(dt); };
    m_diamondSum = 0;
    m_goldSum = 0;
    m_ready = true;
    m_tipKind = kTipExchanges;
}

void DiamondToGoldController::onShow(TEvent*) {
    show(screen()->node("detail"), false);
    const tagVIPSet* vip = vipRow();
    m_allowance = vip != nullptr ? vip->goldExchangeTimes : 0;
    if (model() != nullptr) model()->onInfoCall();
}

void DiamondToGoldController::resetDetailData() {
    for (int row = 2; row <= DiamondToGoldMediator::kResultRows; ++row) show(screen()->rowNode("node%d", row), false);
}

void DiamondToGoldController::initData(const ClickGoldCountAnswer& answer) {
    resetDetailData();
    if (cocos2d::extension::ScrollView* scroll = screen()->getScroll()) scroll->setContentOffset(cocos2d::Vec2(0, -300), false);
    m_made = static_cast<int>(answer.count());
    m_remaining = m_allowance - m_made;
    char text[48];
    std::snprintf(text, sizeof text, "( %d/%d )", m_remaining, m_allowance);
    write(screen()->node("label1"), text);
    const tagClickGoldSet* level = levelRow();
    const tagClickGoldCountSet* next = countRow(m_made + 1);
    if (level == nullptr || next == nullptr) {
        GameDebugger::sendLog("DiamondToGold", 0xff0000, "no exchange row for level %u, exchange %d", me()->getLevel(), m_made + 1);
        return;
    }
    write(screen()->node("label5"), std::to_string(next->price));
    write(screen()->node("label7"), commaText(static_cast<int64_t>(next->goldRate) * level->gold));
    const bool entries = answer.gold_size() > 0;
    show(screen()->node("detail"), entries);
    if (entries) initDetailData(answer);
    if (GUILayer* view = screen()->getView()) view->runOpenEffect(0.9f, 0.04f, 1.05f, 0.11f);
}

void DiamondToGoldController::initDetailData(const ClickGoldCountAnswer& answer) {
    // The three lists go together; a cut one pairs the entries to the shortest, and the list has ten rows.
    const int entries = std::min({answer.gold_size(), answer.diamonds_size(), answer.multiple_size(), DiamondToGoldMediator::kResultRows});
    if (entries != answer.gold_size())
        GameDebugger::sendLog("DiamondToGold", 0xff0000, "exchange results: %d gold, %d diamonds, %d multiples; %d shown", answer.gold_size(),
                              answer.diamonds_size(), answer.multiple_size(), entries);
    for (int i = 1; i <= entries; ++i) {
        write(screen()->rowNode("dia_num%d", i), std::to_string(answer.diamonds(i - 1)));
        write(screen()->rowNode("coin_num%d", i), commaText(answer.gold(i - 1)));
        const uint32_t multiple = answer.multiple(i - 1);
        show(screen()->rowNode("text%d_3", i), multiple != 1);
        show(screen()->rowNode("fight_num%d", i), multiple != 1);
        if (multiple != 1) write(screen()->rowNode("fight_num%d", i), "x" + std::to_string(multiple));
        show(screen()->rowNode("node%d", i), true);
    }
    cocos2d::extension::ScrollView* scroll = screen()->getScroll();
    if (scroll == nullptr || entries <= kRowsInView) return;
    const int beyond = entries - kRowsInView;
    const cocos2d::Vec2 from = scroll->getContentOffset();
    scroll->setContentOffsetInDuration(cocos2d::Vec2(from.x, from.y + kRowHeight * static_cast<float>(beyond)),
                                       kRowSeconds * static_cast<float>(beyond));
}

void DiamondToGoldController::lock(int multiplier, const char* listTimeline) {
    m_lockMultiplier = multiplier;
    m_ready = false;
    cocos2d::Node* detail = screen()->node("detail");
    if (detail != nullptr && !detail->isVisible() && screen()->getView() != nullptr) screen()->getView()->playAnimation("play Timeline");
    if (screen()->getResultList() != nullptr) screen()->getResultList()->playAnimation(listTimeline);
    if (m_lockTimer != nullptr) m_lockTimer->start();
    m_lockStart = ServerTimeManager::getInstance()->getNowTimeDUsec();
}

void DiamondToGoldController::onBuy1Click(TEvent*) {
    GameMusicTool::playEventByEnum(kClickSound);
    if (!m_ready) return;
    if (m_remaining <= 0) {
        m_tipKind = kTipExchanges;
        return showWarningDialog(kTextNoneLeft);
    }
    const tagClickGoldCountSet* next = countRow(m_made + 1);
    if (next == nullptr) return;
    if (me()->getDiamond() < static_cast<uint32_t>(std::max(next->price, 0))) return showWarningDialog(kTextShortDiamonds);
    if (model() != nullptr) model()->onDiamondToGoldCall(1);
    screen()->clearGuides();
    lock(1, "Default Timeline");
}

void DiamondToGoldController::onBuy10Click(TEvent*) {
    GameMusicTool::playEventByEnum(kClickSound);
    if (!m_ready) return;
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
    if (!getDiamondBy10Times() || !getGoldBy10Times()) return;
    showWarningDialog(m_diamondSum > me()->getDiamond() ? kTextShortDiamonds : kTextConfirmTen);
}

bool DiamondToGoldController::getDiamondBy10Times() {
    ClickGoldTen ten;
    if (!clickGoldTenSum(tables()->m_ClickGoldCountSet, m_made + 1, ten)) return false;
    m_diamondSum = static_cast<uint32_t>(ten.price);
    return true;
}

bool DiamondToGoldController::getGoldBy10Times() {
    ClickGoldTen ten;
    const tagClickGoldSet* level = levelRow();
    if (level == nullptr || !clickGoldTenSum(tables()->m_ClickGoldCountSet, m_made + 1, ten)) return false;
    m_goldSum = static_cast<uint32_t>(ten.goldRate * level->gold);
    return true;
}

void DiamondToGoldController::buy10TimesCertainClick(TEvent*) {
    if (dialog(false) != nullptr) releaseSceneMediator(kDialogTown, kDialogBattle);
    if (model() != nullptr) model()->onDiamondToGoldCall(10);
    lock(10, "10Times Timeline");
}

void DiamondToGoldController::onCancelClick(TEvent*) {
    if (dialog(false) != nullptr) releaseSceneMediator(kDialogTown, kDialogBattle);
}

void DiamondToGoldController::playGoldAnimation(float) {
    const uint64_t now = ServerTimeManager::getInstance()->getNowTimeDUsec();
    if (now - m_lockStart < static_cast<uint64_t>(kLockMs * m_lockMultiplier)) return;
    if (m_lockTimer != nullptr) m_lockTimer->pause();
    m_ready = true;
}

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
            if (box->getTarget() == nullptr) box->registerTarget(parent);
            box->bindData18(static_cast<int>(m_diamondSum), static_cast<int>(m_goldSum), &m_certain, &m_cancel);
            box->setVisible(true);
            return;
        }
        default:
            return;
    }
}

bool DiamondToGoldController::onClose(const cocos2d::Vec2& at) const {
    cocos2d::Node* close = screen()->node("close");
    if (close == nullptr) return false;
    const cocos2d::Vec2 o = worldPosition(close);
    return std::fabs(at.x - o.x) <= kCloseHalfWidth && std::fabs(at.y - o.y) <= kCloseHalfHeight;
}

void DiamondToGoldController::onTouchDown(TEvent* event) {
    m_touchOnClose = false;
    m_press = 0;
    cocos2d::Touch* touch = gangTouchOf(event);
    if (touch == nullptr || !onClose(touch->getLocation())) return;
    screen()->node("close")->setScale(1.1f);
    m_press = kClosePress;
    m_touchOnClose = true;
}

void DiamondToGoldController::onTouchEnd(TEvent* event) {
    if (!m_touchOnClose) return;
    if (cocos2d::Node* close = screen()->node("close")) close->setScale(1.0f);
    cocos2d::Touch* touch = gangTouchOf(event);
    if (touch == nullptr || !onClose(touch->getLocation()) || m_press != kClosePress) return;
    m_touchOnClose = false;
    close();
}

void DiamondToGoldController::close() {
    GameMusicTool::playEventByEnum(kCloseSound);
    releaseSceneMediator(DiamondToGoldMediator::kTownScreen, DiamondToGoldMediator::kBattleScreen);  // `this` is gone
}

// ---------------------------------------------------------------- the model

DiamondToGoldModel::~DiamondToGoldModel() {
    ServerTool::getInstance()->removeMsg(kCountAnswer, m_info);
    ServerTool::getInstance()->removeMsg(kExchangeAnswer, m_exchange);
}

void DiamondToGoldModel::inited() {
    ServerTool::getInstance()->listenMsg(kCountAnswer, m_info);
    ServerTool::getInstance()->listenMsg(kExchangeAnswer, m_exchange);
}

void DiamondToGoldModel::onInfoCall() {
    CommonRequest request;
    ServerTool::getInstance()->send(kCountRequest, request);
}

void DiamondToGoldModel::onDiamondToGoldCall(int count) {
    ClickGoldExchangeRequest request;
    request.set_count(static_cast<uint32_t>(count));
    ServerTool::getInstance()->send(kExchangeRequest, request);
}

void DiamondToGoldModel::onInfoBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const ClickGoldCountAnswer*>(event->data) : nullptr;
    if (a == nullptr || controller() == nullptr) return;
    if (a->result() != 0) return UtilTool::logOutError(static_cast<int>(a->result()));
    controller()->initData(*a);
    TMessage::getInstance()->sendMsg(kMsgCounted);
}

void DiamondToGoldModel::onDiamondToGoldBack(TEvent* event) {
    const auto* a = event != nullptr ? static_cast<const ClickGoldCountAnswer*>(event->data) : nullptr;
    if (a == nullptr || controller() == nullptr) return;
    if (a->result() != 0) return UtilTool::logOutError(static_cast<int>(a->result()));
    controller()->initData(*a);
}

}  // namespace fightNS
