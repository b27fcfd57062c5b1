#pragma once
#include <cstdint>

// The 10-byte header in front of every frame. On the wire every field is big-endian and all
// but `len` are enciphered; the struct only fixes the byte layout (no padding, `crc` at
// offset 6). Read and write a frame's fields through FrameCodec, never through these members
// directly: a received header is in wire order and may sit at any address.
#pragma pack(push, 1)
struct st_protoHeader {
    uint16_t len;   // whole frame, header included: 10 to 65,535
    uint16_t id;    // 0 heartbeat, 1 to 815 wire messages
    uint16_t seq;   // the sender's frame counter
    uint32_t crc;   // CRC-32 of the body (offsets 10 to len - 1)
};
#pragma pack(pop)

static_assert(sizeof(st_protoHeader) == 10, "the frame header is exactly 10 bytes");
