#pragma once
#include "monsterAI/MoveToPointBehavior.h"

namespace fightNS {

class EntityMonster;

// The monster-AI nodes that move the fighter. The path walkers succeed on arrival and fail when
// the fighter is hurt or dies on the way; the immediate movers give one move and succeed at once.

// A walker: success on arrival, failure when stopped.
template <class Base>
class ReportingWalk : public Base {
public:
    void onReachPlace() override {
        Base::onReachPlace();
        this->endWith(BNodeState::Success);
    }
    void stopMove() override {
        Base::stopMove();
        this->endWith(BNodeState::Failure);
    }
};

// To the cell ("posX" / 20, "posY" / 20).
class MoveToPointAction : public ReportingWalk<MoveToPointBehavior> {
public:
    void onEnter() override;
};

// To a random point within "raduis" pixels. Its exit empties the path and the node target, so an
// aborted wander leaves nothing behind.
class WanderAction : public ReportingWalk<MoveToPointBehavior> {
public:
    void onEnter() override;
};

// Lines up with the target in Z, within "yOffset" pixels.
class MoveToTargetLineAction : public ReportingWalk<MoveToPointBehavior> {
public:
    void onEnter() override;
    void onExit() override { standAndExit(); }
};

// To the attack position beside the nearest enemy, "fromXDis" pixels away (0: the role's attack
// distance); the enemy is not kept as target.
class SeekTargetAction : public ReportingWalk<MoveToPixPointBehavior> {
public:
    void onEnter() override;
};

// As SeekTargetAction, toward the policy's target.
class MoveToTargetAction : public ReportingWalk<MoveToPixPointBehavior> {
public:
    void onEnter() override;
    void onExit() override { standAndExit(); }
};

class MoveToBornPosAction : public ReportingWalk<MoveToPixPointBehavior> {
public:
    void onEnter() override;
    void onExit() override { standAndExit(); }
};

// To a random walkable cell inside the stage lock.
class MoveToRandPosAction : public ReportingWalk<MoveToPixPointBehavior> {
public:
    void onEnter() override;
    void onExit() override { standAndExit(); }
};

// One step toward the target: vertical until within "yOffset", then horizontal until within
// "xOffset", then a stand. Only from the stand and run states; the move is local on every map.
class MoveToTargetAsyncAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override { m_entity = nullptr; }
    virtual void onReachPlace();

    int m_xOffset = 0;
    int m_yOffset = 0;
    Entity* m_entity = nullptr;

private:
    void moveTo(int dir);
};

// Runs toward +X.
class MoveForwardAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

// Walks back diagonally, away from the map's middle at X 860; fails without a target.
class WalkBackAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

}  // namespace fightNS
