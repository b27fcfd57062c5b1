#pragma once
#include "inc/tables/TableRecord.h"

// Records of the fashion, wing, dragon-pattern and title tables. Packed, copied raw from the
// files; `id` at offset 0; reservedNN fields are bytes no reader touches.

#pragma pack(push, 1)

// FashionDressSet: fashion dresses (ids 58000 to 58999).
struct tagFashionDressSet {
    int32_t id;
    char name[150];
    char icon[150];
    int32_t avatarId;
    int32_t effectId;
    char reserved312[4];
    int32_t maxStar;
    int32_t maxEquipLevel;
    int32_t attrCount;
    tagAttrEntry attrs[5];  // at star s, entry i takes the i-th value of the star row (id, s)
    int32_t pieceIds[5];    // the dress's pieces (fashion equipment ids), 0 = none
};

// FashionStarUpSet: one row per dress and star; the holder's second key is `star` (offset 4).
struct tagFashionStarUpSet {
    int32_t id;
    int32_t star;
    int32_t quality;
    int32_t stars;   // star icons shown
    uint32_t level;  // role level needed
    int32_t effectLevel;
    int32_t attrValues[5];
    uint32_t gold;
    int32_t materialId;
    int32_t materialCount;
};

// FashionEffectSet: effects of a dress by effect level (second key `level`, offset 8).
struct tagFashionEffectSet {
    int32_t id;
    int32_t type;  // 1 text effect; 5, 6, 7 attribute bonus
    int32_t level;
    char text[50];
    int32_t attrType;
    char reserved66[12];
    char desc[150];
};

// FashionEquipUpgradeSet: fashion equipment by level (second key `equipLevel`, offset 108).
struct tagFashionEquipUpgradeSet {
    int32_t id;
    char name[50];
    char icon[50];
    int32_t level;  // role level needed
    int32_t equipLevel;
    int32_t quality;
    char reserved116[4];
    int32_t gold;
    int32_t materialId;
    int32_t materialCount;
    int32_t attrCount;
    tagAttrEntry attrs[5];
};

// FashionItemSet: fashion items in bags and rewards (ids 3000000 to 3019999).
struct tagFashionItemSet {
    int32_t id;
    char name[50];
    int32_t quality;
    char icon[54];
    char desc[150];
};

// WingSet: one row per wing, star and step (ids 57000 to 57999).
struct tagWingSet {
    int32_t id;
    char name[50];
    int32_t star;
    int32_t step;
    int32_t stepMark;
    int32_t evolveMark;
    int32_t avatarId;
    char icon[50];
    int32_t level;  // role level needed for a step-up
    int32_t gold;
    int32_t powerMax;
    uint32_t power;
    int32_t starItem;    // 0 = no star-up from this row
    int32_t stepItem;    // 0 = no step-up
    int32_t evolveItem;  // 0 = no evolution
    int32_t itemCount;
    int32_t attrCount;
    tagAttrEntry attrs[5];
};

// DragonSet: points of the dragon pattern.
struct tagDragonSet {
    int32_t id;
    char name[100];
    int32_t prevId;  // 0 = none
    char reserved108[4];
    int32_t kind;  // 1 = main point
    int32_t mapId;
    int32_t level;
    int32_t soulCost;
    uint32_t grade;
    char reserved132[8];
    int32_t attrCount;
    tagAttrEntry attrs[4];  // reading stops at type 0
    int32_t gold;
};

// DragonDesignMapSet: map pages of the dragon pattern.
struct tagDragonDesignMapSet {
    int32_t id;
    char name[100];
    int32_t attrCount;  // the panel shows at most 2; the totals take a third
    tagAttrEntry attrs[3];
};

// PlayerTitleSet: titles (ids 59000 to 59999).
struct tagPlayerTitleSet {
    int32_t id;
    int32_t itemId;
    char reserved8[50];
    char icon[50];
    char text1[200];
    char text2[200];
    int32_t attrCount;
    tagAttrEntry attrs[10];
    char reserved592[4];
};

#pragma pack(pop)

TABLE_RECORD_SIZE(tagFashionDressSet, 388);
TABLE_FIELD_AT(tagFashionDressSet, icon, 154);
TABLE_FIELD_AT(tagFashionDressSet, avatarId, 304);
TABLE_FIELD_AT(tagFashionDressSet, effectId, 308);
TABLE_FIELD_AT(tagFashionDressSet, maxStar, 316);
TABLE_FIELD_AT(tagFashionDressSet, maxEquipLevel, 320);
TABLE_FIELD_AT(tagFashionDressSet, attrCount, 324);
TABLE_FIELD_AT(tagFashionDressSet, attrs, 328);
TABLE_FIELD_AT(tagFashionDressSet, pieceIds, 368);

