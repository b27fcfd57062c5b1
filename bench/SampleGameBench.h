#pragma once
// The set-up of the benchmarks that run the game on its sample data: the whole sample data
// set written into a folder of this run (with a bench's own extra files; removed at exit),
// that folder and the build's art as the only search paths, log lines sent away, the game's
// clock driven by the bench (17 ms a frame, so every kind of frame runs the same logic steps
// whatever its own wall time), a director with a 960 x 640 view on an empty running scene,
// the tables loaded and the game's services created. Needs SAMPLE_DATA_DIR, the build's
// sample data folder.
#include <sys/time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "SampleData.h"
#include "comm/WallClock.h"
#include "core/GameGlobal.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Scene.h"
#include "inc/GameConfigData.h"

namespace sample_game_bench {

inline uint64_t& nowMs() {
    static uint64_t ms = 1700000000000ull;
    return ms;
}

inline void clock(timeval& tv) {
    tv.tv_sec = static_cast<time_t>(nowMs() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((nowMs() % 1000) * 1000);
}

// One frame of the game: the clock 17 ms on, then the director's main loop.
inline void frame() {
    nowMs() += 17;
    cocos2d::Director::getInstance()->mainLoop(1.0f / 60);
}

// False when a folder or file could not be written. `extra` writes a bench's own files into
// the folder before the tables are loaded.
inline bool prepare(const char* name, const std::function<bool(const std::string& dir)>& extra = {}) {
    std::string pattern = std::string("/tmp/") + name + "_XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return false;
    static std::string dir;
    dir = pattern;
    // Files are read while the bench runs; the folder goes when the program ends.
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    });
    std::string error;
    if (!sample_data::writeSampleData(dir, error)) {
        std::fprintf(stdout, "sample data: %s\n", error.c_str());
        return false;
    }
    if (extra && !extra(dir)) return false;
    // Layouts and sheets come from the build's art (the writers of the build).
    cocos2d::FileUtils::getInstance()->setSearchPaths({dir + "/", SAMPLE_DATA_DIR});
    if (std::freopen("/dev/null", "w", stderr) == nullptr) return false;  // log lines are not measured
    fightNS::setClockSource(&clock);
    cocos2d::Director* director = cocos2d::Director::getInstance();
    director->setOpenGLView(cocos2d::GLView::createWithRect("bench", cocos2d::Rect(0, 0, 960, 640)));
    director->runWithScene(cocos2d::Scene::create());
    director->mainLoop(1.0f / 60);  // the scene becomes the running one
    fightNS::GameConfigData::getInstance()->loadData();
    fightNS::st_GameGlobal::init();
    return true;
}

}  // namespace sample_game_bench
