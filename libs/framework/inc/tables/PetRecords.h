#pragma once
#include "inc/tables/TableRecord.h"

#include <cstdint>

// Records of the pet tables. Packed, copied raw from the files; `id` at offset 0;
// reservedNN fields are bytes no reader touches.

#pragma pack(push, 1)

struct tagPetMaterial {
    int32_t itemId;
    int32_t count;
};

// PetSet: one row per pet.
struct tagPetSet {
    int32_t id;
    char name[50];
    int32_t type;  // the tab of the pet screen
    int32_t quality;
    int32_t attackType;  // PetAttackTypeSet id
    char desc[150];
    char icon[50];
    int32_t shown;          // 0 = not in the catalogue
    int32_t activateCount;  // used entries of activateItems (up to 3)
    tagPetMaterial activateItems[3];
    uint32_t activateGold;
    int32_t attrCount;  // used entries of attrs (up to 2)
    tagAttrEntry attrs[2];
    int32_t configurable;  // listed on the pet configuration screen
    int32_t monsterId;
    int32_t talkId;
    int32_t showOffsetY;
};

// PetUpgradeSet: by pet id and level.
struct tagPetUpgradeSet {
    int32_t id;
    char reserved4[50];
    int32_t level;
    int32_t attr1;
    int32_t attr2;
    int32_t itemCount;  // used entries of items (up to 3)
    tagPetMaterial items[3];
    uint32_t gold;
};

// PetTypeSet: the tabs of the pet menu.
struct tagPetTypeSet {
    int32_t id;
    char name[30];
    char icon[30];
};

// PetAttackTypeSet.
struct tagPetAttackTypeSet {
    int32_t id;
    char name[60];
};

// PetItemSet: pet items (ids 105001 to 109900).
struct tagPetItemSet {
    int32_t id;
    char name[50];
    int32_t quality;
    char desc[150];
    int32_t price;
    char reserved212[4];
    char icon[50];
};

// PetBossSet: keyed by the boss's stage id.
struct tagPetBossSet {
    int32_t id;
    int32_t quality;
    char reserved8[40];
    int32_t rewardId;
    char reserved52[36];
};

// PetBossCostSet: the challenge modes.
struct tagPetBossCostSet {
    int32_t id;
    char reserved4[30];
    int32_t strength;  // factor on the boss's life and second battle value
    int32_t actionCost;
};

// PetBossWantedSet: bounties by step. The rewards stand in the order 1, 3, 2.
struct tagPetBossWantedSet {
    int32_t id;
    char reserved4[8];
    int32_t limit;
    int32_t reward1;
    int32_t reward3;
    int32_t reward2;
};

struct tagPetFameReward {
    int32_t itemId;
    int32_t count;
};

// PetFameSet: renown awards.
struct tagPetFameSet {
    int32_t id;
    int32_t minLevel;  // reward levels the row covers
    int32_t maxLevel;
    int32_t fame;
    int32_t rewardCount;  // used entries of rewards (up to 4)
    tagPetFameReward rewards[4];
};

// PetFameRankSet: held for its key only.
struct tagPetFameRankSet {
    int32_t id;
    char reserved4[52];
};

#pragma pack(pop)

TABLE_RECORD_SIZE(tagPetSet, 338);
TABLE_FIELD_AT(tagPetSet, type, 54);
TABLE_FIELD_AT(tagPetSet, quality, 58);
TABLE_FIELD_AT(tagPetSet, attackType, 62);
TABLE_FIELD_AT(tagPetSet, desc, 66);
TABLE_FIELD_AT(tagPetSet, icon, 216);
TABLE_FIELD_AT(tagPetSet, shown, 266);
TABLE_FIELD_AT(tagPetSet, activateCount, 270);
TABLE_FIELD_AT(tagPetSet, activateItems, 274);
TABLE_FIELD_AT(tagPetSet, activateGold, 298);
TABLE_FIELD_AT(tagPetSet, attrCount, 302);
TABLE_FIELD_AT(tagPetSet, attrs, 306);
TABLE_FIELD_AT(tagPetSet, configurable, 322);
TABLE_FIELD_AT(tagPetSet, monsterId, 326);
TABLE_FIELD_AT(tagPetSet, talkId, 330);
TABLE_FIELD_AT(tagPetSet, showOffsetY, 334);

