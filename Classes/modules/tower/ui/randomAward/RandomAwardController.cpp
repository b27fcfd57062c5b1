/*
 * Runs the treasure hunt screen: it turns button clicks and touches into draws, sub-screens or
 * closing, and server answers into prices, free-draw state and results. The list answer sets the
 * token count, the end of the cool-down and the lucky value, after which a frame callback counts
 * the time down. A draw passes a price check and a request lock, marks the screen pending, and
 * ends through its answer, a failed send or the no-answer report. Each of these ends must clear
 * the pending mark and allow requests again, or the diamond buttons stay dead.
 */
#include "modules/tower/ui/randomAward/RandomAwardController.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "TenContinuousActiveBuyAnswer.pb.h"
#include "TenContinuousActiveListAnswer.pb.h"
#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "comm/VAzoChannel.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/active/ActivityHelper.h"
#include "modules/common/CloseBox.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsManage.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/randomAward/HandBoxes.h"
#include "modules/tower/ui/randomAward/HuntPrices.h"
#include "modules/tower/ui/randomAward/LuckyNumMediator.h"
#include "modules/tower/ui/randomAward/PreviewMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardDetailMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardMediator.h"
#include "modules/tower/ui/randomAward/RandomAwardModel.h"
#include "modules/tower/ui/vip/VIPUIMVC.h"

namespace fightNS {
namespace {

constexpr int kTouchBegan = 1000001, kTouchEnded = 1000003;
constexpr int kMsgShow = 343, kMsgShowResult = 344, kMsgLuckyReset = 350;
constexpr int kMsgStopNewbie = 369, kMsgCityRedPoint = 911;
constexpr int kCityFunction = 21;
constexpr int kTapSound = 25, kCloseSound = 7;
constexpr int kDiamondShortText = 19, kTokenShortText = 295;
constexpr int kIntervalRow = 35;
constexpr unsigned kVipScreen = 43;
constexpr int kHelpTopic = 12, kFullLucky = 100;
constexpr float kLuckyHalfWidth = 200, kLuckyHalfHeight = 35;
constexpr CloseBox kCloseBox{130, 35};


// isVisible reads the node's own flag, not its parents', so a visible node inside a hidden view
// still counts as shown here.
bool shown(cocos2d::Node* node) { return node != nullptr && node->isVisible(); }


void report(const char* tag, const char* value) {
    VAzoChannel::instance()->addTag(tag, value);
    GameMusicTool::playEventByEnum(kTapSound);
}

}  // namespace

// Whatever the fate reported, the draw is ended so that the buttons work again; the tip appears
// only for Failed.
RandomAwardController::RandomAwardController() {
    m_drawOut.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        if (report.fate == HeldRequests::Fate::Failed) CommonTipsManage::getInstance()->playAnimTipsText(RequestLock::kNoAnswerText);
        drawEnded();
    });
}

// The frame callback captures this, so it must be released before the controller goes. Unbinding
// needs the mediator and its view to be there still, since the dispatcher is reached through them.
RandomAwardController::~RandomAwardController() {
    bind(false);
    if (m_call != nullptr) EnterFrameManager::releaseCall(m_call);
    m_call = nullptr;
}

void RandomAwardController::initModle() { m_modle = new RandomAwardModel(); }

RandomAwardMediator* RandomAwardController::screen() const { return static_cast<RandomAwardMediator*>(m_mediator); }
RandomAwardModel* RandomAwardController::model() const { return static_cast<RandomAwardModel*>(m_modle); }

