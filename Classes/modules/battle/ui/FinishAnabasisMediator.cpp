/*
 * Runs the end screen of a hero challenge or an activity stage. Opening it halts the monsters, and
 * the outcome message then picks the win or the fail half of the layout and, on most wins, claims
 * the reward. Button events travel from the view's dispatcher to the controller, which has the
 * model send the request. The restart or the leave itself happens only when the server's answer
 * reaches the model, except that quitting to the hero challenge needs no answer.
 */
#include "modules/battle/ui/FinishAnabasisMediator.h"

#include <cstring>

#include "core/GameSceneManage.h"
#include "BattleBufManager.h"
#include "CommonRequest.pb.h"
#include "CompetitiveStartRequest.pb.h"
#include "Entity.h"
#include "EntityManager.h"
#include "IBattleInterface.h"
#include "RaidCreateRequest.pb.h"
#include "RaidGetRewardRequest.pb.h"
#include "RaidRules.h"
#include "comm/GameDebugger.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TMessage.h"
#include "game/GameServerData.h"
#include "game/GameSetting.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/battle/BattleManager.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/mapAI/mapAction/StageBossActions.h"
#include "modules/battle/ui/FailureMediator.h"
#include "modules/battle/ui/NextStageControls.h"
#include "modules/battle/ui/SettlementMediator.h"
#include "modules/common/NodeHelpers.h"
#include "modules/common/TownAccess.h"
#include "modules/tower/ui/TownScreens.h"

