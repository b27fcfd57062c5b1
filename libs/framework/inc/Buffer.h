#pragma once
#include <mutex>

// Guards every append to either network buffer and the cutting of received frames. Taken
// after the endpoint's send lock and the network mutex, never before them.
extern std::mutex g_netbuffer_lock;

// A growable byte buffer, one per direction of the game-server link. Bytes in use always sit
// at the front: 0 <= length <= capacity.
class CBuffer {
public:
    // Allocates and zeroes `capacity` bytes when it is positive; no storage otherwise.
    explicit CBuffer(int capacity);
    ~CBuffer();
    CBuffer(const CBuffer&) = delete;
    CBuffer& operator=(const CBuffer&) = delete;

    // Appends `n` bytes under g_netbuffer_lock, growing to capacity + n when the capacity is
    // below n, else to twice the capacity. Returns 0 (nothing done) for null `src`, no storage,
    // a negative `n` or a length that an int cannot hold, else 1.
    int WriteData(const char* src, int n);
    // The capacity that makes room for `n` more bytes after `length` of `capacity`: capacity
    // + n or twice the capacity as above, held at INT_MAX; -1 when length + n exceeds INT_MAX.
    static int grownCapacity(int capacity, int length, int n);
    // Removes `n` bytes from the front; the caller holds the buffer's lock. `n` above the
    // length is a programming error.
    void RemoveData(int n);
    // Length 0; the storage is kept.
    void ResetData() { length_ = 0; }

    char* GetData() const { return data_; }
    int GetDataLen() const { return length_; }
    int GetCapacity() const { return capacity_; }

private:
    char* data_ = nullptr;
    int length_ = 0;
    int capacity_ = 0;
};
