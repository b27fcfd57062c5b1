#pragma once

namespace fightNS {

// The other players in the current scene. Holds nothing yet; the scene notices fill it later. Owned by the data hub. Main thread only.
class PlayerOthers {
public:
    void clear() {}
};

}  // namespace fightNS
