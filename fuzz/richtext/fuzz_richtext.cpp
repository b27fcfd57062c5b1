// The rich-text label on arbitrary markup: announcements and guild texts come from outside.
// Without a GL context the labels are still measured and rasterised.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/PoolManager.h"
#include "modules/common/RichTextNode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("GAME_NO_DRAWING", "1", 1);
    cocos2d::setLogQuiet(true);
    cocos2d::FileUtils::getInstance()->addSearchPath(SAMPLE_DATA_DIR, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Very long inputs only make bigger labels; the parser and the stack are what is tested.
    if (size > 4096) return 0;
    fightNS::RichTextNode* node = fightNS::RichTextNode::create();
    node->retain();
    node->renderHtml(reinterpret_cast<const char*>(data), static_cast<int>(size));
    node->release();
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    return 0;
}
