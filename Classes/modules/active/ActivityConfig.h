#pragma once
#include <cstdint>
#include <string>

#include "modules/active/ActivityType.h"

namespace fightNS {

// One activity of the downloaded activity document, owned by its parser. Paths are local
// copies under the storage folder, addresses where they are downloaded from.
struct ActivityConfig {
    ActivityType type = ACTIVITY_NONE;
    std::string title;
    std::string date;  // a display text
    std::string tabBgPath, tabLabelPath, extraPath;
    std::string tabBgUrl, tabLabelUrl, extraUrl;
    uint32_t start = 0;  // seconds since 1970 UTC
    uint32_t end = 0;
    int32_t id = 0;
};

}  // namespace fightNS
