#pragma once
#include <cstddef>
#include <cstdint>

// TEA, 32 rounds, delta 0x9E3779B9, on one block of two 32-bit words (y, z).
void tea_encipher(uint32_t block[2], const uint32_t key[4]);
void tea_decipher(uint32_t block[2], const uint32_t key[4]);

// One block in place under the frame key (FrameKey::words()).
void sg_encrypt(uint32_t block[2]);
void sg_decrypt(uint32_t block[2]);

// Every whole 8-byte block of bytes[0, length) in place, each word read and written
// little-endian; a tail shorter than a block stays as it is.
void tea_encipher_bytes(uint8_t* bytes, size_t length);
void tea_decipher_bytes(uint8_t* bytes, size_t length);
