/*
 * Runs the boss waiting city as a loop driven by the frame tick: onEnterFrame works out the time
 * left, writes it to the label and, once the opening is near, lets askForRaid send one creation
 * request. That step moves the player's scene id to the boss scene and pauses the game frames. A
 * good answer then leaves for battle, while a refusal, a dropped request or a failed send goes
 * through askAgainLater, which undoes both and puts off the next try. The map row copied in inited
 * supplies the town's id for that undo.
 */
#include "modules/tower/ui/mainCityUI/WaitCityMVC.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "BossRaidCreateAnswer.pb.h"
#include "BossRaidCreateRequest.pb.h"
#include "GameFrameManager.h"
#include "IMapInterFace.h"
#include "TransferSceneRequest.pb.h"
#include "comm/GameDebugger.h"
#include "comm/ServerTimeManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/PlayerOthers.h"
#include "game/HeldRequests.h"
#include "game/ServerTool.h"
#include "inc/GUIEvents.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/ui/LimitTimerMediator.h"
#include "modules/battle/ui/PlayerUIMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/TownAccess.h"
#include "modules/common/VirtualControlMediator.h"
#include "modules/common/WaitUtil.h"
#include "modules/tower/TowerManager.h"
#include "modules/tower/ui/TownScreens.h"

namespace fightNS {
namespace {
constexpr const char* kTag = "cocos2d-x debug info";
constexpr const char* kLayout = "ui/CombatInterface/Combatlnterface.ccbi";
constexpr int kWorldBoss = 1;

GameServerData* hub() { return GameServerData::getInstance(); }

void showNamed(GUILayer* view, const char* name, bool visible) {
    cocos2d::Node* node = view != nullptr ? view->getRegisterNodeByName(name) : nullptr;
    if (node == nullptr) {
        GameDebugger::sendLog(kTag, 0, "waiting city: no node \"%s\" in the layout", name);
        return;
    }
    node->setVisible(visible);
}

// A control button of the layout at its size with one frame for both looks.
void dressButton(cocos2d::Node* node, const char* name, cocos2d::Size size, const char* frame) {
    // The cast gives null for a missing node and for one of another type, so one check covers
    // both.
    auto* button = dynamic_cast<cocos2d::extension::ControlButton*>(node);
    if (button == nullptr) {
        GameDebugger::sendLog(kTag, 0, "waiting city: no button \"%s\"", name);
        return;
    }
    button->setPreferredSize(size);
    if (!setButtonFrame(button, frame)) GameDebugger::sendLog(kTag, 0, "waiting city: no frame %s", frame);
}
}  // namespace

WaitCityUIMediator::WaitCityUIMediator() {
    // A request that ends without an answer takes the same way back as a refusal, because
    // askForRaid has already changed the scene id and paused the frames.
    m_createOut.onNoAnswer([this](const HeldRequests::NoAnswer& report) {
        WaitUtil::stopWaiting();
        // Told here whether or not the indicator heard the report before it stopped.
        RequestLock::tellNoAnswer(report);
        askAgainLater();
    });
}

WaitCityUIMediator::~WaitCityUIMediator() {
    if (m_chatStrip != nullptr) m_chatStrip->dispose();
    m_chatStrip = nullptr;
    // The handles are members, so the dispatchers must let go of them before they are destroyed
    // with this object. The flag skips this when inited never got as far as listening.
    if (m_listening) {
        TMessage::getInstance()->removeMsg(kFrameTick, m_frameHandle);
        ServerTool::getInstance()->removeMsg(kCreateAnswer, m_answerHandle);
        if (m_view != nullptr) {
            m_view->getDispatcher()->removeEventListener("onPauseClick", m_leaveHandle);
            m_view->getDispatcher()->removeEventListener("onAutomClick", m_hideHandle);
        }
    }
}

void WaitCityUIMediator::initContorler() { m_controller = new WaitCityUIController(); }

void WaitCityUIMediator::inited() {
    if (m_view != nullptr) m_view->purge();
    m_view.adopt(new GUILayer());
    m_view->loadCCBI(kLayout, "CombatInterface", static_cast<cocos2d::Node*>(getTarget()),
                     cocos2d::Director::getInstance()->getVisibleSize());
    if (m_view->getChildren().empty()) GameDebugger::sendLog(kTag, 0, "waiting city: %s could not be read", kLayout);
    addCombatSheet();

    m_virtualControl = new VirtualControlMediator();
    registerSub(m_virtualControl, "controller");
    m_topMidText = dynamic_cast<cocos2d::Label*>(getNamedNode("label"));
    if (m_topMidText == nullptr) GameDebugger::sendLog(kTag, 0, "waiting city: no top-middle text");
    m_playerUI = new PlayerUIMediator();
    registerSub(m_playerUI, "playerInfo");
    m_limitTimer = new LimitTimerMediator();
    registerSub(m_limitTimer, "limitTimer");

    m_autoBtn = getNamedNode("autoBtn");
    m_pauseBtn = getNamedNode("pauseBtn");
    const tagMapSet* row = GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(me()->getSceneId()));
    // Without a row the screen still stands and counts down, but askForRaid returns at once and no
    // raid is requested.
    m_mapConfig = row != nullptr ? std::make_unique<tagMapSet>(*row) : nullptr;
    if (m_mapConfig == nullptr) GameDebugger::sendLog(kTag, 0, "waiting city: no map row %u", me()->getSceneId());
    dressButton(m_pauseBtn, "pauseBtn", cocos2d::Size(50, 70), "Leave.png");
    dressButton(m_autoBtn, "autoBtn", cocos2d::Size(81, 71), "HideIcon.png");

