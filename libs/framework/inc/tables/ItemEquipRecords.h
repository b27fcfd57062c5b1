#pragma once
#include "inc/tables/TableRecord.h"

// Records of the item and equipment tables. Packed, copied raw from the files; `id` at
// offset 0; reservedNN fields are bytes no reader touches. Several 32-bit fields stand at
// offsets that are not multiples of four.

#pragma pack(push, 1)

// ItemAttrSet: bag items (ids 70000 to 89999 and 91000 to 91999).
struct tagItemAttrSet {
    int32_t id;
    char name[200];
    int32_t kind;     // category 0 to 31
    int32_t useRule;  // 0 = not usable from the bag
    int32_t value;    // amount one unit supplies
    int32_t param;    // argument of useRule
    char reserved220[4];
    int32_t buyCurrency;  // 1 gold, 2 diamonds
    int32_t buyPrice;
    int32_t sellable;
    char reserved236[4];
    int32_t sellPrice;
    int32_t composeId;
    char reserved248[4];
    int32_t quality;
    char icon[200];
    int32_t iconInset;
    char desc[200];
};

// EquipAttrSet: equipment pieces (ids 10000 to 56999).
struct tagEquipAttrSet {
    int32_t id;
    char name[100];
    int32_t job;  // 5 (or 0) = every job
    int32_t pos;  // 0 to 7
    int32_t level;
    int32_t maxStrengthen;  // values above 1000 act as 1000
    char reserved120[4];
    int32_t quality;
    int32_t upgradeId;
    int32_t strengthenId;
    char reserved136[4];
    int32_t upLevelId;  // 0 = cannot level up
    int32_t sellable;
    char reserved148[8];
    int32_t attrCount;  // 0 to 10
    tagAttrEntry attrs[10];
    char desc[100];
    char icon[32];
};

// EquipStrengthenSet: a strengthening rule.
struct tagEquipStrengthenSet {
    int32_t id;
    int32_t stonePerLevel;
    float goldFactor;
    float gain[9];  // per level, for attributes 1, 2, 3, 25, 6, 7, 8, 9, 24
    int32_t stoneItem;
};

// EquipGlodCalculateSet: the gold curve of strengthening.
struct tagEquipGlodCalculateSet {
    int32_t id;  // strengthening level
    float factor;
};

// EquipUpgradeSet: a star-up rule.
struct tagEquipUpgradeSet {
    int32_t id;
    int32_t stonePerStar;
    int32_t goldPerStar;
    int32_t extraItem;  // used only when > 0
    int32_t extraPerStar;
    float gain[9];  // per star, same attribute order as the strengthening gains
    int32_t stoneItem;
};

// EquipUpgradeLevelSet: turns one equipment piece into the next.
struct tagEquipUpgradeLevelSet {
    int32_t id;
    char reserved4[4];
    uint32_t gold;
    char reserved12[50];
    int32_t resultId;
    char reserved66[4];
    int32_t itemId;
    int32_t itemCount;
    char reserved78[8];
};

// EquipComposeSet: one item made from two materials.
struct tagEquipComposeSet {
    int32_t id;
    int32_t diamond;
    int32_t gold;
    char reserved12[40];
    int32_t productId;
    char reserved56[4];
    int32_t material1Id;
    int32_t material1Count;
    int32_t material2Id;
    int32_t material2Count;
    char reserved76[8];
};

// EquipExchangeSet: goods of the exchange store.
struct tagEquipExchangeSet {
    int32_t id;
    char reserved4[4];
    int32_t goodsId;
    char name[50];
    int32_t goodsCount;
    int32_t listed;  // non-zero = in the store
    int32_t priceItem;
    int32_t priceCount;
    int32_t limit;
};

#pragma pack(pop)

