/*
 * Appends bytes at the end of one heap block and cuts them from its front, moving the rest down so
 * that the oldest byte stays at offset 0. WriteData takes the shared mutex itself, while
 * RemoveData relies on the caller holding it. As a std::mutex is not recursive, code that holds it
 * must not call WriteData.
 */
#include "inc/Buffer.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include "comm/GameAssert.h"

std::mutex g_netbuffer_lock;

CBuffer::CBuffer(int capacity) {
    if (capacity > 0) {
        data_ = new char[capacity]();
        capacity_ = capacity;
    }
}

CBuffer::~CBuffer() { delete[] data_; }

int CBuffer::WriteData(const char* src, int n) {
    if (src == nullptr || data_ == nullptr || n < 0) return 0;
    std::lock_guard<std::mutex> lock(g_netbuffer_lock);
    if (capacity_ - length_ < n) {
        // With capacity 8, length 6 and n 4, only 2 bytes are free and the block grows to 16; with
        // n 20 it grows to 28.
        const int capacity = grownCapacity(capacity_, length_, n);
        if (capacity < 0) return 0;
        char* storage = new char[capacity];
        std::memcpy(storage, data_, length_);
        delete[] data_;
        data_ = storage;
        capacity_ = capacity;
    }
    std::memcpy(data_ + length_, src, n);
    length_ += n;
    return 1;
}

int CBuffer::grownCapacity(int capacity, int length, int n) {
    // Summed in 64 bits, since the int sum could overflow before the comparison.
    if (static_cast<int64_t>(length) + n > INT_MAX) return -1;
    // Either way the new free space is at least n.
    const int64_t grown = capacity < n ? static_cast<int64_t>(capacity) + n : static_cast<int64_t>(capacity) * 2;
    return grown > INT_MAX ? INT_MAX : static_cast<int>(grown);
}

void CBuffer::RemoveData(int n) {
    GAME_ASSERT(n >= 0 && n <= length_);
    if (n == length_) {
        length_ = 0;
        return;
    }
    // The two ranges overlap when fewer bytes are removed than remain, which memcpy does not
    // allow.
    std::memmove(data_, data_ + n, length_ - n);
    length_ -= n;
}
