#pragma once
#include <cstddef>
#include <cstdint>
#include <sys/types.h>
#include <vector>

namespace cocos2d {

// An owned byte buffer, as the file utilities hand out whole files.
class Data {
public:
    static const Data Null;

    Data() = default;
    Data(const Data&) = default;
    Data(Data&&) noexcept = default;
    Data& operator=(const Data&) = default;
    Data& operator=(Data&&) noexcept = default;

    unsigned char* getBytes() { return bytes_.empty() ? nullptr : bytes_.data(); }
    const unsigned char* getBytes() const { return bytes_.empty() ? nullptr : bytes_.data(); }
    ssize_t getSize() const { return static_cast<ssize_t>(bytes_.size()); }
    bool isNull() const { return bytes_.empty(); }

    // Copies `size` bytes from `bytes`.
    void copy(const unsigned char* bytes, ssize_t size);
    // Takes the buffer over (here: moves its contents in).
    void fastSet(std::vector<unsigned char>&& bytes) { bytes_ = std::move(bytes); }
    void clear() { bytes_.clear(); }

private:
    std::vector<unsigned char> bytes_;
};

}  // namespace cocos2d
