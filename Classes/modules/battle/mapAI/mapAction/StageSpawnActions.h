#pragma once
#include <cstdint>

#include "inc/BehaviorAction.h"

namespace toolData::mapData::monster {
class MonsterAppearSetD;
}

namespace fightNS {

class EntityMonster;

// How hard the monsters a stage script makes are: the factors of hit points, attack and
// defence, and a level (-1 keeps the monster table's own).
struct StageDifficulty {
    float hp = 1.0f;
    float attack = 1.0f;
    float defence = 1.0f;
    int level = -1;
};

// The difficulty of the player's current map by its map type: 3 boss passes, 6 hero
// challenges, 7 expedition-like maps; others keep the defaults.
StageDifficulty stageDifficulty();

// The four stage-script actions that put monsters on the map, all through the battle sender,
// in one step on entry. An unknown group, a missing map row or catalogue entry, a monster that
// was not made: a log line and failure (scripts can arrive by update).

// Every monster of group "groupId" (11 when absent) of the map file, camp 2, facing left.
class CreateMonsterAction : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    // One appearance; null when it could not be made.
    static EntityMonster* createMonster(const toolData::mapData::monster::MonsterAppearSetD& appear, int monsterId,
                                        int camp, const StageDifficulty& difficulty);
};

// One monster "id" at ("posX", "posY") in camp "camp" under tag "tag": a guild boss takes the
// guild's shared health, the job mirrors 111116 to 111118 learn their job's twenty skills.
class CreateMonsterTag : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
};

// The monsters of the map row's "index"-th group, in their catalogue camps; buildings show no
// health bar; on tower maps (type 10) the tower row of the current serial swaps monster ids.
class CreateMonsterByExcelId : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    static int GetMonsterIdInHarnvelt(int monsterId);
};

// The boss of the current pet-boss battle at ("posX", "posY").
class CreatePetBossAction : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
};

}  // namespace fightNS
