#include "comm/RandomNumbers.h"

#include <cmath>
#include <cstdlib>

namespace fightNS {
namespace {
void reseed(int seed) {
    if (seed != -1) std::srand(static_cast<unsigned>(seed));
}
}  // namespace

float getRandom0_1(int seed) {
    reseed(seed);
    const float value = static_cast<float>(std::rand() * (1.0 / 2147483648.0));
    // The largest draws round up to 1.0f in single precision; keep the range half-open.
    return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

int getRandomForInt(int n, int seed) {
    reseed(seed);
    const int draw = std::rand();
    return n == 0 ? 0 : draw % n;
}

}  // namespace fightNS
