#pragma once
#include <cstdint>
#include <list>
#include <string>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/BehaviorAction.h"

class TEvent;
class TEventDispathcher;

namespace fightNS {

class EntityMonster;

// One walking member of a group and its target cell. The id tells whether the pooled fighter
// is still the member: one that died or left the map is dropped, so the walk still ends.
struct EntityMoveData {
    EntityMonster* monster = nullptr;
    cocos2d::Vec2 target;
    uint64_t id = 0;
};

// What the two group walks share: members walk straight toward their cells, one of eight
// directions a frame; an arrived member stands and loses every buff it has. The step ends with
// success once no member walks. Leaving the node early leaves the walkers as they are.
class GroupMonsterWalk : public BehaviorAction {
public:
    void onExit() override {}
    void onEnterFrame(float dt) override;
    // The direction of an angle in degrees; the exact borders give 8 (no move).
    static int moveByAngle(float angle);
    const std::list<EntityMoveData>& entries() const { return m_entries; }

protected:
    // A member with a target cell: it runs and gets the protection of "buffId".
    void addWalker(EntityMonster* monster, const cocos2d::Vec2& target, int buffId);
    void EntityMove(EntityMoveData& entry);
    void EntityReach(EntityMonster* monster);
    void AllReachPlace();
    // How many cells from the target count as arrived, by the member's move speed.
    virtual float arrivalCells(float moveSpeed) const = 0;

    std::list<EntityMoveData> m_entries;
};

// Marches every member of "groupId" by ("posX", "posY") pixels from where it stands.
class GroupMonsterMove : public GroupMonsterWalk {
public:
    void onEnter() override;

protected:
    float arrivalCells(float moveSpeed) const override { return moveSpeed / 36 * 5; }
};

// Brings the members standing left or right of the stage lock two cells inside it.
class GroupMonsterMoveToStage : public GroupMonsterWalk {
public:
    void onEnter() override;

protected:
    float arrivalCells(float moveSpeed) const override { return moveSpeed / 36; }
};

// Turns every member right for "isRight" 1, left otherwise.
class GroupMonsterDir : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

// "buffId" 2 super armour of level 80, 1 invincibility, for "keepTime" ms, on every member.
class GroupMonsterAddBuff : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

// The members play "actName" one after another, "interval" ms apart, the first one interval
// after the start; the step ends when the last act has ended. A member that dies or leaves the
// map is dropped; a group with no members ends on the first frame.
class GroupMonsterPerfrom : public BehaviorAction {
public:
    ~GroupMonsterPerfrom() override;
    void onEnter() override;
    void onExit() override;
    void onEnterFrame(float dt) override;
    void onActEnd(TEvent* event);
    void onMonsterDie(TEvent* event);

private:
    struct Member {
        EntityMonster* monster = nullptr;
        TEventDispathcher* dispatcher = nullptr;
        uint64_t id = 0;
        bool listensForActEnd = false;
        bool listensForDeath = false;
    };
    void forget(Member& member);
    void forgetAll();
    void dropGone(std::list<Member>& members);
    // Success once nobody waits or performs; true when the step has ended.
    bool endWhenDone();

    TEventHandle<GroupMonsterPerfrom> actEndHandle() {
        return TEventHandle<GroupMonsterPerfrom>(this, &GroupMonsterPerfrom::onActEnd);
    }
    TEventHandle<GroupMonsterPerfrom> deathHandle() {
        return TEventHandle<GroupMonsterPerfrom>(this, &GroupMonsterPerfrom::onMonsterDie);
    }

    std::string m_actName;
    float m_interval = 0;
    float m_countdown = 0;
    std::list<Member> m_waiting;
    std::list<Member> m_performing;
};

}  // namespace fightNS