TABLE_RECORD_SIZE(tagPetUpgradeSet, 98);
TABLE_FIELD_AT(tagPetUpgradeSet, level, 54);
TABLE_FIELD_AT(tagPetUpgradeSet, attr1, 58);
TABLE_FIELD_AT(tagPetUpgradeSet, attr2, 62);
TABLE_FIELD_AT(tagPetUpgradeSet, itemCount, 66);
TABLE_FIELD_AT(tagPetUpgradeSet, items, 70);
TABLE_FIELD_AT(tagPetUpgradeSet, gold, 94);

TABLE_RECORD_SIZE(tagPetTypeSet, 64);
TABLE_FIELD_AT(tagPetTypeSet, icon, 34);

TABLE_RECORD_SIZE(tagPetAttackTypeSet, 64);
TABLE_FIELD_AT(tagPetAttackTypeSet, name, 4);

TABLE_RECORD_SIZE(tagPetItemSet, 266);
TABLE_FIELD_AT(tagPetItemSet, quality, 54);
TABLE_FIELD_AT(tagPetItemSet, desc, 58);
TABLE_FIELD_AT(tagPetItemSet, price, 208);
TABLE_FIELD_AT(tagPetItemSet, icon, 216);

TABLE_RECORD_SIZE(tagPetBossSet, 88);
TABLE_FIELD_AT(tagPetBossSet, quality, 4);
TABLE_FIELD_AT(tagPetBossSet, rewardId, 48);

TABLE_RECORD_SIZE(tagPetBossCostSet, 42);
TABLE_FIELD_AT(tagPetBossCostSet, strength, 34);
TABLE_FIELD_AT(tagPetBossCostSet, actionCost, 38);

TABLE_RECORD_SIZE(tagPetBossWantedSet, 28);
TABLE_FIELD_AT(tagPetBossWantedSet, limit, 12);
TABLE_FIELD_AT(tagPetBossWantedSet, reward1, 16);
TABLE_FIELD_AT(tagPetBossWantedSet, reward3, 20);
TABLE_FIELD_AT(tagPetBossWantedSet, reward2, 24);

TABLE_RECORD_SIZE(tagPetFameSet, 52);
TABLE_FIELD_AT(tagPetFameSet, minLevel, 4);
TABLE_FIELD_AT(tagPetFameSet, maxLevel, 8);
TABLE_FIELD_AT(tagPetFameSet, fame, 12);
TABLE_FIELD_AT(tagPetFameSet, rewardCount, 16);
TABLE_FIELD_AT(tagPetFameSet, rewards, 20);

TABLE_RECORD_SIZE(tagPetFameRankSet, 56);

namespace fightNS {

// Pet items, counted in the pet bag.
constexpr int kPetItemIdMin = 105001;
constexpr int kPetItemIdMax = 109900;

// A level-up material in the pet item range is counted in the pet bag, any other in the
// ordinary bag.
bool isPetBagItem(int itemId);

// A pet's highest level: the number of PetUpgradeSet rows with its id, whatever their levels.
int petMaxLevel(const ResMultiMapTempete<tagPetUpgradeSet>& table, int petId);

// The used entries of a record's lists, kept inside their arrays.
inline int petActivateItemCount(const tagPetSet& pet) { return usedCount(pet.activateCount, 3); }
inline int petAttrCount(const tagPetSet& pet) { return usedCount(pet.attrCount, 2); }
inline int petUpgradeItemCount(const tagPetUpgradeSet& row) { return usedCount(row.itemCount, 3); }
inline int petFameRewardCount(const tagPetFameSet& award) { return usedCount(award.rewardCount, 4); }

}  // namespace fightNS
