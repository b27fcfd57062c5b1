#pragma once
#include <cstdio>
#include <cstdlib>

// Programming errors stop here in every build type (release builds define NDEBUG, so the C
// assert would let them pass). The line names the condition and the source file.
#define GAME_ASSERT(cond)                                                                         \
    do {                                                                                          \
        if (!(cond)) {                                                                            \
            std::fprintf(stderr, "Assertion failed: \"%s\" in %s:%d\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (0)
