#pragma once
#include "Entity.h"

namespace fightNS {

// A fighter on the battle map: a monster, a henchman or a player's role. Here only its kind,
// which the map-script manager counts deaths by.
class EntityMonster : public Entity {
public:
    // From the judge's table id: 0 for monsters (111000 to 2999999), 1 for henchmen (101000 to
    // 101999), 2 for any other id (player roles), also without a judge.
    int getMonsterType() const;
};

}  // namespace fightNS
