/*
 * A per-frame callback feeds playTimer, which lowers the time left, adds to the time played and
 * redraws the label. Messages start, pause and stop it: onShow sets the time and starts the
 * callback, and a win or a settlement query copies the seconds played to the mediator. Running out
 * stops the callback, posts the outcome for the map and then marks the mediator as timed out.
 */
#include "modules/battle/ui/LimitTimerMediator.h"

#include <cstdio>

#include "comm/EnterFrameCallSystem.h"
#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "engine/Label.h"
#include "inc/GameConfigData.h"
#include "modules/battle/ui/HudMap.h"

namespace fightNS {
namespace {
LimitTimerMediator* s_battleTimer = nullptr;
}  // namespace

LimitTimerMediator::~LimitTimerMediator() {
    // A newer timer may already have taken the slot, so only its current holder clears it.
    if (s_battleTimer == this) s_battleTimer = nullptr;
}

LimitTimerMediator* LimitTimerMediator::battleTimer() { return s_battleTimer; }

void LimitTimerMediator::inited() {
    s_battleTimer = this;
    HudSubMediator::inited();
    m_time = dynamic_cast<cocos2d::Label*>(part("time"));
    setVisible(false);
}

void LimitTimerMediator::initContorler() { m_controller = new LimitTimerController(); }

LimitTimerController::~LimitTimerController() {
    TMessage* bus = TMessage::getInstance();
    bus->removeMsg(kWin, m_winHandle);
    bus->removeMsg(kLose, m_loseHandle);
    bus->removeMsg(kStart, m_showHandle);
    bus->removeMsg(kRelive, m_resumeHandle);
    bus->removeMsg(kPause, m_pauseHandle);
    bus->removeMsg(kQuery, m_winHandle);
    if (m_call != nullptr) {
        // The callback captures this, so it is emptied before the call object is handed back.
        m_call->callBack = nullptr;
        EnterFrameManager::releaseCall(m_call);
    }
}

void LimitTimerController::initModle() { m_modle = new LimitTimerModel(); }

void LimitTimerController::inited() {
    TMessage* bus = TMessage::getInstance();
    bus->listenMsg(kWin, m_winHandle);
    bus->listenMsg(kLose, m_loseHandle);
    bus->listenMsg(kStart, m_showHandle);
    bus->listenMsg(kRelive, m_resumeHandle);
    bus->listenMsg(kPause, m_pauseHandle);
    // The query shares the win handler, so the total is up to date whichever of the two messages
    // comes first.
    bus->listenMsg(kQuery, m_winHandle);
    m_call = EnterFrameManager::createCall();
    m_call->callBack = [this](float dt) { playTimer(dt); };
}

bool LimitTimerController::isRunning() const { return m_call != nullptr && !m_call->m_isPause; }

void LimitTimerController::onShow(TEvent* event) {
    if (event == nullptr || event->data == nullptr) return;
    // A new count-down lifts a pause left from before, but the seconds played go on adding up.
    m_paused = 0;
    getMediator()->setVisible(true);
    m_call->start();
    m_timeLeft = static_cast<float>(*static_cast<const int32_t*>(event->data));
}

void LimitTimerController::playTimer(float dt) {
    if (m_paused != 0) return;
    // A last step below zero is still drawn, as 00:00, and the run-out is handled on the next
    // call. With 90 seconds left, a step of 0.5 gives 89.5 and shows 01:29.
    if (m_timeLeft > 0) {
        m_timePlayed += dt;
        m_timeLeft -= dt;
        changeTimeFormat(static_cast<int>(m_timeLeft));
        return;
    }
    // Stopped before anything is posted, so the run-out is not handled again on the next frame.
    m_call->pause();
    const HudMap map = HudMap::current();
    if (map.activity == 1) {
        TMessage::getInstance()->sendMsg(kStopAutoFight);
        TMessage::getInstance()->sendMsg(kWin);
    } else if (map.row != nullptr && map.kind != HudMap::kWorldBoss && map.kind != HudMap::kTeamCopy) {
        TMessage::getInstance()->sendMsg(kTimeout);
    }
    getMediator()->setTimeout();
}

void LimitTimerController::changeTimeFormat(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d", seconds / 60, seconds % 60);
    if (cocos2d::Label* label = getMediator()->getTimeLabel()) label->setString(text);
    // Each running tick shows the display again, so hiding it lasts only while the count-down
    // stands still.
    getMediator()->setVisible(true);
}

void LimitTimerController::onBattleWin(TEvent*) {
    getMediator()->setTotalTime(static_cast<unsigned int>(m_timePlayed));
    m_call->pause();
}

void LimitTimerController::onBattleLose(TEvent*) {
    if (HudMap::current().kind == HudMap::kWorldBoss) return;
    m_call->pause();
}

void LimitTimerController::onTimeResume(TEvent*) {
    if (getMediator()->isTimeout()) return;
    const HudMap map = HudMap::current();
    if (map.row != nullptr && map.row->timeLimit >= 1) m_call->start();
}

void LimitTimerController::onPause(TEvent* event) {
    const int kind = HudMap::current().kind;
    if (kind == HudMap::kWorldBoss || kind == HudMap::kTeamCopy) return;
    if (event == nullptr || event->data == nullptr) return;
    // Only the flag changes: the callback stays started and isRunning stays true, while playTimer
    // leaves both times untouched.
    m_paused = *static_cast<const unsigned char*>(event->data);
}

}  // namespace fightNS
