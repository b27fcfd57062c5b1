#pragma once
#include <vector>

#include "engine/Types.h"

namespace fightNS {

class Entity;

// The town's characters and the walks of the main city in their least form, under the names
// the city's auto-walk gives them: the walks only note where they were sent. Each is replaced
// by the auto-walk under the same name.
struct NpcUnit {
    int m_npcId = 0;
    cocos2d::Vec2 m_pos;
};

class NpcManager {
public:
    static NpcManager* getInstance();
    std::vector<NpcUnit*> m_npcList;  // not owned here
};

class EntityMove {
public:
    static EntityMove* create(Entity* entity, const cocos2d::Vec2& point);
    // The last walk asked for (tests), and how many there were.
    static cocos2d::Vec2 s_lastPoint;
    static int s_walks;
};

class RoleMoveToTown : public EntityMove {
public:
    static RoleMoveToTown* create(Entity* entity, const cocos2d::Vec2& point, int npcId);
    static int s_lastNpcId;
    static int s_journeys;
};

}  // namespace fightNS
