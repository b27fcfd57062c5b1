#pragma once
#include <list>

#include "ChunkAllocator.h"

namespace fightNS {

class EntityController;
class ObjectMoveSet;
class ObjectMoveSystem;

// Moves one entity each logic step: X with acceleration and friction, Y under gravity with
// landing, Z at constant speed, plus the key-framed pushes of its acts. Integrated in metres of
// 36 pixels per second.
class GravitySystem : public ChunkedNew<GravitySystem> {
public:
    static constexpr float kStep = 0.016666668f;
    static constexpr float kPixelsPerMetre = 36.0f;

    GravitySystem();
    ~GravitySystem();
    GravitySystem(const GravitySystem&) = delete;
    GravitySystem& operator=(const GravitySystem&) = delete;

    static float getConstGravity();
    void reset();
    void setIgnoringGravity(bool ignore);
    bool isIgnoringGravity() const { return m_ignoreGravity; }
    void applySpeedX(float v) { m_vx = v; }
    void applySpeedY(float v) { m_vy = v; }
    void applySpeedZ(float v) { m_vz = v; }
    void addSpeedX(float v) { m_vx += v; }
    void addSpeedY(float v) { m_vy += v; }
    // Vertical speed from a force on the role's weight (no change for a weight of 0 or less).
    void applyForceY(float f);
    void addGravityX(float a);
    void addGravityY(float a) { m_ay += a; }
    void addFriction();
    void clearFriction() { m_friction = 0; }
    float getSpeedX() const;
    float getSpeedY() const;
    float getSpeedZ() const { return m_vz; }
    void clearX();
    void clearY();
    void addObjectMove(EntityController* controller, ObjectMoveSet* set, float scale);
    void clearObjectMove();
    void setPixelPos(float x, float y, float z);
    void updateFrame();

    EntityController* m_controller = nullptr;
    bool m_freeze = false;
    // Acts add their pushes all through a fight: the nodes come from chunks shared by every
    // entity's system.
    struct NodeTag {};
    std::list<ObjectMoveSystem*, SharedChunkAllocator<ObjectMoveSystem*, NodeTag>> m_moves;
    bool m_ignoreGravity = false;
    float m_vx = 0, m_vy = 0, m_vz = 0;
    float m_ax = 0;
    float m_ay;
    float m_friction = 0;
};

}  // namespace fightNS
