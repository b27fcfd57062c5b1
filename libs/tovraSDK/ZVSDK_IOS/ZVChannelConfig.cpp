#include "ZVChannelConfig.h"

#include "ZVJson.h"
#include "comm/GameDebugger.h"
#include "engine/FileUtils.h"

namespace ZVChannelConfig {

namespace {
constexpr const char* kFile = "tovra/adChannel.png";
constexpr size_t kLimit = 64 * 1024;
}  // namespace

NSDictionary read() {
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    NSDictionary out;
    if (!files->isFileExist(kFile)) {
        GameDebugger::sendLog("ZVSDK", 0, "channel configuration %s missing", kFile);
        return out;
    }
    const std::string text = files->getStringFromFile(kFile);
    if (text.size() > kLimit || !ZVJson::readObject(text, out)) {
        GameDebugger::sendLog("ZVSDK", 0, "channel configuration %s unreadable, taken as empty", kFile);
        out = NSDictionary();
    }
    return out;
}

}  // namespace ZVChannelConfig
