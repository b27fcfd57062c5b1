#pragma once
#include <string>

#include "AttrIdDefine.h"
#include "AttrValues.h"

namespace fightNS {

// A player's name and the 66 attribute values, by attribute id (ids 0 to 65, all 0 at first).
struct BaseAttr {
    std::string name;
    AttrValues values;
};

}  // namespace fightNS
