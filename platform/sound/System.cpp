/*
 * Turns sample-bank bytes into a Sound the system owns, journalling each success and each parse
 * failure, but not rejected arguments.
 */
#include "sound/System.h"

#include "sound/BankManifest.h"

namespace sound {

Result System::createSound(const char* data, unsigned mode, std::size_t length, Sound** sound) {
    if (sound == nullptr) return Result::ErrInvalidParam;
    *sound = nullptr;
    // The output is already null here, so a failed call leaves no stale pointer.
    if (data == nullptr || length == 0) return Result::ErrInvalidParam;
    std::string bankName, error;
    if (!parseSampleBank(data, length, bankName, error)) {
        journal_.record("createSound failed", error);
        return Result::ErrBadData;
    }
    sounds_.push_back(std::make_unique<Sound>(bankName, mode, data, length));
    *sound = sounds_.back().get();
    journal_.record("createSound", bankName, static_cast<float>(mode));
    return Result::Ok;
}

}  // namespace sound
