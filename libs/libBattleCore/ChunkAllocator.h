#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "comm/HeapChecked.h"

namespace fightNS {

namespace chunk_detail {

// Slots of one size, the size of the first single object asked for.
class Chunks {
public:
    static constexpr size_t kSlotsPerChunk = 256;

    Chunks() = default;
    Chunks(const Chunks&) = delete;
    Chunks& operator=(const Chunks&) = delete;
    ~Chunks() {
        for (void* chunk : m_all) ::operator delete(chunk);
    }

    bool owns(size_t size, size_t align) const { return m_slot != 0 && m_slot == slotFor(size, align); }
    void* take(size_t size, size_t align) {
        if (m_slot == 0) m_slot = slotFor(size, align);
        if (m_slot != slotFor(size, align)) return nullptr;
        if (m_free != nullptr) {
            FreeSlot* slot = m_free;
            m_free = slot->next;
            return slot;
        }
        if (m_next == m_end) {
            m_all.reserve(m_all.size() + 1);
            char* chunk = static_cast<char*>(::operator new(m_slot * kSlotsPerChunk));
            m_all.push_back(chunk);
            m_next = chunk;
            m_end = chunk + m_slot * kSlotsPerChunk;
        }
        void* p = m_next;
        m_next += m_slot;
        return p;
    }
    void give(void* p) { m_free = ::new (p) FreeSlot{m_free}; }

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    // Room for the object or a free-list link, a whole number of the stricter alignment.
    static size_t slotFor(size_t size, size_t align) {
        const size_t a = align > alignof(FreeSlot) ? align : alignof(FreeSlot);
        const size_t s = size > sizeof(FreeSlot) ? size : sizeof(FreeSlot);
        return (s + a - 1) / a * a;
    }

    size_t m_slot = 0;
    FreeSlot* m_free = nullptr;
    char* m_next = nullptr;
    char* m_end = nullptr;
    std::vector<void*> m_all;
};

}  // namespace chunk_detail

// An allocator for node-based containers that hands out single objects from chunks of
// contiguous memory, freed ones first, so a walk over the container reads neighbouring memory
// instead of nodes spread over the heap. All copies and rebinds of an allocator share its
// chunks, which go when the last of them goes; requests for more than one object, or of another
// size than the first, are the global heap's. Not thread-safe. Under the address checker
// every node is the heap's, so a node read after the next one is made is reported.
template <class T>
class ChunkAllocator {
public:
    using value_type = T;

    ChunkAllocator() : m_chunks(std::make_shared<chunk_detail::Chunks>()) {}
    template <class U>
    ChunkAllocator(const ChunkAllocator<U>& other) noexcept : m_chunks(other.m_chunks) {}

    T* allocate(size_t n) {
#ifndef GAME_CHUNKS_POISON
        if (n == 1 && alignof(T) <= alignof(std::max_align_t)) {
            if (void* p = m_chunks->take(sizeof(T), alignof(T))) return static_cast<T*>(p);
        }
#endif
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept {
#ifndef GAME_CHUNKS_POISON
        if (n == 1 && m_chunks->owns(sizeof(T), alignof(T))) {
            m_chunks->give(p);
            return;
        }
#else
        (void)n;
#endif
        ::operator delete(p);
    }

    template <class U>
    bool operator==(const ChunkAllocator<U>& other) const noexcept { return m_chunks == other.m_chunks; }
    template <class U>
    bool operator!=(const ChunkAllocator<U>& other) const noexcept { return m_chunks != other.m_chunks; }

private:
    template <class U>
    friend class ChunkAllocator;

    std::shared_ptr<chunk_detail::Chunks> m_chunks;
};

// A chunk allocator whose every instance of one Tag shares one set of chunks, made on first
// use and kept for the process: containers filled and emptied every frame (one per fighter,
// or pooled with their owners) take the nodes the others gave back instead of the heap's.
// All containers of a Tag hold nodes of one size; any two of them compare equal, so they
// swap and splice as with the global heap. Not thread-safe.
namespace chunk_detail {
// One per tag, whatever the type an allocator of it is rebound to.
template <class Tag>
const ChunkAllocator<char>& sharedChunks() {
    static const ChunkAllocator<char> chunks;
    return chunks;
}
}  // namespace chunk_detail

template <class T, class Tag>
class SharedChunkAllocator : public ChunkAllocator<T> {
public:
    SharedChunkAllocator() noexcept : ChunkAllocator<T>(chunk_detail::sharedChunks<Tag>()) {}
    template <class U>
    SharedChunkAllocator(const SharedChunkAllocator<U, Tag>& other) noexcept : ChunkAllocator<T>(other) {}
};

// Class-wide allocation from chunks, for the objects every fighter owns one of. A class that
// derives from ChunkedNew<itself> has its objects, and each subclass's of its own size, side
// by side in chunks in the order made: a battle step walks every fighter's player, motion and
// nodes in list order, and reads them as a few runs of neighbouring memory instead of lines
// spread over the heap. The chunks are kept for the process (objects may go during exit, after
// statics). Not thread-safe. Under the address checker every object is the heap's instead.
template <class Tag>
class ChunkedNew {
public:
#ifdef GAME_CHUNKS_POISON
    static void* operator new(size_t size) { return ::operator new(size); }
    static void operator delete(void* p, size_t) { ::operator delete(p); }
#else
    static void* operator new(size_t size) {
        void* p = chunksFor(size).take(size, alignof(std::max_align_t));
        if (p == nullptr) throw std::bad_alloc();
        return p;
    }
    // The size is the object's own, a subclass's when deleted through a virtual destructor.
    static void operator delete(void* p, size_t size) {
        if (p != nullptr) chunksFor(size).give(p);
    }

private:
    static chunk_detail::Chunks& chunksFor(size_t size) {
        struct BySize {
            size_t size;
            chunk_detail::Chunks* chunks;
        };
        static std::vector<BySize>& all = *new std::vector<BySize>();
        for (const BySize& entry : all)
            if (entry.size == size) return *entry.chunks;
        all.push_back({size, new chunk_detail::Chunks()});
        return *all.back().chunks;
    }
#endif
};

}  // namespace fightNS
