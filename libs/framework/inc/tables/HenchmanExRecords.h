#pragma once
#include "inc/tables/TableRecord.h"

#include <cstdint>
#include <vector>

// Records of the second-generation henchman tables. Packed, copied raw from the files; `id`
// at offset 0; reservedNN fields are bytes no reader touches.

#pragma pack(push, 1)

// One attribute of a henchman: the type is stored as a float and read as an attribute id.
struct tagMachaiExAttr {
    float type;
    float base;
    float growth;
};

// MachaiExSet: one row per henchman (ids 101000 to 101999).
struct tagMachaiExSet {
    int32_t id;
    char name[120];
    int32_t expClass;  // the dan (tier), also the column of MachaiExpExSet.totalExp
    int32_t quality;
    int32_t chipItem;
    int32_t level;  // shown by the henchman tips
    int32_t star;   // shown by the henchman tips
    int32_t maxStar;
    int32_t avatarId;
    char reserved152[4];
    uint32_t mergeValue;
    uint32_t sellValue;
    char reserved164[4];
    int32_t attrCount;
    tagMachaiExAttr attrs[6];
};

// MachaiStarUpExSet: one row per star.
struct tagMachaiStarUpExSet {
    int32_t id;  // star
    int32_t chips;
    float baseFactor;
    float growthFactor;
    int32_t maxLevel;
};

// MachaiExpExSet: experience at which a level starts, by experience class 0 to 10.
struct tagMachaiExpExSet {
    int32_t id;  // level
    int32_t totalExp[11];
};

// MachaiQingyiExSet: ties between henchmen.
struct tagMachaiQingyiExSet {
    int32_t id;
    char name[20];
    int32_t memberCount;
    int32_t attrCount;
    int32_t members[5];  // 0 = skipped
    tagAttrEntry attrs[5];  // type 0 = skipped
};

// MachaiBagExSet: henchman bag expansions.
struct tagMachaiBagExSet {
    int32_t id;  // expansion number from 1
    int32_t slots;
    uint32_t gold;     // used when diamond is 0
    uint32_t diamond;  // non-zero: a diamond purchase
};

// MachaiYuanhuExSet: support slots, read by walking (the key is the tier, not unique).
struct tagMachaiYuanhuExSet {
    int32_t dan;
    int32_t slot;
    uint32_t openLevel;
};

#pragma pack(pop)

TABLE_RECORD_SIZE(tagMachaiExAttr, 12);
TABLE_RECORD_SIZE(tagMachaiExSet, 244);
TABLE_FIELD_AT(tagMachaiExSet, name, 4);
TABLE_FIELD_AT(tagMachaiExSet, expClass, 124);
TABLE_FIELD_AT(tagMachaiExSet, quality, 128);
TABLE_FIELD_AT(tagMachaiExSet, chipItem, 132);
TABLE_FIELD_AT(tagMachaiExSet, level, 136);
TABLE_FIELD_AT(tagMachaiExSet, star, 140);
TABLE_FIELD_AT(tagMachaiExSet, maxStar, 144);
TABLE_FIELD_AT(tagMachaiExSet, avatarId, 148);
TABLE_FIELD_AT(tagMachaiExSet, mergeValue, 156);
TABLE_FIELD_AT(tagMachaiExSet, sellValue, 160);
TABLE_FIELD_AT(tagMachaiExSet, attrCount, 168);
TABLE_FIELD_AT(tagMachaiExSet, attrs, 172);

TABLE_RECORD_SIZE(tagMachaiStarUpExSet, 20);
TABLE_FIELD_AT(tagMachaiStarUpExSet, chips, 4);
TABLE_FIELD_AT(tagMachaiStarUpExSet, baseFactor, 8);
TABLE_FIELD_AT(tagMachaiStarUpExSet, growthFactor, 12);
TABLE_FIELD_AT(tagMachaiStarUpExSet, maxLevel, 16);

TABLE_RECORD_SIZE(tagMachaiExpExSet, 48);
TABLE_FIELD_AT(tagMachaiExpExSet, totalExp, 4);

