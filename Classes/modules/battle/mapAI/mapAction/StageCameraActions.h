#pragma once
#include "inc/BehaviorAction.h"

class TEvent;
namespace cocos2d {
class Sprite;
}

namespace fightNS {

// The stage-script actions of the battle camera and the stage lock. Camera places are map-holder
// x positions: a script that wants the view's left edge at map x P passes P and the action
// works with -P.

// Snaps the view to ("posX", "posY"), clamped to what the map can show; the viewport stops
// following the player.
class SyncCamera : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
};

// Sends the camera towards ("posX", "posY") and succeeds when the holder reaches the clamped x.
class MoveCamera : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;

private:
    int m_x = 0;  // the clamped x the holder must reach
};

// Points the camera at the player until it is there, then binds the viewport to the player.
class ResetCamera : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override {}
    void onExit() override {}
    void onEnterFrame(float dt) override;
};

// The camera mover's "Speed" and "Acceleration".
class CameraAcceleration : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
};

// Locks the fight to the map area "areaId" with the margins "addViewLeft" and "addViewRight";
// an unknown area leaves the lock as it is.
class LockStageAction : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    static void impl(int areaId, int addViewLeft, int addViewRight);
};

// Opens the lock to the whole map.
class UnLockStageAction : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    static void impl();
};

// The bouncing "GO" arrow at the right of the view; the lock's left edge follows the camera
// until the player's x passes "posX" or 649 arrives. The arrow's speed lives on between runs.
class LeadToPosByGOGOGO : public BehaviorAction {
public:
    static constexpr int kStopLeading = 649;
    static constexpr const char* kArrowImage = "ui/CombatInterface/GO.png";

    static BehaviorAction* create();
    ~LeadToPosByGOGOGO() override;
    void onEnter() override;
    void onExit() override;
    void onEnterFrame(float dt) override;
    void onForceStop(TEvent* event);

    static float moveSpeed();
    static void setMoveSpeed(float speed);
    cocos2d::Sprite* getArrow() const { return m_goRaidSprite; }

private:
    void takeDown();

    int m_posX = 0;
    cocos2d::Sprite* m_goRaidSprite = nullptr;
    float m_arrowX = 0;
    bool m_listening = false;
};

}  // namespace fightNS
