#pragma once
#include <functional>
#include <memory>
#include <string>

#include "BattleServerData.h"
#include "BrainGroup.h"
#include "GameFrameManager.h"
#include "IBattleInterface.h"
#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapManager.h"
#include "ViewPortManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "inc/GameScreenAutoAdaptation.h"

// A fresh running scene in a 960 x 640 window, the one a battle or town test plays in.
inline cocos2d::Scene* freshTestScene() {
    cocos2d::Scene* scene = cocos2d::Scene::create();
    cocos2d::Director* director = cocos2d::Director::getInstance();
    if (director->getRunningScene() != nullptr) director->replaceScene(scene);
    else director->runWithScene(scene);
    director->mainLoop(0);
    director->setWinSize(cocos2d::Size(960, 640));
    GameScreenAutoAdaptation::getInstance()->setLsSize(960, 640);
    return scene;
}

// A test's own battle services in the battle's slots: a map data cache, a map manager over a
// map folder the test wrote, the server pools and brain group the fixture owns, a camera and
// a battle clock; the slots' earlier values are kept. release() frees them and gives the
// slots back in the order the services need: the clock and the camera first, the brains
// before the map, the cache last (the map hands its pictures back through it).
class TestBattleServices {
public:
    // `holder`: the entity holder's slot for the test (null leaves it as it is).
    void install(const std::string& mapName, fightNS::BattleServerData& pools, fightNS::BrainGroup& brains,
                 cocos2d::Node* holder) {
        savedCache_ = fightNS::IMapInterFace::loadDataCache;
        savedMap_ = fightNS::IMapInterFace::mapManager;
        savedClock_ = fightNS::IMapInterFace::gameFrameManager;
        savedHolder_ = fightNS::IMapInterFace::entityHolder;
        savedViewport_ = fightNS::IBattleInterface::viewport;
        brains_ = &brains;
        cache = std::make_unique<fightNS::LoadDataCache>();
        fightNS::IMapInterFace::loadDataCache = cache.get();
        if (holder != nullptr) fightNS::IMapInterFace::entityHolder = holder;
        map = std::make_unique<fightNS::MapManager>();
        std::string name = mapName;
        map->loadMap(name);
        fightNS::IMapInterFace::mapManager = map.get();
        fightNS::IBattleInterface::battleSyncStruct = &pools;
        fightNS::IBattleInterface::brainGroup = &brains;
        viewport = std::make_unique<fightNS::ViewPortManager>();
        fightNS::IBattleInterface::viewport = viewport.get();
        clock = std::make_unique<fightNS::GameFrameManager>();
        fightNS::IMapInterFace::gameFrameManager = clock.get();
        installed_ = true;
    }

    // `offTheScene`: what the fixture takes off its scene before the map goes (the map's
    // holder, or the node it hangs on).
    void release(const std::function<void()>& offTheScene) {
        if (!installed_) return;
        installed_ = false;
        clock.reset();
        fightNS::IMapInterFace::gameFrameManager = savedClock_;
        fightNS::IBattleInterface::viewport = savedViewport_;
        viewport.reset();
        fightNS::IMapInterFace::mapManager = savedMap_;
        fightNS::IBattleInterface::battleSyncStruct = nullptr;
        fightNS::IBattleInterface::brainGroup = nullptr;
        brains_->clear();
        if (offTheScene) offTheScene();
        map.reset();
        fightNS::IMapInterFace::entityHolder = savedHolder_;
        fightNS::IMapInterFace::loadDataCache = savedCache_;
        cache.reset();
    }

    std::unique_ptr<fightNS::LoadDataCache> cache;
    std::unique_ptr<fightNS::MapManager> map;
    std::unique_ptr<fightNS::ViewPortManager> viewport;
    std::unique_ptr<fightNS::GameFrameManager> clock;

private:
    bool installed_ = false;
    fightNS::BrainGroup* brains_ = nullptr;
    fightNS::LoadDataCache* savedCache_ = nullptr;
    fightNS::MapManager* savedMap_ = nullptr;
    fightNS::GameFrameManager* savedClock_ = nullptr;
    cocos2d::Node* savedHolder_ = nullptr;
    fightNS::ViewPortManager* savedViewport_ = nullptr;
};