// The flag makes a repeated call harmless: no listener is added or removed twice. Without a view
// the three local messages are still handled and only the view's events are left out. An event
// added in the first half needs its counterpart in the second.
void RandomAwardController::bind(bool on) {
    if (on == m_bound) return;
    m_bound = on;
    TMessage* local = TMessage::getInstance();
    GUILayer* view = screen() != nullptr ? screen()->getView() : nullptr;
    TEventDispathcher* d = view != nullptr ? view->getDispatcher() : nullptr;
    if (on) {
        local->listenMsg(kMsgShow, m_show);
        local->listenMsg(kMsgStopNewbie, m_stop);
        local->listenMsg(kMsgLuckyReset, m_clearLucky);
        if (d == nullptr) return;
        d->addEventListener("onGoldBuy1Click", m_gold1);
        // This event and "onDiamondBuy10Click" both lead to draws of five, whatever the names say.
        d->addEventListener("onGoldBuyClick", m_gold5);
        d->addEventListener("onDiamondBuy1Click", m_diamond1);
        d->addEventListener("onDiamondBuy10Click", m_diamond5);
        d->addEventListener("onPlus01Click", m_plus1);
        d->addEventListener("onPlus02Click", m_plus2);
        d->addEventListener("onPreviewClick", m_preview);
        d->addEventListener("onQuesClick", m_help);
        d->addEventListener(kTouchBegan, m_down);
        d->addEventListener(kTouchEnded, m_up);
    } else {
        local->removeMsg(kMsgShow, m_show);
        local->removeMsg(kMsgStopNewbie, m_stop);
        local->removeMsg(kMsgLuckyReset, m_clearLucky);
        if (d == nullptr) return;
        view->setTouchEnabled(false);
        d->removeEventListener("onGoldBuy1Click", m_gold1);
        d->removeEventListener("onGoldBuyClick", m_gold5);
        d->removeEventListener("onDiamondBuy1Click", m_diamond1);
        d->removeEventListener("onDiamondBuy10Click", m_diamond5);
        d->removeEventListener("onPlus01Click", m_plus1);
        d->removeEventListener("onPlus02Click", m_plus2);
        d->removeEventListener("onPreviewClick", m_preview);
        d->removeEventListener("onQuesClick", m_help);
        d->removeEventListener(kTouchBegan, m_down);
        d->removeEventListener(kTouchEnded, m_up);
    }
}

// The frame callback is created paused because there is no cool-down to count until the first list
// answer, which starts it in initData. Without the interval row the interval is 0, so a free draw
// is due at the very time the server names.
void RandomAwardController::inited() {
    if (GUILayer* view = screen()->getView()) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
    }
    bind(true);
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { playCoolDownTime(dt); };
    m_call->pause();
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(kIntervalRow);
    m_interval = row != nullptr ? static_cast<int32_t>(row->floatValue(2)) : 0;
    m_requestAllowed = true;
    m_tokens = 0;
}

// The screen is made visible at once with what it holds; the fresh values follow with the list
// answer.
void RandomAwardController::onShow(TEvent*) {
    screen()->setVisible(true);
    model()->onAwardListCall();
}

void RandomAwardController::onStopCurNewbie(TEvent*) { screen()->forgetGuide(); }

void RandomAwardController::clearLuckyNum(TEvent*) { screen()->clearLuckyNum(); }

void RandomAwardController::onAwardListBack(const TenContinuousActiveListAnswer& answer) {
    if (answer.result() != 0) return;  // logged nowhere: the screen keeps what it shows
    initData(answer);
}

