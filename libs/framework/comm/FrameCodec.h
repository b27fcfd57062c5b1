#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "comm/ProtoHeader.h"

// CRC-32 of IEEE 802.3 (zlib's crc32) over bytes[0, length); 0 for an empty range.
uint32_t crc32_long(const void* data, size_t length);

// The frame rules shared by the sender and the receiver: a 10-byte header (length, id,
// sequence number, CRC-32 of the body, all big-endian) and the body. Everything from offset
// 2 is enciphered as whole 8-byte TEA blocks (offsets 2, 10, 18, ...); the two length bytes
// and a tail shorter than a block stay clear. All work is in place; nothing is copied.
namespace FrameCodec {

constexpr size_t kHeaderSize = 10;
constexpr size_t kMaxSendFrame = 40960;                       // the shared send buffer
constexpr size_t kMaxSendBody = kMaxSendFrame - kHeaderSize;  // 40,950
constexpr size_t kMaxReceiveFrame = 65535;                    // what a u16 length can say

// A header in host order.
struct Header {
    uint16_t len;
    uint16_t id;
    uint16_t seq;
    uint32_t crc;
};

// Sender side. `frame` holds `len` and the id in host order in its first four bytes (as
// ProtoPackTool::getByteFromProto leaves them) and the body behind offset 10. Stamps
// `sequence` and the body's CRC, turns the header big-endian and enciphers the frame.
// Returns the frame length, or 0 (frame untouched) when `len` is below 10.
size_t sealFrame(uint8_t* frame, uint16_t sequence);

// Writes a finished heartbeat (length 10, id 0, `sequence`, CRC 0) into `out`.
void buildHeartbeat(uint8_t out[kHeaderSize], uint16_t sequence);

// Receiver side, step by step.
enum class Cut {
    Frame,     // a whole frame, deciphered; its CRC matches
    NeedMore,  // fewer bytes buffered than the frame needs; nothing was touched
    Damaged,   // a whole frame whose CRC does not match (deciphered in place); drop `length` bytes
    Broken,    // the length field is below 10: the stream cannot be resynchronised
};

// The clear length field of the frame at `bytes` (big-endian); needs 2 readable bytes.
uint16_t frameLength(const uint8_t* bytes);

// Deciphers every whole block of a received frame in place; the length is read from its
// clear first two bytes, which must be at least 10 and all buffered.
void decipherFrame(uint8_t* frame);

// After deciphering: true when the CRC-32 of the body equals the big-endian u32 at offset 6.
bool checkFrame(const uint8_t* frame);

// The header of a deciphered frame, in host order.
Header readHeader(const uint8_t* frame);

// One frame cut from the front of a receive buffer.
struct CutFrame {
    size_t length = 0;           // bytes the frame occupies (drop them for Frame and Damaged)
    uint16_t id = 0;
    uint16_t seq = 0;
    const uint8_t* body = nullptr;
    size_t bodyLength = 0;
};

// Looks at the front of `bytes` (`available` readable bytes): deciphers and checks the first
// frame when it is complete. Never reads past `available`; on NeedMore and Broken nothing
// is changed. `out` is filled for Frame (all fields) and Damaged (`length` only).
Cut cutFrame(uint8_t* bytes, size_t available, CutFrame& out);

// Follows the frames of a received stream as its bytes arrive, on a copy of the frame under
// way, so that the socket thread knows when a whole valid frame (a heartbeat answer included)
// has come without touching the receive buffer. After a length below 10 nothing counts any
// more until reset().
class StreamWatch {
public:
    // The number of frames that `n` more bytes completed with a matching CRC.
    int feed(const uint8_t* bytes, size_t n);
    // A new link: the stream starts again.
    void reset();

private:
    std::vector<uint8_t> frame_;
    bool broken_ = false;
};

}  // namespace FrameCodec
