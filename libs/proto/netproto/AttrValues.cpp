/*
 * Keeps a player's attributes in one array of doubles indexed by id, filled from server messages
 * and read back in the number type a caller needs. The store methods overwrite just the slots
 * their input covers, so several messages can be layered until clear() zeroes everything. set()
 * and get() check the id themselves, while storeIndexed() writes directly and bounds its loop
 * instead.
 */
#include "AttrValues.h"

#include <cmath>

#include "PlayerAttr.pb.h"
#include "PlayerBaseInfo.pb.h"

namespace fightNS {

bool isFloatAttr(int id) {
    switch (id) {
        case ATTR_MAX_HP: case ATTR_ATTACK: case ATTR_DEFENCE: case ATTR_HIT: case ATTR_DODGE:
        case ATTR_CRIT: case ATTR_TOUGH: case ATTR_CRIT_ATTACK: case ATTR_DAMAGE_ADD_PERCENT:
        case ATTR_DAMAGE_REDUCE_PERCENT: case ATTR_TMP_VIP_LEVEL: case ATTR_SWEEP_BOOK:
            return true;
        default:
            return false;
    }
}

void AttrValues::clear() {
    for (double& v : values_) v = 0.0;
}

bool AttrValues::set(int id, double value) {
    if (id < 0 || id >= ATTR_ID_COUNT) return false;
    values_[id] = value;
    return true;
}

double AttrValues::get(int id) const {
    if (id < 0 || id >= ATTR_ID_COUNT) return 0.0;
    return values_[id];
}

uint32_t AttrValues::getUint(int id) const {
    const double v = get(id);
    // Converting a value outside uint32's range is undefined, so bound it first.
    if (!(v > 0.0)) return 0;
    // The double holds 2^32 - 1 exactly, so this comparison is exact; it also catches infinity.
    if (v >= 4294967295.0) return UINT32_MAX;
    return static_cast<uint32_t>(v);
}

int AttrValues::storeFrom(const PlayerBaseInfo& info) {
    const int n = info.attrid_size() < info.attrval_size() ? info.attrid_size() : info.attrval_size();
    int stored = 0;
    for (int i = 0; i < n; ++i) {
        // The id is compared while still unsigned, so a huge one is dropped before the narrowing
        // to int.
        if (info.attrid(i) < static_cast<uint32_t>(ATTR_ID_COUNT) &&
            set(static_cast<int>(info.attrid(i)), static_cast<double>(info.attrval(i)))) {
            ++stored;
        }
    }
    return stored;
}

int AttrValues::storeFrom(const google::protobuf::RepeatedPtrField<PlayerAttr>& attrs) {
    int stored = 0;
    for (const PlayerAttr& a : attrs) {
        if (a.id() < static_cast<uint32_t>(ATTR_ID_COUNT) &&
            set(static_cast<int>(a.id()), static_cast<double>(a.value()))) {
            ++stored;
        }
    }
    return stored;
}

int AttrValues::storeIndexed(const google::protobuf::RepeatedField<float>& values) {
    const int n = values.size() < ATTR_ID_COUNT ? values.size() : ATTR_ID_COUNT;
    // Slots from n upward keep their earlier values: a list of 10 changes slots 0 to 9.
    for (int i = 0; i < n; ++i) values_[i] = static_cast<double>(values.Get(i));
    return n;
}

}  // namespace fightNS
