/*
 * Runs the lucky-value window: a per-frame call counts down to the next 05:00 and writes the time
 * left, while touch handlers decide when the window closes. inited registers the touches, creates
 * the frame call and lets initTime work out the seconds and start it. From then on playEnterFrame
 * alone moves the countdown. A touch closes the window in two steps, since a press only arms it
 * and the release decides.
 */
#include "modules/tower/ui/randomAward/LuckyNumController.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Touch.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "modules/common/CloseBox.h"
#include "modules/common/NodeHelpers.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/common/TouchHits.h"
#include "modules/tower/ui/randomAward/HandBoxes.h"
#include "modules/tower/ui/randomAward/LuckyNumMediator.h"
#include "modules/tower/ui/randomAward/LuckyNumModel.h"

namespace fightNS {
namespace {

constexpr int kMsgLuckyReset = 350;
constexpr float kDay = 86400, kResetHour = 5 * 3600;
constexpr CloseBox kCloseBox{130, 45};
// Measured from the panel's centre, which sits kPanelRaise points above the middle of the screen.
constexpr float kPanelHalfWidth = 300, kPanelHalfHeight = 180, kPanelRaise = 60;

}  // namespace

LuckyNumController::~LuckyNumController() {
    // The frame callback captures this and the view's dispatcher is given this object's handles,
    // so both ties are cut before the controller goes.
    bind(false);
    if (m_call != nullptr) EnterFrameManager::releaseCall(m_call);
    m_call = nullptr;
}

void LuckyNumController::initModle() { m_modle = new LuckyNumModel(); }

LuckyNumMediator* LuckyNumController::getMediator() const { return static_cast<LuckyNumMediator*>(m_mediator); }

void LuckyNumController::bind(bool on) {
    // Repeated calls with the same state do nothing, so listeners are neither added twice nor
    // removed twice.
    if (on == m_bound) return;
    m_bound = on;
    GUILayer* view = getMediator() != nullptr ? getMediator()->getView() : nullptr;
    TEventDispathcher* d = view != nullptr ? view->getDispatcher() : nullptr;
    if (d == nullptr) return;
    if (on) {
        d->addEventListener(kGUITouchBegan, m_down);
        d->addEventListener(kGUITouchEnded, m_up);
    } else {
        view->setTouchEnabled(false);
        d->removeEventListener(kGUITouchBegan, m_down);
        d->removeEventListener(kGUITouchEnded, m_up);
    }
}

// The mediator must have loaded its view by now: bind marks itself done even without a dispatcher,
// and a later bind(true) would register nothing.
void LuckyNumController::inited() {
    if (GUILayer* view = getMediator()->getView()) {
        view->setTouchMode(1);
        view->setTouchEnabled(true);
    }
    bind(true);
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { playEnterFrame(dt); };
    // Held back until initTime has set the countdown; a frame run at 0 would count as a reset and
    // post 350 at once.
    m_call->pause();
    m_countDown = 0;
    initTime();
}

void LuckyNumController::initTime() {
    const time_t now = static_cast<time_t>(ServerTimeManager::getInstance()->getNowTimeSec());
    std::tm local{};
    localtime_r(&now, &local);
    const float into = static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    // Before 05:00 the target is today's reset, otherwise tomorrow's. At 04:00:00 this is 18000 -
    // 14400 = 3600 seconds; at 06:00:00 it is 104400 - 21600 = 82800, or 23 hours. At exactly
    // 05:00:00 a full day is left.
    m_countDown = (local.tm_hour < 5 ? kResetHour : kResetHour + kDay) - into;
    if (m_call != nullptr) m_call->start();
}

void LuckyNumController::playEnterFrame(float dt) {
    m_countDown -= dt;
    if (m_countDown <= 0) {
        // Restarts from a full day and drops any overshoot. The time label is left alone until the
        // next frame.
        m_countDown = kDay;
        setText(getMediator()->node("xingyunzhi"), "0");
        TMessage::getInstance()->sendMsg(kMsgLuckyReset);
        return;
    }
    convertCoolDownTime(static_cast<int>(m_countDown));
}

// Splits whole seconds into hours, minutes and seconds: 3725 gives 01:02:05.
void LuckyNumController::convertCoolDownTime(int s) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60);
    setText(getMediator()->node("time"), text);
}

bool LuckyNumController::inCloseBox(cocos2d::Touch* touch) const {
    return kCloseBox.holds(getMediator()->node("close"), touch);
}

bool LuckyNumController::outsidePanel(cocos2d::Touch* touch) const {
    const cocos2d::Size size = cocos2d::Director::getInstance()->getVisibleSize();
    const cocos2d::Vec2 p = touch->getLocation();
    // On a visible size of 960 by 640 the panel covers x 180 to 780 and y 200 to 560. A point
    // exactly on the edge counts as inside.
    return std::fabs(p.x - size.width / 2) > kPanelHalfWidth || std::fabs(p.y - kPanelRaise - size.height / 2) > kPanelHalfHeight;
}

bool LuckyNumController::checkTouchDown(cocos2d::Touch* touch) {
    if (!getMediator()->isVisiable()) return false;
    if (kCloseBox.press(getMediator()->node("close"), touch)) return true;
    return outsidePanel(touch);
}

void LuckyNumController::onTouchDown(TEvent* event) {
    // Cleared first, so a press that hits nothing also cancels an earlier one.
    m_armed = false;
    if (cocos2d::Touch* touch = touchOfEvent(event); touch != nullptr && checkTouchDown(touch)) m_armed = true;
}

void LuckyNumController::onTouchEnd(TEvent* event) {
    if (!m_armed) return;
    m_armed = false;
    // The button's scale is put back before checkTouchUp, because that call may release the screen
    // and the node with it.
    if (cocos2d::Node* closeButton = getMediator()->node("close")) closeButton->setScale(1.0f);
    if (cocos2d::Touch* touch = touchOfEvent(event)) checkTouchUp(touch);
}

void LuckyNumController::checkTouchUp(cocos2d::Touch* touch) {
    // The release need not hit what the press hit: pressing the close box and letting go outside
    // the panel closes too.
    if (inCloseBox(touch) || outsidePanel(touch)) close();
}

void LuckyNumController::close() { TowerMediatorManager::getInstance()->releaseMediator(LuckyNumMediator::kTownScreen); }

}  // namespace fightNS
