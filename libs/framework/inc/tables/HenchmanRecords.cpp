/*
 * Works out first-generation henchman figures from table rows: main attributes, fighting value,
 * experience, level cap, support slots and whether equipment can be composed. The fighting value
 * starts from the main attributes, then adds the bonuses of the henchman, skill and buff rows. No
 * function keeps state between calls; a missing row leads to a zero, a null, a refusal or a
 * skipped addition.
 */
#include "inc/tables/HenchmanRecords.h"

#include "inc/ResMapTempete.h"
#include "inc/ResMultiMapTempete.h"

namespace fightNS {

// Before training and equipment, each attribute is base + star x attrPerStar + weight x (growth +
// star x growthPerStar) x level. With base 100, growth 2, star 3, growthPerStar 0.5, attrPerStar
// 10, weight 1 and level 10 that is 130 + 3.5 x 10 = 165.
std::array<double, 3> machaiMainAttrs(const MaChaiTables& tables, const MaChaiState& state,
                                      const std::array<float, 3>& levelWeights) {
    std::array<double, 3> attrs{0.0, 0.0, 0.0};
    const tagMaChaiSet* henchman = tables.henchmen.getDataById(state.id);
    if (henchman == nullptr) return attrs;

    const tagMaChaiLevelUpProperSet* levelUp = tables.levelUp.getDataById(state.id);
    const tagMaChaiStarUpProperSet* starUp = tables.starUp.getDataById(state.id);
    const tagMaChaiTrainUpProperSet* trainUp = tables.trainUp.getDataById(state.id);
    const tagMaChaiTrainRequireSet* trainAt = tables.trainRequire.getDataByIdAndLevel(state.id, state.train);

    for (int k = 0; k < 3; ++k) {
        double value = henchman->baseAttr[k];
        double growth = levelUp != nullptr ? levelUp->growth[k] : 0.0;
        if (starUp != nullptr) {
            growth += static_cast<double>(state.star) * starUp->growthPerStar[k];
            value += static_cast<double>(state.star) * starUp->attrPerStar[k];
        }
        value += static_cast<double>(levelWeights[k]) * growth * state.level;
        // Training needs both rows; if either is missing, neither part is added.
        if (trainUp != nullptr && trainAt != nullptr) {
            value += trainAt->trainAttr[k] + static_cast<double>(state.train) * trainUp->attrPerTrain[k];
        }
        attrs[k] = value;
    }
    // Equipment is added flat, outside the level and star scaling, and an id listed twice counts
    // twice.
    for (int equipId : state.equipment) {
        const tagMaChaiEquipSet* equip = tables.equipment.getDataById(equipId);
        if (equip == nullptr) continue;
        for (int k = 0; k < 3; ++k) attrs[k] += equip->attr[k];
    }
    return attrs;
}

const tagMaChaiSkillSet* machaiSkillAt(const MaChaiTables& tables, const tagMaChaiSet& henchman, int train) {
    return tables.skills.getDataById(henchman.skillBase + train);
}

// Training level 3 reads row buffBase itself, and level 5 reads buffBase + 2.
const tagMaChaiBuffSet* machaiBuffAt(const MaChaiTables& tables, const tagMaChaiSet& henchman, int train) {
    if (train <= 2 || henchman.buffBase == 0) return nullptr;
    return tables.buffs.getDataById(henchman.buffBase + train - 3);
}

uint32_t machaiFightValue(const MaChaiTables& tables, const MaChaiState& state,
                          const std::array<float, 3>& levelWeights, const std::array<float, 3>& fightWeights) {
    const tagMaChaiSet* henchman = tables.henchmen.getDataById(state.id);
    if (henchman == nullptr) return 0;
    const std::array<double, 3> attrs = machaiMainAttrs(tables, state, levelWeights);
    double weighted = 0.0;
    for (int k = 0; k < 3; ++k) weighted += static_cast<double>(fightWeights[k]) * attrs[k];
    // Truncation to unsigned of a negative sum is undefined; a damaged row shows 0 instead.
    int64_t value = weighted > 0.0 ? static_cast<int64_t>(static_cast<uint32_t>(weighted)) : 0;
    // Bonuses join after the truncation and in 64 bits: a weighted sum of 10.9 with bonuses of 5
    // gives 15.
    value += henchman->fightBonus;
    if (const tagMaChaiSkillSet* skill = machaiSkillAt(tables, *henchman, state.train)) value += skill->fightBonus;
    if (const tagMaChaiBuffSet* buff = machaiBuffAt(tables, *henchman, state.train)) value += buff->fightBonus;
    return static_cast<uint32_t>(value);
}

int machaiExpToNext(const ResMapTempete<tagMaChaiExpSet>& table, int level, int quality) {
    // Keeps the index inside the four entries of exp.
    if (quality < 0 || quality > 3) return 0;
    const tagMaChaiExpSet* row = table.getDataById(level);
    return row != nullptr ? row->exp[quality] : 0;
}

int machaiMaxLevelAtStar(const ResMultiMapTempete<tagMaChaiStarUpRequireSet>& table, int id, int star) {
    const tagMaChaiStarUpRequireSet* row = table.getDataByIdAndLevel(id, star);
    return row != nullptr ? row->maxLevel : 0;
}

int machaiSupportOpenCount(const ResMapTempete<tagMaChaiSupportOpenSet>& table, int roleLevel) {
    int open = 0;
    // Each row is tested on its own, so the count does not depend on the rows being sorted by
    // openLevel.
    forEachRecord(table, [&](const tagMaChaiSupportOpenSet& slot) {
        if (roleLevel >= slot.openLevel) ++open;
        return true;
    });
    return open;
}

bool machaiEquipIsComposed(const tagMaChaiEquipSet& equip) {
    for (const tagMaChaiMaterial& m : equip.materials) {
        if (m.itemId != 0) return true;
    }
    return false;
}

namespace {

constexpr int kMaxComposeDepth = 8;

// Depth-first check of one recipe. For 2 pieces with a material count of 3 the need is 6; holding
// 5 is not enough, and all 6, not just the missing one, must then be composable. A short material
// with no equipment row or no recipe fails the whole check. The depth starts at 0 and is refused
// above 8, which also ends recipes that loop.
bool canCompose(const ResMapTempete<tagMaChaiEquipSet>& table, int equipId, int64_t count,
                const std::function<int64_t(int)>& owned, int depth) {
    const tagMaChaiEquipSet* equip = table.getDataById(equipId);
    if (equip == nullptr || !machaiEquipIsComposed(*equip) || depth > kMaxComposeDepth) return false;
    for (const tagMaChaiMaterial& m : equip->materials) {
        if (m.itemId == 0) continue;
        const int64_t need = int64_t{m.count} * count;
        if (owned(m.itemId) >= need) continue;
        if (!canCompose(table, m.itemId, need, owned, depth + 1)) return false;
    }
    return true;
}

}  // namespace

bool machaiEquipCanCompose(const ResMapTempete<tagMaChaiEquipSet>& table, int equipId, int64_t count,
                           const std::function<int64_t(int itemId)>& owned) {
    // An empty std::function would throw when called, so it is refused here. The stock of equipId
    // itself is not consulted, only that of its materials.
    return owned && canCompose(table, equipId, count, owned, 0);
}

}  // namespace fightNS
