#pragma once
#include <cstdint>

struct tagEquipAttrSet;
struct tagEquipStrengthenSet;
struct tagItemAttrSet;

namespace fightNS {

struct EquipInfo;

// The workshop's affordability rules, shared by the picker's red dots and the tool pages so a
// dot never promises what the page then refuses. Every check passes at equality.

// Material pieces strengthening to `level` needs: ceil(units per level x level / units a piece).
int strengthenMaterialNeed(const tagEquipStrengthenSet& rule, const tagItemAttrSet& material, int level);
// Whether the piece could be strengthened one level now: below its maximum, with its rule, the
// rule's material, the gold row of the next level, enough material in the item bag and gold.
bool canStrengthenNow(const EquipInfo& piece);
// Whether the piece could gain a star now: below 10 stars, 3 or more base attributes, its star
// rule and first material, enough of both materials and gold.
bool canStarUpNow(const EquipInfo& piece);
// The strengthening row a piece uses; null without one.
const tagEquipStrengthenSet* strengthenRuleOf(const tagEquipAttrSet& equip);

}  // namespace fightNS
