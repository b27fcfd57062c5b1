/*
 * Holds the one generator behind the engine's draws, created and seeded on first use.
 */
#include "engine/Random.h"

namespace cocos2d {

std::mt19937& randomEngine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void seedRandom(unsigned seed) { randomEngine().seed(seed); }

float rand_0_1() { return random(0.0f, 1.0f); }

float rand_minus1_1() { return random(-1.0f, 1.0f); }

}  // namespace cocos2d
