#pragma once

// GAME_CHUNKS_POISON is set when the address checker is built in. Under it the battle's chunk
// allocators, the object pools, the particle stores and the path nodes take every node and
// object from the heap and give it back there when freed, so a read after the next one is made
// meets freed memory and is reported, instead of meeting it.
#if defined(__SANITIZE_ADDRESS__)
#define GAME_CHUNKS_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_CHUNKS_POISON 1
#endif
#endif
