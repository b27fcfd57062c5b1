/*
 * Takes the platform name from a JSON file, replacing the stored one only after every check has
 * passed.
 */
#include "inc/GameConfigJson.h"

#include <rapidjson/document.h>

#include "engine/FileUtils.h"

namespace fightNS {

void GameConfigJson::initLoadConfig() {
    const std::string text = cocos2d::FileUtils::getInstance()->getStringFromFile(kFileName);
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    // FindMember may only be called on an object, so arrays and plain values leave here.
    if (doc.HasParseError() || !doc.IsObject()) return;
    auto it = doc.FindMember("plamform");
    if (it == doc.MemberEnd() || !it->value.IsString()) return;
    m_platform.assign(it->value.GetString(), it->value.GetStringLength());
}

}  // namespace fightNS
