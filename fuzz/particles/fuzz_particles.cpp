// The particle runtime's loader on arbitrary bytes: whatever a particle file holds, the effect
// is refused or built, played for a few updates and destroyed without a crash or a bad read.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "game/EmissionGroupEx.h"

namespace {

std::string g_dir;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Nothing here draws: textures the files name are not found and their emitters are left out.
    setenv("GAME_NO_DRAWING", "1", 1);
    // A refused file is said in a line; one per input only fills the disk.
    cocos2d::setLogQuiet(true);
    char pattern[] = "/tmp/fuzz-particles-XXXXXX";
    const char* made = mkdtemp(pattern);
    g_dir = made != nullptr ? made : "/tmp";
    cocos2d::FileUtils::getInstance()->addSearchPath(g_dir + "/", true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(g_dir + "/fx.pd", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string path = "fx.pd";
    if (EmissionGroupEx* group = EmissionGroupEx::create(path, 0)) {
        group->retain();
        for (int i = 0; i < 8; ++i) group->onEnterFrame(0.05f);
        group->release();
        // The effect was handed out autoreleased: without a frame to drain the pool it, and all
        // it made, would live on with every earlier input's.
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    // A group's per-frame callback, a refused one's too, goes back to the callback pool on the
    // next frame only; without one, every input would add a callback to the pool for good.
    cocos2d::Director::getInstance()->mainLoop(0);
    return 0;
}