// The next free draw is due one interval after diamond_ts. With diamond_ts 1000, an interval of
// 600 and a server time of 1500, it is due at 1600, so 100 seconds remain and the text reads
// "0:01:40". At 1600 or later the free mark is shown instead.
void RandomAwardController::initData(const TenContinuousActiveListAnswer& a) {
    RandomAwardMediator* s = screen();
    setText(s->node("diamond_num2"), std::to_string(huntDiamondPrice(kHuntDiamond5Row)));
    setShown(s->node("qipao2"), a.frist() >= 1);
    m_nextFreeTime = static_cast<int32_t>(a.diamond_ts() + static_cast<uint32_t>(m_interval));
    const int64_t now = static_cast<int64_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    m_tokens = static_cast<int32_t>(a.propnum());
    s->refreshInfo(m_tokens);
    if (now < m_nextFreeTime) {
        m_countDown = static_cast<double>(m_nextFreeTime - now);
        setShown(s->node("free1"), false);
        setShown(s->node("red"), false);
        setText(s->node("diamond_num1"), std::to_string(huntDiamondPrice(kHuntDiamond1Row)));
        convertDiamondCoolDownTime(static_cast<int>(m_countDown));
        setShown(s->node("time2"), true);
        setShown(s->node("time2Label"), true);
        setShown(s->node("label2"), true);
        // m_cooling decides whether a single diamond draw must be paid for, so it has to change
        // together with the nodes that show this.
        m_cooling = true;
    } else {
        setShown(s->node("free1"), true);
        setShown(s->node("red"), true);
        setShown(s->node("time2"), false);
        setShown(s->node("time2Label"), false);
        setShown(s->node("label2"), false);
        m_cooling = false;
    }
    if (m_call != nullptr) m_call->start();
    s->showLuckyValue(static_cast<int>(a.lucky_value()));
}

// Runs for every frame once started. Passing zero switches to the free look and clears m_cooling,
// so the single draw becomes free without a new server answer. The call is not paused then, and
// later frames merely set the same state again until a list answer brings a new time.
void RandomAwardController::playCoolDownTime(float dt) {
    RandomAwardMediator* s = screen();
    m_countDown -= dt;
    if (m_countDown < 0) {
        setShown(s->node("free1"), true);
        setShown(s->node("red"), true);
        setShown(s->node("diamond_num1"), false);
        setShown(s->node("diamond1"), false);
        setShown(s->node("time2"), false);
        setShown(s->node("time2Label"), false);
        m_cooling = false;
        return;
    }
    setShown(s->node("free1"), false);
    setShown(s->node("red"), false);
    convertDiamondCoolDownTime(static_cast<int>(m_countDown));
    setShown(s->node("time2Label"), true);
    setText(s->node("diamond_num1"), std::to_string(huntDiamondPrice(kHuntDiamond1Row)));
    setShown(s->node("diamond_num1"), true);
    setShown(s->node("diamond1"), true);
}

// 3725 seconds give "1:02:05"; hours are not wrapped into days, so 90000 seconds give "25:00:00".
void RandomAwardController::convertDiamondCoolDownTime(int seconds) {
    char text[64];
    std::memset(text, 0, sizeof text);
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    setText(screen()->node("time2"), text);
}

// Type 1 is the gold pool, paid in tokens, and type 2 the diamond pool. While an earlier draw
// holds the lock nothing changes, so m_buyType still belongs to the draw under way when its result
// is shown. If the model reports that the call failed, the draw is ended here, as no answer will
// do it.
void RandomAwardController::draw(int count, int type) {
    if (m_drawOut.locked()) return;
    screen()->setPending(true);
    m_buyType = type;
    if (!model()->onRandomAwardCall(m_drawOut, count, type)) drawEnded();
}

// Undoes both marks of a draw: the flag taken by the diamond buttons and the pending state set in
// draw.
void RandomAwardController::drawEnded() {
    m_requestAllowed = true;
    screen()->setPending(false);
}

// The gold buttons do not take m_requestAllowed; a double click is stopped by the lock in draw.
// The token count compared is the one from the latest answer.
void RandomAwardController::onGoldBuy1Click(TEvent*) {
    report("XUNBAO_GOLD", "1");
    if (m_tokens < huntPrice(kHuntGold1Row)) {
        showWarningDialog(kTokenShortText);
        return;
    }
    draw(1, 1);
}

void RandomAwardController::onGoldBuy10Click(TEvent*) {
    report("XUNBAO_GOLD", "5");
    if (m_tokens < huntPrice(kHuntGold5Row)) {
        showWarningDialog(kTokenShortText);
        return;
    }
    draw(5, 1);
}

