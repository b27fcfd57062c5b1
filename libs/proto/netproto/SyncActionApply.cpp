/*
 * Turns a remote fighter's action into a list of steps without touching the entity. The target
 * state picks the rule, and hurt or dead fighters get no more than the default placement.
 */
#include "SyncActionApply.h"

#include "SyncActionDataNotify.pb.h"

namespace {
constexpr uint32_t kStand = 1;
constexpr uint32_t kRun = 2;
constexpr uint32_t kSkill = 4;
constexpr uint32_t kHurt = 5;
constexpr uint32_t kDie = 6;

bool hurtOrDead(uint32_t state) { return state == kHurt || state == kDie; }
}  // namespace

SyncActionSteps planSyncAction(const SyncActionDataNotify& action, const SyncEntityView& entity) {
    SyncActionSteps s;
    s.dir = action.dir();
    s.actid = action.actid();
    switch (action.tostate()) {
    case kStand:
        // Standing is judged by the state the action reports leaving, while running and skills are
        // judged by the entity's current local state.
        if (action.fromstate() == kSkill || hurtOrDead(action.fromstate())) break;
        s.enterState = action.fromstate() != kStand;
        s.state = kStand;
        s.placeAgain = true;
        s.turn = true;
        break;
    case kRun:
        if (hurtOrDead(entity.state)) break;
        if (entity.state == kSkill) {
            // A running skill is not interrupted: the entity moves if its act allows walking, and
            // no state is entered.
            s.move = entity.actAllowsWalking;
            break;
        }
        s.enterState = entity.state != kRun;
        s.state = kRun;
        s.move = true;
        break;
    case kSkill:
        if (hurtOrDead(entity.state)) break;
        s.turn = true;
        s.stopSpeeds = true;
        s.setNextAct = true;
        // A follow-up act within a skill still turns, stops and sets the next act, but does not
        // enter the state again.
        if (entity.state != kSkill) {
            s.placeAgain = true;
            s.enterState = true;
            s.state = kSkill;
        }
        break;
    default:
        break;
    }
    return s;
}
