#pragma once
#include <cstdint>

#include "AttrIdDefine.h"

class PlayerBaseInfo;

namespace fightNS {

// The attrval at the first position whose attrid equals `id`, or -1 when the id is absent
// (or the record is null, or the value list is shorter than the id list there). The result
// is wide enough for every uint32 value and the -1.
int64_t getAttrValueFromPlayerInfo(const PlayerBaseInfo* info, AttrIdDefine id);

}  // namespace fightNS
