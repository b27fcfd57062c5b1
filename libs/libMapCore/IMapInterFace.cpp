/*
 * Defines the map side's shared service pointers, which stay null until set-up assigns them, so
 * earlier users must expect null.
 */
#include "IMapInterFace.h"

namespace fightNS {

GameFrameManager* IMapInterFace::gameFrameManager = nullptr;
LoadDataCache* IMapInterFace::loadDataCache = nullptr;
LoadDataCache* IMapInterFace::loadZhuizhaiDataCache = nullptr;
MapManager* IMapInterFace::mapManager = nullptr;
cocos2d::Node* IMapInterFace::entityHolder = nullptr;
cocos2d::Node* IMapInterFace::zhuizhaiEntityHolder = nullptr;

}  // namespace fightNS
