#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "sound/Journal.h"
#include "sound/Sound.h"

namespace sound {

// The low-level system under the event system: makes sounds from sample-bank bytes.
class System {
public:
    explicit System(Journal& journal) : journal_(journal) {}

    // `data` must hold a sample-bank manifest; ErrBadData otherwise. The sound belongs to the
    // system and lives as long as it.
    Result createSound(const char* data, unsigned mode, std::size_t length, Sound** sound);

private:
    Journal& journal_;
    std::vector<std::unique_ptr<Sound>> sounds_;
};

}  // namespace sound
