#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <new>
#include <type_traits>

// Memory for the per-emitter stores (particles, quads) handed out from large blocks one after
// another: the stores of emitters made one after another lie one after another, so an update
// over them streams through memory as through one array instead of starting a stream (and its
// first misses) per emitter. A freed store at the end of its block gives the room back at once;
// others are kept as free ranges and reused first-fit; a block with nothing left in it is
// released. Main thread only. Under the address checker every store is a block of its own from
// the heap, freed when given back.
class ParticleStoreArena {
public:
    static constexpr size_t kBlockBytes = 256 * 1024;
    static constexpr size_t kAlign = 64;

    // One arena per kind of store, living for the whole process (emitters may outlive any
    // static of this file).
    static ParticleStoreArena& particles();
    static ParticleStoreArena& quads();

    ParticleStoreArena() = default;
    ~ParticleStoreArena();
    ParticleStoreArena(const ParticleStoreArena&) = delete;
    ParticleStoreArena& operator=(const ParticleStoreArena&) = delete;

    // `bytes` (0 counts as 1) aligned to kAlign; null when the memory cannot be had. A request
    // larger than a block gets a block of its own.
    void* take(size_t bytes);
    // Gives back what take returned for the same `bytes`; null is ignored.
    void give(void* store, size_t bytes);

    // `count` value-initialised records, or null.
    template <class T>
    T* takeStore(int count) {
        static_assert(std::is_trivially_destructible_v<T>, "stores are given back without destructors");
        const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
        T* store = static_cast<T*>(take(sizeof(T) * n));
        if (store != nullptr)
            for (size_t i = 0; i < n; ++i) new (store + i) T();
        return store;
    }
    template <class T>
    void giveStore(T* store, int count) {
        give(store, sizeof(T) * (count > 0 ? static_cast<size_t>(count) : 0));
    }

    size_t blockCount() const { return m_blocks.size(); }

private:
    struct Block {
        char* base = nullptr;
        size_t size = 0;
        size_t top = 0;                       // bytes handed out from the start, as by a stack
        size_t live = 0;                      // stores handed out and not given back
        std::map<size_t, size_t> freeRanges;  // offset -> size, below top, never touching top
    };
    static size_t rounded(size_t bytes) { return bytes == 0 ? kAlign : (bytes + kAlign - 1) & ~(kAlign - 1); }
    // A block of `size` bytes whose first `bytes` hold one store of `asked`; null without memory.
    Block* newBlock(size_t size, size_t bytes, size_t asked);
    void* takeFromFreeRanges(size_t bytes, size_t asked);
    void release(std::map<uintptr_t, Block>::iterator it);

    std::map<uintptr_t, Block> m_blocks;  // by base address
    Block* m_current = nullptr;           // the block new stores are stacked on
};
