#pragma once

namespace fightNS {

// The queue of red packets announced to the player. Holds nothing yet. Owned by the data hub. Main thread only.
class HongBaoDataManage {
public:
    void clear() {}
};

}  // namespace fightNS
