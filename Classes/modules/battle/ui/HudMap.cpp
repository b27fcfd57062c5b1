/*
 * Looks up the player's scene in the configuration afresh on every call, leaving the zero defaults
 * for whatever is not found.
 */
#include "modules/battle/ui/HudMap.h"

#include <string>

#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"

namespace fightNS {

HudMap HudMap::current() {
    HudMap map;
    PlayerMyself* me = GameServerData::getInstance()->getPlayerMyself();
    if (me == nullptr) return map;
    map.id = static_cast<int>(me->getSceneId());
    map.row = GameConfigData::getInstance()->m_MapSet.getDataById(map.id);
    // Without a row the kind stays 0, which equals none of the named kinds.
    if (map.row != nullptr) map.kind = map.row->type;
    map.activity = GameConfigData::getInstance()->findActivityByRaidId(map.id);
    return map;
}

bool HudMap::isArena() const {
    return kind == kArena || (row != nullptr && recordText(row->mapFolder) == "arena");
}

}  // namespace fightNS