TABLE_RECORD_SIZE(tagMachaiQingyiExSet, 92);
TABLE_FIELD_AT(tagMachaiQingyiExSet, memberCount, 24);
TABLE_FIELD_AT(tagMachaiQingyiExSet, attrCount, 28);
TABLE_FIELD_AT(tagMachaiQingyiExSet, members, 32);
TABLE_FIELD_AT(tagMachaiQingyiExSet, attrs, 52);

TABLE_RECORD_SIZE(tagMachaiBagExSet, 16);
TABLE_FIELD_AT(tagMachaiBagExSet, slots, 4);
TABLE_FIELD_AT(tagMachaiBagExSet, gold, 8);
TABLE_FIELD_AT(tagMachaiBagExSet, diamond, 12);

TABLE_RECORD_SIZE(tagMachaiYuanhuExSet, 12);
TABLE_FIELD_AT(tagMachaiYuanhuExSet, slot, 4);
TABLE_FIELD_AT(tagMachaiYuanhuExSet, openLevel, 8);

namespace fightNS {

// Number of experience classes (columns of MachaiExpExSet.totalExp).
constexpr int kMachaiExpClassCount = 11;

// Attributes of a henchman at `level` with the row of its star: for each used entry,
// attribute(type) = baseFactor x base + growthFactor x (level x growth). A later entry of the
// same type replaces an earlier one; a type outside 0 to 65 is ignored. Attributes no entry
// names stay 0.
AttrTotals machaiExAttrs(const tagMachaiExSet& henchman, const tagMachaiStarUpExSet& star, int level);

// Experience figures by the henchman's experience class. Each is false (out untouched) when
// the class is outside 0 to 10 or a needed level row is missing.
// From level L to L + 1.
bool machaiExExpToNext(const ResMapTempete<tagMachaiExpExSet>& table, int expClass, int level, int64_t& out);
// Inside level L for a total experience.
bool machaiExExpInLevel(const ResMapTempete<tagMachaiExpExSet>& table, int expClass, int level,
                        int64_t totalExp, int64_t& out);
// Left to `maxLevel` (the maxLevel of the henchman's star) for a total experience.
bool machaiExExpToMax(const ResMapTempete<tagMachaiExpExSet>& table, int expClass, int maxLevel,
                      int64_t totalExp, int64_t& out);

// Formula constant 40 as the merge and sale rules read it: the number of values the row
// holds and its values K1, K2, K3.
struct MachaiPriceConstants {
    int count = 0;
    float k1 = 0.f;
    float k2 = 0.f;
    float k3 = 0.f;
};

// Sale price: trunc(sellValue + E x K1 x K2); false when the constant holds fewer than 2 values.
bool machaiExSellPrice(const tagMachaiExSet& henchman, uint64_t totalExp, const MachaiPriceConstants& k,
                       uint32_t& price);

// Merge value trunc(mergeValue + E x K3) and second merge value trunc(K1 x sellValue + E x K1);
// false when the constant holds fewer than 3 values.
bool machaiExMergeValues(const tagMachaiExSet& henchman, uint64_t totalExp, const MachaiPriceConstants& k,
                         uint32_t& merge, uint32_t& second);

// A tie holds when every non-zero member among its used entries is in `owned`.
bool machaiTieActive(const tagMachaiQingyiExSet& tie, const std::vector<int>& owned);

// The attributes a tie gives when it holds (used entries of type 0 skipped), else none.
std::vector<tagAttrEntry> machaiTieAttrs(const tagMachaiQingyiExSet& tie, const std::vector<int>& owned);

// Whether another bag expansion can be bought after `bought` purchases.
bool machaiBagCanExpand(const ResMapTempete<tagMachaiBagExSet>& table, int bought);

// Open support slots of tier `dan` at `roleLevel` (rows walked in file order).
int machaiSupportSlotsOpen(const ResMapTempete<tagMachaiYuanhuExSet>& table, int dan, int roleLevel);

}  // namespace fightNS
