/*
 * Maps a Result to a fixed lowercase phrase; the switch has no default, so a value outside the
 * enumeration drops through to "unknown".
 */
#include "sound/SoundTypes.h"

namespace sound {

const char* resultText(Result r) {
    switch (r) {
        case Result::Ok: return "ok";
        case Result::ErrInvalidParam: return "invalid parameter";
        case Result::ErrNotInitialised: return "not initialised";
        case Result::ErrBadData: return "bad data";
        case Result::ErrEventNotFound: return "event not found";
        case Result::ErrBankNotLoaded: return "sample bank not loaded";
    }
    return "unknown";
}

}  // namespace sound
