#pragma once

namespace fightNS {

// The wings. Holds nothing yet; its list is built from the wing table once the wing model
// exists. Owned by the data hub. Main thread only.
class WingDataManage {
public:
    void iniData() {}
    void clear() {}
};

}  // namespace fightNS
