#pragma once
#include <cstdint>

#include "inc/BehaviorAction.h"

namespace fightNS {

class Entity;

// The monster-AI nodes that choose the target, play commands, speak and wait. None fails.

// The policy's target becomes the AI's choice by hate for "TargetType", or none.
class AiFindTargetAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

// The policy's target becomes the tagged fighter "tag" (0: the player's own role).
class AiFindTagMonsterTargetAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

// Plays the command "commandID" as a skill toward the target (or the nearest enemy within the
// role's attack distance, which becomes the target) and runs until the act's time has passed
// and the fighter has left the skill state. No command, a dead fighter or no enemy: success.
class CommandAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;

    int64_t m_deadline = 0;
};

// As CommandAction for the command "cmd"; a fighter already in a skill queues the act for its
// next cancel point instead, and a target knocked down while it waits breaks the combo chain.
class SmartCommandAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override { m_target = nullptr; }
    void onEnterFrame(float dt) override;

    Entity* m_target = nullptr;
    int64_t m_deadline = 0;

private:
    uint64_t m_targetId = 0;
};

class TalkAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

// Counts whole milliseconds of uncapped frame time until "waitTime"; never in the enter step.
class WaitTimeAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;

    int m_elapsed = 0;
    int m_waitTime = 0;
};

// Succeeds once the fighter stands.
class WaitStandAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;
};

class MonsterAiLogAction : public BehaviorAction {
public:
    void onEnter() override { endWith(BNodeState::Success); }
    void onExit() override {}
};

}  // namespace fightNS
