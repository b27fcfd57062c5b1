/*
 * Carries out the actions attached to a fighter's or effect's current key frame. excuseAction
 * walks the list and hands each entry to the run method for its type code, and many of those first
 * ask getBranchState whether the entry's condition holds now. Act changes go to setNextFrameActId
 * or are sent as skills, spawned effects pass through appear to addEffect, and changes lasting
 * several steps are handed to the run-time manager, the gravity system or the buff manager. The
 * frame player's entered flag, hit counters and play rate are the state these methods share.
 */
#include "MonsterController.h"

#include "AbstractKeyFrame.h"
#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "BattleBufManager.h"
#include "BindAvatar.h"
#include "CommandManager.h"
#include "Entity.h"
#include "EntityAction.h"
#include "EntityDoAction.h"
#include "EntityEffect.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "FramePlayer.h"
#include "GravitySystem.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "MonsterAiPolicy.h"
#include "RootInner.h"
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
// One logic step at sixty steps a second; runBranchCommand uses it to turn a step count into
// milliseconds.
constexpr float kStepSeconds = 0.016666668f;

// The cast is unchecked, so each type code in excuseAction must be paired with the Set class its
// entries really have; a wrong pair is undefined behaviour.
template <class Set>
Set* as(EntityAction* action) {
    return static_cast<Set*>(action);
}

}  // namespace

// The buff manager is owned by this controller through a raw pointer and keeps a pointer back to
// it, so the two live and die together.
MonsterController::MonsterController() : m_bufManager(new BattleBufManager(this)) {}

MonsterController::~MonsterController() { delete m_bufManager; }

// Buffs are cleared first, while the base controller's state is still in place for whatever ending
// a buff has to touch.
void MonsterController::reset() {
    m_bufManager->clearBuf();
    EntityController::reset();
}

// The base update goes first, so a buff added during it is already in the manager when the buffs
// run in this same step.
void MonsterController::onEnterFrame() {
    EntityController::onEnterFrame();
    m_bufManager->run();
}

float MonsterController::timeScale() const { return m_framePlayer->m_playRate; }

// Compares the entity itself with the manager's player. getBranchState asks by judge instead, and
// addEffect gives effects their creator's judge, so the two tests are not interchangeable.
bool MonsterController::isOwnPlayer() const {
    EntityManager* manager = IBattleInterface::entityManager;
    return manager != nullptr && m_entity != nullptr && manager->m_player == m_entity;
}

// Gathers a snapshot of facts and leaves the meaning of the code to branchStateHolds. Without an
// entity the height, speed, death and ownership facts keep their defaults, but the hit counters
// are still read, so the frame player must exist.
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
        // A null entry ends the whole walk, not just this turn of the loop.
        if (action == nullptr) break;
        // Kinds that are tried again on each step, since what they wait for, such as a landed hit
        // or a key press, may come after the key frame was entered. Their continue moves on to the
        // next entry, while default leaves just this switch and goes on to the entered test.
        switch (action->m_type) {
        case 5: runCancelCondition(as<CancelConditionSet>(action)); continue;
        case 12: runBranchAct(as<BranchActSet>(action)); continue;
        case 14: runBranchCommand(as<BranchCommandSet>(action)); continue;
        case 17: runColorBlend(as<ColorBlendModeSet>(action)); continue;
        default: break;
        }
        // Everything below has a lasting result, such as a spawned effect or a started sound, and
        // would be repeated on each step of a long key frame without this test.
        if (!entered) continue;
        switch (action->m_type) {
        case 2: runWholeAppearObject(as<AppearWholeObjectSet>(action)); break;
        case 6: runAppearObject(as<AppearObjectSet>(action)); break;
        case 7: runAppearEffect(as<AppearEffectSet>(action)); break;
        case 16: runWholeAppearEffect(as<AppearWholeEffectSet>(action)); break;
        case 8: runScriptGoto(as<ScriptGotoSet>(action)); break;
        case 10: runScriptStop(as<ScriptStopSet>(action)); break;
        case 11: runObjectMove(as<ObjectMoveSet>(action)); break;
        case 18: runSound(as<SoundSet>(action)); break;
        case 19: runRemainShadow(as<RemainShadowSet>(action)); break;
        case 20: {
            MapManager* map = IMapInterFace::mapManager;
            // While the battle holder has no parent the shake is dropped, not delayed, because an
            // entry of this kind gets one chance, on entry.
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
            // Other fighters run their camera entries through here too; this test keeps their acts
            // from moving the player's view. runCameraFrame does not repeat it.
            if (isOwnPlayer()) runCameraFrame(as<CameraFrameSet>(action));
            break;
        default: break;
        }
    }
}

