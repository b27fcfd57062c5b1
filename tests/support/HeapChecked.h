#pragma once
#include <gtest/gtest.h>

#include "comm/HeapChecked.h"

// What a test of slot reuse measures is the plain build's: under the address checker the chunk
// allocators, pools and stores take every node and object from the heap (comm/HeapChecked.h).
#ifdef GAME_CHUNKS_POISON
#define SKIP_WHERE_OBJECTS_ARE_THE_HEAPS() GTEST_SKIP() << "under the address checker objects are the heap's"
#else
#define SKIP_WHERE_OBJECTS_ARE_THE_HEAPS() (void)0
#endif