void RandomAwardController::onDiamondBuy1Click(TEvent*) {
    report("XUNBAO_DIAMOND", "1");
    screen()->closeGuide();
    if (!m_requestAllowed) return;
    // The flag is taken before the price check, so each way out must give it back:
    // showWarningDialog does so for a shortage, and the end of the draw otherwise.
    m_requestAllowed = false;
    const int cost = huntDiamondPrice(kHuntDiamond1Row);
    // While the free draw is ready it needs no diamonds.
    if (huntDiamonds() < static_cast<uint32_t>(cost) && m_cooling) {
        showWarningDialog(kDiamondShortText);
        return;
    }
    draw(1, 2);
}

void RandomAwardController::onDiamondBuy10Click(TEvent*) {
    report("XUNBAO_DIAMOND", "10");
    if (!m_requestAllowed) return;
    m_requestAllowed = false;
    const int cost = huntDiamondPrice(kHuntDiamond5Row);
    // A lucky value of 100 or more lets the draw through however few diamonds the player has.
    if (huntDiamonds() >= static_cast<uint32_t>(cost) || screen()->getLuckyValue() >= kFullLucky) {
        draw(5, 2);
        return;
    }
    showWarningDialog(kDiamondShortText);
}

// The tokens are taken over and the lock is released for every answer, even a refused one or one
// that arrives when nothing is pending. Results 0, 9 and 13 open the result screen; other values
// only end the draw. An answer without a pending draw opens nothing.
void RandomAwardController::onRandomAwardBack(const TenContinuousActiveBuyAnswer& answer) {
    m_tokens = static_cast<int32_t>(answer.propnum());
    const uint32_t result = answer.result();
    RandomAwardMediator* s = screen();
    m_drawOut.release();
    if (result == 0 || result == 9 || result == 13) {
        if (!s->isPending()) return;
        m_requestAllowed = true;
        showDetailData(answer);
        s->setPending(false);
        return;
    }
    VAzoChannel::instance()->eventEnd("XUNBAO");
    // A refused draw would leave the diamond buttons dead until the screen reopens.
    if (s->isPending()) {
        m_requestAllowed = true;
        s->setPending(false);
    }
}

// The list is asked for again because a draw can change the free time and the lucky value. The
// result screen gets its draw type and target before the message is sent, so that it is set up
// when the answer arrives.
void RandomAwardController::showDetailData(const TenContinuousActiveBuyAnswer& answer) {
    model()->onAwardListCall();
    RandomAwardMediator* s = screen();
    if (auto* detail = dynamic_cast<RandomAwardDetailMediator*>(town()->getMediator(RandomAwardMediator::kDetailScreen, true))) {
        detail->setBuyType(m_buyType);
        detail->registerTarget(s->getTarget());
    }
    // The message hands over the address of the caller's answer, so listeners must take what they
    // need from it while sendMsg runs.
    TMessage::getInstance()->sendMsg(kMsgShowResult, const_cast<TenContinuousActiveBuyAnswer*>(&answer));
    m_tokens = static_cast<int32_t>(answer.propnum());
    s->refreshInfo(m_tokens);
}

// Allows requests again first, as the diamond buttons have already taken the flag when they come
// here. The diamond text opens the recharge offer, the token text only a passing tip; any other id
// shows nothing.
void RandomAwardController::showWarningDialog(int textId) {
    m_requestAllowed = true;
    if (textId == kDiamondShortText) {
        DiamondRechargeMediator::showShortage(tableText(textId).c_str(), static_cast<cocos2d::Node*>(screen()->getTarget()));
    } else if (textId == kTokenShortText) {
        CommonTipsManage::getInstance()->playAnimTipsText(textId);
    }
}

void RandomAwardController::onPlus01Click(TEvent*) {
    VIPUIMediator::openRecharge(town()->getMediator(kVipScreen, true), screen()->getTarget());
}

void RandomAwardController::onPlus02Click(TEvent*) {
    screen()->closeGuide();
    openGoldExchange(static_cast<cocos2d::Node*>(screen()->getTarget()));
}

