#pragma once

namespace fightNS {

// The VIP state. For now it only asks for it (352 VIP data, 190 recharge flags); the answers
// are kept once the VIP model is built. Owned by the data hub. Main thread only.
class VipDataManage {
public:
    void requestVipData();
    void clear() {}
};

}  // namespace fightNS
