#pragma once
#include <cstddef>
#include <cstdint>
#include <array>
#include <cstring>
#include <string>

// Pieces shared by the packed configuration records: the {type, value} attribute entry that
// many records embed, and the reading of fixed-size text fields. Records are copied raw from
// their files, so a text that fills its field carries no terminator; readers stop at the end.

#pragma pack(push, 1)
// `type` is an attribute id (0 to 65), also the caption row in tagTipAttribute.
struct tagAttrEntry {
    int32_t type;
    int32_t value;
};
#pragma pack(pop)
static_assert(sizeof(tagAttrEntry) == 8, "attribute entry is 8 bytes");

// The file format fixes every record's size and the offsets its readers use.
#define TABLE_RECORD_SIZE(T, n) static_assert(sizeof(T) == (n), #T " record size")
#define TABLE_FIELD_AT(T, f, off) static_assert(offsetof(T, f) == (off), #T "." #f " offset")

namespace fightNS {

// The text of a fixed-size field, up to its first zero byte or the field's end.
template <size_t N>
std::string recordText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

template <size_t N>
bool recordTextEmpty(const char (&field)[N]) {
    return N == 0 || field[0] == '\0';
}

// A record's used-entry count kept inside its array: a count from a damaged file never
// walks past the array.
inline int usedCount(int32_t count, int capacity) {
    return count < 0 ? 0 : (count > capacity ? capacity : count);
}

// Number of attribute ids (0 to 65); sums by attribute are kept in arrays of this size.
constexpr int kAttrIdCount = 66;

}  // namespace fightNS

// The holders of the table store (declared with the store); lookups and walks below take them
// by reference so a caller passes fightNS::GameConfigData::getInstance()->m_<Table>.
template <class T> class ResMapTempete;
template <class T> class ResMultiMapTempete;
template <class T> class ResJewelryMapTempete;

namespace fightNS {

// Sums of attribute values by attribute id; ids outside 0 to 65 are not summed.
using AttrTotals = std::array<double, kAttrIdCount>;

// Walks a holder's records in file order; `fn` returns false to stop early.
template <class Holder, class Fn>
void forEachRecord(const Holder& holder, Fn fn) {
    const auto* records = holder.getData();
    const int count = holder.getCount();
    for (int i = 0; i < count; ++i) {
        if (!fn(records[i])) return;
    }
}

inline void addAttr(AttrTotals& totals, int type, double value) {
    if (type >= 0 && type < kAttrIdCount) totals[type] += value;
}

}  // namespace fightNS