namespace fightNS {

namespace {

constexpr int kActivityStage = 3;
constexpr int kBattleOver = 649;
constexpr unsigned int kHeroChallenge = 17;

// The whole folder name must match, so "arena" counts and "arena2" does not. Without a current map
// the answer is false, and a restart then takes the ordinary stage path.
bool onDuelMap() {
    const tagMapSet* map = stage_rules::currentMap();
    return map && std::strncmp(map->mapFolder, "arena", sizeof(map->mapFolder)) == 0;
}

}  // namespace

// ---- model ----

FinishAnabasisModel::~FinishAnabasisModel() {
    // The handles are members of this object, so they must leave both dispatchers before it goes.
    // Nothing was registered if inited never ran.
    if (!m_listening) return;
    ServerTool::getInstance()->removeMsg(NextStageControls::kRaidStart, m_restart);
    ServerTool::getInstance()->removeMsg(FailureModel::kLeaveBack, m_leave);
    ServerTool::getInstance()->removeMsg(NextStageControls::kRaidCreate + 1, m_created);
    ServerTool::getInstance()->removeMsg(kDuelStartBack, m_duelStarted);
    TMessage::getInstance()->removeMsg(kOutcome, m_outcome);
}

void FinishAnabasisModel::inited() {
    // A repeated call registers nothing more.
    if (m_listening) return;
    m_listening = true;
    ServerTool::getInstance()->listenMsg(NextStageControls::kRaidStart, m_restart);
    ServerTool::getInstance()->listenMsg(FailureModel::kLeaveBack, m_leave);
    ServerTool::getInstance()->listenMsg(NextStageControls::kRaidCreate + 1, m_created);
    ServerTool::getInstance()->listenMsg(kDuelStartBack, m_duelStarted);
    TMessage::getInstance()->listenMsg(kOutcome, m_outcome);
}

FinishAnabasisMediator* FinishAnabasisModel::getMediator() const {
    return static_cast<FinishAnabasisMediator*>(m_mediator);
}

// The first byte of the event's data is the outcome, non-zero for a win. A missing event or
// missing data counts as a loss. Without a loaded view the outcome is ignored, and no reward is
// claimed.
void FinishAnabasisModel::onEnter(TEvent* event) {
    FinishAnabasisMediator* screen = getMediator();
    if (!screen || !screen->getView()) return;
    const bool won = event && event->data && *static_cast<const unsigned char*>(event->data) != 0;
    if (won) {
        EntityManager* manager = IBattleInterface::entityManager;
        Entity* player = manager ? manager->getPlayer() : nullptr;
        if (player && player->getBufManager()) player->getBufManager()->clearBuf();
        setShown(screen->node("win"), true);
        setShown(screen->node("fail"), false);
        screen->getView()->playAnimation("Win");
        // A plunder's rewards come with its answer: its fight has no stage reward to claim.
        if (GameSceneManage::getInstance()->getCurrentSceneId() == SCENE_ZHUIZHAI) return;
        RaidGetRewardRequest request;
        fillRewardRequest(request, 3, static_cast<int>(me()->getSceneId()), 0);
        ServerTool::getInstance()->send(SettlementModel::kReward, request);
        return;
    }
    setShown(screen->node("win"), false);
    setShown(screen->node("fail"), true);
    // Without a current map the way-out buttons stay as the layout has them, and the fail
    // animation still plays.
    if (const tagMapSet* map = stage_rules::currentMap()) {
        if (map->type == kActivityStage) {
            // These buttons are shrunk to nothing, not made invisible, so a later
            // setHideButtons(true) would bring them back at scale 1.
            for (const char* name : {"revive", "go_on"})
                if (cocos2d::Node* n = screen->node(name)) n->setScale(0);
            setShown(screen->node("out"), false);
            if (cocos2d::Node* city = screen->node("city1")) {
                city->setVisible(true);
                city->setPositionX(0);
            }
            if (cocos2d::Node* back = screen->node("back1")) back->setPositionX(0);
        } else {
            setShown(screen->node("out"), true);
            setShown(screen->node("city1"), false);
        }
    }
    screen->getView()->playAnimation("Fail");
}

// The start answer can also arrive while this screen is hidden or has no view, and then it must
// not restart the battle from here.
void FinishAnabasisModel::onRestartBack(TEvent*) {
    FinishAnabasisMediator* screen = getMediator();
    if (screen && screen->isVisiable()) BattleManager::getInstance()->restartBattle();
}

// Passing false leaves the hero-challenge flag as it is, where the default would clear it.
void FinishAnabasisModel::onMainCityBack(TEvent* event) { leaveForMainCity(event, false); }

// A press while an earlier duel request is unanswered is dropped silently. This lock is separate
// from the one for stage creation, so the two kinds of request do not hold each other back.
void FinishAnabasisModel::sendStartAIReq(uint64_t opponentId) {
    if (m_duelOut.locked()) return;
    CompetitiveStartRequest request;
    request.set_playerid(opponentId);
    request.set_raid(me()->getSceneId());
    m_duelOut.send(kDuelStart, request);
}

void FinishAnabasisModel::sendCreateRaid(unsigned int mapId) {
    if (m_createOut.locked()) return;
    RaidCreateRequest request = makeRaidCreateRequest(mapId);
    m_createOut.send(NextStageControls::kRaidCreate, request);
}

// No lock is taken here, so each call sends a request. The battle is left in onMainCityBack, once
// the answer comes.
void FinishAnabasisModel::sendBackToMainCity() {
    CommonRequest request;
    ServerTool::getInstance()->send(NextStageControls::kLeave, request);
}

// ---- controller ----

void FinishAnabasisControllor::initModle() { m_modle = new FinishAnabasisModel(); }

// The view is used without a check, so the mediator must have loaded its layout before this runs.
void FinishAnabasisControllor::inited() {
    GUILayer* view = static_cast<FinishAnabasisMediator*>(m_mediator)->getView();
    view->setTouchMode(1);
    view->setSwallowsTouches(true);
    view->setTouchEnabled(true);
    view->getDispatcher()->addEventListener("onRestart", m_restart);
    view->getDispatcher()->addEventListener("onQuit", m_quit);
}

// Clears the fail flag, then chooses the request by map: a duel names the stored opponent, any
// other stage is created again under the current scene id. The battle itself restarts in
// onRestartBack.
void FinishAnabasisControllor::onRestartHandler(TEvent*) {
    me()->setRaidFail(false);
    auto* model = static_cast<FinishAnabasisModel*>(m_modle);
    if (onDuelMap())
        model->sendStartAIReq(me()->m_heroChallengeOpponent);
    else
        model->sendCreateRaid(me()->getSceneId());
}

void FinishAnabasisControllor::onBackToPointHandler(TEvent*) {
    GameSetting* settings = GameSetting::getInstance();
    // The sound settings are copied into the hero challenge screen's static flags on both ways
    // out, and the music flag then decides whether the default music is stopped.
    HeroChallengeUIMediator::IsMusicOpen = settings->isBgSound();
    HeroChallengeUIMediator::IsSoundOpen = settings->isEffectSound();
    GameDebugger::sendLog("cocos2d-x debug info", 0, "music open: %d", HeroChallengeUIMediator::IsMusicOpen ? 1 : 0);
    GameDebugger::sendLog("cocos2d-x debug info", 0, "sound open: %d", HeroChallengeUIMediator::IsSoundOpen ? 1 : 0);
    if (HeroChallengeUIMediator::IsMusicOpen) GameMusicTool::stopDefaultBGM();
    // An activity stage has no hero challenge to return to, so it asks the server to leave and
    // ends here.
    if (stage_rules::currentMapKind() == kActivityStage) {
        static_cast<FinishAnabasisModel*>(m_modle)->sendBackToMainCity();
        return;
    }
    me()->m_heroReturnPoint = -1;
    BattleMediatorManager* screens = BattleMediatorManager::getInstance();
    // A hero challenge screen that already exists is simply shown again. Otherwise one is
    // requested with true, given this screen's target, and only then is the reopening announced.
    if (auto* hero = static_cast<HeroChallengeUIMediator*>(screens->getMediator(kHeroChallenge, false))) {
        hero->setVisible(true);
        return;
    }
    CMediator* hero = screens->getMediator(kHeroChallenge, true);
    hero->registerTarget(m_mediator->getTarget());
    TMessage::getInstance()->sendMsg(kHeroChallengeReopened);
}

// ---- mediator ----

FinishAnabasisMediator::FinishAnabasisMediator() : LayoutMediator(Leave::Purge) {}

void FinishAnabasisMediator::initContorler() { m_controller = new FinishAnabasisControllor(); }

// A screen without a view counts as not visible, which onRestartBack relies on.
bool FinishAnabasisMediator::isVisiable() { return m_view && m_view->isVisible(); }

void FinishAnabasisMediator::inited() {
    ShowBossWarn::stopBossWarn();
    TMessage::getInstance()->sendMsg(kBattleOver);
    // A view left from an earlier opening is purged before the layout is loaded again.
    if (m_view) m_view->purge();
    loadLayout("ui/Hero/HeroFailure.ccbi", "hero_finish");
    if (EntityManager* manager = IBattleInterface::entityManager) {
        for (Entity* entity : manager->getEntityList()) {
            // Entities of other types keep their AI, and empty entries in the list are skipped.
            if (!entity || entity->objectType != 1) continue;
            entity->stopAI();
            entity->setAIActive(false);
        }
    }
}

// Only the scale changes, so a button that onEnter made invisible, such as "out", stays invisible
// even with true.
void FinishAnabasisMediator::setHideButtons(bool shown) {
    for (const char* name : {"back1", "back2", "revive", "out", "go_on", "go_on1", "city1", "go_city"})
        if (cocos2d::Node* n = node(name)) n->setScale(shown ? 1.0f : 0.0f);
}

}  // namespace fightNS