TABLE_RECORD_SIZE(tagItemAttrSet, 660);
TABLE_FIELD_AT(tagItemAttrSet, kind, 204);
TABLE_FIELD_AT(tagItemAttrSet, useRule, 208);
TABLE_FIELD_AT(tagItemAttrSet, value, 212);
TABLE_FIELD_AT(tagItemAttrSet, param, 216);
TABLE_FIELD_AT(tagItemAttrSet, buyCurrency, 224);
TABLE_FIELD_AT(tagItemAttrSet, buyPrice, 228);
TABLE_FIELD_AT(tagItemAttrSet, sellable, 232);
TABLE_FIELD_AT(tagItemAttrSet, sellPrice, 240);
TABLE_FIELD_AT(tagItemAttrSet, composeId, 244);
TABLE_FIELD_AT(tagItemAttrSet, quality, 252);
TABLE_FIELD_AT(tagItemAttrSet, icon, 256);
TABLE_FIELD_AT(tagItemAttrSet, iconInset, 456);
TABLE_FIELD_AT(tagItemAttrSet, desc, 460);

TABLE_RECORD_SIZE(tagEquipAttrSet, 372);
TABLE_FIELD_AT(tagEquipAttrSet, job, 104);
TABLE_FIELD_AT(tagEquipAttrSet, pos, 108);
TABLE_FIELD_AT(tagEquipAttrSet, level, 112);
TABLE_FIELD_AT(tagEquipAttrSet, maxStrengthen, 116);
TABLE_FIELD_AT(tagEquipAttrSet, quality, 124);
TABLE_FIELD_AT(tagEquipAttrSet, upgradeId, 128);
TABLE_FIELD_AT(tagEquipAttrSet, strengthenId, 132);
TABLE_FIELD_AT(tagEquipAttrSet, upLevelId, 140);
TABLE_FIELD_AT(tagEquipAttrSet, sellable, 144);
TABLE_FIELD_AT(tagEquipAttrSet, attrCount, 156);
TABLE_FIELD_AT(tagEquipAttrSet, attrs, 160);
TABLE_FIELD_AT(tagEquipAttrSet, desc, 240);
TABLE_FIELD_AT(tagEquipAttrSet, icon, 340);

TABLE_RECORD_SIZE(tagEquipStrengthenSet, 52);
TABLE_FIELD_AT(tagEquipStrengthenSet, goldFactor, 8);
TABLE_FIELD_AT(tagEquipStrengthenSet, gain, 12);
TABLE_FIELD_AT(tagEquipStrengthenSet, stoneItem, 48);

TABLE_RECORD_SIZE(tagEquipGlodCalculateSet, 8);
TABLE_FIELD_AT(tagEquipGlodCalculateSet, factor, 4);

TABLE_RECORD_SIZE(tagEquipUpgradeSet, 60);
TABLE_FIELD_AT(tagEquipUpgradeSet, goldPerStar, 8);
TABLE_FIELD_AT(tagEquipUpgradeSet, extraItem, 12);
TABLE_FIELD_AT(tagEquipUpgradeSet, extraPerStar, 16);
TABLE_FIELD_AT(tagEquipUpgradeSet, gain, 20);
TABLE_FIELD_AT(tagEquipUpgradeSet, stoneItem, 56);

TABLE_RECORD_SIZE(tagEquipUpgradeLevelSet, 86);
TABLE_FIELD_AT(tagEquipUpgradeLevelSet, gold, 8);
TABLE_FIELD_AT(tagEquipUpgradeLevelSet, resultId, 62);
TABLE_FIELD_AT(tagEquipUpgradeLevelSet, itemId, 70);
TABLE_FIELD_AT(tagEquipUpgradeLevelSet, itemCount, 74);

TABLE_RECORD_SIZE(tagEquipComposeSet, 84);
TABLE_FIELD_AT(tagEquipComposeSet, gold, 8);
TABLE_FIELD_AT(tagEquipComposeSet, productId, 52);
TABLE_FIELD_AT(tagEquipComposeSet, material1Id, 60);
TABLE_FIELD_AT(tagEquipComposeSet, material1Count, 64);
TABLE_FIELD_AT(tagEquipComposeSet, material2Id, 68);
TABLE_FIELD_AT(tagEquipComposeSet, material2Count, 72);

TABLE_RECORD_SIZE(tagEquipExchangeSet, 82);
TABLE_FIELD_AT(tagEquipExchangeSet, goodsId, 8);
TABLE_FIELD_AT(tagEquipExchangeSet, name, 12);
TABLE_FIELD_AT(tagEquipExchangeSet, goodsCount, 62);
TABLE_FIELD_AT(tagEquipExchangeSet, listed, 66);
TABLE_FIELD_AT(tagEquipExchangeSet, priceItem, 70);
TABLE_FIELD_AT(tagEquipExchangeSet, priceCount, 74);
TABLE_FIELD_AT(tagEquipExchangeSet, limit, 78);

