/*
 * Runs the entity state machine with one shared object per state, so the states keep no data about
 * a fighter: act ids, flags and speeds live in the controller passed to each call and in its
 * entity. CheckFromEntityState answers whether a change is allowed, enter picks the act and sets
 * up movement, and excuse carries the state on. Perform and skill acts return to standing through
 * the act-ended event, whose data is the entity; hurt returns by its own checks in excuse. An act
 * id of -1 means there is nothing to play.
 */
#include "EntityState.h"

#include "AnimationAct.h"
#include "AnimationGroup.h"
#include "Entity.h"
#include "EntityController.h"
#include "EntityJudge.h"
#include "FramePlayer.h"
#include "GravitySystem.h"
#include "MonsterAiPolicy.h"
#include "RootInner.h"
#include "comm/SingletonHolder.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "game/GameServerData.h"

namespace fightNS {
namespace {

constexpr int kEventActEnded = 10;
constexpr float kWingHeight = 25;

// Outside battles (login and main city) a fighter that wears a wing floats.
bool floatsOnWing(const EntityController* c) {
    return GameServerData::getInstance()->inTown && c->m_entity->m_judge != nullptr &&
           c->m_entity->m_judge->m_wingId != 0;
}

void stopMoving(Entity* e) {
    e->setSpeedX(0);
    e->setSpeedZ(0);
}

template <class State>
TEventHandle<State> actEndHandle(State* state) {
    return TEventHandle<State>(state, &State::onActEnd);
}

}  // namespace

void StandState::enter(EntityController* c) {
    Entity* e = c->m_entity;
    e->startAI();
    // Read before stopMoving clears it; breakStand would otherwise see 0 and never play
    // "breaking".
    const float xSpeed = e->getSpeedX();
    stopMoving(e);
    e->m_inAir = 0;
    if (floatsOnWing(c)) {
        e->getHolder()->m_root->setPositionY(kWingHeight);
        c->setActName("fly_stand", 0);
        return;
    }
    breakStand(c, xSpeed);
}

void StandState::breakStand(EntityController* c, float xSpeed) {
    if (c->m_prevState == STATE_RUN && c->hasActName("breaking") && xSpeed != 0) {
        c->setActName("breaking", 0);
    } else {
        c->setActName("stand", 0);
    }
}

bool RunState::CheckFromEntityState(EntityController* c) {
    // A pending change outranks the current state: with a skill already requested, running is
    // refused even though the fighter still stands.
    const int state = c->m_nextState != 0 ? c->m_nextState : c->m_curState;
    return state < STATE_SKILL;
}

void RunState::enter(EntityController* c) {
    if (floatsOnWing(c)) {
        c->m_entity->getHolder()->m_root->setPositionY(kWingHeight);
        c->setActName("fly_run", 0);
        return;
    }
    c->setActName("run", 0);
}

bool PerfromState::CheckFromEntityState(EntityController* c) {
    // Asking already stops the AI, also when the answer is no because the fighter is dying.
    c->m_entity->stopAI();
    return c->m_curState != STATE_DIE;
}

void PerfromState::enter(EntityController* c) {
    c->m_entity->stopAI();
    if (c->m_perfromActId != -1) {
        c->setActId(c->m_perfromActId, 1);
        // Only an act that neither loops nor holds its last frame returns to standing by itself,
        // so only then is its end listened for.
        if (c->m_perfromLoop == 0 && c->m_holdLastFrame == 0) {
            auto handle = actEndHandle(this);
            c->m_dispatcher->addEventListener(kEventActEnded, handle);
            stopMoving(c->m_entity);
        }
    }
    c->m_perfromActId = -1;
}

void PerfromState::onActEnd(TEvent* event) {
    auto* entity = static_cast<Entity*>(event->data);
    if (entity == nullptr) return;
    // The perform state has no exit step of its own, so a one-shot act takes its listener off here
    // before the change to standing.
    if (!entity->isPerfromLoop() && event->target != nullptr) {
        auto handle = actEndHandle(this);
        event->target->removeEventListener(kEventActEnded, handle);
    }
    entity->changeState(STATE_STAND);
}

bool SkillState::CheckFromEntityState(EntityController* c) { return c->m_curState < STATE_PERFROM; }

void SkillState::enter(EntityController* c) {
    if (c->m_skillActId != -1) {
        c->setActId(c->m_skillActId, 1);
        notifySkill(c, c->m_skillActId);
        auto handle = actEndHandle(this);
        c->m_dispatcher->addEventListener(kEventActEnded, handle);
        stopMoving(c->m_entity);
    }
    c->m_skillActId = -1;
}

void SkillState::excuse(EntityController* c) {
    // enter uses up the id, so a value other than -1 here is a skill requested during this one. It
    // starts in place, without exit and enter, and the listener added by enter goes on serving it.
    if (c->m_skillActId == -1) return;
    stopMoving(c->m_entity);
    c->setActId(c->m_skillActId, 1);
    notifySkill(c, c->m_skillActId);
    c->m_skillActId = -1;
}

void SkillState::exit(EntityController* c) {
    auto handle = actEndHandle(this);
    c->m_dispatcher->removeEventListener(kEventActEnded, handle);
}

void SkillState::notifySkill(EntityController* c, int actId) {
    AnimationAct* act = c->m_animationGroup != nullptr ? c->m_animationGroup->getAnimationDataByActId(actId) : nullptr;
    EntityJudge* judge = c->m_entity->m_judge;
    if (act == nullptr || act->m_data == nullptr || act->m_data->bindskillid() == 0 || judge == nullptr) return;
    // Frames at 60 a second times the play rate, in milliseconds and truncated: 30 frames at rate
    // 1 give 500.
    const int ms = static_cast<int>(static_cast<float>(act->m_totalFrames) * c->m_framePlayer->m_playRate * 1000 *
                                    0.016666668f);
    judge->makeSkillCoolDownDelay(act->m_data->bindskillid(), ms != 0);
}

void SkillState::onActEnd(TEvent* event) {
    if (auto* entity = static_cast<Entity*>(event->data)) entity->changeState(STATE_STAND);
}

void HurtState::enter(EntityController* c) {
    Entity* e = c->m_entity;
    e->stopAI();
    if (e->m_judge != nullptr) e->m_judge->makeDelaySkillCoolDown();
    if (e->m_aiPolicy != nullptr) e->m_aiPolicy->addStateBuff(1);
    c->m_framePlayer->reStart();
    if (e->m_inAir != 0) {
        c->setActName("air_hurt", 1);
        e->m_gravity->clearFriction();
        // One hit uses up the freeze flag: gravity is then ignored until exit turns it back on.
        if (e->m_gravity->m_freeze) {
            e->m_gravity->setIgnoringGravity(true);
            e->m_gravity->m_freeze = false;
        }
        if (e->m_aiPolicy != nullptr) e->m_aiPolicy->addStateBuff(2);
    } else {
        c->setActName(e->m_numbType == 1 ? "hurt_head" : "hurt_body", 1);
        e->m_gravity->addFriction();
    }
    e->startAI();
}

// On the ground the reaction lasts as long as m_numbFrame: a shorter act pauses on its last key
// frame, and the player is restarted before standing. Acts not named here, such as air_hurt, are
// not ended by this step.
void HurtState::excuse(EntityController* c) {
    Entity* e = c->m_entity;
    const std::string act = c->getActName();
    if (act == "hurt_head" || act == "hurt_body") {
        if (e->m_numbFrame <= 0) {
            e->setSpeedX(0);
            e->m_gravity->clearFriction();
            c->m_framePlayer->reStart();
            e->changeState(STATE_STAND);
        } else if (c->m_framePlayer->isLastKeyFrame()) {
            c->m_framePlayer->pause();
        }
    } else if (act == "get_up") {
        if (c->m_framePlayer->isLastKeyFrame()) {
            e->changeState(STATE_STAND);
            if (e->m_judge != nullptr) {
                e->m_judge->m_liftTotal = 0;
                e->m_judge->m_attackLift = 0;
            }
        }
    }
}

void HurtState::exit(EntityController* c) {
    // Leaving by any route, death included, has to drop the friction and bring gravity back, or
    // the next state would inherit them.
    c->m_entity->m_gravity->clearFriction();
    c->m_entity->m_gravity->setIgnoringGravity(false);
}

void DieState::enter(EntityController* c) {
    Entity* e = c->m_entity;
    c->setActName("die", 1);
    e->m_gravity->clearFriction();
    e->m_gravity->applySpeedX(e->isFaceRight() ? -10.0f : 10.0f);
    e->m_gravity->applySpeedY(20);
    e->m_gravity->applySpeedZ(0);
}

EntityStateManager::EntityStateManager() : m_states(new cocos2d::__Dictionary()) {
    EnityState* states[] = {new StandState(), new HurtState(), new RunState(),
                            new DieState(), new PerfromState(), new SkillState()};
    const int numbers[] = {STATE_STAND, STATE_HURT, STATE_RUN, STATE_DIE, STATE_PERFROM, STATE_SKILL};
    for (int i = 0; i < 6; ++i) {
        AddState(states[i], numbers[i]);
        // The dictionary has retained the state, so dropping the reference from new leaves it as
        // the owner; the plain pointers in m_byNumber rely on that.
        states[i]->release();
    }
}

EntityStateManager::~EntityStateManager() { m_states->release(); }

EntityStateManager* EntityStateManager::getInstance() { return SingletonHolder<EntityStateManager>::Instance(); }

void EntityStateManager::AddState(EnityState* state, int number) {
    state->m_state = number;
    m_states->setObject(state, std::to_string(number));
    if (number >= 0 && number < kDirect) m_byNumber[number] = state;
}

EnityState* EntityStateManager::GetState(int number) const {
    // AddState fills both stores, so an empty slot means there is no such state, and null is
    // returned without asking the dictionary.
    if (number >= 0 && number < kDirect) return m_byNumber[number];
    return static_cast<EnityState*>(m_states->objectForKey(std::to_string(number)));
}

}  // namespace fightNS