void MonsterController::addEffect(EntityEffect* effect, bool link, float x, float y, bool followParent, bool bindAct,
                                  int layerIndex, const std::string& blendMode) {
    if (effect == nullptr || m_entity == nullptr) return;
    if (link) {
        // Linked once only; an effect bound to the act follows its key frames.
        effect->linkBy(m_framePlayer, bindAct ? LINK_TYPE_KEYFRAME : LINK_TYPE_FRAME);
        // The link is joined by the entity's present wait count, so an effect created during a
        // stop is held for the same time as its creator.
        effect->setWiatFrame(m_entity->getWaitFrame());
    }
    effect->m_judge = m_entity->m_judge;
    EntityHolder* holder = effect->getHolder();
    if (followParent) {
        // A cocos2d node can have one parent at a time, so the holder must be detached before it
        // is added elsewhere.
        if (holder->getParent() != nullptr) holder->removeFromParent();
        m_entity->getHolder()->m_root->m_body->addChild(holder, layerIndex);
        // Inside the body the offset is local: it is neither mirrored nor scaled here, unlike in
        // the branch below.
        holder->setPosition(x, y);
        effect->setFaceRight(m_entity->isFaceRight());
    } else {
        const float s = m_entity->getModeSize();
        effect->setModeSize(s);
        EntityHolder* own = m_entity->getHolder();
        cocos2d::Node* layer = m_entity->m_layer;
        cocos2d::Vec2 base = own->getPosition();
        // The entity's position is relative to its own parent. When that is not the effect's
        // layer, it goes through world space to become a position on the layer.
        if (layer != nullptr && own->getParent() != nullptr && own->getParent() != layer)
            base = layer->convertToNodeSpace(own->getParent()->convertToWorldSpace(base));
        AnimationAct* act = m_framePlayer->getAnimationData();
        if (act == nullptr) return;
        const bool right = m_entity->isFaceRight();
        effect->turnFaceRight(right);
        if (layer != nullptr && holder->getParent() != layer) {
            if (holder->getParent() != nullptr) holder->removeFromParent();
            layer->addChild(holder);
        }
        // The X offset is mirrored for a left-facing entity and both offsets grow with its size.
        // With base.x 200, x 30 and size 1.5 the effect stands at 245 facing right and at 155
        // facing left. The height comes from the entity, while the layer's Y serves as the depth.
        effect->setPixPosXYZ(base.x + (right ? x * s : -x * s), m_entity->getPixPosY() + y * s, base.y);
        // The effect is drawn in front of the entity when its layer index is above the act's main
        // layer, otherwise behind. With main layer 3, index 5 gives one above the entity's order,
        // and index 3 or less gives one below.
        holder->setLocalZOrder(own->getLocalZOrder() + (act->m_mainLayer < layerIndex ? 1 : -1));
    }
    effect->setBlendMode(blendMode);
}

// Reads the getters by name, so each record type passed in must offer this same set of random
// fields.
template <class Record>
void MonsterController::randomise(EntityEffect* effect, const Record& d) {
    effect->setRandomMove(d.israndommove(), d.randomx(), d.randomy());
    effect->setRandomAngle(d.israndomangle(), d.randomangle());
    effect->setRandomScale(d.israndomscale(), d.randomminscale(), d.randommaxscale());
}

