#pragma once

namespace fightNS {

// The C library's generator, shared by the whole game (main thread only). A seed other than -1
// reseeds it first, which changes the sequence for every other caller as well.

// In [0, 1).
float getRandom0_1(int seed);
// In [0, n) for a positive n; 0 when n is 0.
int getRandomForInt(int n, int seed);

}  // namespace fightNS
