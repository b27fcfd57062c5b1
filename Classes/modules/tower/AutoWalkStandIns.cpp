/*
 * Walk requests here move nothing: create notes the target, raises a counter and returns null, so
 * callers get no walk object. RoleMoveToTown writes the inherited s_lastPoint but counts in
 * s_journeys, leaving s_walks alone.
 */
#include "modules/tower/AutoWalkStandIns.h"

namespace fightNS {

cocos2d::Vec2 EntityMove::s_lastPoint;
int EntityMove::s_walks = 0;
int RoleMoveToTown::s_lastNpcId = 0;
int RoleMoveToTown::s_journeys = 0;

NpcManager* NpcManager::getInstance() {
    static NpcManager* instance = new NpcManager();
    return instance;
}

EntityMove* EntityMove::create(Entity*, const cocos2d::Vec2& point) {
    s_lastPoint = point;
    ++s_walks;
    return nullptr;
}

RoleMoveToTown* RoleMoveToTown::create(Entity*, const cocos2d::Vec2& point, int npcId) {
    s_lastPoint = point;
    s_lastNpcId = npcId;
    ++s_journeys;
    return nullptr;
}

}  // namespace fightNS