// The act is played from the entity's own animation group, so no file name is needed. The layer is
// set here because addEffect places the effect relative to the creator's layer.
EntityEffect* MonsterController::ownActEffect(int actId) {
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr || m_entity == nullptr || m_animationGroup == nullptr) return nullptr;
    EntityEffect* effect = manager->CreateEffect(m_animationGroup, m_entity->m_camp, actId);
    if (effect != nullptr) effect->m_layer = m_entity->m_layer;
    return effect;
}

EntityEffect* MonsterController::fileEffect(const std::string& name) {
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr || m_entity == nullptr || name.empty()) return nullptr;
    // A name such as fire becomes role/fire.anm; the record holds neither folder nor extension.
    EntityEffect* effect = manager->CreateEffect("role/" + name + ".anm", m_entity->m_camp);
    if (effect != nullptr) effect->m_layer = m_entity->m_layer;
    return effect;
}

// With asEffect false the link, follow and bind options are all forced off, so an object is placed
// on the layer and runs independently of this frame player. The random settings come after
// placement. As the template is defined in this source file, other files cannot instantiate it.
template <class Record>
void MonsterController::appear(const Record& d, EntityEffect* effect, bool asEffect) {
    if (effect == nullptr) return;
    addEffect(effect, asEffect, d.posx(), d.posy(), asEffect && d.isfollowparent(), asEffect && d.isbindact(),
              d.layerindex(), d.blendmode());
    randomise(effect, d);
}

void MonsterController::runAppearEffect(AppearEffectSet* set) {
    const auto* d = set->getData();
    // The condition is tested before ownActEffect is called, so an entry that does not apply
    // creates nothing that would need freeing. The three methods below keep the same order.
    if (getBranchState(d->state())) appear(*d, ownActEffect(d->actidx()), true);
}

void MonsterController::runAppearObject(AppearObjectSet* set) {
    const auto* d = set->getData();
    if (getBranchState(d->state())) appear(*d, ownActEffect(d->actidx()), false);
}

void MonsterController::runWholeAppearEffect(AppearWholeEffectSet* set) {
    const auto* d = set->getData();
    if (getBranchState(d->state())) appear(*d, fileEffect(d->effectname()), true);
}

void MonsterController::runWholeAppearObject(AppearWholeObjectSet* set) {
    const auto* d = set->getData();
    if (getBranchState(d->state())) appear(*d, fileEffect(d->effectname()), false);
}

// Tested once, on entry, and never turns the entity; runBranchAct is tried on each step and may
// ask for a turn.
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

// Equal X positions count as facing right. The entity is not tested here, so callers must have
// done so.
void MonsterController::faceTarget(EntityMonster* target) {
    if (target != nullptr) m_entity->turnFaceRight(m_entity->getPixPosX() <= target->getPixPosX());
}

void MonsterController::runCancelCondition(CancelConditionSet* set) {
    const auto* d = set->getData();
    if (m_entity == nullptr) return;
    // An attack cancel needs at least one landed hit; until then the entry is simply tried again
    // on the next step.
    if (d->isattack() != 0 && m_framePlayer->m_landedHits < 1) return;
    // An entry that does not depend on level jumps straight to its act, without asking the AI or
    // the player's input.
    if (d->isdepandonlevel() == 0) {
        setNextFrameActId(d->actidx(), d->startframe(), false);
        return;
    }
    MonsterAiPolicy* policy = m_entity->m_aiPolicy;
    if (d->isattack() == 0 && m_entity->isAIActive() && policy != nullptr) {
        // The break flag is used up by one refusal, so it stops a single chain attempt and the
        // next one can go through.
        if (policy->m_breakChain) {
            policy->m_breakChain = false;
            return;
        }
        // A queued act of -1 means that the AI has nothing waiting.
        if (policy->m_queuedAct == -1) return;
        // Turning comes before sending because m_dir is read for the skill. The queue is then
        // emptied, or this entry would send the same act again on the next step.
        faceTarget(policy->getTargetEnemy());
        m_entity->m_doAction->sendActSkill(policy->m_queuedAct, m_entity->m_dir);
        policy->m_queuedAct = -1;
        return;
    }
    CommandManager::getInstance()->excuseCommandByCancel(this, d->startfightlevel(), d->endfightlevel());
}

