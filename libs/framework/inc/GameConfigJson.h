#pragma once
#include <string>

namespace fightNS {

// The client's platform name from "gameConfig.json" (member "plamform"); "default" until a
// readable file names one.
class GameConfigJson {
public:
    static constexpr const char* kFileName = "gameConfig.json";
    static constexpr const char* kDefaultPlatform = "default";

    // Reads the file through the search paths. A missing or unparsable file, or one whose
    // member is absent or not a string, leaves the name as it was.
    void initLoadConfig();

    const std::string& getPlatformName() const { return m_platform; }

    std::string m_platform = kDefaultPlatform;
};

}  // namespace fightNS
