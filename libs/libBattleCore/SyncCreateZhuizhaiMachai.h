#pragma once
#include <cstdint>
#include <string>

namespace fightNS {

// A henchman walking the debt-collection screen, as that screen asks for it.
struct SyncCreateZhuizhaiMachai {
    uint64_t entityid = 0;  // 0: a new entity
    int32_t avatarid = 0;
    int32_t posx = 0;
    int32_t posy = 0;
    int32_t camptype = 0;
    std::string name;  // shown over it
};

}  // namespace fightNS