    for (const char* hidden : {"monster", "skill", "hits"}) showNamed(m_view, hidden, false);
    showNamed(m_view, "boss_node", true);
    showNamed(m_view, "time_boss", false);
    m_bossLabel = dynamic_cast<cocos2d::Label*>(getNamedNode("boss_label"));
    if (m_bossLabel != nullptr) m_bossLabel->setVisible(true);
    else GameDebugger::sendLog(kTag, 0, "waiting city: no boss label");

    m_chatStrip = new MainChatUIMediator();
    registerSub(m_chatStrip, "chatNode");

    // Listening starts last, so the first tick or click finds the label, the buttons and the map
    // row already set.
    TMessage::getInstance()->listenMsg(kFrameTick, m_frameHandle);
    ServerTool::getInstance()->listenMsg(kCreateAnswer, m_answerHandle);
    m_view->getDispatcher()->addEventListener("onPauseClick", m_leaveHandle);
    m_view->getDispatcher()->addEventListener("onAutomClick", m_hideHandle);
    m_listening = true;
}

void WaitCityUIMediator::dispose() {
    // The members are cleared before the subs are disposed, so code that runs during their
    // disposal finds null instead of a half-gone object. The chat strip is not in this list; the
    // destructor disposes it.
    CMediator* subs[] = {m_virtualControl, m_playerUI, m_limitTimer};
    m_virtualControl = nullptr;
    m_playerUI = nullptr;
    m_limitTimer = nullptr;
    for (CMediator* sub : subs) disposeSub(sub);
    CMediator::dispose();
}

bool WaitCityUIMediator::isVisiable() { return m_view != nullptr && m_view->getParent() != nullptr && m_view->isVisible(); }

