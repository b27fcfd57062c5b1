/*
 * Looks up one number by key, asking FileUtils for the file on every call and keeping nothing
 * between calls.
 */
#include "modules/common/GameConfigFile.h"

#include "engine/FileUtils.h"
#include "engine/Value.h"

namespace fightNS {

namespace {
constexpr const char* kConfigFile = "config/GameConfig.cfg";
}

float gameConfigFloat(const std::string& key, float fallback) {
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    if (!files->isFileExist(kConfigFile)) return fallback;
    const cocos2d::ValueMap config = files->getValueMapFromFile(kConfigFile);
    const auto it = config.find(key);
    if (it == config.end()) return fallback;
    switch (it->second.getType()) {
        case cocos2d::Value::Type::FLOAT:
        case cocos2d::Value::Type::DOUBLE:
        case cocos2d::Value::Type::INTEGER: return it->second.asFloat();
        // Text is not converted: a value stored as the string "1.5" gives the fallback, while the
        // integer 2 gives 2.0.
        default: return fallback;
    }
}

}  // namespace fightNS
