/*
 * Marches, turns, protects and animates the members of a monster group as steps of a behaviour
 * tree. The two marches fill m_entries in onEnter, and the shared frame handler moves each entry
 * until the list is empty; turning and buffing finish inside onEnter. The performance passes
 * members from m_waiting to m_performing one interval at a time, and act-end events, death events
 * and a check on each frame take them out again. Fighters are pooled, so a stored pointer is kept
 * together with its entity id and checked against it on each frame.
 */
#include "modules/battle/mapAI/mapAction/GroupMonsterActions.h"

#include <cmath>
#include <vector>

#include "AnimationGroup.h"
#include "BattleBufManager.h"
#include "EntityController.h"
#include "EntityJudge.h"
#include "EntityManager.h"
#include "EntityMonster.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapManager.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "modules/battle/mapAI/mapAction/MapActionTools.h"

namespace fightNS {

namespace {
constexpr int kCellPixels = 20;
constexpr int kEventActEnded = 10;
constexpr int kEventDied = 11;
constexpr int kWalkBuffTime = 9999;
constexpr int kArmourLevel = 80;

// Whether the pooled fighter still is the member of that id, alive on the map.
bool stillThere(const EntityMonster* monster, uint64_t id) {
    // The lookup by id comes before any use of the pointer: a pooled object that now serves
    // another id no longer matches and is never read. With no manager every member counts as gone.
    EntityManager* manager = IBattleInterface::entityManager;
    if (manager == nullptr || manager->getEntityById(id) != monster) return false;
    return monster->getStateName() != STATE_DIE && (monster->m_judge == nullptr || !monster->m_judge->isDie());
}

// Ids other than 1 and 2 add nothing, so a walk without protection passes through here unchanged.
void protect(EntityMonster* monster, int buffId, int time) {
    BattleBufManager* bufs = monster->getBufManager();
    if (bufs == nullptr) return;
    if (buffId == 1)
        bufs->addInvincibility(time, 1);
    else if (buffId == 2)
        bufs->addSuperArrom(kArmourLevel, time, 2);
}

// Without an animation group the speed is 0, which makes the arrival distance 0: such a member
// arrives only on its exact target.
float roleMoveSpeed(const EntityMonster* monster) {
    const AnimationGroup* group = monster->getAnimationGroup();
    return group != nullptr ? group->m_config.movespeed : 0;
}

}  // namespace

// Walks

int GroupMonsterWalk::moveByAngle(float a) {
    struct Band {
        float low, high;
        int dir;
    };
    // Open ranges; the borders themselves fall through to "no move".
    static const Band kBands[] = {{68, 113, DIR_DOWN}, {113, 158, DIR_DOWN_LEFT},
                                  {-158, -113, DIR_UP_LEFT}, {-113, -68, DIR_UP}, {-68, -23, DIR_UP_RIGHT}};
    // Angles grow from right (0) towards down (90). The upper ends 22 and 68 are included in these
    // two tests, so 22 gives right and 68 gives down-right; 113, 158, -158, -113, -68 and -23
    // match no test and give DIR_NONE.
    if (a > 22 && a <= 68) return DIR_DOWN_RIGHT;
    if (a > -23 && a <= 22) return DIR_RIGHT;
    // The left sector spans the jump from 180 to -180, so it needs two tests joined by "or": 170
    // and -170 both mean left.
    if (a < -158 || a > 158) return DIR_LEFT;
    for (const Band& band : kBands)
        if (a > band.low && a < band.high) return band.dir;
    return DIR_NONE;
}

void GroupMonsterWalk::addWalker(EntityMonster* monster, const cocos2d::Vec2& target, int buffId) {
    m_entries.push_back(EntityMoveData{monster, target, monster->getEntityId()});
    monster->changeState(STATE_RUN);
    protect(monster, buffId, kWalkBuffTime);
}

void GroupMonsterWalk::onEnterFrame(float) {
    // The test runs before the moves, so the step ends on the frame after the last arrival or
    // loss, and on the first frame when nobody had to walk.
    if (m_entries.empty()) {
        AllReachPlace();
        return;
    }
    // EntityMove() removes entries from m_entries, so the loop runs over a copy; looping over the
    // list itself would step from an erased node.
    std::vector<EntityMoveData> walking(m_entries.begin(), m_entries.end());
    for (EntityMoveData& entry : walking) EntityMove(entry);
}

void GroupMonsterWalk::EntityMove(EntityMoveData& entry) {
    EntityMonster* monster = entry.monster;
    if (!stillThere(monster, entry.id)) {
        // The reference points into the frame's copy, so it stays valid while the list's own entry
        // is removed.
        m_entries.remove_if([&entry](const EntityMoveData& e) { return e.monster == entry.monster; });
        return;
    }
    const cocos2d::Vec2 here = monster->getPosXZ();
    const float dx = entry.target.x - here.x;
    const float dy = entry.target.y - here.y;
    // The tolerance comes from the subclass: at move speed 36, GroupMonsterMove accepts 36 / 36 *
    // 5 = 5 cells and GroupMonsterMoveToStage 1 cell. The member stops where it is and is not set
    // onto the target.
    if (here == entry.target || std::sqrt(dx * dx + dy * dy) <= arrivalCells(roleMoveSpeed(monster))) {
        EntityReach(monster);
        return;
    }
    // A walker that something else put into another state is set running again before it moves.
    if (monster->getStateName() != STATE_RUN) monster->changeState(STATE_RUN);
    // The sign is turned because a larger y lies up on the map while the sectors count downwards
    // as positive. For dx 0 and dy 10, atan2 gives 90 degrees, the call gets -90 and the result is
    // DIR_UP.
    monster->moveByDir(moveByAngle(-std::atan2(dy, dx) * 57.29578f));
}

void GroupMonsterWalk::EntityReach(EntityMonster* monster) {
    monster->changeState(STATE_STAND);
    if (BattleBufManager* bufs = monster->getBufManager()) bufs->clearBuf();
    m_entries.remove_if([monster](const EntityMoveData& e) { return e.monster == monster; });
}

void GroupMonsterWalk::AllReachPlace() { endWith(BNodeState::Success); }

void GroupMonsterMove::onEnter() {
    const int groupId = needInt(*this, "GroupMonsterMove", "groupId");
    // Whole-number division drops the rest towards zero: 50 pixels make 2 cells, -50 make -2, and
    // anything under 20 makes no move on that axis.
    const int dx = needInt(*this, "GroupMonsterMove", "posX") / kCellPixels;
    const int dy = needInt(*this, "GroupMonsterMove", "posY") / kCellPixels;
    const int buffId = optionalInt(*this, "buffId");
    for (EntityMonster* member : groupMembers(*this, groupId)) {
        const cocos2d::Vec2 cell = member->getPosXZ();
        addWalker(member, cocos2d::Vec2(cell.x + static_cast<float>(dx), cell.y + static_cast<float>(dy)), buffId);
    }
}

void GroupMonsterMoveToStage::onEnter() {
    const int groupId = needInt(*this, "GroupMonsterMoveToStage", "groupId");
    const int buffId = optionalInt(*this, "buffId");
    MapManager* map = IMapInterFace::mapManager;
    if (map == nullptr) return;
    const float left = static_cast<float>(map->getLockLeft() / kCellPixels);
    const float right = static_cast<float>(map->getLockRight() / kCellPixels);
    for (EntityMonster* member : groupMembers(*this, groupId)) {
        const cocos2d::Vec2 cell = member->getPosXZ();
        // With the lock at pixels 400 and 1200 the borders are cells 20 and 60: a member at cell
        // 15 heads for 22, one at 70 for 58. Members on or between the borders get no entry and
        // keep their state.
        if (cell.x < left)
            addWalker(member, cocos2d::Vec2(left + 2, cell.y), buffId);
        else if (cell.x > right)
            addWalker(member, cocos2d::Vec2(right - 2, cell.y), buffId);
    }
}

// Turns and buffs

void GroupMonsterDir::onEnter() {
    const bool right = needInt(*this, "GroupMonsterDir", "isRight") == 1;
    for (EntityMonster* member : groupMembers(*this, needInt(*this, "GroupMonsterDir", "groupId")))
        member->turnFaceRight(right);
    endWith(BNodeState::Success);
}

void GroupMonsterAddBuff::onEnter() {
    const int buffId = needInt(*this, "GroupMonsterAddBuff", "buffId");
    const int time = needInt(*this, "GroupMonsterAddBuff", "keepTime");
    for (EntityMonster* member : groupMembers(*this, needInt(*this, "GroupMonsterAddBuff", "groupId")))
        protect(member, buffId, time);
    endWith(BNodeState::Success);
}

// Performance in turn

GroupMonsterPerfrom::~GroupMonsterPerfrom() { forgetAll(); }

void GroupMonsterPerfrom::forget(Member& member) {
    if (member.dispatcher == nullptr) return;
    if (member.listensForActEnd) {
        TEventHandle<GroupMonsterPerfrom> handle = actEndHandle();
        member.dispatcher->removeEventListener(kEventActEnded, handle);
    }
    if (member.listensForDeath) {
        TEventHandle<GroupMonsterPerfrom> handle = deathHandle();
        member.dispatcher->removeEventListener(kEventDied, handle);
    }
    // Cleared flags make a second call for the same member harmless.
    member.listensForActEnd = member.listensForDeath = false;
}

void GroupMonsterPerfrom::forgetAll() {
    for (Member& m : m_waiting) forget(m);
    for (Member& m : m_performing) forget(m);
    m_waiting.clear();
    m_performing.clear();
}

void GroupMonsterPerfrom::onEnter() {
    // Entering again starts from empty lists, with no listener left over from the previous run.
    forgetAll();
    m_actName = optionalText(*this, "actName");
    m_interval = optionalFloat(*this, "interval");
    // The script gives milliseconds while frame times are in seconds: 500 becomes 0.5.
    m_countdown = m_interval / 1000;
    const int groupId = needInt(*this, "GroupMonsterPerfrom", "id");
    for (EntityMonster* monster : groupMembers(*this, groupId)) {
        Member member{monster, monster->getEventDispathcher(), monster->getEntityId(), false, false};
        if (member.dispatcher != nullptr) {
            TEventHandle<GroupMonsterPerfrom> ended = actEndHandle();
            member.dispatcher->addEventListener(kEventActEnded, ended);
            TEventHandle<GroupMonsterPerfrom> died = deathHandle();
            member.dispatcher->addEventListener(kEventDied, died);
            member.listensForActEnd = member.listensForDeath = true;
        }
        m_waiting.push_back(member);
    }
}

void GroupMonsterPerfrom::dropGone(std::list<Member>& members) {
    for (auto it = members.begin(); it != members.end();) {
        if (stillThere(it->monster, it->id)) {
            ++it;
            continue;
        }
        // The listeners must go before the erase, because the list entry holds the dispatcher and
        // the flags that forget() needs.
        forget(*it);
        it = members.erase(it);
    }
}

bool GroupMonsterPerfrom::endWhenDone() {
    if (!m_waiting.empty() || !m_performing.empty()) return false;
    endWith(BNodeState::Success);
    return true;
}

void GroupMonsterPerfrom::onEnterFrame(float dt) {
    // Gone members leave both lists first, so the front of m_waiting is known to be present when
    // its turn comes.
    dropGone(m_waiting);
    dropGone(m_performing);
    if (endWhenDone() || m_waiting.empty()) return;
    // With an interval of 500 and frames of 0.2 s the countdown runs 0.5, 0.3, 0.1, and the third
    // frame starts a member. The overshoot is not carried over, and at most one member starts per
    // frame.
    if (m_countdown > dt) {
        m_countdown -= dt;
        return;
    }
    Member next = m_waiting.front();
    m_waiting.pop_front();
    // The member is listed as performing before its act starts, so an end event raised inside the
    // call already finds it.
    m_performing.push_back(next);
    m_countdown = m_interval / 1000;
    next.monster->perfrom(m_actName, false);
}

void GroupMonsterPerfrom::onActEnd(TEvent* event) {
    for (auto it = m_performing.begin(); it != m_performing.end(); ++it) {
        // Only performing members are searched, so an act that ends while its member still waits
        // does not use up its turn.
        if (it->dispatcher != event->target) continue;
        // The pointer is taken out first because the erase destroys the entry it is read from.
        EntityMonster* monster = it->monster;
        forget(*it);
        m_performing.erase(it);
        monster->changeState(STATE_STAND);
        endWhenDone();
        return;
    }
}

void GroupMonsterPerfrom::onMonsterDie(TEvent* event) {
    // Death can strike before or during the act, so both lists are searched; unlike an ended act,
    // it leaves the monster's state alone.
    for (std::list<Member>* members : {&m_waiting, &m_performing}) {
        for (auto it = members->begin(); it != members->end(); ++it) {
            if (it->dispatcher != event->target) continue;
            forget(*it);
            members->erase(it);
            endWhenDone();
            return;
        }
    }
}

void GroupMonsterPerfrom::onExit() { forgetAll(); }

}  // namespace fightNS
