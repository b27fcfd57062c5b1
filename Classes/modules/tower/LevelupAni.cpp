#include "modules/tower/LevelupAni.h"


namespace fightNS {

LevelupAni* LevelupAni::getInstance() {
    static LevelupAni* instance = new LevelupAni();
    return instance;
}

}  // namespace fightNS
