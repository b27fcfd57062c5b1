#include "comm/TeaCipher.h"

#include "comm/FrameKey.h"

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr int kRounds = 32;

inline uint32_t loadLe(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

inline void storeLe(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

template <void (*Cipher)(uint32_t*, const uint32_t*)>
void forEachBlock(uint8_t* bytes, size_t length) {
    const uint32_t* key = FrameKey::words();
    for (size_t off = 0; off + 8 <= length; off += 8) {
        uint32_t block[2] = {loadLe(bytes + off), loadLe(bytes + off + 4)};
        Cipher(block, key);
        storeLe(bytes + off, block[0]);
        storeLe(bytes + off + 4, block[1]);
    }
}

}  // namespace

void tea_encipher(uint32_t block[2], const uint32_t key[4]) {
    uint32_t y = block[0], z = block[1], sum = 0;
    for (int i = 0; i < kRounds; ++i) {
        sum += kDelta;
        y += ((z << 4) + key[0]) ^ (z + sum) ^ ((z >> 5) + key[1]);
        z += ((y << 4) + key[2]) ^ (y + sum) ^ ((y >> 5) + key[3]);
    }
    block[0] = y;
    block[1] = z;
}

void tea_decipher(uint32_t block[2], const uint32_t key[4]) {
    uint32_t y = block[0], z = block[1], sum = kDelta * kRounds;
    for (int i = 0; i < kRounds; ++i) {
        z -= ((y << 4) + key[2]) ^ (y + sum) ^ ((y >> 5) + key[3]);
        y -= ((z << 4) + key[0]) ^ (z + sum) ^ ((z >> 5) + key[1]);
        sum -= kDelta;
    }
    block[0] = y;
    block[1] = z;
}

void sg_encrypt(uint32_t block[2]) { tea_encipher(block, FrameKey::words()); }
void sg_decrypt(uint32_t block[2]) { tea_decipher(block, FrameKey::words()); }

void tea_encipher_bytes(uint8_t* bytes, size_t length) { forEachBlock<tea_encipher>(bytes, length); }
void tea_decipher_bytes(uint8_t* bytes, size_t length) { forEachBlock<tea_decipher>(bytes, length); }
