#pragma once
#include <list>

#include "engine/Types.h"
#include "inc/BehaviorAction.h"

namespace fightNS {

class Entity;

// Walks the fighter along a searched path to a target cell, one of four directions a frame,
// handing it the next path cell as its node target so it keeps to the cell centres. The path is
// searched anew at each enter step; a path of at most one cell counts as arrival. A hurt or dead
// fighter ends the walk (stopMove) without a stand command. No time-out: a fighter that makes no
// progress keeps walking until the tree stops the node. Subclasses set the target before the
// enter step and report in onReachPlace (success) and stopMove (failure), as their last step.
class MoveToPointBehavior : public BehaviorAction {
public:
    void onEnter() override;
    // Empties the path, clears the node target and forgets the fighter.
    void onExit() override;
    // The tree was taken down: the fighter may be on its way back to the pool, so it is only
    // forgotten.
    void onUnistall() override;
    void onEnterFrame(float dt) override;
    // Clears the node target; a stand command unless the fighter stands, is hurt or is dead.
    virtual void onReachPlace();
    // Clears the node target.
    virtual void stopMove();
    // Issues the move from the cell position `from` toward the cell `to`.
    void move(cocos2d::Vec2& from, cocos2d::Vec2& to);

    cocos2d::Vec2 m_target;
    std::list<cocos2d::Vec2> m_path;
    Entity* m_entity = nullptr;

protected:
    // The fighter of the tree target, remembered for the run.
    Entity* takeFighter();
    void setNodeTarget(const cocos2d::Vec2& cell);
    // The exit of the walkers that leave the fighter standing: the arrival step (without a
    // report), then the base exit.
    void standAndExit() {
        MoveToPointBehavior::onReachPlace();
        MoveToPointBehavior::onExit();
    }
};

// A walk whose target is given in pixels: within 20 pixels on both axes it arrives at once.
class MoveToPixPointBehavior : public MoveToPointBehavior {
public:
    void onEnter() override;
};

}  // namespace fightNS
