/*
 * Answers questions about gem slots and life-grid stones straight from the table rows. The
 * functions keep no state: each gets its table or rows from the caller, and role level, slot
 * qualities and candidates come in as plain arguments. Rows are handed back as pointers, not
 * copies, so they must not outlive the storage they point into.
 */
#include "inc/tables/GemLifeGridRecords.h"

#include "inc/ResJewelryMapTempete.h"
#include "inc/ResMapTempete.h"
#include "inc/ResMultiMapTempete.h"

namespace fightNS {

bool canRaiseSlotQuality(const ResJewelryMapTempete<tagJewelrySlotSet>& slots, int pos, int slot, int quality) {
    return quality < slots.maxQuality(pos, slot);
}

bool isGemPositionLocked(const ResJewelryMapTempete<tagJewelrySlotSet>& slots, int pos, int roleLevel) {
    std::vector<std::pair<int, unsigned int>> levels;
    slots.getAllPositionOpenLevel(levels, 0);
    // The first pair found for `pos` decides; an openLevel equal to the role level already counts
    // as unlocked.
    for (const auto& entry : levels) {
        if (entry.first == pos) return entry.second > static_cast<unsigned int>(roleLevel);
    }
    return true;
}

AttrTotals gemPositionAttrs(const ResJewelryMapTempete<tagJewelrySlotSet>& slots, int pos,
                            const std::map<int, int>& qualityBySlot) {
    AttrTotals totals{};
    for (const auto& entry : qualityBySlot) {
        const tagJewelrySlotSet* row = slots.getDataByPositionSlotAndQuality(pos, entry.first, entry.second);
        if (row == nullptr) continue;
        const int n = usedCount(row->attrCount, 3);
        // Adds rather than assigns, so two slots giving 50 and 30 of one type total 80.
        for (int i = 0; i < n; ++i) addAttr(totals, row->attrs[i].type, row->attrs[i].value);
    }
    return totals;
}

bool isBetterMinggeStone(const tagMinggeSet& a, const tagMinggeSet& b) {
    if (a.quality != b.quality) return a.quality > b.quality;
    return a.level > b.level;
}

const tagMinggeSet* bestGridStone(const std::vector<const tagMinggeSet*>& candidates, int type) {
    const tagMinggeSet* best = nullptr;
    for (const tagMinggeSet* stone : candidates) {
        if (stone == nullptr || !isGridStone(*stone) || stone->type != type) continue;
        // Only a strictly better stone replaces the current one, so of two equal in quality and
        // level the earlier candidate stays. Quality outranks level: quality 4 level 1 beats
        // quality 3 level 9.
        if (best == nullptr || isBetterMinggeStone(*stone, *best)) best = stone;
    }
    return best;
}

bool canSetStone(const tagMinggeSet& stone, int roleLevel) {
    return static_cast<uint32_t>(roleLevel) >= stone.equipLevel;
}

const tagMinggeSet* stoneItemRow(const ResMultiMapTempete<tagMinggeSet>& table, int stoneId) {
    return table.getDataByIdAndLevel(stoneId, 1);
}

std::vector<const tagMinggeEquipPosSet*> gridPositions(const ResMapTempete<tagMinggeEquipPosSet>& table) {
    std::vector<const tagMinggeEquipPosSet*> out;
    forEachRecord(table, [&](const tagMinggeEquipPosSet& row) {
        out.push_back(&row);
        return true;
    });
    return out;
}

}  // namespace fightNS
