#pragma once

namespace cocos2d {
class Scene;
}

namespace fightNS {

// A battle's scene; its map and controls come with the battle.
class BattleScene {
public:
    // A new autoreleased scene with its layer at the adaptation's origin.
    static cocos2d::Scene* scene();
};

}  // namespace fightNS
