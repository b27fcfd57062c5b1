#pragma once
#include <cstdint>

#include <google/protobuf/repeated_field.h>

#include "AttrIdDefine.h"

class PlayerAttr;
class PlayerBaseInfo;

namespace fightNS {

// The 66 attribute values of a player (ids 0 to 65). Each slot is a double, which holds every
// uint32 the server sends in PlayerBaseInfo exactly (gold, experience above 2^24 included) and
// every float it sends in PlayerAttr or GetUserDetailAnswer with its fraction. An id outside
// 0..65 is not stored and reads as 0.
class AttrValues {
public:
    AttrValues() { clear(); }

    void clear();

    // False, and nothing stored, for an id outside 0..65.
    bool set(int id, double value);

    double get(int id) const;
    float getFloat(int id) const { return static_cast<float>(get(id)); }
    // Truncated toward zero; a negative or NaN value gives 0, one beyond 2^32 - 1 gives 2^32 - 1.
    uint32_t getUint(int id) const;

    // Stores the record's attrid/attrval pairs in order (a later pair of the same id wins);
    // a pair whose id is outside 0..65 is skipped, and so are ids without a value when the
    // two lists differ in length. Returns the number of values stored.
    int storeFrom(const PlayerBaseInfo& info);
    // Stores each entry's value under its id, with the same rules.
    int storeFrom(const google::protobuf::RepeatedPtrField<PlayerAttr>& attrs);
    // A list indexed by attribute id (element i is attribute i); elements past 65 are skipped.
    int storeIndexed(const google::protobuf::RepeatedField<float>& values);

private:
    double values_[ATTR_ID_COUNT];
};

}  // namespace fightNS
