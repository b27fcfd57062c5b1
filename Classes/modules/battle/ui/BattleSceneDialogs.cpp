// The battle interface's pause, leave and reconnect dialogs, and the leave requests.
#include "CommonAnswer.pb.h"
#include "CommonRequest.pb.h"
#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RaidLeaveAnswer.pb.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TMessage.h"
#include "core/GameSceneManage.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "game/AutoLoginManager.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "game/UtilTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/ui/BattleOutcome.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/BattleSceneController.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/battle/ui/HudMap.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/KitScene.h"
#include "modules/common/TownAccess.h"
#include "modules/login/loginUI/ConnectLoadingController.h"
#include "modules/newbie/NewBieManager.h"

namespace fightNS {
namespace {
// Messages 643, 644, 7 and 617 go out inside the client through TMessage. The three leave requests
// go to the server through ServerTool, and each is answered by the next number: 78 by 79, 599 by
// 600, 678 by 679.
constexpr int kPaused = 643;
constexpr int kResumed = 644;
constexpr int kReconnect = 7;
constexpr int kLeaveStage = 78;
constexpr int kLeaveStageAnswer = 79;
constexpr int kLeaveBoss = 599;
constexpr int kLeaveBossAnswer = 600;
constexpr int kLeaveTeam = 678;
constexpr int kLeaveTeamAnswer = 679;
constexpr int kLost = 617;
constexpr int kPauseText = 143;
constexpr int kArenaPauseText = 619;
constexpr int kConnectionLost = 65;
constexpr int kLoggedElsewhere = 381;
constexpr int kDialogZ = 25;
constexpr int kCityKind = 0;
constexpr const char* kDialogLayout = "ui/PromptInterface/GUILayer1.ccbi";

// An id without a row gives an empty text, so a dialog can still be bound and shown.
const char* chinese(int id) {
    const tagChinese* row = GameConfigData::getInstance()->m_Chinese.getDataById(id);
    return row != nullptr ? row->text : "";
}

// The battle screen of that number, made and put on the running scene when it has no target.
CommonTipsWindowMediator* dialog(int screen) {
    // The cast gives null when the screen of that number is another kind of mediator, so callers
    // must test the result. A dialog that already has a target is not attached again.
    auto* box = dynamic_cast<CommonTipsWindowMediator*>(BattleMediatorManager::getInstance()->getMediator(screen, true));
    if (box != nullptr && box->getTarget() == nullptr)
        if (cocos2d::Node* scene = currentSceneNode()) box->registerTarget(scene);
    return box;
}

// Looks without making: a dialog that does not exist is not created just to be hidden.
CommonTipsWindowMediator* shownDialog(int screen) {
    return dynamic_cast<CommonTipsWindowMediator*>(BattleMediatorManager::getInstance()->getMediator(screen, false));
}

void setShown(GUILayer* view, const char* name, bool visible) {
    if (view == nullptr) return;
    if (cocos2d::Node* n = view->getRegisterNodeByName(name)) n->setVisible(visible);
}

// A leave answer's result: refused ones are reported and keep the battle; a granted one ends it.
bool leaveGranted(uint32_t result) {
    // Zero means granted. Any other value is itself the error code to report, and the battle stays
    // as it was.
    if (result != 0) {
        UtilTool::logOutError(static_cast<int>(result));
        return false;
    }
    BattleManager::getInstance()->exitBattle();
    return true;
}

// A granted CommonAnswer leave puts the player in `sceneId` of the main city.
void leaveForScene(TEvent* event, int32_t sceneId) {
    // The payload is cast unchecked, so this may only serve messages that carry a CommonAnswer.
    const auto* answer = event != nullptr ? static_cast<const CommonAnswer*>(event->data) : nullptr;
    // leaveGranted() also ends the battle, so a null answer has to be ruled out before it is
    // called.
    if (answer == nullptr || !leaveGranted(answer->result())) return;
    // The town is chosen by the player's scene id, set before the change of scene; goToScene gets
    // SCENE_TOWER whatever sceneId is.
    me()->setSceneId(static_cast<uint32_t>(sceneId));
    GameSceneManage::getInstance()->goToScene(SCENE_TOWER, false);
}

// Leaves at once and sends the server no leave request, unlike onMainCityCall().
void leaveBattleForCity() {
    BattleManager::getInstance()->exitBattle();
    GameSceneManage::getInstance()->goToScene(SCENE_TOWER, false);
}
}  // namespace

void BattleSceneController::onPauseClick(TEvent*) {
    const HudMap map = HudMap::current();
    if (map.id == BattleSceneMediator::kTutorialMap) return;
    // A world boss fight has no pause dialog: the press asks the server to leave, and the battle
    // runs on until a granting answer comes.
    if (map.kind == HudMap::kWorldBoss) {
        BattleSceneModel::onMainCityCall();
        return;
    }
    closeGuide();
    // While the newbie AI runs, the press closes the guide but opens no dialog.
    if (!NewBieManager::getInstance()->isAIRun()) pause();
}

void BattleSceneController::pause() {
    const HudMap map = HudMap::current();
    // A team copy keeps running behind the dialog: its frames are not stopped and no pause message
    // goes out.
    if (map.kind != HudMap::kTeamCopy) {
        EnterFrameManager::pause();
        TMessage::getInstance()->sendMsg(kPaused);
    }
    CommonTipsWindowMediator* box = dialog(kPauseDialog);
    if (box == nullptr) return;
    // The layout is shared with the reconnect dialog. Here onCancelClick quits the battle and
    // onCertainClick goes on with it, hence quitRaid and resume are shown in place of cancel and
    // sure.
    box->bindData(kDialogLayout, "desc", chinese(map.kind == HudMap::kArena ? kArenaPauseText : kPauseText), nullptr,
                  nullptr, "onCancelClick", &m_cancelHandle, "onCertainClick", &m_certainHandle);
    if (GUILayer* view = box->getView()) {
        if (cocos2d::Node* scene = currentSceneNode()) view->setPositionY(scene->getContentSize().height / 2);
        view->setLocalZOrder(kDialogZ);
        setShown(view, "cancel", false);
        setShown(view, "sure", false);
        setShown(view, "quitRaid", true);
        setShown(view, "resume", true);
    }
}

void BattleSceneController::onCancelClick(TEvent*) {
    if (CommonTipsWindowMediator* box = shownDialog(kPauseDialog)) {
        box->clearGuideLayerrAndSendMsg();
        box->setVisible(false);
    }
    // Frames must run again before either way out, since pause() may have stopped them and the
    // battle goes on until the leave is granted or the loss is handled.
    EnterFrameManager::start();
    if (HudMap::current().kind != HudMap::kArena) {
        BattleSceneModel::onMainCityCall();
        return;
    }
    // Quitting an arena fight loses it.
    if (EntityManager* entities = IBattleInterface::entityManager)
        for (Entity* entity : entities->getEntityList())
            if (entity != nullptr && entity->objectType == 1) {
                // Entities of type 1 stop acting before the loss is announced. No leave request is
                // sent on this path.
                entity->stopAI();
                entity->setAIActive(false);
            }
    TMessage::getInstance()->sendMsg(kLost);
}

void BattleSceneController::onCertainClick(TEvent*) {
    if (CommonTipsWindowMediator* box = shownDialog(kPauseDialog)) box->setVisible(false);
    EnterFrameManager::start();
    TMessage::getInstance()->sendMsg(kResumed);
}

// Goes through onPauseClick(), so the world boss must be excluded here: there the press means
// leaving, and merely switching away from the game would quit the fight. A team copy could not be
// paused anyway.
void BattleSceneController::onEnterBackground(TEvent* event) {
    const HudMap map = HudMap::current();
    if (map.id == BattleSceneMediator::kTutorialMap || map.kind == HudMap::kWorldBoss || map.kind == HudMap::kTeamCopy)
        return;
    onPauseClick(event);
}

void BattleSceneController::onBackToTown(TEvent*) {
    // A won or lost battle keeps its result or failure screen, on its own map, wherever the
    // re-login's enter-game put the player: the screen's buttons lead out of it.
    if (m_outcome != nullptr && m_outcome->decided()) {
        // A decided map of 0 means none was noted, and the scene id from the login stays.
        if (m_outcome->decidedMap() != 0) me()->setSceneId(m_outcome->decidedMap());
        m_foughtOnMap = 0;
        return;
    }
    // Set by reconnectCertain() for an undecided arena fight and used once: the re-login may have
    // changed the scene id, so the arena's map is put back and the fight is kept.
    if (m_foughtOnMap != 0) {
        me()->setSceneId(m_foughtOnMap);
        m_foughtOnMap = 0;
        GameDebugger::sendLog("cocos2d-x debug info", 0, "the arena fight goes on after the re-login");
        return;
    }
    const HudMap map = HudMap::current();
    GameServerData* hub = GameServerData::getInstance();
    // Only a map of kind 0 other than SCENE_TOWER, with the player not in town, leads to the city.
    // A map of kind 1, for example, returns here with its battle untouched.
    if (map.row == nullptr || hub->inTown || map.kind != kCityKind || map.id == SCENE_TOWER) return;
    leaveBattleForCity();
    if (me()->getGuideInfo().empty() && hub->newbieGuideOn) NewBieManager::getInstance()->GotoNewBieRaid();
}

void BattleSceneController::reconnectServer(TEvent* event) {
    // The event carries a pointer to an int32, and 0 there asks for no dialog.
    if (event == nullptr || event->data == nullptr || *static_cast<const int32_t*>(event->data) == 0) return;
    if (GameServerData::getInstance()->inTown) return;
    // The advice decides both the text and whether connecting again is offered.
    const ConnectLoadingController::RefusalAdvice advice = ConnectLoadingController::lostLinkAdvice(kConnectionLost);
    openReconnectDialog(advice.text, advice.reconnect);
}

void BattleSceneController::onLoginAgain(TEvent*) {
    if (!GameServerData::getInstance()->inTown) showWarningDialog(kConnectionLost);
}

void BattleSceneController::showWarningDialog(int textId) {
    // Text ids other than 65 and 381 are ignored.
    if (textId == kConnectionLost || textId == kLoggedElsewhere) openReconnectDialog(textId, true);
}

// The one reconnect dialog: back to the login screens, or (where `reconnect` allows) connect again.
void BattleSceneController::openReconnectDialog(int textId, bool reconnect) {
    // A second loss while the dialog is up keeps the first text. The flag is set only once the
    // dialog exists, so a failed attempt does not block the next one.
    if (m_reconnectShown) return;
    CommonTipsWindowMediator* box = dialog(kReconnectDialog);
    if (box == nullptr) return;
    m_reconnectShown = true;
    box->bindData(kDialogLayout, "desc", chinese(textId), nullptr, nullptr, "onCancelClick", &m_logOutHandle,
                  "onCertainClick", &m_reconnectCertainHandle);
    box->setReconnectBtnLabel(reconnect);
    if (GUILayer* view = box->getView()) view->setLocalZOrder(kDialogZ);
    box->setVisible(true);
}

void BattleSceneController::reconnectCertain(TEvent*) {
    m_reconnectShown = false;
    BattleMediatorManager* screens = BattleMediatorManager::getInstance();
    // Released, where the pause dialog is only hidden, so the next loss builds a fresh one.
    screens->releaseMediator(kReconnectDialog);
    if (screens->getMediator(kConnecting, false) == nullptr)
        if (CMediator* connecting = screens->getMediator(kConnecting, true))
            connecting->registerTarget(getMediator()->getTarget());
    EnterFrameManager::start();
    const HudMap map = HudMap::current();
    // Once won or lost the battle is not made anew: that would take its result screen away.
    const bool decided = m_outcome != nullptr && m_outcome->decided();
    // For an undecided map 500 of kind 1 the restore id becomes 500 and m_foughtOnMap 0. For an
    // undecided arena map 500 it is the reverse: restore id 0, m_foughtOnMap 500. A decided battle
    // leaves both 0.
    const bool reenter = map.row != nullptr && !GameServerData::getInstance()->inTown && map.kind != HudMap::kArena &&
                         map.kind != HudMap::kWorldBoss && map.kind != HudMap::kTeamCopy && !decided;
    AutoLoginManager::getInstance()->setRestoreRaidId(reenter ? map.id : 0);
    m_foughtOnMap = map.row != nullptr && map.kind == HudMap::kArena && !decided ? static_cast<uint32_t>(map.id) : 0;
    // Sent last, so whatever answers it finds the restore id and m_foughtOnMap already set.
    TMessage::getInstance()->sendMsg(kReconnect);
}

void BattleSceneController::onLogOutClick(TEvent*) {
    m_reconnectShown = false;
    // The session data is cleared before the login screens come up.
    GameServerData::getInstance()->clear();
    GameSceneManage::gameCallBackLogin();
}

// The model.

BattleSceneModel::~BattleSceneModel() {
    // Must mirror inited(): the handles are members and die with the model, so each one registered
    // there has to be taken off here.
    ServerTool* server = ServerTool::getInstance();
    server->removeMsg(kLeaveStageAnswer, m_leaveHandle);
    server->removeMsg(kLeaveBossAnswer, m_bossLeaveHandle);
    server->removeMsg(kLeaveTeamAnswer, m_teamLeaveHandle);
}

void BattleSceneModel::inited() {
    ServerTool* server = ServerTool::getInstance();
    server->listenMsg(kLeaveStageAnswer, m_leaveHandle);
    server->listenMsg(kLeaveBossAnswer, m_bossLeaveHandle);
    server->listenMsg(kLeaveTeamAnswer, m_teamLeaveHandle);
}

// The request has no content; the number alone tells the kind of battle. A team copy sends 678, a
// world boss 599 and the rest 78. Nothing changes locally until the answer arrives.
void BattleSceneModel::onMainCityCall() {
    const int kind = HudMap::current().kind;
    CommonRequest request;
    ServerTool::getInstance()->send(kind == HudMap::kTeamCopy ? kLeaveTeam : kind == HudMap::kWorldBoss ? kLeaveBoss : kLeaveStage,
                                    request);
}

void BattleSceneModel::onMainCityBack(TEvent* event) {
    // Only the stage answer brings its own scene and position. The boss and team answers carry
    // just a result, so their town comes from values kept in the client.
    const auto* answer = event != nullptr ? static_cast<const RaidLeaveAnswer*>(event->data) : nullptr;
    if (answer == nullptr || !leaveGranted(answer->result())) return;
    PlayerMyself* player = me();
    player->setSceneId(answer->sceneid());
    player->setPosX(static_cast<float>(answer->posx()));
    player->setPosY(static_cast<float>(answer->posy()));
    GameSceneManage::getInstance()->goToScene(SCENE_TOWER, false);
}

void BattleSceneModel::onMainCityBackFromBossRaid(TEvent* event) {
    leaveForScene(event, GameServerData::getInstance()->bossReturnSceneId);
}

// The town id is read before leaveForScene() runs, and so before the battle is ended.
void BattleSceneModel::onMainCityBackFromTeamRaid(TEvent* event) { leaveForScene(event, me()->getTownIdBeforeTeamRaid()); }

}  // namespace fightNS
