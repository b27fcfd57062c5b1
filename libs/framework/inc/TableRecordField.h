#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads a key field of a packed record by its byte offset; the holders index records of types
// they know nothing else about.
template <typename T>
int32_t tableFieldAt(const T* record, size_t offset) {
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(record) + offset, sizeof(v));
    return v;
}
