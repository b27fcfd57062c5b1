#include "game/ParticleStoreArena.h"

#include <cstdlib>
#include <iterator>
#include <new>

#include "comm/HeapChecked.h"

#ifdef GAME_CHUNKS_POISON
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Under the address sanitizer the room no store holds stays poisoned, so a store's overrun is
// still caught although its neighbour lies right after it.
void poison(const void* from, size_t bytes) {
#ifdef GAME_CHUNKS_POISON
    ASAN_POISON_MEMORY_REGION(from, bytes);
#else
    (void)from;
    (void)bytes;
#endif
}

void unpoison(const void* from, size_t bytes) {
#ifdef GAME_CHUNKS_POISON
    ASAN_UNPOISON_MEMORY_REGION(from, bytes);
#else
    (void)from;
    (void)bytes;
#endif
}

}  // namespace

ParticleStoreArena& ParticleStoreArena::particles() {
    static ParticleStoreArena* arena = new ParticleStoreArena();
    return *arena;
}

ParticleStoreArena& ParticleStoreArena::quads() {
    static ParticleStoreArena* arena = new ParticleStoreArena();
    return *arena;
}

ParticleStoreArena::~ParticleStoreArena() {
    for (auto& [base, block] : m_blocks) {
        unpoison(block.base, block.size);
        std::free(block.base);
    }
}

ParticleStoreArena::Block* ParticleStoreArena::newBlock(size_t size, size_t bytes, size_t asked) {
    char* base = static_cast<char*>(std::aligned_alloc(kAlign, size));
    if (base == nullptr) return nullptr;
    poison(base + asked, size - asked);
    Block& block = m_blocks[reinterpret_cast<uintptr_t>(base)];
    block.base = base;
    block.size = size;
    block.top = bytes;
    block.live = 1;
    return &block;
}

#ifdef GAME_CHUNKS_POISON
// Every store is a block of its own from the heap and goes back to it when given back, so a
// read through a store kept past its give-back is reported even once the next store is out.
void* ParticleStoreArena::take(size_t asked) {
    const size_t bytes = rounded(asked);
    Block* block = newBlock(bytes, bytes, asked);
    return block != nullptr ? block->base : nullptr;
}

void ParticleStoreArena::give(void* store, size_t) {
    if (store == nullptr) return;
    auto it = m_blocks.find(reinterpret_cast<uintptr_t>(store));
    if (it == m_blocks.end()) return;  // not ours
    unpoison(it->second.base, it->second.size);
    std::free(it->second.base);
    m_blocks.erase(it);
}
#else
void* ParticleStoreArena::takeFromFreeRanges(size_t bytes, size_t asked) {
    for (auto& [base, block] : m_blocks) {
        for (auto it = block.freeRanges.begin(); it != block.freeRanges.end(); ++it) {
            if (it->second < bytes) continue;
            const size_t offset = it->first;
            const size_t rest = it->second - bytes;
            block.freeRanges.erase(it);
            if (rest > 0) block.freeRanges.emplace(offset + bytes, rest);
            ++block.live;
            unpoison(block.base + offset, asked);
            return block.base + offset;
        }
        if (block.size - block.top >= bytes) {  // room left above an earlier block's stack
            void* store = block.base + block.top;
            block.top += bytes;
            ++block.live;
            unpoison(store, asked);
            return store;
        }
    }
    return nullptr;
}

void* ParticleStoreArena::take(size_t asked) {
    const size_t bytes = rounded(asked);
    if (m_current != nullptr && m_current->size - m_current->top >= bytes) {
        void* store = m_current->base + m_current->top;
        m_current->top += bytes;
        ++m_current->live;
        unpoison(store, asked);
        return store;
    }
    if (void* reused = takeFromFreeRanges(bytes, asked)) return reused;
    const size_t size = bytes > kBlockBytes ? bytes : kBlockBytes;
    Block* block = newBlock(size, bytes, asked);
    if (block == nullptr) return nullptr;
    // A block of one large store stays out of the stacking; the current one keeps its room.
    if (size == kBlockBytes || m_current == nullptr) m_current = block;
    return block->base;
}

void ParticleStoreArena::release(std::map<uintptr_t, Block>::iterator it) {
    if (m_current == &it->second) m_current = nullptr;
    unpoison(it->second.base, it->second.size);
    std::free(it->second.base);
    m_blocks.erase(it);
}

void ParticleStoreArena::give(void* store, size_t bytes) {
    if (store == nullptr) return;
    bytes = rounded(bytes);
    const auto address = reinterpret_cast<uintptr_t>(store);
    auto it = m_blocks.upper_bound(address);
    if (it == m_blocks.begin()) return;  // not ours
    --it;
    Block& block = it->second;
    const size_t offset = address - it->first;
    if (offset + bytes > block.top) return;  // not ours
    poison(store, bytes);
    if (--block.live == 0) {
        if (m_current == &block) {
            block.top = 0;
            block.freeRanges.clear();
        } else {
            release(it);
        }
        return;
    }
    if (offset + bytes == block.top) {
        // The top of the stack: the room goes back, with any free range now under the top.
        block.top = offset;
        while (!block.freeRanges.empty()) {
            auto last = std::prev(block.freeRanges.end());
            if (last->first + last->second != block.top) break;
            block.top = last->first;
            block.freeRanges.erase(last);
        }
        return;
    }
    // Joined with the free ranges beside it.
    size_t start = offset, size = bytes;
    auto next = block.freeRanges.lower_bound(offset);
    if (next != block.freeRanges.end() && next->first == offset + bytes) {
        size += next->second;
        next = block.freeRanges.erase(next);
    }
    if (next != block.freeRanges.begin()) {
        auto before = std::prev(next);
        if (before->first + before->second == offset) {
            start = before->first;
            size += before->second;
            block.freeRanges.erase(before);
        }
    }
    block.freeRanges.emplace(start, size);
}
#endif
