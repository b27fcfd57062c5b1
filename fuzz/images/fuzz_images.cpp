// The picture and property-list readers on arbitrary bytes. The first byte picks the reader:
// any picture format by its magic, one of the formats with its magic put in front (so the
// decoder behind the header sees the bytes), a sprite sheet dictionary, or a whole plist.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

namespace {

const char* kMagics[] = {"\x89PNG\r\n\x1a\n", "\xFF\xD8\xFF", "PKM 10\0\0", "CCZ!\0\0\0\x02", "PVR\x03"};
const size_t kMagicSizes[] = {8, 3, 8, 8, 4};

void decodeImage(const uint8_t* data, size_t size) {
    auto* image = new cocos2d::Image();
    image->initWithImageData(data, static_cast<ssize_t>(size));
    image->release();
}

void readSheet(const uint8_t* data, size_t size) {
    cocos2d::ValueMap map = cocos2d::FileUtils::getInstance()->getValueMapFromData(
        reinterpret_cast<const char*>(data), static_cast<int>(size));
    (void)map;
    // Frames of a sheet dictionary on a texture that needs no GL context.
    static cocos2d::Texture2D* texture = [] {
        auto* t = new cocos2d::Texture2D();
        std::vector<unsigned char> pixels(16, 255);
        t->initWithData(pixels.data(), 16, cocos2d::Texture2D::PixelFormat::RGBA8888, 2, 2, cocos2d::Size(2, 2));
        return t;
    }();
    cocos2d::SpriteFrameCache* cache = cocos2d::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFileContent(std::string(reinterpret_cast<const char*>(data), size), texture);
    cache->removeSpriteFrames();
    // The frames are made autoreleased: with no frame to drain the pool, every sheet's frames
    // would live on after the cache let them go.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Nothing here draws: the readers are fuzzed without a GL context.
    setenv("GAME_NO_DRAWING", "1", 1);
    // Every refused input would log a line; the fuzzer's own report is what counts.
    cocos2d::setLogQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t pick = data[0] % 8;
    ++data;
    --size;
    if (pick == 0) {
        decodeImage(data, size);
    } else if (pick <= 5) {
        const size_t m = pick - 1;
        std::vector<uint8_t> bytes(kMagics[m], kMagics[m] + kMagicSizes[m]);
        bytes.insert(bytes.end(), data, data + size);
        decodeImage(bytes.data(), bytes.size());
    } else {
        readSheet(data, size);
    }
    return 0;
}
