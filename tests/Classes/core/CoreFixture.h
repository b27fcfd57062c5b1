#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "comm/EnterFrameManager.h"
#include "comm/TEvent.h"
#include "comm/TEventHandle.h"
#include "comm/TMessage.h"
#include "core/GameApp.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "inc/GameConfigData.h"
#include "support/ProcessTempDir.h"

struct StartUpRecord {
    bool seen = false;
    bool mainThreadRecorded = false;
    std::string firstSearchPath;
    bool opacityFrame = false;
    float designWidth = 0, designHeight = 0;
    int dnsRows = 0;
    int announcementStartsBefore5s = -1, announcementStartsAfter5s = -1, announcementStartsLater = -1;
    size_t fontCacheSize = 0;
    // What was done after each step of init, in the order the steps ended.
    struct Step {
        std::string name;
        bool mainThread, updatePathFirst, opacityFrame, designSize, announcementName, dnsRows, loginScene;
        size_t frameCalls;
    };
    std::vector<Step> steps;
};
StartUpRecord& startUpRecord();

// The sample data set of the build as the only search path, a temporary writable root and a
// 960 x 640 view on the director. The start-up runs once per process, so fixtures share it.
class CoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool once = false;
        if (once) return;
        once = true;
        const char* bin = std::getenv("GAME_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        sampleDir() = std::string(bin) + "/sample_data/";
        const std::string& writable = processTempDir();
        ASSERT_FALSE(writable.empty());
        cocos2d::FileUtils::getInstance()->setWritablePath(writable);
        cocos2d::FileUtils::getInstance()->setSearchPaths({sampleDir()});
        cocos2d::Director* director = cocos2d::Director::getInstance();
        if (director->getOpenGLView() == nullptr) director->setOpenGLView(cocos2d::GLView::create("core test"));
        director->setDrawingEnabled(false);
        startUp();
    }
    // Runs the start-up once; what the tests of its steps read is recorded on the way.
    static void startUp();
    static std::string& sampleDir() {
        static std::string dir;
        return dir;
    }
    // Runs frames until the login scene's delayed table load has run (its timer is 120 ms of
    // wall time from the start-up; at most 10 s), so that it cannot replace a test's own rows
    // in the middle of the test.
    static void waitForTables() {
        for (int i = 0; i < 2000; ++i) {
            if (i >= 100 && fightNS::GameConfigData::getInstance()->hasLoaded()) break;
            cocos2d::Director::getInstance()->mainLoop(1.0f / 60.0f);
            usleep(5000);
        }
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) cocos2d::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
};
