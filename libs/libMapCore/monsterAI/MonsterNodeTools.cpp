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
    EntityMonster* myself = dynamic_cast<EntityMonster*>(nodeController(node)->m_entity);
    GAME_ASSERT(myself);
    return myself;
}

MonsterAiPolicy* nodePolicy(const BehaviorAction& node) { return nodeFighter(node)->m_aiPolicy; }

int nodeInt(const BehaviorAction& node, const std::string& name) {
    int value = 0;
    node.getParam(name, value);
    return value;
}

int roleAttackDis(const Entity* fighter) {
    const AnimationGroup* group = fighter->getAnimationGroup();
    return group != nullptr ? group->m_config.attackdis : 0;
}

bool onSharedMap() {
    const int sceneId = static_cast<int>(GameServerData::getInstance()->getPlayerMyself()->getSceneId());
    const tagMapSet* map = GameConfigData::getInstance()->m_MapSet.getDataById(sceneId);
    return map != nullptr && (map->type == kWorldBossMap || map->type == kTeamCopyMap);
}

void runByDir(Entity* fighter, int dir) {
    if (fighter->getStateName() != STATE_RUN) fighter->changeState(STATE_RUN);
    fighter->moveByDir(dir);
}

void standUnlessStill(Entity* fighter) {
    const int state = fighter->getStateName();
    if (state == STATE_STAND || state == STATE_HURT || state == STATE_DIE) return;
    fighter->m_doAction->sendStand();
}

}  // namespace fightNS