void MonsterController::runBranchCommand(BranchCommandSet* set) {
    const auto* d = set->getData();
    if (m_entity == nullptr || m_animationGroup == nullptr || d->commandlist_size() == 0) return;
    const int command = d->commandlist(0).commandvalue();
    // Turns steps into milliseconds, rounded down: 30 steps give 500 and 10 steps give 166.
    const int window = static_cast<int>(static_cast<float>(d->commandaddusetime()) * kStepSeconds * 1000);
    AnimationAct* act = m_animationGroup->getAnimationDataByActId(d->actidx());
    if (act == nullptr || act->m_data == nullptr) return;
    EntityJudge* judge = m_entity->m_judge;
    // The act's bound skill must have been learned, whether the AI or the player asks for the
    // branch.
    if (judge == nullptr || !judge->checkSkillLearned(act->m_data->bindskillid())) return;
    if (m_entity->isAIActive()) {
        MonsterAiPolicy* policy = m_entity->m_aiPolicy;
        if (policy != nullptr && policy->m_breakChain) {
            policy->m_breakChain = false;
            return;
        }
        if (policy != nullptr) faceTarget(policy->getTargetEnemy());
        m_entity->m_doAction->sendActSkill(d->actidx(), m_entity->m_dir);
        return;
    }
    // Finds the first of the ten key masks whose bits are all contained in the command, so table
    // order decides between several matches. For a command of 6, an entry of 4 matches and an
    // entry of 1 does not. An entry of 0 leaves mask at 0 and the search goes on.
    int mask = 0;
    for (int i = 0; i < 10 && mask == 0; ++i) {
        const int m = static_keyCheck_Profile_Defines[i];
        if ((command & m) == m) mask = m;
    }
    CommandManager* input = CommandManager::getInstance();
    if (mask == 0 || input->getCommandInTime(mask, window) == nullptr) return;
    // The current direction is kept unless the act allows steering or walking and a direction is
    // being held.
    int dir = m_entity->m_dir;
    const CommandInfo* held = input->getDirCommand();
    if ((act->m_data->direnable() || act->m_data->walkenable()) && held != nullptr && held->id != DIR_NONE)
        dir = held->id;
    m_entity->m_doAction->sendActSkill(d->actidx(), dir);
    // This method runs on each step, so a press left in the input could start the branch again
    // while its time window is still open.
    input->resetCommand();
}

// The condition is tested once, at the start; the push then lasts for its own step count,
// stretched by the play rate.
void MonsterController::runObjectMove(ObjectMoveSet* set) {
    if (m_entity != nullptr && getBranchState(set->getData()->state()))
        m_entity->m_gravity->addObjectMove(this, set, timeScale());
}

void MonsterController::runEvent(EventSet* set) {
    // Null for anything that is not a monster, or without an entity. Events 3 and 6 then do
    // nothing, while 4 and 5 still work.
    auto* fighter = dynamic_cast<EntityMonster*>(m_entity);
    switch (set->getData()->eventtype()) {
    case 3: {
        TimeTickManager* ticks = TimeTickManager::getInstance();
        // A fighter already waiting for its death to finish is left alone, so a repeated event
        // cannot start a second timer.
        if (fighter == nullptr || ticks->checkDieFinishInTimeOut(fighter)) return;
        fighter->m_gravity->applySpeedX(0);
        fighter->m_gravity->applySpeedY(0);
        fighter->m_gravity->applySpeedZ(0);
        // The callback holds a plain pointer, so the fighter must stay alive until the timer has
        // fired or been cancelled.
        fighter->m_dieFinishTimer = ticks->setTimeOut(kDieFinishDelay, [fighter] { fighter->dieFinish(); });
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

// Here and in the similar methods below, the condition decides only whether the change starts; the
// run-time manager receives the play rate to time it.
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

// Unlike its neighbours this is reached on each step of the key frame, so the blend can be handed
// over repeatedly while its condition holds.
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

// Takes no condition and goes to the avatar instead of the run-time manager.
void MonsterController::runBindEffect(BindEffectSet* set) { m_framePlayer->m_avatar->setBindEffect(set, this); }

}  // namespace fightNS
