#pragma once
#include <list>

#include "engine/Types.h"

namespace fightNS {

class Entity;
class EntityManager;

// Runs the logic steps of one battle frame, each three passes over the entity list in order:
// every active entity advances, then every active entity tests its hit rectangles against the
// defend rectangles of the others, then every active entity runs its controller. Activity is
// asked anew for every entity in every pass, so an entity freed in a pass takes no further part
// and one appended during a step joins the passes still to come. A target takes at most one
// hit per attacker per step. Main thread only.
class HitTestManager {
public:
    // The step count of a frame is the manager's.
    explicit HitTestManager(const EntityManager& manager) : m_manager(manager) {}

    // dt is not used.
    void updateHitTest(std::list<Entity*>& entities, float dt);
    void hitTest(std::list<Entity*>* entities, Entity* attacker);
    // Whether one of the attacker's hit rectangles touched one of the target's defend
    // rectangles and the attacker's hit rule took the hit.
    bool hitTestCompare(Entity* attacker, Entity* target);

    // A rectangle of the entity's key frame in world space: scaled by the model size, then
    // through the body node's node-to-world transform (so facing and position apply).
    static cocos2d::Rect worldRect(const Entity& entity, float x, float y, float width, float height);

private:
    const EntityManager& m_manager;
};

}  // namespace fightNS
