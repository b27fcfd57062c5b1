/*
 * Looks up an attribute by its first matching id; -1 reports a null record, a negative or absent
 * id, or a missing value.
 */
#include "PlayerInfoAttrs.h"

#include "PlayerBaseInfo.pb.h"

namespace fightNS {

int64_t getAttrValueFromPlayerInfo(const PlayerBaseInfo* info, AttrIdDefine id) {
    if (info == nullptr || id < 0) return -1;
    for (int i = 0; i < info->attrid_size(); ++i) {
        if (info->attrid(i) != static_cast<uint32_t>(id)) continue;
        if (i >= info->attrval_size()) return -1;
        return static_cast<int64_t>(info->attrval(i));
    }
    return -1;
}

}  // namespace fightNS
