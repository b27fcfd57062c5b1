/*
 * Gives stage actions one null-checked way to the battle's HUD, entities, map and table row. The
 * lookups chain, stageHudNode through stageHud and stageRootLayer through stageMap, and stop at
 * the first missing link, so a caller tests just the final pointer. No result is kept here, so
 * each call reflects what exists at that moment.
 */
#include "modules/battle/mapAI/mapAction/StageActionTools.h"

#include "EntityManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "MapHolder.h"
#include "MapManager.h"
#include "comm/GameDebugger.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GUILayer.h"
#include "inc/GameConfigData.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/BattleSceneMediator.h"

namespace fightNS {

BattleSceneMediator* stageHud() {
    return dynamic_cast<BattleSceneMediator*>(BattleMediatorManager::getInstance()->getMediator(0, false));
}

cocos2d::Node* stageHudNode(const char* name) {
    BattleSceneMediator* hud = stageHud();
    if (hud == nullptr || hud->getView() == nullptr) return nullptr;
    return hud->getView()->getRegisterNodeByName(name);
}

void setStageHudNodeVisible(const char* name, bool visible) {
    if (cocos2d::Node* node = stageHudNode(name)) node->setVisible(visible);
}

EntityManager* stageEntities() { return IBattleInterface::entityManager; }

Entity* stagePlayer() {
    EntityManager* entities = stageEntities();
    return entities != nullptr ? entities->getPlayer() : nullptr;
}

MapManager* stageMap() { return IMapInterFace::mapManager; }

cocos2d::Node* stageRootLayer() {
    MapManager* map = stageMap();
    if (map == nullptr || map->getBattleHolder() == nullptr) return nullptr;
    // A holder that is not attached to a parent gives null as well.
    return map->getBattleHolder()->getParent();
}

const tagMapSet* stageMapRow() {
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    // The scene id comes from the player, so without one there is no row to look up.
    if (me == nullptr) return nullptr;
    return GameConfigData::getInstance()->m_MapSet.getDataById(static_cast<int>(me->getSceneId()));
}

}  // namespace fightNS
