/*
 * Enciphers and deciphers in place with 32-round TEA, on 8-byte blocks of two 32-bit words. The
 * byte functions send groups of eight blocks through cipherLanes and the remaining blocks through
 * tea_encipher or tea_decipher, so both paths must keep computing the same rounds. The key comes
 * from FrameKey::words(), except where a caller passes its own.
 */
#include "comm/TeaCipher.h"

#include "comm/FrameKey.h"

namespace {

constexpr uint32_t kDelta = 0x9E3779B9u;
constexpr int kRounds = 32;

// Built by shifts, so host byte order and the alignment of p don't matter: bytes 78 56 34 12 give
// 0x12345678.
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

// Blocks are independent, so several go through the rounds side by side: one block's rounds
// form a single dependency chain, and kLanes chains at once let the CPU overlap them.
constexpr size_t kLanes = 8;

template <bool Encipher>
void cipherLanes(uint8_t* bytes, const uint32_t* key) {
    uint32_t y[kLanes], z[kLanes];
    for (size_t l = 0; l < kLanes; ++l) {
        y[l] = loadLe(bytes + 8 * l);
        z[l] = loadLe(bytes + 8 * l + 4);
    }
    const uint32_t k0 = key[0], k1 = key[1], k2 = key[2], k3 = key[3];
    if (Encipher) {
        uint32_t sum = 0;
        for (int i = 0; i < kRounds; ++i) {
            sum += kDelta;
            for (size_t l = 0; l < kLanes; ++l) y[l] += ((z[l] << 4) + k0) ^ (z[l] + sum) ^ ((z[l] >> 5) + k1);
            // Needs the y just updated in the same lane, so the two loops can't be merged across
            // lanes or swapped.
            for (size_t l = 0; l < kLanes; ++l) z[l] += ((y[l] << 4) + k2) ^ (y[l] + sum) ^ ((y[l] >> 5) + k3);
        }
    } else {
        // The sum enciphering ends on, wrapped to 32 bits: 0xC6EF3720.
        uint32_t sum = kDelta * kRounds;
        for (int i = 0; i < kRounds; ++i) {
            for (size_t l = 0; l < kLanes; ++l) z[l] -= ((y[l] << 4) + k2) ^ (y[l] + sum) ^ ((y[l] >> 5) + k3);
            for (size_t l = 0; l < kLanes; ++l) y[l] -= ((z[l] << 4) + k0) ^ (z[l] + sum) ^ ((z[l] >> 5) + k1);
            sum -= kDelta;
        }
    }
    for (size_t l = 0; l < kLanes; ++l) {
        storeLe(bytes + 8 * l, y[l]);
        storeLe(bytes + 8 * l + 4, z[l]);
    }
}

template <bool Encipher>
void forEachBlock(uint8_t* bytes, size_t length) {
    const uint32_t* key = FrameKey::words();
    size_t off = 0;
    // For 84 bytes this loop takes bytes 0 to 63, the next one 64 to 79, and the last 4 stay
    // unchanged.
    for (; off + 8 * kLanes <= length; off += 8 * kLanes) cipherLanes<Encipher>(bytes + off, key);
    for (; off + 8 <= length; off += 8) {
        uint32_t block[2] = {loadLe(bytes + off), loadLe(bytes + off + 4)};
        if (Encipher) {
            tea_encipher(block, key);
        } else {
            tea_decipher(block, key);
        }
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
        // Runs a round backwards: z is restored first, while y is still the value that z was mixed
        // with, and sum drops only after both.
        z -= ((y << 4) + key[2]) ^ (y + sum) ^ ((y >> 5) + key[3]);
        y -= ((z << 4) + key[0]) ^ (z + sum) ^ ((z >> 5) + key[1]);
        sum -= kDelta;
    }
    block[0] = y;
    block[1] = z;
}

// Takes words that are already loaded, so unlike the byte functions it does no little-endian
// conversion.
void sg_encrypt(uint32_t block[2]) { tea_encipher(block, FrameKey::words()); }
void sg_decrypt(uint32_t block[2]) { tea_decipher(block, FrameKey::words()); }

void tea_encipher_bytes(uint8_t* bytes, size_t length) { forEachBlock<true>(bytes, length); }
void tea_decipher_bytes(uint8_t* bytes, size_t length) { forEachBlock<false>(bytes, length); }
