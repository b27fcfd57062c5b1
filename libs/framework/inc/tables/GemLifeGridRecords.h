#pragma once
#include "inc/tables/TableRecord.h"

// Records of the gem and life-grid tables. Packed, copied raw from the files; `id` at offset
// 0 (the jewel-slot table keys on `pos`); reservedNN fields are bytes no reader touches.

#pragma pack(push, 1)

// JewelrySet: gem items (ids 60000 to 69999).
struct tagJewelryAttrSet {
    int32_t id;
    char name[100];
    int32_t level;
    int32_t quality;
    int32_t pos;  // 0 to 5; the same position is pos + 1 in tagJewelrySlotSet
    char reserved116[284];
    char icon[132];
};

// JewelrySlotSet: one row per gem slot and slot quality; quality 0 is a closed slot.
struct tagJewelrySlotSet {
    int32_t pos;  // from 1
    uint32_t openLevel;
    int32_t slot;  // from 1
    uint32_t activateLevel;
    char name[100];
    int32_t activateItem;
    int32_t activateCount;
    uint32_t activateGold;
    int32_t quality;
    uint32_t upLevel;
    int32_t showItem;
    int32_t upItem;
    int32_t upCount;
    uint32_t upGold;
    char icon[100];
    int32_t attrCount;  // readers take at most 3
    tagAttrEntry attrs[6];
};

// MinggeSet: life-grid stones by id and level (ids 8000 to 9999).
struct tagMinggeSet {
    int32_t id;
    char name[100];
    char reserved104[4];
    int32_t level;
    int32_t quality;
    uint32_t equipLevel;
    char reserved120[260];
    int32_t type;  // stone family; 99 = experience stone, only devoured
    int32_t levelExp;
    int32_t devourExp;
    char reserved392[8];
    char icon[100];
    int32_t attrCount;
    tagAttrEntry attrs[3];
};

// MinggeEquipPosSet: one row per grid position.
struct tagMinggeEquipPosSet {
    int32_t id;
    int32_t openLevel;
};

// LiemingSet: one row per hunting level.
struct tagLiemingSet {
    int32_t id;
    uint32_t goldCost;
    uint32_t unlockDiamond;
    char reserved12[16];
};

// LieMingInfoSet: held; nothing beyond the key is read.
struct tagLieMingInfoSet {
    int32_t id;
    char reserved4[340];
};

#pragma pack(pop)

TABLE_RECORD_SIZE(tagJewelryAttrSet, 532);
TABLE_FIELD_AT(tagJewelryAttrSet, level, 104);
TABLE_FIELD_AT(tagJewelryAttrSet, quality, 108);
TABLE_FIELD_AT(tagJewelryAttrSet, pos, 112);
TABLE_FIELD_AT(tagJewelryAttrSet, icon, 400);

TABLE_RECORD_SIZE(tagJewelrySlotSet, 304);
TABLE_FIELD_AT(tagJewelrySlotSet, openLevel, 4);
TABLE_FIELD_AT(tagJewelrySlotSet, slot, 8);
TABLE_FIELD_AT(tagJewelrySlotSet, activateLevel, 12);
TABLE_FIELD_AT(tagJewelrySlotSet, name, 16);
TABLE_FIELD_AT(tagJewelrySlotSet, activateItem, 116);
TABLE_FIELD_AT(tagJewelrySlotSet, activateGold, 124);
TABLE_FIELD_AT(tagJewelrySlotSet, quality, 128);
TABLE_FIELD_AT(tagJewelrySlotSet, upLevel, 132);
TABLE_FIELD_AT(tagJewelrySlotSet, showItem, 136);
TABLE_FIELD_AT(tagJewelrySlotSet, upItem, 140);
TABLE_FIELD_AT(tagJewelrySlotSet, upGold, 148);
TABLE_FIELD_AT(tagJewelrySlotSet, icon, 152);
TABLE_FIELD_AT(tagJewelrySlotSet, attrCount, 252);
TABLE_FIELD_AT(tagJewelrySlotSet, attrs, 256);

TABLE_RECORD_SIZE(tagMinggeSet, 528);
TABLE_FIELD_AT(tagMinggeSet, level, 108);
TABLE_FIELD_AT(tagMinggeSet, quality, 112);
TABLE_FIELD_AT(tagMinggeSet, equipLevel, 116);
TABLE_FIELD_AT(tagMinggeSet, type, 380);
TABLE_FIELD_AT(tagMinggeSet, levelExp, 384);
TABLE_FIELD_AT(tagMinggeSet, devourExp, 388);
TABLE_FIELD_AT(tagMinggeSet, icon, 400);
TABLE_FIELD_AT(tagMinggeSet, attrCount, 500);
TABLE_FIELD_AT(tagMinggeSet, attrs, 504);

TABLE_RECORD_SIZE(tagMinggeEquipPosSet, 8);
TABLE_RECORD_SIZE(tagLiemingSet, 28);
TABLE_FIELD_AT(tagLiemingSet, unlockDiamond, 8);
TABLE_RECORD_SIZE(tagLieMingInfoSet, 344);

#include <map>
#include <vector>

namespace fightNS {

// Position of a gem in the jewel-slot table (gems count positions from 0, slots from 1).
inline int jewelSlotPositionOf(const tagJewelryAttrSet& gem) { return gem.pos + 1; }

// A slot at `quality` can be raised while the slot has a higher quality row.
bool canRaiseSlotQuality(const ResJewelryMapTempete<tagJewelrySlotSet>& slots, int pos, int slot, int quality);

// A gem position is locked while the lowest openLevel of its rows is above the role level;
// a position without rows never opens.
bool isGemPositionLocked(const ResJewelryMapTempete<tagJewelrySlotSet>& slots, int pos, int roleLevel);

// Attributes of a gem position: the values summed by type over its slots at their current
// qualities (slot -> quality), at most 3 entries of each row; slots without a row add nothing.
AttrTotals gemPositionAttrs(const ResJewelryMapTempete<tagJewelrySlotSet>& slots, int pos,
                            const std::map<int, int>& qualityBySlot);

// Stone family of experience stones: they are only devoured, never set into the grid.
constexpr int kExperienceStoneType = 99;
inline bool isGridStone(const tagMinggeSet& stone) { return stone.type != kExperienceStoneType; }

// Of two stones of one family the higher quality is better, at equal quality the higher level.
bool isBetterMinggeStone(const tagMinggeSet& a, const tagMinggeSet& b);

// The best stone among `candidates` of family `type` to propose for the grid; experience
// stones are never proposed. Null when none fits.
const tagMinggeSet* bestGridStone(const std::vector<const tagMinggeSet*>& candidates, int type);

// A stone can be set once the role level reaches its equipLevel (unsigned).
bool canSetStone(const tagMinggeSet& stone, int roleLevel);

// A stone as an item is named and drawn from its level-1 row.
const tagMinggeSet* stoneItemRow(const ResMultiMapTempete<tagMinggeSet>& table, int stoneId);

// Stone attributes of type 10 and above are shown as percentages, lower types as plain values.
inline bool isPercentStoneAttr(int type) { return type >= 10; }

// Grid positions in file order with their opening levels.
std::vector<const tagMinggeEquipPosSet*> gridPositions(const ResMapTempete<tagMinggeEquipPosSet>& table);

}  // namespace fightNS
