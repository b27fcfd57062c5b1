#pragma once
// The sample town as the benchmarks over it enter it, after sample_game_bench::prepare.
#include <cstdlib>

#include "AttrIdDefine.h"
#include "SampleBattleData.h"
#include "SampleCityData.h"
#include "SampleGameBench.h"
#include "engine/Director.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "modules/tower/TowerScene.h"

namespace sample_game_bench {

// The town entered the game's way: the player (id 1, the hero's look, level 20) in the sample
// city, its scene replacing the running one with drawing off, frames until it is loaded.
// Aborts when it never loads.
inline void enterSampleTown() {
    fightNS::GameServerData* hub = fightNS::GameServerData::getInstance();
    fightNS::PlayerMyself* me = hub->getPlayerMyself();
    me->setId(1);
    me->setSceneId(sample_data::kCityScene);
    me->setAttr(fightNS::ATTR_AVATAR_ID, sample_data::kHeroAvatar);
    me->setAttr(fightNS::ATTR_LEVEL, 20);
    hub->inTown = true;
    hub->sceneLoaded = false;
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->setDrawingEnabled(false);
    director->replaceScene(fightNS::TowerScene::scene());
    for (int i = 0; i < 600 && !hub->sceneLoaded; ++i) frame();
    if (!hub->sceneLoaded) std::abort();
}

}  // namespace sample_game_bench