#include <vector>

namespace fightNS {

// The table an item id belongs to, by range; None for an id outside every range (no name).
enum class ItemIdRange {
    None,
    LifeGridStone,  // 8000-9999, tagMinggeSet (level-1 row)
    Equipment,      // 10000-56999, tagEquipAttrSet
    Wing,           // 57000-57999, tagWingSet (star 0, step 0)
    Fashion,        // 58000-58999, tagFashionDressSet
    Title,          // 59000-59999, tagPlayerTitleSet
    Gem,            // 60000-69999, tagJewelryAttrSet
    BagItem,        // 70000-89999 and 91000-91999, tagItemAttrSet
    HenchmanEquip,  // 92000-98999, tagMaChaiEquipSet
    Henchman,       // 101000-101999, tagMachaiExSet
    PetItem,        // 105001-109900, tagPetItemSet
    Monster,        // 111000-2999999, tagMonsterSet
    FashionItem,    // 3000000-3019999, tagFashionItemSet
};
ItemIdRange itemIdRangeOf(int itemId);

// tagChinese text of an item category's caption.
int itemKindCaptionTextId(int kind);

// Whether a bag item's icon is drawn inset in its frame: iconInset 1, and henchman items
// (kind 8) of use rule 5 or with ids 78101 to 78199.
bool isItemIconInset(const tagItemAttrSet& item);

// Units of a material needed for `amount`: ceil(amount / unitValue). A unit value of 0 or
// less is a data error and counts each unit as 1.
int materialUnits(int64_t amount, int unitValue);

// Whether equipment made for `equipJob` may be worn by a role of `job` (5 and 0: every job).
bool equipFitsJob(const tagEquipAttrSet& equip, int job);

// Highest strengthening level the rules allow: maxStrengthen, at most 1000.
int effectiveMaxStrengthen(const tagEquipAttrSet& equip);

// Attribute ids of the nine gain positions of the strengthening and star-up rules.
constexpr int kEquipGainAttrIds[9] = {1, 2, 3, 25, 6, 7, 8, 9, 24};

// Attribute totals of a piece at strengthening level `level` and star `star`: the used base
// entries plus level x gain and star x gain of its rules; a missing rule adds nothing.
AttrTotals equipAttrTotal(const tagEquipAttrSet& equip, const tagEquipStrengthenSet* strengthen,
                          const tagEquipUpgradeSet* upgrade, int level, int star);
// The same with the rules looked up through the piece's strengthenId and upgradeId.
AttrTotals equipAttrTotal(const tagEquipAttrSet& equip, const ResMapTempete<tagEquipStrengthenSet>& strengthens,
                          const ResMapTempete<tagEquipUpgradeSet>& upgrades, int level, int star);

// Strengthening to level L: L x stonePerLevel material, and gold of the unsigned truncation of
// factor(L) x goldFactor (0 when the curve has no row L or the product is not positive).
int64_t strengthenStoneAmount(const tagEquipStrengthenSet& rule, int level);
uint32_t strengthenGold(const tagEquipStrengthenSet& rule, const ResMapTempete<tagEquipGlodCalculateSet>& curve, int level);

// Star-up to star S: S x stonePerStar material, S x goldPerStar gold, and S x extraPerStar of
// extraItem (0 when extraItem is not above 0 or extraPerStar is 0).
int64_t starUpStoneAmount(const tagEquipUpgradeSet& rule, int star);
int64_t starUpGold(const tagEquipUpgradeSet& rule, int star);
int64_t starUpExtraCount(const tagEquipUpgradeSet& rule, int star);

// Goods shown by the exchange store: listed rows in file order.
std::vector<const tagEquipExchangeSet*> listedExchangeGoods(const ResMapTempete<tagEquipExchangeSet>& table);

// Exchanges left of a good after `made` exchanges (never below 0).
int exchangesLeft(const tagEquipExchangeSet& goods, int made);

}  // namespace fightNS
