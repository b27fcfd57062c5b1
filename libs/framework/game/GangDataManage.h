#pragma once

namespace fightNS {

// The guild boss and storage state. Holds nothing yet; the way back to login leaves it. Owned by the data hub. Main thread only.
class GangDataManage {
public:
    void clear() {}
};

}  // namespace fightNS
