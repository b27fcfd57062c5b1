/*
 * Runs the stage-script steps that freeze or resume frames, wait, close a stage as won or lost,
 * and pass a talk bubble to the HUD. The instant steps do their work in onEnter and end there,
 * while the waits stay running and end from a frame or a touch. Winning and losing share one
 * helper that calms the fight before any result message is posted. The touch wait also holds a
 * layer with a listener on it, and both must be gone before the action is.
 */
#include "modules/battle/mapAI/mapAction/StageFlowActions.h"

#include "CommandManager.h"
#include "EntityController.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "MapManager.h"
#include "comm/EnterFrameManager.h"
#include "comm/GameDebugger.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "inc/GUILayer.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"
#include "modules/battle/mapAI/mapAction/StageActionTools.h"
#include "modules/battle/mapAI/mapAction/StageBossActions.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/common/DialogMVC.h"
#include "modules/common/VirtualControlControler.h"
#include "modules/common/VirtualControlMediator.h"
#include "modules/tower/TowerMediatorManager.h"

namespace fightNS {

namespace {

constexpr int kPaused = 643;
constexpr int kResumed = 644;
constexpr int kInputOn = 639;
constexpr int kStageWon = 619;
constexpr int kStopLeading = 649;
constexpr int kStageLost = 617;
constexpr int kMonsterObject = 1;
constexpr int kNoCamp = 0;
constexpr unsigned int kCharacterDialog = 17;


void post(int id) { TMessage::getInstance()->sendMsg(id); }

// What a won and a lost stage share: monsters forget their AI, the player stands without its
// stick and joins the camp nobody fights.
void endTheFight() {
    // Without an entity manager the whole helper is skipped, HUD part included, so the stick stays
    // as it was.
    EntityManager* entities = stageEntities();
    if (entities == nullptr) return;
    for (Entity* entity : entities->getEntityList()) {
        if (entity->m_active == 0 || entity->objectType != kMonsterObject) continue;
        auto* monster = dynamic_cast<EntityMonster*>(entity);
        // The type number and the C++ class are checked separately; a mismatch is logged and
        // passed over so that the remaining monsters still get their reset.
        if (monster == nullptr) {
            GameDebugger::sendLog("cocos2d-x debug info", 0, "stage end: a monster-type entity is no monster");
            continue;
        }
        monster->resetAI();
    }
    Entity* player = entities->getPlayer();
    if (player != nullptr) player->changeState(STATE_STAND);
    // Hiding the stick only changes what is drawn, so its movement is stopped as a separate step.
    if (BattleSceneMediator* hud = stageHud(); hud != nullptr && hud->getView() != nullptr) {
        setStageHudNodeVisible("controller", false);
        if (VirtualControlMediator* stick = hud->getVirtualControl(); stick != nullptr && stick->getControl() != nullptr)
            stick->getControl()->stopMove();
    }
    if (player != nullptr) player->m_camp = kNoCamp;
}

}  // namespace

bool StageWaitClock::addFrame(float dt) {
    // The fraction is dropped on each frame, not carried over: frames of 16.6 ms count as 16, so a
    // limit of 1000 takes 63 frames, about 1046 ms of real time. A limit of 0 is met by the first
    // frame.
    elapsed = static_cast<int>(static_cast<float>(elapsed) + dt * 1000.0f);
    return elapsed >= limit;
}

BehaviorAction* PauseAction::create() { return createMapAction<PauseAction>(); }
void PauseAction::onEnter() {
    // Frames are already paused when the message goes out, so whoever reacts to it finds the
    // paused state.
    EnterFrameManager::pause();
    post(kPaused);
    endWith(BNodeState::Success);
}

BehaviorAction* ResumeAction::create() { return createMapAction<ResumeAction>(); }
void ResumeAction::onEnter() {
    EnterFrameManager::start();
    post(kResumed);
    endWith(BNodeState::Success);
}

BehaviorAction* FinishMap::create() { return createMapAction<FinishMap>(); }
void FinishMap::onEnter() {
    endTheFight();
    BattleSceneMediator* hud = stageHud();
    // The fight has been ended by this point even when the step fails. Without a HUD there is no
    // time-out to ask about, and the stage counts as won.
    if (hud != nullptr && hud->isTimeoutFail()) {
        endWith(BNodeState::Failure);
        return;
    }
    post(kInputOn);
    post(kStageWon);
    setStageHudNodeVisible("autoBtn", false);
    setStageHudNodeVisible("pauseBtn", false);
    endWith(BNodeState::Success);
}

BehaviorAction* MapLostAction::create() { return createMapAction<MapLostAction>(); }
void MapLostAction::onEnter() {
    endTheFight();
    ShowBossWarn::stopBossWarn();
    post(kStopLeading);
    // Only the first value changes, to 0; the other three are read back from the map and handed
    // over as they are.
    if (MapManager* map = stageMap())
        map->setStageLock(0, map->getLockRight(), map->getLeftMargin(), map->getRightMargin());
    post(kStageLost);
    endWith(BNodeState::Success);
}

BehaviorAction* LeaveTalk::create() { return createMapAction<LeaveTalk>(); }
void LeaveTalk::onEnter() {
    const int x = optionalInt(*this, "xOffset"), y = optionalInt(*this, "yOffset"), talkId = optionalInt(*this, "talkId");
    if (BattleSceneMediator* hud = stageHud())
        hud->onLeaveTalk(talkId, cocos2d::Vec2(static_cast<float>(x), static_cast<float>(y)));
    endWith(BNodeState::Success);
}

BehaviorAction* MapAIWaitTime::create() { return createMapAction<MapAIWaitTime>(); }
// Restarting on entry lets the same action object run again with a count from zero.
void MapAIWaitTime::onEnter() { m_clock.restart(optionalInt(*this, "delayTime")); }
void MapAIWaitTime::onEnterFrame(float dt) {
    if (m_clock.addFrame(dt)) endWith(BNodeState::Success);
}

BehaviorAction* WaittimeOrTouch::create() { return createMapAction<WaittimeOrTouch>(); }

// The listener holds a pointer to this action, so it must not outlive it when the action is
// destroyed in the middle of a wait.
WaittimeOrTouch::~WaittimeOrTouch() { takeDown(); }

void WaittimeOrTouch::onEnter() {
    m_clock.restart(optionalInt(*this, "waitTime"));
    // Entering again with the catcher still up restarts the clock but keeps the layer, which
    // avoids a second layer and a second listener.
    if (m_touchLayer != nullptr) return;
    m_touchLayer = putUpTouchCatcher();
    // If no catcher could be put up, the step still ends by its clock.
    if (m_touchLayer != nullptr)
        stageListen(m_touchLayer->getDispatcher(), kGUITouchEnded, this, &WaittimeOrTouch::onTouchEnded);
}

void WaittimeOrTouch::onExit() { takeDown(); }

void WaittimeOrTouch::takeDown() {
    if (m_touchLayer == nullptr) return;
    // The listener goes first because the dispatcher is reached through the layer that the next
    // line takes down.
    stageUnlisten(m_touchLayer->getDispatcher(), kGUITouchEnded, this, &WaittimeOrTouch::onTouchEnded);
    takeDownTouchCatcher(m_touchLayer);
}

void WaittimeOrTouch::onEnterFrame(float dt) {
    if (m_clock.addFrame(dt)) endWith(BNodeState::Success);
}

// Touch and time-out both end in Success, so the script cannot tell which came first.
void WaittimeOrTouch::onTouchEnded(TEvent*) { endWith(BNodeState::Success); }

BehaviorAction* WaitNpcDialogClose::create() { return createMapAction<WaitNpcDialogClose>(); }
void WaitNpcDialogClose::onEnterFrame(float) {
    // The dialog is open while its character's talk panel is shown, not merely while it exists.
    auto* dialog = dynamic_cast<DialogMediator*>(TowerMediatorManager::getInstance()->getMediator(kCharacterDialog, false));
    NPCDialogMediator* panel = dialog != nullptr ? dialog->getNpcDialog() : nullptr;
    // A dialog or panel that does not exist counts as closed, so the script is not held up by a
    // talk that was never opened.
    if (panel == nullptr || !panel->isVisiable()) endWith(BNodeState::Success);
}

}  // namespace fightNS
