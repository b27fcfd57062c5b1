#pragma once
#include "engine/Types.h"

namespace fightNS {

class Entity;

// Makes the map follow one entity along X: a follow rectangle of width 0 and 0.8 of the view's
// height sits on the entity, and the map is placed so that the rectangle's middle is the view's
// middle, never left of the map's start. Unbound, or with an inactive entity, the view stays.
// One instance for the process (IBattleInterface::viewport). Main thread only.
class ViewPortManager {
public:
    ViewPortManager();

    // Follows the entity and snaps the map camera onto it at once.
    void bindPlayer(Entity* entity);
    void updateRolePos();
    void updateCamera(float x, float y, float z);
    void clear() { m_entity = nullptr; }

    Entity* getBoundEntity() const { return m_entity; }
    const cocos2d::Rect& getFollowRect() const { return m_followRect; }

private:
    cocos2d::Size m_visibleSize;
    cocos2d::Rect m_followRect;
    Entity* m_entity = nullptr;
};

}  // namespace fightNS
