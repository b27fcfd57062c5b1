#include "game/GameServerData.h"

#include "comm/SingletonHolder.h"

namespace fightNS {

GameServerData* GameServerData::getInstance() {
    return SingletonHolder<GameServerData>::Instance();
}

}  // namespace fightNS
