#pragma once
#include <cstdint>

namespace fightNS {

// The player's bag. For now it only asks for its parts (ListBagRequest 26); the answers are
// kept once the bag is built. Owned by the data hub. Main thread only.
class BagItems {
public:
    static constexpr int kListBagRequest = 26;

    // Sends 26 with the bag type.
    void RequestBagData(uint32_t bagType);
    void clear() {}
};

}  // namespace fightNS
