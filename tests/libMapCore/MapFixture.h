#pragma once
#include <gtest/gtest.h>

#include <string>

#include "IMapInterFace.h"
#include "LoadDataCache.h"
#include "MapManager.h"
#include "SheetWriter.h"
#include "ToolDataWriter.h"
#include "engine/Node.h"
#include "inc/GameScreenAutoAdaptation.h"
#include "support/BattleDrawingFixture.h"

// A map manager with resource caches and entity nodes of its own in the service slots, and
// map files written by the tool-data writer into the test's folder.
class MapTest : public BattleDrawingTest {
protected:
    void SetUp() override {
        BattleDrawingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        saved_ = {fightNS::IMapInterFace::loadDataCache, fightNS::IMapInterFace::loadZhuizhaiDataCache,
                  fightNS::IMapInterFace::entityHolder, fightNS::IMapInterFace::zhuizhaiEntityHolder};
        fightNS::IMapInterFace::loadDataCache = cache_ = new fightNS::LoadDataCache();
        fightNS::IMapInterFace::loadZhuizhaiDataCache = secondCache_ = new fightNS::LoadDataCache();
        entities_ = cocos2d::Node::create();
        entities_->retain();
        secondEntities_ = cocos2d::Node::create();
        secondEntities_->retain();
        fightNS::IMapInterFace::entityHolder = entities_;
        fightNS::IMapInterFace::zhuizhaiEntityHolder = secondEntities_;
        // The adaptation lives for the process and keeps the screen of the first test that asked
        // for it, maybe one without a window: it is made again for this test's window. The design
        // size is the window's: the view's coordinates stay one point a pixel.
        *GameScreenAutoAdaptation::getInstance() = GameScreenAutoAdaptation();
        GameScreenAutoAdaptation::getInstance()->setLsSize(64, 64);
        map_ = new fightNS::MapManager();
    }
    void TearDown() override {
        if (map_ != nullptr) {
            delete map_;
            delete cache_;
            delete secondCache_;
            entities_->release();
            secondEntities_->release();
            fightNS::IMapInterFace::loadDataCache = saved_.cache;
            fightNS::IMapInterFace::loadZhuizhaiDataCache = saved_.secondCache;
            fightNS::IMapInterFace::entityHolder = saved_.entities;
            fightNS::IMapInterFace::zhuizhaiEntityHolder = saved_.secondEntities;
        }
        BattleDrawingTest::TearDown();
    }

    void writeMap(const std::string& folder, const toolData::mapData::MapSetD& map) {
        std::string error;
        ASSERT_TRUE(tooldata_writer::writeToolData(dir() + "/" + tooldata_writer::mapFilePath(folder), map, error))
            << error;
    }
    // The sheet "map/FOLDER/FOLDER" with frames of the given names and colours, 16 x 16 each.
    void writeSheet(const std::string& folder, const std::vector<std::pair<std::string, uint32_t>>& frames,
                    int width = 16, int height = 16) {
        tooldata_writer::Sheet sheet;
        for (const auto& f : frames) sheet.frames.push_back({f.first, tooldata_writer::solid(width, height, f.second)});
        std::string error;
        ASSERT_TRUE(tooldata_writer::writeSheet(dir() + "/map/" + folder + "/" + folder, sheet, error)) << error;
    }
    void build(std::string name) {
        map_->loadMap(name);
        map_->initMap();
    }

    struct Slots {
        fightNS::LoadDataCache* cache = nullptr;
        fightNS::LoadDataCache* secondCache = nullptr;
        cocos2d::Node* entities = nullptr;
        cocos2d::Node* secondEntities = nullptr;
    } saved_;
    fightNS::LoadDataCache* cache_ = nullptr;
    fightNS::LoadDataCache* secondCache_ = nullptr;
    cocos2d::Node* entities_ = nullptr;
    cocos2d::Node* secondEntities_ = nullptr;
    fightNS::MapManager* map_ = nullptr;
};