// Has three outcomes. False means there is no countdown, and the caller goes by m_nextAsk. True
// normally carries the seconds left, zero or negative once the opening and the delay have passed.
// True with m_badTime set means the time could not be read, so callers must check that flag before
// using -1 as a time.
bool WaitCityUIMediator::secondsLeft(int& left) {
    const GameServerData* data = hub();
    if (data->bossKind != kWorldBoss) return false;
    const tagWorldBossSet* row = GameConfigData::getInstance()->m_WorldBossSet.getDataById(data->bossId);
    if (row == nullptr) return false;
    int opening = 0;
    if (!worldBossStartSeconds(*row, opening)) {
        if (!m_badTime) GameDebugger::sendLog(kTag, 0, "waiting city: boss %d has no opening time h:m:s", data->bossId);
        m_badTime = true;
        left = -1;
        return true;
    }
    // On the game's clock, as the world boss screen reads the same opening: on a device outside
    // the game's zone its own clock would count to another hour.
    const auto now = static_cast<time_t>(ServerTimeManager::getInstance()->getNowTimeSecWithTimezone());
    // With the opening at second 72000 of the day, the clock at 71940 and the first delay of 5,
    // left is 65. Each refusal adds 10 to the delay, so the countdown jumps back by that much.
    left = opening - displaySecondsOfDay(now) + m_openingDelay;
    return true;
}

void WaitCityUIMediator::onEnterFrame(TEvent*) {
    int left = 0;
    if (secondsLeft(left)) {
        if (m_badTime) return;
        if (m_bossLabel != nullptr) {
            if (left > 0) {
                char clock[16];
                // Minutes are not split into hours: 65 seconds read 01:05 and 3725 read 62:05.
                std::snprintf(clock, sizeof(clock), "%02d:%02d", left / 60, left % 60);
                m_bossLabel->setString(formatTableText(tableText(kCountdownText).c_str(), clock));
            } else {
                m_bossLabel->setString(tableText(kTimeUpText));
            }
        }
        // Asking begins at 29 seconds left, not at zero. For an opening at 72000 and a delay of 5
        // that is clock second 71976; a refusal then lifts left from 29 to 39, so the next request
        // goes out about ten seconds later.
        if (left >= kAskBefore) {
            TowerManager::getInstance()->showGoRaidEffect(false);
            return;
        }
    } else if (ServerTimeManager::getInstance()->getNowTimeSec() < m_nextAsk) {
        // Without a countdown m_nextAsk alone decides. It starts at 0, so the first tick asks at
        // once.
        return;
    }
    askForRaid();
}

void WaitCityUIMediator::askForRaid() {
    // This runs on each tick once the time has come, so the lock is what keeps it to one request
    // at a time.
    if (m_mapConfig == nullptr || m_createOut.locked()) return;
    const auto& bosses = GameConfigData::getInstance()->m_WorldBossSet;
    for (int i = 0; i < bosses.getCount(); ++i) {
        const tagWorldBossSet& row = bosses.getData()[i];
        // The first row whose waiting scene is this town is used, and the loop ends with it even
        // if the send fails. When no row matches, nothing has been changed.
        if (row.waitSceneId != m_mapConfig->id) continue;
        me()->setSceneId(static_cast<uint32_t>(row.bossSceneId));
        if (IMapInterFace::gameFrameManager != nullptr) IMapInterFace::gameFrameManager->pause();
        WaitUtil::startWaiting(true, nullptr, kCreateRequest);
        BossRaidCreateRequest request;
        request.set_type(1);
        request.set_id(static_cast<uint32_t>(row.id));
        // A request the endpoint refused gets no answer; one superseded at once was reported.
        if (m_createOut.send(kCreateRequest, request)) return;
        // If the lock has already reported the request, the constructor's handler has stopped the
        // wait and called askAgainLater, so the ids no longer match. If the request never went
        // out, the wait is still up and is undone here. Without this check a reported failure
        // would lengthen the delay by 20 seconds instead of 10.
        if (WaitUtil::waitingFor() == kCreateRequest) {
            WaitUtil::stopWaiting();
            askAgainLater();
        }
        return;
    }
}

