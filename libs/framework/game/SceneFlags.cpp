/*
 * Defines the scene flags, starting in town and not ready, and resets the client's state;
 * clearClientData() leaves the ready flag as it is.
 */
#include "game/SceneFlags.h"

#include "game/GameServerData.h"

namespace fightNS {

unsigned char SceneFlags::m_isSceneReady = 0;
unsigned char SceneFlags::m_isInTown = 1;
unsigned char SceneFlags::m_isPreInTown = 1;

void SceneFlags::clearClientData() {
    GameServerData* hub = GameServerData::getInstance();
    hub->getChatData()->clear();
    hub->getPlayerMyself()->setSceneId(0);
    m_isInTown = 1;
    m_isPreInTown = 1;
}

}  // namespace fightNS
