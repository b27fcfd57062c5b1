#pragma once

namespace fightNS {

// The level-up animation service; made once by the login's delayed set-up.
// Its animation comes with the level-up effect.
class LevelupAni {
public:
    static LevelupAni* getInstance();

private:
    LevelupAni() = default;
};

}  // namespace fightNS
