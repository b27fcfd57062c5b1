#pragma once

namespace cocos2d {
class Node;
}

namespace fightNS {

class GameFrameManager;
class LoadDataCache;
class MapManager;

// The map side's service slots, filled once when the battle and map services are set up.
struct IMapInterFace {
    static GameFrameManager* gameFrameManager;
    static LoadDataCache* loadDataCache;
    static LoadDataCache* loadZhuizhaiDataCache;
    static MapManager* mapManager;
    static cocos2d::Node* entityHolder;
    static cocos2d::Node* zhuizhaiEntityHolder;
};

}  // namespace fightNS
