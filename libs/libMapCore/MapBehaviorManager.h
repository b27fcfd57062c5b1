#pragma once

namespace fightNS {

// The stage-script runner. Its scripts come with the map core; the way back to login only
// deletes it.
class MapBehaviorManager {
public:
    virtual ~MapBehaviorManager() = default;
};

}  // namespace fightNS