void WaitCityUIMediator::onBossCreateAnswer(TEvent* event) {
    const auto* answer = event != nullptr ? static_cast<const BossRaidCreateAnswer*>(event->data) : nullptr;
    if (answer == nullptr) return;
    // Acting on an answer that nothing here asked for would leave for battle or lengthen the delay
    // without cause.
    if (!m_createOut.locked()) {
        GameDebugger::sendLog(kTag, 0, "waiting city: creation answer %u without a request", answer->result());
        return;
    }
    // The lock is released for either result, since a refused raid could not be asked for again
    // while it is held.
    m_createOut.release();
    WaitUtil::stopWaiting();
    if (answer->result() == 0) {
        // The scene id stays on the boss scene here, as the player is on the way into it.
        TowerManager::getInstance()->exitTower(SCENE_BATTLE, false);
        return;
    }
    askAgainLater();
}

// Must run once for each failed request, because every call lengthens the delay.
void WaitCityUIMediator::askAgainLater() {
    // Still in the waiting city: the player's scene is this town again.
    if (m_mapConfig != nullptr) me()->setSceneId(static_cast<uint32_t>(m_mapConfig->id));
    if (IMapInterFace::gameFrameManager != nullptr) IMapInterFace::gameFrameManager->start();
    m_openingDelay += kRefusalDelay;
    // The delay has already grown here: a first refusal at server second 1000 gives 1015, and a
    // second one waits 25 seconds.
    m_nextAsk = ServerTimeManager::getInstance()->getNowTimeSec() + static_cast<uint64_t>(m_openingDelay);
}

void WaitCityUIMediator::onLeaveClick(TEvent*) {
    const int32_t scene = hub()->bossReturnSceneId;
    // Checked before the cast below, which would turn a negative id into a huge unsigned one.
    if (scene <= 0) {
        GameDebugger::sendLog(kTag, 0, "waiting city: no town to go back to, nothing sent");
        return;
    }
    TransferSceneRequest request;
    request.set_sceneid(static_cast<uint32_t>(scene));
    ServerTool::getInstance()->send(kTransferScene, request);
}

void WaitCityUIMediator::onHideClick(TEvent*) {
    PlayerOthers* others = hub()->getPlayerOthers();
    // The records are gathered first, so a listener that removes its player from the map cannot
    // break the loop over it. Clearing comes last, so the players are still registered while the
    // listeners are told.
    std::vector<st_OtherPlayerInfo*> records;
    for (const auto& entry : others->getAllPlayers()) records.push_back(entry.second);
    for (st_OtherPlayerInfo* record : records) TMessage::getInstance()->sendMsg(kPlayerLeft, record);
    others->clear();
}

// ---------------------------------------------------------------- controller

WaitCityUIController::~WaitCityUIController() {
    // inited binds nothing when there is no view, and then there is nothing to remove.
    if (!m_bound) return;
    if (GUILayer* view = getMediator()->getView()) {
        TEventDispathcher* d = view->getDispatcher();
        d->removeEventListener(kGUITouchesBegan, m_down);
        d->removeEventListener(kGUITouchesMoved, m_move);
        d->removeEventListener(kGUITouchesEnded, m_end);
        d->removeEventListener(kGUITouchesCancelled, m_end);
    }
}

void WaitCityUIController::initModle() { m_modle = new WaitCityUIModle(); }

void WaitCityUIController::inited() {
    GUILayer* view = getMediator()->getView();
    if (view == nullptr) return;
    view->setTouchMode(0);
    view->setTouchEnabled(true);
    TEventDispathcher* d = view->getDispatcher();
    d->addEventListener(kGUITouchesBegan, m_down);
    d->addEventListener(kGUITouchesMoved, m_move);
    d->addEventListener(kGUITouchesEnded, m_end);
    // A cancelled touch ends through the same handler as a lifted one, so the controller is not
    // left waiting for an end that never comes.
    d->addEventListener(kGUITouchesCancelled, m_end);
    m_bound = true;
}

}  // namespace fightNS
