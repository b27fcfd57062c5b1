/*
 * Answers what a fashion dress, wing, dragon point or title gives and whether the player can
 * afford its next growth. Each function works only from the table rows and player facts passed in
 * and keeps nothing between calls. Affordability checks read GrowthFacts and share one bag test,
 * while list, sum and lookup functions walk a table with forEachRecord, whose callback returns
 * true to go on and false to stop. Row order therefore decides several results: the wing list, the
 * evolution row, the dragon totals and the title found.
 */
#include "inc/tables/FashionWingRecords.h"

#include "inc/ResMapTempete.h"
#include "inc/ResMultiMapTempete.h"

namespace fightNS {

namespace {

bool bagHolds(const GrowthFacts& facts, int itemId, int count) {
    // A cost of zero or less is met even when no bagCount is supplied.
    if (count <= 0) return true;
    // Calling an empty std::function throws, so a missing bagCount counts as an empty bag.
    return facts.bagCount && facts.bagCount(itemId) >= count;
}

constexpr int kDragonBaseAttrs[] = {1, 2, 3, 6, 7, 8, 9, 10};
// Puts the percentage types at 21, 22, 23 and 26 to 30, clear of the base types.
constexpr int kDragonPercentOffset = 20;

bool isDragonBaseAttr(int type) {
    for (int base : kDragonBaseAttrs) {
        if (base == type) return true;
    }
    return false;
}

}  // namespace

std::vector<tagAttrEntry> fashionAttrsAtStar(const tagFashionDressSet& dress,
                                             const ResMultiMapTempete<tagFashionStarUpSet>& stars, int star) {
    const int n = usedCount(dress.attrCount, 5);
    std::vector<tagAttrEntry> out(dress.attrs, dress.attrs + n);
    const tagFashionStarUpSet* row = stars.getDataByIdAndLevel(dress.id, star);
    if (row == nullptr) return out;
    // attrValues is matched by position, not by attribute type, and the types stay those of the
    // dress.
    for (int i = 0; i < n; ++i) out[i].value = row->attrValues[i];
    return out;
}

bool fashionStarUpPossible(const tagFashionStarUpSet& row, const GrowthFacts& facts) {
    return static_cast<uint32_t>(facts.roleLevel) >= row.level && bagHolds(facts, row.materialId, row.materialCount) &&
           facts.gold >= int64_t{row.gold};
}

bool fashionEquipUpgradePossible(const ResMultiMapTempete<tagFashionEquipUpgradeSet>& table, int id, int equipLevel,
                                 const GrowthFacts& facts) {
    const tagFashionEquipUpgradeSet* row = table.getDataByIdAndLevel(id, equipLevel);
    if (row == nullptr) return false;
    return facts.roleLevel >= row->level && facts.gold >= row->gold &&
           bagHolds(facts, row->materialId, row->materialCount);
}

FashionEffectShow fashionEffectShowOf(const tagFashionEffectSet& effect) {
    if (effect.type == 1) return FashionEffectShow::Text;
    if (effect.type >= 5 && effect.type <= 7) return FashionEffectShow::Attribute;
    return FashionEffectShow::None;
}

int wingGrowthItem(const tagWingSet& row, WingGrowth growth) {
    switch (growth) {
        case WingGrowth::Star: return row.starItem;
        case WingGrowth::Step: return row.stepItem;
        case WingGrowth::Evolve: return row.evolveItem;
    }
    return 0;
}

bool wingRowGrows(const tagWingSet& row) {
    return row.starItem != 0 || row.stepItem != 0 || row.evolveItem != 0;
}

bool wingGrowthPossible(const tagWingSet& row, WingGrowth growth, const GrowthFacts& facts) {
    const int item = wingGrowthItem(row, growth);
    if (item == 0) return false;
    // Only a step-up looks at the role level; star-up and evolution ignore it.
    if (growth == WingGrowth::Step && facts.roleLevel < row.level) return false;
    return bagHolds(facts, item, row.itemCount) && facts.gold >= row.gold && facts.wingPower >= row.power;
}

std::vector<int> wingIdList(const ResMultiMapTempete<tagWingSet>& table) {
    std::vector<int> ids;
    forEachRecord(table, [&](const tagWingSet& row) {
        // Compares with the last id only, so rows of one wing must be adjacent; a wing split into
        // two runs would be listed twice.
        if (ids.empty() || ids.back() != row.id) ids.push_back(row.id);
        return true;
    });
    return ids;
}

bool wingEvolutionOffered(const ResMultiMapTempete<tagWingSet>& table, const tagWingSet& row) {
    if (row.star != 10 || row.step != 5) return false;
    const std::vector<int> ids = wingIdList(table);
    return !ids.empty() && ids.back() != row.id;
}

const tagWingSet* wingEvolveRow(const ResMultiMapTempete<tagWingSet>& table, int wingId) {
    const tagWingSet* found = nullptr;
    forEachRecord(table, [&](const tagWingSet& row) {
        // The walk goes on after a match, letting a later marked row replace an earlier one.
        if (row.id == wingId && row.evolveMark != 0) found = &row;
        return true;
    });
    return found;
}

const tagWingSet* wingItemRow(const ResMultiMapTempete<tagWingSet>& table, int wingId) {
    return table.getDataByIdAndStarAndEvol(wingId, 0, 0);
}

int dragonGradeCaptionId(uint32_t grade) {
    // Both ends of a band belong to it: 800 gives 472 and 801 gives 471. Grades up to 200 and
    // above 1000 fall through to 475.
    if (grade >= 801 && grade <= 1000) return 471;
    if (grade >= 601 && grade <= 800) return 472;
    if (grade >= 401 && grade <= 600) return 473;
    if (grade >= 201 && grade <= 400) return 474;
    return 475;
}

bool dragonPointCanBeLit(const tagDragonSet& point, const std::function<bool(int)>& isLit) {
    // Without an isLit callback only points that have no predecessor qualify.
    return point.prevId == 0 || (isLit && isLit(point.prevId));
}

AttrTotals dragonAttrSum(const ResMapTempete<tagDragonSet>& table, const std::function<bool(int)>& isLit) {
    AttrTotals totals{};
    forEachRecord(table, [&](const tagDragonSet& point) {
        if (!isLit || !isLit(point.id)) return true;
        const int n = usedCount(point.attrCount, 4);
        for (int i = 0; i < n; ++i) {
            const tagAttrEntry& entry = point.attrs[i];
            if (entry.type == 0) break;
            if (isDragonBaseAttr(entry.type)) {
                addAttr(totals, entry.type, entry.value);
            } else if (isDragonBaseAttr(entry.type - kDragonPercentOffset)) {
                const int base = entry.type - kDragonPercentOffset;
                // Raises only what has been summed so far, so order matters: with a total of 1000,
                // type 21 and value 500 add 50 to attribute 1, and flat values added later are not
                // raised by it.
                totals[base] += totals[base] * entry.value / 10000.0;
            }
        }
        return true;
    });
    return totals;
}

int countDragonMainPoints(const ResMapTempete<tagDragonSet>& table, int mapId) {
    int count = 0;
    forEachRecord(table, [&](const tagDragonSet& point) {
        if (point.kind == 1 && point.mapId == mapId) ++count;
        return true;
    });
    return count;
}

std::vector<tagAttrEntry> dragonPageAttrs(const tagDragonDesignMapSet& page) {
    return std::vector<tagAttrEntry>(page.attrs, page.attrs + usedCount(page.attrCount, 2));
}

const tagPlayerTitleSet* titleOfItem(const ResMapTempete<tagPlayerTitleSet>& table, int itemId) {
    const tagPlayerTitleSet* found = nullptr;
    forEachRecord(table, [&](const tagPlayerTitleSet& title) {
        if (title.itemId != itemId) return true;
        found = &title;
        // Stops at the first match, so a later title with the same item is not reached.
        return false;
    });
    return found;
}

}  // namespace fightNS
