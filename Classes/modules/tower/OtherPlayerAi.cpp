#include "modules/tower/OtherPlayerAi.h"


namespace fightNS {

OtherPlayerAi* OtherPlayerAi::getInstance() {
    static OtherPlayerAi* instance = new OtherPlayerAi();
    return instance;
}

}  // namespace fightNS
