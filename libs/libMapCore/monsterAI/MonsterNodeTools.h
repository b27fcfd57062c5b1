#pragma once
#include <string>

#include "engine/Types.h"

class BehaviorAction;

namespace fightNS {

class AnimationAct;
class Entity;
class EntityController;
class EntityMonster;
class MonsterAiPolicy;

// What every monster-AI node needs of its fighter, read through the tree's target.

// The fighter's controller; a tree run without one is a programming error ("entityControler").
EntityController* nodeController(const BehaviorAction& node);
// The fighter; one that is not a monster entity is a programming error ("myself").
EntityMonster* nodeFighter(const BehaviorAction& node);
MonsterAiPolicy* nodePolicy(const BehaviorAction& node);
// An integer parameter by name; 0 when the node lacks it.
int nodeInt(const BehaviorAction& node, const std::string& name);
// The attack distance of the fighter's role file, in pixels.
int roleAttackDis(const Entity* fighter);
// The map type of the player's current scene; 0 without a row.
int currentMapType();
// Whether the player's current scene is a shared map (map type 5 or 11), where moves are sent.
bool onSharedMap();
// The act of the role command registered under key profile `number` (0 to 9); -1 for none.
int commandActFor(const Entity* fighter, int number);
// The fighter's act of that id, or null.
AnimationAct* actOf(const Entity* fighter, int actId);
// Whether the act is one of a fighter on the ground: "lie", "get_up" or "air_hurt_land".
bool isDownAct(const std::string& act);
// The node's answer for a test made in its enter step.
void reportWhether(BehaviorAction& node, bool holds);
// Switches to the run state unless already running, then moves that way locally.
void runByDir(Entity* fighter, int dir);
// A stand command through the fighter's action sender, unless it stands, is hurt or is dead.
void standUnlessStill(Entity* fighter);

}  // namespace fightNS
