/*
 * Decides whether a worn piece can be strengthened or starred up at this moment. Both checks look
 * up the piece's table row, its rule and the material, price the next level and compare that with
 * the bag and the gold. Nothing is cached or changed, so an answer holds only until the bag, gold
 * or piece changes.
 */
#include "modules/tower/ui/personal/equipStrengthen/EquipWorkRules.h"

#include "game/BagItems.h"
#include "game/GameServerData.h"
#include "game/PlayerMyself.h"
#include "inc/GameConfigData.h"

namespace fightNS {
namespace {

constexpr int kItemBag = 1;
constexpr int kTopStar = 10;
constexpr int kStarUpAttrs = 3;

GameConfigData* tables() { return GameConfigData::getInstance(); }
int owned(int itemId) { return GameServerData::getInstance()->getBagItems()->getNumByTypeAndID(itemId, kItemBag); }
uint32_t gold() { return GameServerData::getInstance()->getPlayerMyself()->getGold(); }

}  // namespace

const tagEquipStrengthenSet* strengthenRuleOf(const tagEquipAttrSet& equip) {
    return tables()->m_EquipStrengthenSet.getDataById(equip.strengthenId);
}

// Rounds up to whole pieces: an amount of 25 with a material worth 10 a piece needs 3.
int strengthenMaterialNeed(const tagEquipStrengthenSet& rule, const tagItemAttrSet& material, int level) {
    return materialUnits(strengthenStoneAmount(rule, level), material.value);
}

bool canStrengthenNow(const EquipInfo& piece) {
    const tagEquipAttrSet* equip = tables()->m_EquipAttrSet.getDataById(static_cast<int>(piece.id));
    if (equip == nullptr || piece.strengthenLevel >= equip->maxStrengthen) return false;
    const tagEquipStrengthenSet* rule = strengthenRuleOf(*equip);
    if (rule == nullptr) return false;
    const tagItemAttrSet* material = tables()->m_ItemAttrSet.getDataById(rule->stoneItem);
    if (material == nullptr) return false;
    // Costs belong to the level being reached: a piece at +4 is priced with level 5.
    const int next = piece.strengthenLevel + 1;
    if (owned(rule->stoneItem) < strengthenMaterialNeed(*rule, *material, next)) return false;
    // A level without a gold row answers false here, before any price is worked out from that
    // table.
    if (tables()->m_EquipGlodCalculateSet.getDataById(next) == nullptr) return false;
    return gold() >= strengthenGold(*rule, tables()->m_EquipGlodCalculateSet, next);
}

bool canStarUpNow(const EquipInfo& piece) {
    const tagEquipAttrSet* equip = tables()->m_EquipAttrSet.getDataById(static_cast<int>(piece.id));
    // The attribute count comes from the table row, not from the piece itself.
    if (equip == nullptr || piece.upgradeLevel == kTopStar || equip->attrCount < kStarUpAttrs) return false;
    const tagEquipUpgradeSet* rule = tables()->m_EquipUpgradeSet.getDataById(equip->upgradeId);
    if (rule == nullptr) return false;
    const tagItemAttrSet* material = tables()->m_ItemAttrSet.getDataById(rule->stoneItem);
    if (material == nullptr) return false;
    const int next = piece.upgradeLevel + 1;
    if (owned(rule->stoneItem) < materialUnits(starUpStoneAmount(*rule, next), material->value)) return false;
    if (owned(rule->extraItem) < starUpExtraCount(*rule, next)) return false;
    // Widened to 64 bits so that a balance above 2147483647 stays positive in the comparison.
    return int64_t{gold()} >= starUpGold(*rule, next);
}

}  // namespace fightNS
