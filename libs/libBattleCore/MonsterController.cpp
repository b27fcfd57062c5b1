#include "MonsterController.h"

#include "AbstractKeyFrame.h"
#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "BattleBufManager.h"
#include "BindAvatar.h"
#include "Entity.h"
#include "EntityAction.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "FramePlayer.h"
#include "GravitySystem.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "RunTimeManager.h"
#include "ToolDataRules.h"
#include "engine/Node.h"
#include "game/TimeTickManager.h"
#include "inc/GameMusicTool.h"

namespace fightNS {
namespace {

constexpr int kDieFinishDelay = 500;
constexpr int kInvincibleTime = 1000;
constexpr int kTalkLine = 10001;

template <class Set>
Set* as(EntityAction* action) {
    return static_cast<Set*>(action);
}

}  // namespace

MonsterController::MonsterController() : m_bufManager(new BattleBufManager(this)) {}

MonsterController::~MonsterController() { delete m_bufManager; }

void MonsterController::reset() {
    m_bufManager->clearBuf();
    EntityController::reset();
}

void MonsterController::onEnterFrame() {
    EntityController::onEnterFrame();
    m_bufManager->run();
}

float MonsterController::timeScale() const { return m_framePlayer->m_playRate; }

bool MonsterController::isOwnPlayer() const {
    EntityManager* manager = IBattleInterface::entityManager;
    return manager != nullptr && m_entity != nullptr && manager->m_player == m_entity;
}

bool MonsterController::getBranchState(int state) const {
    toolData::BranchFacts facts;
    if (m_entity != nullptr) {
        facts.height = m_entity->getPixPosY();
        facts.verticalSpeed = m_entity->getSpeedY();
        facts.dead = m_entity->m_judge != nullptr && m_entity->m_judge->isDie();
        EntityManager* manager = IBattleInterface::entityManager;
        facts.ownFighter = manager != nullptr && manager->isPlayer(m_entity->m_judge);
    }
    facts.absorbedHits = m_framePlayer->m_absorbedHits;
    facts.landedHits = m_framePlayer->m_landedHits;
    return toolData::branchStateHolds(state, facts);
}

void MonsterController::excuseAction(AbstractKeyFrame* frame) {
    const bool entered = m_framePlayer->m_keyFrameEntered;
    cocos2d::__Array* actions = frame->m_actions;
    for (unsigned i = 0; i < actions->count(); ++i) {
        auto* action = static_cast<EntityAction*>(actions->getObjectAtIndex(i));
        if (action == nullptr) break;
        switch (action->m_type) {
        case 5: runCancelCondition(as<CancelConditionSet>(action)); continue;
        case 12: runBranchAct(as<BranchActSet>(action)); continue;
        case 14: runBranchCommand(as<BranchCommandSet>(action)); continue;
        case 17: runColorBlend(as<ColorBlendModeSet>(action)); continue;
        default: break;
        }
        if (!entered) continue;
        switch (action->m_type) {
        case 8: runScriptGoto(as<ScriptGotoSet>(action)); break;
        case 10: runScriptStop(as<ScriptStopSet>(action)); break;
        case 11: runObjectMove(as<ObjectMoveSet>(action)); break;
        case 18: runSound(as<SoundSet>(action)); break;
        case 19: runRemainShadow(as<RemainShadowSet>(action)); break;
        case 20: {
            MapManager* map = IMapInterFace::mapManager;
            if (map != nullptr && map->getBattleHolder()->getParent() != nullptr)
                runScreenShakeEffect(as<ScreenShakeEffectSet>(action));
            break;
        }
        case 22: runPauseFrame(as<PauseFrameSet>(action)); break;
        case 24: runBindEffect(as<BindEffectSet>(action)); break;
        case 26: runEvent(as<EventSet>(action)); break;
        case 27: runObjectAlpha(as<ObjectAlphaSet>(action)); break;
        case 28: runObjectSize(as<ObjectSizeSet>(action)); break;
        case 29: runObjectAngle(as<ObjectAngleSet>(action)); break;
        case 30:
            if (isOwnPlayer()) runCameraFrame(as<CameraFrameSet>(action));
            break;
        default: break;
        }
    }
}

void MonsterController::runScriptGoto(ScriptGotoSet* set) {
    const auto* d = set->getData();
    if (getBranchState(d->state())) setNextFrameActId(d->actidx(), d->startframe(), false);
}

void MonsterController::runBranchAct(BranchActSet* set) {
    const auto* d = set->getData();
    if (getBranchState(d->state())) setNextFrameActId(d->actidx(), d->startframe(), d->isturndir());
}

void MonsterController::runScriptStop(ScriptStopSet* set) {
    const auto* d = set->getData();
    if (m_entity != nullptr && getBranchState(d->state())) m_entity->setWiatFrame(d->stopframe());
}

void MonsterController::runCancelCondition(CancelConditionSet* set) {
    const auto* d = set->getData();
    if (d->isattack() != 0 && m_framePlayer->m_landedHits < 1) return;
    if (d->isdepandonlevel() == 0) setNextFrameActId(d->actidx(), d->startframe(), false);
}

void MonsterController::runBranchCommand(BranchCommandSet*) {}

void MonsterController::runObjectMove(ObjectMoveSet* set) {
    if (m_entity != nullptr && getBranchState(set->getData()->state()))
        m_entity->m_gravity->addObjectMove(this, set, timeScale());
}

void MonsterController::runEvent(EventSet* set) {
    auto* fighter = dynamic_cast<EntityMonster*>(m_entity);
    switch (set->getData()->eventtype()) {
    case 3: {
        TimeTickManager* ticks = TimeTickManager::getInstance();
        if (fighter == nullptr || ticks->checkDieFinishInTimeOut(fighter)) return;
        fighter->m_gravity->applySpeedX(0);
        fighter->m_gravity->applySpeedY(0);
        fighter->m_gravity->applySpeedZ(0);
        ticks->setTimeOut(kDieFinishDelay, [fighter] { fighter->dieFinish(); });
        ticks->addDieFinishInTimeOut(fighter);
        return;
    }
    case 4: m_bufManager->addInvincibility(kInvincibleTime, 1); return;
    case 5:
        if (m_entity != nullptr) m_entity->turnFaceRight(!m_entity->isFaceRight());
        return;
    case 6:
        if (fighter != nullptr) fighter->implTalk(kTalkLine);
        return;
    default: return;
    }
}

void MonsterController::runSound(SoundSet* set) {
    const std::string& url = set->getData()->url();
    if (!url.empty()) GameMusicTool::playEvent(url.c_str(), false);
}

void MonsterController::runObjectAlpha(ObjectAlphaSet* set) {
    if (getBranchState(set->getData()->state())) m_runTimeManager->addObjectAlpha(set, timeScale());
}

void MonsterController::runObjectSize(ObjectSizeSet* set) {
    if (getBranchState(set->getData()->state())) m_runTimeManager->addObjectSize(set, timeScale());
}

void MonsterController::runObjectAngle(ObjectAngleSet* set) {
    if (getBranchState(set->getData()->state())) m_runTimeManager->addObjectAngle(set, timeScale());
}

void MonsterController::runPauseFrame(PauseFrameSet* set) {
    if (getBranchState(set->getData()->state())) m_runTimeManager->addPauseFrame(set, timeScale());
}

void MonsterController::runColorBlend(ColorBlendModeSet* set) {
    if (getBranchState(set->getData()->state())) m_runTimeManager->addColorBlend(set, timeScale());
}

void MonsterController::runRemainShadow(RemainShadowSet* set) {
    if (getBranchState(set->getData()->state())) m_runTimeManager->addRemainShadow(set, timeScale());
}

void MonsterController::runScreenShakeEffect(ScreenShakeEffectSet* set) {
    if (getBranchState(set->getData()->state())) m_runTimeManager->addScreenShake(set, timeScale());
}

void MonsterController::runCameraFrame(CameraFrameSet* set) { m_runTimeManager->addCameraFrame(set, timeScale()); }

void MonsterController::runBindEffect(BindEffectSet* set) { m_framePlayer->m_avatar->setBindEffect(set, this); }

}  // namespace fightNS
