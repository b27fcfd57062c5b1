/*
 * Formats a clock by taking seconds modulo 3600 before dividing, so 3600 gives "00:00".
 */
#include "modules/common/CountdownText.h"

#include <cstdio>

namespace fightNS {

std::string minutesAndSeconds(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds % 3600) / 60, seconds % 60);
    return text;
}

}  // namespace fightNS
