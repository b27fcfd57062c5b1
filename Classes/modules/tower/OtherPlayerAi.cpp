#include "modules/tower/OtherPlayerAi.h"


namespace fightNS {

OtherPlayerAi* OtherPlayerAi::getInstance() {
    static OtherPlayerAi* instance = new OtherPlayerAi();
    return instance;
}

// The town's characters and the other players' figures come with the main city.
void OtherPlayerAi::initPosToRandNpc(st_OtherPlayerInfo*) {}

}  // namespace fightNS
