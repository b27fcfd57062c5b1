// Frames per second on the wire path, each beside a plain memcpy of the same frame bytes:
//  - pack: encode a message into the shared buffer, stamp the CRC, encipher (sender side);
//  - cut: decipher a buffered frame in place and check its CRC (receiver side, before parse).
// Body sizes: 64 bytes, 1 KiB and the largest a client sends, 40,950 bytes. The memcpy
// buffers are page-aligned, so the yardstick measures memory rather than a misaligned copy.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "PlayerRenameRequest.pb.h"
#include "comm/FrameCodec.h"
#include "comm/ProtoPackTool.h"

namespace {

// A message whose encoding is exactly `body` bytes (field tag, length, text).
PlayerRenameRequest messageOfBodySize(size_t body) {
    PlayerRenameRequest m;
    for (size_t text = body; text > 0; --text) {
        m.set_name(std::string(text, 'x'));
        if (m.ByteSizeLong() == body) return m;
    }
    return m;
}

void BM_PackAndEncipher(benchmark::State& state) {
    PlayerRenameRequest m = messageOfBodySize(static_cast<size_t>(state.range(0)));
    char* frame = nullptr;
    int length = 0;
    uint16_t seq = 0;
    for (auto _ : state) {
        ProtoPackTool::getByteFromProto(442, &m, &frame, length);
        FrameCodec::sealFrame(reinterpret_cast<uint8_t*>(frame), seq++);
        benchmark::DoNotOptimize(frame);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * length);
}

void BM_CutDecipherAndCheck(benchmark::State& state) {
    PlayerRenameRequest m = messageOfBodySize(static_cast<size_t>(state.range(0)));
    char* frame = nullptr;
    int length = 0;
    ProtoPackTool::getByteFromProto(442, &m, &frame, length);
    FrameCodec::sealFrame(reinterpret_cast<uint8_t*>(frame), 1);
    std::vector<uint8_t> buffer(frame, frame + length);
    FrameCodec::CutFrame cut;
    if (FrameCodec::cutFrame(buffer.data(), buffer.size(), cut) != FrameCodec::Cut::Frame) {
        state.SkipWithError("sealed frame did not check");
        return;
    }
    // Deciphering in place leaves plain bytes behind; cutting them again does the same work
    // (every block deciphered, the CRC computed over the whole body) and reports Damaged.
    for (auto _ : state) {
        benchmark::DoNotOptimize(FrameCodec::cutFrame(buffer.data(), buffer.size(), cut));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * length);
}

// Both buffers start on a page: two vectors of one size may sit at page offsets 16 bytes
// apart, which sends a large copy down a slow path and makes the yardstick measure that.
struct PageAlignedBytes {
    explicit PageAlignedBytes(size_t size) : bytes(static_cast<uint8_t*>(std::aligned_alloc(kPage, roundUp(size)))) {}
    ~PageAlignedBytes() { std::free(bytes); }
    PageAlignedBytes(const PageAlignedBytes&) = delete;
    PageAlignedBytes& operator=(const PageAlignedBytes&) = delete;
    static constexpr size_t kPage = 4096;
    static size_t roundUp(size_t size) { return (size + kPage - 1) / kPage * kPage; }
    uint8_t* bytes;
};

void BM_Memcpy(benchmark::State& state) {
    const size_t length = static_cast<size_t>(state.range(0)) + FrameCodec::kHeaderSize;
    PageAlignedBytes from(length), to(length);
    std::memset(from.bytes, 0x5A, length);
    std::memset(to.bytes, 0, length);
    for (auto _ : state) {
        std::memcpy(to.bytes, from.bytes, length);
        benchmark::DoNotOptimize(to.bytes);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(length));
}

}  // namespace

BENCHMARK(BM_PackAndEncipher)->Arg(64)->Arg(1024)->Arg(40950);
BENCHMARK(BM_CutDecipherAndCheck)->Arg(64)->Arg(1024)->Arg(40950);
BENCHMARK(BM_Memcpy)->Arg(64)->Arg(1024)->Arg(40950);
