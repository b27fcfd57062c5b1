#pragma once
#include "Entity.h"

namespace fightNS {

// A fighter on the battle map: a monster, a henchman, a player's role or a pet, and the role
// figures of the main city. Owns its combat numbers and AI state; its controller is a
// MonsterController, which holds its buffs.
class EntityMonster : public Entity {
public:
    EntityMonster();
    ~EntityMonster() override;

    void init() override;
    BattleBufManager* getBufManager() const override;
    // Lets the player's input act on this fighter; input commands are not built yet.
    void excuseCommand() {}

    // From the judge's table id: 0 for monsters (111000 to 2999999), 1 for henchmen (101000 to
    // 101999), 2 for any other id (player roles), also without a judge.
    int getMonsterType() const;
};

}  // namespace fightNS
