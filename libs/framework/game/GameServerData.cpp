#include "game/GameServerData.h"

#include "comm/SingletonHolder.h"

namespace fightNS {

GameServerData* GameServerData::getInstance() {
    return SingletonHolder<GameServerData>::Instance();
}

void GameServerData::clear() {
    m_chatData.clear();
    m_playerMyself.setSceneId(0);
    m_isInTown = 1;
    m_isPreInTown = 1;
}

}  // namespace fightNS
