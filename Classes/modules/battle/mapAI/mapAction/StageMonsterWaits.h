#pragma once
#include <cstdint>

#include "inc/BehaviorAction.h"

class TEvent;

namespace fightNS {

class Entity;

// The stage-script conditions on the monsters: waits test once a frame (or on an event) and
// succeed when their state is reached; none has a time-out. Monsters are the fighters of camp 2;
// an active one is still in the battle (dying ones included), a living one is active and not
// dead. A tag or monster id that names no fighter is bad data: a log line and failure.

// A wait on the number of monster-camp fighters; each class has its own debug-dump countdown.
class StageMonsterCountWait : public BehaviorAction {
public:
    void onExit() override {}
    void onEnterFrame(float dt) override;

protected:
    virtual bool reached() const = 0;
    virtual float& dumpCountdown() = 0;
    virtual bool dumpsKind() const { return true; }
    int m_num = 0;
};

#define FIGHTNS_COUNT_WAIT(Name, ReadsNum)                          \
    class Name : public StageMonsterCountWait {                     \
    public:                                                         \
        static BehaviorAction* create();                            \
        void onEnter() override;                                    \
                                                                    \
    protected:                                                      \
        bool reached() const override;                              \
        float& dumpCountdown() override;                            \
    };

// No active monster remains (dying ones still count).
FIGHTNS_COUNT_WAIT(CheckMonsterClearAction, false)
// No living monster remains.
FIGHTNS_COUNT_WAIT(NewCheckMonsterClearAction, false)
// Fewer than "num" active monsters remain.
FIGHTNS_COUNT_WAIT(CheckMonsterNum, true)
// At most "num" active monster-camp entities remain.
FIGHTNS_COUNT_WAIT(WaitMonsterNum, true)
#undef FIGHTNS_COUNT_WAIT

// No living monster remains; its dump line leaves out the object kind.
class CheckAllMonsterDie : public StageMonsterCountWait {
public:
    static BehaviorAction* create();
    void onEnter() override {}

protected:
    bool reached() const override;
    float& dumpCountdown() override;
    bool dumpsKind() const override { return false; }
};

// The stage's dead-monster count reaches "num"; posts the target (615) and the count (616) for
// the kill counter.
class WaitMonsterDeadEnoughAction : public BehaviorAction {
public:
    static constexpr int kKillTarget = 615;
    static constexpr int kKillsSoFar = 616;

    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;

private:
    int m_num = 0;
    int m_shown = -1;
};

// The boss kill: when the boss dies every monster of camp 2 dies with it, the music drops to 0.2
// until the kill sound (27) has finished, 657 tells the combo counter and the slow-motion death
// plays; success when that has ended. An absent boss counts as killed.
class BossKillWait : public BehaviorAction {
public:
    static constexpr int kBossKilled = 657;
    static constexpr int kKillSound = 27;

    ~BossKillWait() override;
    void onEnterFrame(float) override {}
    void onBossDieEffectFinished();
    virtual void onBossDie(TEvent* event) = 0;

protected:
    void listenTo(Entity* boss);
    // Off the boss listened to, while it is still in the battle (a fighter the pool took back
    // lost its listeners with it).
    void stopListening();
    void killSequence(Entity* boss);
    bool m_effectWaiting = false;

private:
    Entity* m_listened = nullptr;
    uint64_t m_listenedId = 0;
};

// The boss is monster "bossId" (0: the map row's boss).
class CheckBossKill : public BossKillWait {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override;
    void onBossDie(TEvent* event) override;

private:
    int m_bossId = 0;
};

// The boss is the first boss-kind monster on the map.
class NewCheckBossKill : public BossKillWait {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override;
    void onBossDie(TEvent* event) override;

private:
    Entity* m_boss = nullptr;
};

// Monster "monsterId" (0: the map row's boss) dies.
class CheckMonsterKill : public BehaviorAction {
public:
    static BehaviorAction* create();
    ~CheckMonsterKill() override;
    void onEnter() override;
    void onExit() override;
    void onMonsterDie(TEvent* event);

private:
    void stopListening();
    int m_monsterId = 0;
    bool m_listening = false;
};

// A fighter's health share (current / maximum x 100) falls to "percent" or below, or it leaves
// or dies.
class StageHpWait : public BehaviorAction {
public:
    void onExit() override {}
    void onEnterFrame(float dt) override;

protected:
    void start(Entity* fighter, const char* actionName);
    bool reached() const;
    Entity* m_entity = nullptr;
    uint64_t m_entityId = 0;
    int m_percent = 0;
};

// "monsterId" (0: the player).
class MonsterWaitHpInPercent : public StageHpWait {
public:
    static BehaviorAction* create();
    void onEnter() override;
};

// "tag" (0: the player).
class TagMonsterWaitHpInPercent : public StageHpWait {
public:
    static BehaviorAction* create();
    void onEnter() override;
};

// The tagged fighter (0: the player) stands within the pixel rectangle, bounds included.
class CheckTagMonsterAtPos : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;

private:
    uint64_t m_entityId = 0;
    int m_xMin = 0, m_yMin = 0, m_xMax = 0, m_yMax = 0;
};

// The tagged monster carries buff kind "buffId", or is gone.
class TagMonsterWaitBuff : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;

private:
    bool check();
};

// Succeeds when the tagged monster carries buff kind "buffId", fails otherwise.
class TagMonsterIsHaveBuff : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
};

// The tagged monster's AI reports its max-hit state.
class TagMonsterIsHaveMaxHitState : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;

private:
    bool check();
    uint64_t m_entityId = 0;
};

// The fight's longest combo reaches "num"; fails without the battle interface.
class WaitReachHits : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;

private:
    int m_num = 0;
};

// A hit breaks a monster's super armour (650).
class WaitMachaiAttackBuffMonster : public BehaviorAction {
public:
    static constexpr int kArmourBroken = 650;

    static BehaviorAction* create();
    ~WaitMachaiAttackBuffMonster() override;
    void onEnter() override;
    void onExit() override;
    void onBreakSuperArrow(TEvent* event);

private:
    void stopListening();
    bool m_listening = false;
};

}  // namespace fightNS
