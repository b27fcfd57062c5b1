#pragma once

namespace fightNS {

// The pets. Holds nothing yet. Owned by the data hub. Main thread only.
class PetManage {
public:
    void clear() {}
};

}  // namespace fightNS
