#pragma once
// The engine's uniform random numbers. Every draw comes from one generator, so a test that seeds it
// (`seedRandom`) replays particles and battle effects exactly. Main thread only, like the rest of the
// scene graph: the generator holds no lock.
#include <random>
#include <type_traits>

namespace cocos2d {

// The generator behind every engine draw; seeded from the system at first use.
std::mt19937& randomEngine();

// Restarts the generator from `seed`: the draws that follow repeat those after any earlier call with it.
void seedRandom(unsigned seed);

// Integers and reals: uniform in [min, max], both bounds reachable.
// Bounds given the wrong way round are swapped.
template <typename T>
T random(T min, T max) {
    if (max < min) std::swap(min, max);
    if constexpr (std::is_integral_v<T>) {
        return std::uniform_int_distribution<T>(min, max)(randomEngine());
    } else {
        static_assert(std::is_floating_point_v<T>, "random draws integers or reals");
        if (!(min < max)) return min;
        return std::uniform_real_distribution<T>(min, max)(randomEngine());
    }
}

// Uniform in [0, 1].
float rand_0_1();

// Uniform in [-1, 1].
float rand_minus1_1();

}  // namespace cocos2d
