/*
 * Finds what a monster-AI node works on, starting from the tree target: the controller, then its
 * entity cast to a monster, then that monster's policy. Role data comes from the fighter's
 * animation group, and the map type from the player's scene id and the map table. Data lookups
 * answer 0, -1 or null when the group or row is missing, while the controller and fighter lookups
 * assert. Nothing is cached, so a call repeats its lookup.
 */
#include "monsterAI/MonsterNodeTools.h"

#include "AnimationGroup.h"
#include "EntityController.h"
#include "EntityDoAction.h"
#include "EntityMonster.h"
#include "comm/GameAssert.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/BehaviorAction.h"
#include "inc/GameConfigData.h"

namespace fightNS {

namespace {
constexpr int kWorldBossMap = 5;
constexpr int kTeamCopyMap = 11;
}  // namespace

EntityController* nodeController(const BehaviorAction& node) {
    EntityController* entityControler = nullptr;
    node.getTarget(entityControler);
    GAME_ASSERT(entityControler);
    return entityControler;
}

EntityMonster* nodeFighter(const BehaviorAction& node) {
    // The cast gives null for a missing entity as well as for one of another class, so the one
    // assert covers both.
    EntityMonster* myself = dynamic_cast<EntityMonster*>(nodeController(node)->m_entity);
    GAME_ASSERT(myself);
    return myself;
}

MonsterAiPolicy* nodePolicy(const BehaviorAction& node) { return nodeFighter(node)->m_aiPolicy; }

int nodeInt(const BehaviorAction& node, const std::string& name) {
    // The result of getParam is not looked at; the preset 0 is the answer when it writes nothing.
    int value = 0;
    node.getParam(name, value);
    return value;
}

int roleAttackDis(const Entity* fighter) {
    const AnimationGroup* group = fighter->getAnimationGroup();
    return group != nullptr ? group->m_config.attackdis : 0;
}

int currentMapType() {
    const int sceneId = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getSceneId());
    const tagMapSet* map = GameConfigData::getInstance()->m_MapSet.getDataById(sceneId);
    return map != nullptr ? map->type : 0;
}

bool onSharedMap() {
    // A scene without a map row has type 0, which matches neither constant and so counts as not
    // shared.
    const int type = currentMapType();
    return type == kWorldBossMap || type == kTeamCopyMap;
}

int commandActFor(const Entity* fighter, int number) {
    constexpr int kKeyProfiles = 10;
    const AnimationGroup* group = fighter->getAnimationGroup();
    // The range test comes before the table is indexed with the number.
    if (group == nullptr || number < 0 || number >= kKeyProfiles) return -1;
    const int mask = static_keyCheck_Profile_Defines[number];
    const auto it = group->m_commands.find(mask);
    if (mask == 0 || it == group->m_commands.end() || it->second == nullptr) return -1;
    return it->second->actidx;
}

AnimationAct* actOf(const Entity* fighter, int actId) {
    const AnimationGroup* group = fighter->getAnimationGroup();
    return group != nullptr ? group->getAnimationDataByActId(actId) : nullptr;
}

bool isDownAct(const std::string& act) { return act == "lie" || act == "get_up" || act == "air_hurt_land"; }

void reportWhether(BehaviorAction& node, bool holds) { node.endWith(holds ? BNodeState::Success : BNodeState::Failure); }

void runByDir(Entity* fighter, int dir) {
    // The state changes before the move, and not again while running, so repeated calls do not
    // enter the run state anew.
    if (fighter->getStateName() != STATE_RUN) fighter->changeState(STATE_RUN);
    fighter->moveByDir(dir);
}

void standUnlessStill(Entity* fighter) {
    const int state = fighter->getStateName();
    if (state == STATE_STAND || state == STATE_HURT || state == STATE_DIE) return;
    fighter->m_doAction->sendStand();
}

}  // namespace fightNS
