#pragma once

namespace fightNS {

// The level-gift counter the main city shows. Holds nothing yet; the way back to login leaves it. Owned by the data hub. Main thread only.
class LevelGiftItemNumManage {
public:
    void clear() {}
};

}  // namespace fightNS
