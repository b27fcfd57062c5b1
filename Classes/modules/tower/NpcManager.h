#pragma once
#include <list>

#include "comm/SingletonHolder.h"
#include "engine/Types.h"

struct tagNPCSet;

namespace fightNS {

class Entity;

// One character of the town: its entity (freed with the unit), its row and its place.
class NpcUnit {
public:
    NpcUnit() = default;
    ~NpcUnit();
    NpcUnit(const NpcUnit&) = delete;
    NpcUnit& operator=(const NpcUnit&) = delete;

    // Creates the standing, named entity of the row on the entity holder; false when the role
    // cannot be loaded (the unit then has no entity).
    bool initNpc(tagNPCSet& row);

    Entity* m_entity = nullptr;
    tagNPCSet* m_npcSet = nullptr;
    cocos2d::Vec2 m_pos;
    int m_npcId = 0;
};

// The characters of the current town, in table order.
class NpcManager {
public:
    static NpcManager* getInstance() { return SingletonHolder<NpcManager>::Instance(); }
    ~NpcManager();

    // Every character row of the own player's scene, unless the city hides its roles.
    void initNpc();
    void clear();
    const std::list<NpcUnit*>& getNpcList() const { return m_npcList; }

    // Half the distance at which a walk stops short of its target.
    static int npcEffectDis;

    std::list<NpcUnit*> m_npcList;  // owned; clear() deletes them
};

}  // namespace fightNS