void RandomAwardController::onPreviewClick(TEvent*) {
    screen()->closeGuide();
    // An existing preview is reused and merely made visible, keeping its chosen grid; only a newly
    // created one is given a target, which its layout needs as parent.
    CMediator* preview = town()->getMediator(RandomAwardMediator::kPreviewScreen, false);
    if (preview == nullptr) {
        preview = town()->getMediator(RandomAwardMediator::kPreviewScreen, true);
        if (preview != nullptr) preview->registerTarget(screen()->getTarget());
    }
    if (auto* shown = dynamic_cast<PreviewMediator*>(preview)) shown->setVisible(true);
}

void RandomAwardController::onHelpClick(TEvent*) {
    CommonHelpMediator::openHelp(kHelpTopic, static_cast<cocos2d::Node*>(screen()->getTarget()));
}

// A release counts only after a press that hit one of the two targets, so the flag is cleared
// before each new press is tested.
void RandomAwardController::onTouchDown(TEvent* event) {
    m_armed = false;
    if (cocos2d::Touch* touch = touchOfEvent(event); touch != nullptr && checkTouchDown(touch)) m_armed = true;
}

// The close button is tested first and wins where the two areas overlap. The lucky area reacts
// only while "loading_node" is shown.
bool RandomAwardController::checkTouchDown(cocos2d::Touch* touch) {
    RandomAwardMediator* s = screen();
    const cocos2d::Vec2 p = touch->getLocation();
    if (kCloseBox.press(s->node("close"), touch)) {
        m_touched = kCloseTarget;
        return true;
    }
    if (shown(s->node("loading_node")) && nearCentre(s->node("light"), p, kLuckyHalfWidth, kLuckyHalfHeight)) {
        m_touched = kLuckyTarget;
        return true;
    }
    return false;
}

// The button's scale is restored on every armed release, also when the finger has slid off and
// nothing is triggered.
void RandomAwardController::onTouchEnd(TEvent* event) {
    if (!m_armed) return;
    m_armed = false;
    if (cocos2d::Node* closeButton = screen()->node("close")) closeButton->setScale(1.0f);
    if (cocos2d::Touch* touch = touchOfEvent(event)) checkTouchUp(touch);
}

// The finger must lift on the target it pressed, so sliding away cancels. "loading_node" is
// checked again because it may have been hidden between press and release.
void RandomAwardController::checkTouchUp(cocos2d::Touch* touch) {
    RandomAwardMediator* s = screen();
    const cocos2d::Vec2 p = touch->getLocation();
    if (m_touched == kCloseTarget && kCloseBox.holds(s->node("close"), touch)) {
        close();
        return;
    }
    if (m_touched == kLuckyTarget && shown(s->node("loading_node")) &&
        nearCentre(s->node("light"), p, kLuckyHalfWidth, kLuckyHalfHeight)) {
        auto* lucky = dynamic_cast<LuckyNumMediator*>(town()->getMediator(RandomAwardMediator::kLuckyScreen, true));
        if (lucky == nullptr) return;
        lucky->registerTarget(s->getTarget());
        lucky->setVisible(true);
        lucky->setLuckyNum(s->getLuckyValue());
    }
}

// The city hears 911 only when neither "red" nor "red1" is shown, that is, when no mark is left on
// this screen. Releasing the screen comes last, because the steps before it still read its nodes.
void RandomAwardController::close() {
    GameMusicTool::playEventByEnum(kCloseSound);
    RandomAwardMediator* s = screen();
    s->setVisible(false);
    s->closeGuide();
    if (!shown(s->node("red")) && !shown(s->node("red1"))) {
        int function = kCityFunction;
        TMessage::getInstance()->sendMsg(kMsgCityRedPoint, &function);
    }
    town()->releaseMediator(RandomAwardMediator::kTownScreen);
}

}  // namespace fightNS
