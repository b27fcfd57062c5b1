#pragma once
#include <cstdint>
#include <vector>

namespace fightNS {

// The value records the bag keeps. Plain copies: lookups hand them out by value.

struct ItemBase {
    uint32_t id = 0;
    int32_t count = 0;
    int32_t index = 0;   // place in the sorted list
    int32_t serverPos = 0;

    // Id ascending, then count descending.
    bool operator<(const ItemBase& o) const { return id != o.id ? id < o.id : count > o.count; }
};
using ItemInfo = ItemBase;

struct EquipInfo : ItemBase {
    uint64_t uuid = 0;
    int32_t strengthenLevel = 0;
    int32_t upgradeLevel = 0;
};

struct JewelyBase {
    uint32_t id = 0;
    int32_t index = 0;
    int32_t pos = 0;
    std::vector<int32_t> attrIds;
    std::vector<int32_t> attrValues;
    std::vector<int32_t> addAttrIds;
    std::vector<int32_t> addAttrValues;

    // Id descending.
    bool operator>(const JewelyBase& o) const { return id > o.id; }
};

// A fate stone; both positions come from the server's one position.
struct MinggeBase {
    uint32_t id = 0;
    int32_t level = 0;
    int32_t exp = 0;
    uint32_t pos = 0;
    uint32_t pos2 = 0;
    bool locked = false;
};

constexpr uint32_t kTitleNeverExpires = 4294967295u;

struct PlayerTitle {
    uint32_t id = 0;
    int32_t status = 0;  // not 0: in use
    uint32_t expiry = kTitleNeverExpires;
};

// The gem holes of one equipment position, entry k of each list for hole k.
struct gemSlot {
    std::vector<int32_t> hole;
    std::vector<int32_t> level;
    std::vector<int32_t> state;
};

}  // namespace fightNS
