/*
 * Answers the shops' questions about a good from its item id alone. The id's range selects the
 * config table for its text and the bag or manager for its count. The range tests at the top are
 * shared by these lookups, and some of them overlap, so the order of checks matters where a count
 * is taken. The reward lookup instead walks a bundle for the first entry that fits a job.
 */
#include "modules/tower/ui/shop/ShopGoods.h"

#include <algorithm>
#include <cstring>

#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/MercenaryManager.h"
#include "inc/GameConfigData.h"
#include "modules/common/ItemPopupCell.h"

namespace fightNS {
namespace {

constexpr int kJobItemRule = 3;  // an item for one job, named by its param
constexpr int kEveryJob = 5;

bool isItem(int id) { return (id >= 70000 && id <= 89999) || (id >= 91000 && id <= 91999); }
bool isEquip(int id) { return id >= 10000 && id <= 56999; }
bool isHenchmanEquip(int id) { return id >= 92000 && id <= 98999; }
bool isPetItem(int id) { return id >= 105001 && id <= 109900; }
// Each chip id also passes isItem.
bool isChip(int id) { return (id >= 78101 && id <= 78299) || (id >= 91000 && id <= 91999); }

GameConfigData* tables() { return GameConfigData::getInstance(); }

// A missing row gives the default text, with found still false.
template <class Row>
ShopGoodsText textOf(const Row* row) {
    ShopGoodsText t;
    if (row == nullptr) return t;
    t.found = true;
    t.name = fieldText(row->name);
    t.desc = fieldText(row->desc);
    t.quality = row->quality;
    return t;
}

int bagCount(int id, int type) { return GameServerData::getInstance()->getBagItems()->getNumByTypeAndID(id, type); }

// Narrower than isItem: ids 91000 to 91999 suit no job here. An item with rule 3 and param 2 suits
// job 2 alone, and rules other than 0 and 3 suit nobody.
bool suits(int id, int job) {
    if (id >= 70000 && id <= 89999) {
        const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(id);
        return item != nullptr && (item->useRule == 0 || (item->useRule == kJobItemRule && item->param == job));
    }
    if (isEquip(id)) {
        const tagEquipAttrSet* equip = tables()->m_EquipAttrSet.getDataById(id);
        return equip != nullptr && (equip->job == 0 || equip->job == kEveryJob || equip->job == job);
    }
    return false;
}

}  // namespace

ShopGoodsText shopGoodsText(int itemId) {
    if (isItem(itemId)) return textOf(tables()->m_ItemAttrSet.getDataById(itemId));
    if (isEquip(itemId)) return textOf(tables()->m_EquipAttrSet.getDataById(itemId));
    if (isHenchmanEquip(itemId)) return textOf(tables()->m_MaChaiEquipSet.getDataById(itemId));
    if (isPetItem(itemId)) return textOf(tables()->m_PetItemSet.getDataById(itemId));
    return {};
}

int shopGoodsOwned(int itemId) {
    if (isEquip(itemId)) return bagCount(itemId, 3);
    // Must come before the isItem test: 78150 passes both, and would otherwise be counted in bag
    // 1.
    if (isChip(itemId) || isHenchmanEquip(itemId)) return MercenaryManager::getInstance()->getChipCount(itemId);
    if (isPetItem(itemId)) return bagCount(itemId, 12);
    if (isItem(itemId)) return bagCount(itemId, 1);
    return 0;
}

bool shopIconInset(int itemId) {
    // These ids need no row; 78200, just past them, is decided by its row.
    if (itemId >= 78101 && itemId <= 78199) return true;
    if (itemId < 70000 || itemId > 89999) return false;
    const tagItemAttrSet* item = tables()->m_ItemAttrSet.getDataById(itemId);
    return item != nullptr && item->iconInset == 1;
}

int shopJobItem(int rewardId, int job) {
    const tagCommonRewardSet* bundle = tables()->m_CommonRewardSet.getDataById(rewardId);
    if (bundle == nullptr) return 0;
    // Bounds the table's count: 55 reads 40 entries, while -1 reads none and the result is 0.
    const int entries = std::clamp(bundle->count, 0, 40);
    for (int i = 0; i < entries; ++i)
        if (suits(bundle->entries[i].itemId, job)) return bundle->entries[i].itemId;
    return 0;
}

}  // namespace fightNS
