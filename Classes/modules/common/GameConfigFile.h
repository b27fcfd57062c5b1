#pragma once
#include <string>

namespace fightNS {

// The client's tuning values in "config/GameConfig.cfg", a property-list value map. A missing
// file, a missing key or a value that is not a number gives the fallback.
float gameConfigFloat(const std::string& key, float fallback);

}  // namespace fightNS
