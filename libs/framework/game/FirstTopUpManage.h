#pragma once

namespace fightNS {

// The first top-up state. Holds nothing yet; the way back to login leaves it. Owned by the data hub. Main thread only.
class FirstTopUpManage {
public:
    void clear() {}
};

}  // namespace fightNS
