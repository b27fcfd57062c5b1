#pragma once
#include <string>

namespace fightNS {

// A countdown's clock: the minutes within the hour and the seconds, two digits each
// (3725 -> "02:05"); hours are dropped.
std::string minutesAndSeconds(int seconds);

}  // namespace fightNS