TABLE_RECORD_SIZE(tagFashionStarUpSet, 56);
TABLE_FIELD_AT(tagFashionStarUpSet, star, 4);
TABLE_FIELD_AT(tagFashionStarUpSet, stars, 12);
TABLE_FIELD_AT(tagFashionStarUpSet, level, 16);
TABLE_FIELD_AT(tagFashionStarUpSet, effectLevel, 20);
TABLE_FIELD_AT(tagFashionStarUpSet, attrValues, 24);
TABLE_FIELD_AT(tagFashionStarUpSet, gold, 44);
TABLE_FIELD_AT(tagFashionStarUpSet, materialId, 48);
TABLE_FIELD_AT(tagFashionStarUpSet, materialCount, 52);

TABLE_RECORD_SIZE(tagFashionEffectSet, 228);
TABLE_FIELD_AT(tagFashionEffectSet, level, 8);
TABLE_FIELD_AT(tagFashionEffectSet, text, 12);
TABLE_FIELD_AT(tagFashionEffectSet, attrType, 62);
TABLE_FIELD_AT(tagFashionEffectSet, desc, 78);

TABLE_RECORD_SIZE(tagFashionEquipUpgradeSet, 176);
TABLE_FIELD_AT(tagFashionEquipUpgradeSet, icon, 54);
TABLE_FIELD_AT(tagFashionEquipUpgradeSet, level, 104);
TABLE_FIELD_AT(tagFashionEquipUpgradeSet, equipLevel, 108);
TABLE_FIELD_AT(tagFashionEquipUpgradeSet, quality, 112);
TABLE_FIELD_AT(tagFashionEquipUpgradeSet, gold, 120);
TABLE_FIELD_AT(tagFashionEquipUpgradeSet, materialId, 124);
TABLE_FIELD_AT(tagFashionEquipUpgradeSet, materialCount, 128);
TABLE_FIELD_AT(tagFashionEquipUpgradeSet, attrCount, 132);
TABLE_FIELD_AT(tagFashionEquipUpgradeSet, attrs, 136);

TABLE_RECORD_SIZE(tagFashionItemSet, 262);
TABLE_FIELD_AT(tagFashionItemSet, quality, 54);
TABLE_FIELD_AT(tagFashionItemSet, icon, 58);
TABLE_FIELD_AT(tagFashionItemSet, desc, 112);

TABLE_RECORD_SIZE(tagWingSet, 200);
TABLE_FIELD_AT(tagWingSet, star, 54);
TABLE_FIELD_AT(tagWingSet, step, 58);
TABLE_FIELD_AT(tagWingSet, stepMark, 62);
TABLE_FIELD_AT(tagWingSet, evolveMark, 66);
TABLE_FIELD_AT(tagWingSet, avatarId, 70);
TABLE_FIELD_AT(tagWingSet, icon, 74);
TABLE_FIELD_AT(tagWingSet, level, 124);
TABLE_FIELD_AT(tagWingSet, gold, 128);
TABLE_FIELD_AT(tagWingSet, powerMax, 132);
TABLE_FIELD_AT(tagWingSet, power, 136);
TABLE_FIELD_AT(tagWingSet, starItem, 140);
TABLE_FIELD_AT(tagWingSet, stepItem, 144);
TABLE_FIELD_AT(tagWingSet, evolveItem, 148);
TABLE_FIELD_AT(tagWingSet, itemCount, 152);
TABLE_FIELD_AT(tagWingSet, attrCount, 156);
TABLE_FIELD_AT(tagWingSet, attrs, 160);

TABLE_RECORD_SIZE(tagDragonSet, 180);
TABLE_FIELD_AT(tagDragonSet, prevId, 104);
TABLE_FIELD_AT(tagDragonSet, kind, 112);
TABLE_FIELD_AT(tagDragonSet, mapId, 116);
TABLE_FIELD_AT(tagDragonSet, level, 120);
TABLE_FIELD_AT(tagDragonSet, soulCost, 124);
TABLE_FIELD_AT(tagDragonSet, grade, 128);
TABLE_FIELD_AT(tagDragonSet, attrCount, 140);
TABLE_FIELD_AT(tagDragonSet, attrs, 144);
TABLE_FIELD_AT(tagDragonSet, gold, 176);

TABLE_RECORD_SIZE(tagDragonDesignMapSet, 132);
TABLE_FIELD_AT(tagDragonDesignMapSet, attrCount, 104);
TABLE_FIELD_AT(tagDragonDesignMapSet, attrs, 108);

TABLE_RECORD_SIZE(tagPlayerTitleSet, 596);
TABLE_FIELD_AT(tagPlayerTitleSet, itemId, 4);
TABLE_FIELD_AT(tagPlayerTitleSet, icon, 58);
TABLE_FIELD_AT(tagPlayerTitleSet, text1, 108);
TABLE_FIELD_AT(tagPlayerTitleSet, text2, 308);
TABLE_FIELD_AT(tagPlayerTitleSet, attrCount, 508);
TABLE_FIELD_AT(tagPlayerTitleSet, attrs, 512);

