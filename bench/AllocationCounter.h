// A counting operator new for a benchmark program: include it in exactly one file of the
// program (it replaces the program's global operator new and delete). Each measured frame
// should allocate nothing once steady; the counter says how far a case is from that.
//
// With BENCH_ALLOCATION_TRACE=N in the environment, the first N allocations made while a
// count is open write their call stack (addresses, as `backtrace` gives them; `addr2line -fCe`
// names them) to allocation_trace.txt in the working folder, so the place that allocates can
// be found without a profiler. A file, not stderr: the sample benchmarks silence stderr.
// BENCH_ALLOCATION_TRACE_SKIP=M passes over the first M of them, so that pools still growing
// in the first measured frames do not fill the file.
#pragma once

#include <benchmark/benchmark.h>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace bench_alloc {

inline std::atomic<uint64_t> g_allocations{0};
inline std::atomic<bool> g_counting{false};
inline std::atomic<long> g_traceLeft{-1};
inline std::atomic<long> g_traceSkip{0};
inline std::atomic<int> g_traceFile{-1};
inline thread_local bool t_inTrace = false;

inline void traceAllocation(size_t size) {
    long left = g_traceLeft.load(std::memory_order_relaxed);
    if (left < 0) {
        const char* setting = std::getenv("BENCH_ALLOCATION_TRACE");
        left = setting != nullptr ? std::atol(setting) : 0;
        g_traceLeft.store(left, std::memory_order_relaxed);
        const char* skip = std::getenv("BENCH_ALLOCATION_TRACE_SKIP");
        g_traceSkip.store(skip != nullptr ? std::atol(skip) : 0, std::memory_order_relaxed);
        if (left > 0) g_traceFile.store(::open("allocation_trace.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644));
    }
    const int fd = g_traceFile.load(std::memory_order_relaxed);
    if (left == 0 || t_inTrace || fd < 0) return;
    if (const long skip = g_traceSkip.load(std::memory_order_relaxed); skip > 0) {
        g_traceSkip.store(skip - 1, std::memory_order_relaxed);
        return;
    }
    g_traceLeft.store(left - 1, std::memory_order_relaxed);
    t_inTrace = true;
    void* frames[24];
    const int depth = backtrace(frames, 24);
    char head[48];
    const int length = std::snprintf(head, sizeof head, "allocation of %zu bytes:\n", size);
    if (length > 0 && ::write(fd, head, static_cast<size_t>(length)) == length) backtrace_symbols_fd(frames, depth, fd);
    t_inTrace = false;
}

inline void* countedAllocation(size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
        traceAllocation(size);
    }
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}

// Counts the allocations between its making and `report` (less the paused stretches), as
// "allocations_per_frame" over the state's iterations.
class FrameAllocations {
public:
    FrameAllocations() : m_before(g_allocations.load()) { g_counting.store(true); }
    ~FrameAllocations() { g_counting.store(false); }

    // Around the benchmark's own bookkeeping between frames.
    void pause() { g_counting.store(false); }
    void resume() { g_counting.store(true); }

    void report(benchmark::State& state) {
        g_counting.store(false);
        const uint64_t made = g_allocations.load() - m_before;
        const auto frames = state.iterations() > 0 ? state.iterations() : 1;
        state.counters["allocations_per_frame"] = static_cast<double>(made) / static_cast<double>(frames);
    }

private:
    uint64_t m_before;
};

}  // namespace bench_alloc

void* operator new(size_t size) { return bench_alloc::countedAllocation(size); }
void* operator new[](size_t size) { return bench_alloc::countedAllocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
