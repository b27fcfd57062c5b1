#pragma once
#include "comm/TEventHandle.h"
#include "engine/Dictionary.h"
#include "engine/Ref.h"

class TEvent;

namespace fightNS {

class EntityController;

// One state of the entity state machine, shared by every entity.
class EnityState : public cocos2d::Ref {
public:
    virtual bool CheckFromEntityState(EntityController*) { return false; }
    virtual void enter(EntityController*) {}
    virtual void excuse(EntityController*) {}
    virtual void exit(EntityController*) {}

    int m_state = 0;
};

class StandState : public EnityState {
public:
    bool CheckFromEntityState(EntityController*) override { return true; }
    void enter(EntityController* c) override;
    // Plays "breaking" after running with some X speed, else "stand".
    void breakStand(EntityController* c, float xSpeed);
};

class RunState : public EnityState {
public:
    bool CheckFromEntityState(EntityController* c) override;
    void enter(EntityController* c) override;
};

class PerfromState : public EnityState {
public:
    bool CheckFromEntityState(EntityController* c) override;
    void enter(EntityController* c) override;
    void onActEnd(TEvent* event);
};

class SkillState : public EnityState {
public:
    bool CheckFromEntityState(EntityController* c) override;
    void enter(EntityController* c) override;
    void excuse(EntityController* c) override;
    void exit(EntityController* c) override;
    // Starts the skill's cool-down for the act's length.
    void notifySkill(EntityController* c, int actId);
    void onActEnd(TEvent* event);
};

class HurtState : public EnityState {
public:
    bool CheckFromEntityState(EntityController*) override { return true; }
    void enter(EntityController* c) override;
    void excuse(EntityController* c) override;
    void exit(EntityController* c) override;
};

class DieState : public EnityState {
public:
    bool CheckFromEntityState(EntityController*) override { return true; }
    void enter(EntityController* c) override;
};

// The six shared states by number, for the whole process.
class EntityStateManager {
public:
    EntityStateManager();
    ~EntityStateManager();
    EntityStateManager(const EntityStateManager&) = delete;
    EntityStateManager& operator=(const EntityStateManager&) = delete;
    static EntityStateManager* getInstance();
    void AddState(EnityState* state, int number);
    EnityState* GetState(int number) const;

private:
    static constexpr int kDirect = 8;

    cocos2d::__Dictionary* m_states;
    // The states of small numbers beside the dictionary that holds them: every controller asks
    // for its state several times a step.
    EnityState* m_byNumber[kDirect] = {};
};

}  // namespace fightNS
