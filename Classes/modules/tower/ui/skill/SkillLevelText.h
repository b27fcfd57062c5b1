#pragma once
#include <string>

namespace fightNS {

// Text 272 (the level a skill or the configuration needs) with the level in its one integer
// conversion. A row holding any other conversions is a data fault: it is shown as it stands.
std::string skillLevelText(int level);

}  // namespace fightNS