#include <functional>
#include <vector>

namespace fightNS {

// What a growth step asks of the player.
struct GrowthFacts {
    int roleLevel = 0;
    int64_t gold = 0;
    uint32_t wingPower = 0;
    std::function<int(int itemId)> bagCount;  // items of an id in the bag
};

// A dress's attributes at star `star`: its used entries, each value replaced by the matching
// value of the star row (id, star) for the first five entries; base values without a row.
std::vector<tagAttrEntry> fashionAttrsAtStar(const tagFashionDressSet& dress,
                                             const ResMultiMapTempete<tagFashionStarUpSet>& stars, int star);

// Star-up is offered while the dress's star is below maxStar, equipment upgrade while its
// equipment level is below maxEquipLevel.
inline bool fashionStarUpOffered(const tagFashionDressSet& dress, int star) { return star < dress.maxStar; }
inline bool fashionEquipUpgradeOffered(const tagFashionDressSet& dress, int equipLevel) {
    return equipLevel < dress.maxEquipLevel;
}

// Reaching the star of `row`: the role level reaches `level`, the bag holds the material and
// the gold reaches `gold`.
bool fashionStarUpPossible(const tagFashionStarUpSet& row, const GrowthFacts& facts);

// An upgrade of fashion equipment `id` to `equipLevel`: the row exists and its level, gold and
// material hold.
bool fashionEquipUpgradePossible(const ResMultiMapTempete<tagFashionEquipUpgradeSet>& table, int id, int equipLevel,
                                 const GrowthFacts& facts);

// How an effect row is shown: type 1 as text with an amount, 5 to 7 as an attribute bonus.
enum class FashionEffectShow { None, Text, Attribute };
FashionEffectShow fashionEffectShowOf(const tagFashionEffectSet& effect);

enum class WingGrowth { Star, Step, Evolve };

// The material of a growth from `row`; 0 when the row does not allow that growth.
int wingGrowthItem(const tagWingSet& row, WingGrowth growth);

// Whether a row allows any growth (some material is non-zero).
bool wingRowGrows(const tagWingSet& row);

// A growth is possible when its material is set, the bag holds itemCount of it, the gold
// reaches `gold`, the wing power reaches `power` and, for a step-up, the role level `level`.
bool wingGrowthPossible(const tagWingSet& row, WingGrowth growth, const GrowthFacts& facts);

// The wing list: the table's wing ids in file order, a run of rows of one id counted once.
std::vector<int> wingIdList(const ResMultiMapTempete<tagWingSet>& table);

// Evolution is offered only at star 10 of step 5, and never for the last wing of the list.
bool wingEvolutionOffered(const ResMultiMapTempete<tagWingSet>& table, const tagWingSet& row);

// The row the evolution screen shows: the last row of the wing with evolveMark set; null when
// the wing has none.
const tagWingSet* wingEvolveRow(const ResMultiMapTempete<tagWingSet>& table, int wingId);

// The strengthening screen shows its step display on marked rows, its star display otherwise.
inline bool wingShowsStepDisplay(const tagWingSet& row) { return row.stepMark != 0 || row.evolveMark != 0; }

// A wing as an item is named and drawn from its row of star 0 and step 0.
const tagWingSet* wingItemRow(const ResMultiMapTempete<tagWingSet>& table, int wingId);

// tagChinese caption of a dragon point's grade.
int dragonGradeCaptionId(uint32_t grade);

// A point can be lit when it needs no earlier point or that point is lit.
bool dragonPointCanBeLit(const tagDragonSet& point, const std::function<bool(int pointId)>& isLit);

// The pattern's attribute sum over the lit points, in file order, each point's entries read up
// to the first of type 0: base attributes 1, 2, 3, 6, 7, 8, 9, 10 add their value; type 20 + a
// base attribute raises that attribute by value / 10000 of its running total; other types are
// left out.
AttrTotals dragonAttrSum(const ResMapTempete<tagDragonSet>& table, const std::function<bool(int pointId)>& isLit);

// Main points (kind 1) of map page `mapId`.
int countDragonMainPoints(const ResMapTempete<tagDragonSet>& table, int mapId);

// The bonus entries of a map page, at most 2.
std::vector<tagAttrEntry> dragonPageAttrs(const tagDragonDesignMapSet& page);

// The title activated by bag item `itemId`, first in file order; null when none.
const tagPlayerTitleSet* titleOfItem(const ResMapTempete<tagPlayerTitleSet>& table, int itemId);

}  // namespace fightNS
