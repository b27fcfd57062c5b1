#pragma once
#include <cstdint>
#include <string>

namespace fightNS {

// A henchman fighting in a plunder, with the numbers its judge takes as they are.
struct SyncCreateFightMachai {
    uint64_t entityid = 0;  // 0: a new entity
    int32_t avatarid = 0;
    int32_t posx = 0;
    int32_t posy = 0;
    int32_t camptype = 0;
    int32_t hp = 0;
    int32_t defence = 0;
    int32_t attack = 0;
    int32_t aiinterval = 0;  // ms between two runs of its tree
    std::string name;  // the judge's tree name; never displayed
};

}  // namespace fightNS
