#pragma once
#include <cstddef>
#include <string>

#include "sound/SoundTypes.h"

namespace sound {

// A sample bank made from bytes in memory. With kSoundOpenMemoryPoint the bytes are not
// copied, so they must stay allocated while the sound lives.
class Sound {
public:
    Sound(std::string bankName, unsigned mode, const char* data, std::size_t size)
        : bankName_(std::move(bankName)), mode_(mode), data_(data), size_(size) {}

    const std::string& bankName() const { return bankName_; }
    unsigned mode() const { return mode_; }
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    std::string bankName_;
    unsigned mode_;
    const char* data_;
    std::size_t size_;
};

}  // namespace sound
