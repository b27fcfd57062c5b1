/*
 * Computes henchman attributes, experience distances, sell and merge values, tie bonuses, and bag
 * and support-slot limits from table rows. The experience functions share one lookup of cumulative
 * totals by class and level, and prices share one float-to-unsigned conversion. Functions that
 * return bool write their output arguments only on success, so callers must check the result
 * before using them.
 */
#include "inc/tables/HenchmanExRecords.h"

#include <algorithm>
#include <cmath>

#include "inc/ResMapTempete.h"

namespace fightNS {
namespace {

// Unsigned truncation that a damaged table cannot push into undefined behaviour.
uint32_t truncUnsigned(float v) {
    // The negated test sends NaN to 0 together with zero and negative values.
    if (!(v > 0.0f)) return 0;
    // As a float this limit rounds up to 2^32, so any value that passes is below 2^32 and fits the
    // cast; infinity stops here too.
    if (v >= 4294967295.0f) return 4294967295u;
    return static_cast<uint32_t>(v);
}

bool totalExpAt(const ResMapTempete<tagMachaiExpExSet>& table, int expClass, int level, int64_t& out) {
    // Bounds the index into totalExp before any row is read.
    if (expClass < 0 || expClass >= kMachaiExpClassCount) return false;
    const tagMachaiExpExSet* row = table.getDataById(level);
    if (row == nullptr) return false;
    out = row->totalExp[expClass];
    return true;
}

}  // namespace

AttrTotals machaiExAttrs(const tagMachaiExSet& henchman, const tagMachaiStarUpExSet& star, int level) {
    AttrTotals attrs{};
    const int n = usedCount(henchman.attrCount, 6);
    for (int i = 0; i < n; ++i) {
        const tagMachaiExAttr& a = henchman.attrs[i];
        // The type is stored as a float, and casting NaN or infinity to int is undefined.
        if (!std::isfinite(a.type)) continue;
        const int type = static_cast<int>(a.type);
        if (type < 0 || type >= kAttrIdCount) continue;
        // Assigns, so if two entries share a type the later one wins. With baseFactor 1.5, base
        // 100, growthFactor 2, growth 3 and level 10 the value is 150 + 60 = 210.
        attrs[type] = static_cast<double>(star.baseFactor) * a.base +
                      static_cast<double>(star.growthFactor) * (static_cast<double>(level) * a.growth);
    }
    return attrs;
}

bool machaiExExpToNext(const ResMapTempete<tagMachaiExpExSet>& table, int expClass, int level, int64_t& out) {
    int64_t from = 0, to = 0;
    if (!totalExpAt(table, expClass, level, from) || !totalExpAt(table, expClass, level + 1, to)) return false;
    // Rows hold running totals, so a step is a difference: 1000 at level 5 and 1600 at level 6
    // give 600. The last level has no following row and returns false.
    out = to - from;
    return true;
}

bool machaiExExpInLevel(const ResMapTempete<tagMachaiExpExSet>& table, int expClass, int level,
                        int64_t totalExp, int64_t& out) {
    int64_t from = 0;
    if (!totalExpAt(table, expClass, level, from)) return false;
    // With 1000 as the total at this level, 1250 owned gives 250 into the level.
    out = totalExp - from;
    return true;
}

bool machaiExExpToMax(const ResMapTempete<tagMachaiExpExSet>& table, int expClass, int maxLevel,
                      int64_t totalExp, int64_t& out) {
    int64_t top = 0;
    if (!totalExpAt(table, expClass, maxLevel, top)) return false;
    // Not clamped: the result is negative once totalExp is above the total of maxLevel.
    out = top - totalExp;
    return true;
}

bool machaiExSellPrice(const tagMachaiExSet& henchman, uint64_t totalExp, const MachaiPriceConstants& k,
                       uint32_t& price) {
    if (k.count < 2) return false;
    // Single precision, as the constants' floats make each expression: 10 x 0.7 gives 7.
    price = truncUnsigned(static_cast<float>(henchman.sellValue) + static_cast<float>(totalExp) * k.k1 * k.k2);
    return true;
}

bool machaiExMergeValues(const tagMachaiExSet& henchman, uint64_t totalExp, const MachaiPriceConstants& k,
                         uint32_t& merge, uint32_t& second) {
    if (k.count < 3) return false;
    const float e = static_cast<float>(totalExp);
    merge = truncUnsigned(static_cast<float>(henchman.mergeValue) + e * k.k3);
    // Here k1 scales both terms and k2 is not used. Sell value 500, experience 1000 and k1 0.5
    // give 250 + 500 = 750.
    second = truncUnsigned(k.k1 * static_cast<float>(henchman.sellValue) + e * k.k1);
    return true;
}

bool machaiTieActive(const tagMachaiQingyiExSet& tie, const std::vector<int>& owned) {
    const int n = usedCount(tie.memberCount, 5);
    for (int i = 0; i < n; ++i) {
        const int member = tie.members[i];
        // A 0 marks an empty member place and asks for nothing; every other member must be owned.
        if (member == 0) continue;
        if (std::find(owned.begin(), owned.end(), member) == owned.end()) return false;
    }
    return true;
}

std::vector<tagAttrEntry> machaiTieAttrs(const tagMachaiQingyiExSet& tie, const std::vector<int>& owned) {
    std::vector<tagAttrEntry> out;
    if (!machaiTieActive(tie, owned)) return out;
    const int n = usedCount(tie.attrCount, 5);
    for (int i = 0; i < n; ++i) {
        if (tie.attrs[i].type != 0) out.push_back(tie.attrs[i]);
    }
    return out;
}

bool machaiBagCanExpand(const ResMapTempete<tagMachaiBagExSet>& table, int bought) {
    // With 5 rows, 3 purchases still allow another and 4 do not.
    return bought < table.getCount() - 1;
}

int machaiSupportSlotsOpen(const ResMapTempete<tagMachaiYuanhuExSet>& table, int dan, int roleLevel) {
    int open = 0;
    forEachRecord(table, [&](const tagMachaiYuanhuExSet& slot) {
        // The sign is tested before the cast, because -1 would turn into 4294967295 and open every
        // slot of this dan.
        if (slot.dan == dan && roleLevel >= 0 && static_cast<uint32_t>(roleLevel) >= slot.openLevel) ++open;
        return true;
    });
    return open;
}

}  // namespace fightNS
