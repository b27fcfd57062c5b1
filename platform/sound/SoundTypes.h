#pragma once

namespace sound {

// Every call reports one of these; only Ok means the call did what it says.
enum class Result { Ok, ErrInvalidParam, ErrNotInitialised, ErrBadData, ErrEventNotFound, ErrBankNotLoaded };

// Ways of fetching an event. InfoOnlyFromLoaded never reads from disk: it fails for a name
// whose project or sample bank is not in memory.
enum class EventMode { Default, InfoOnlyFromLoaded };

// What an event callback is told.
enum class CallbackType { Started, Finished };

// How a sound is created from memory; the device keeps only the flags.
enum SoundMode : unsigned {
    kSound2D = 1u << 0,
    kSoundHardware = 1u << 1,
    kSoundCreateCompressedSample = 1u << 2,
    kSoundOpenMemoryPoint = 1u << 3,
};

const char* resultText(Result r);

}  // namespace sound
