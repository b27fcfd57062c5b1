/*
 * Looks up combat factors in the formula-constant table and forces out-of-range numbers into
 * defined ones. Both table readers go through formulaRecord, which shares one set of already
 * logged ids, so a formula used on every hit doesn't flood the log.
 */
#include "CombatFormula.h"

#include <climits>
#include <cmath>
#include <set>

#include "comm/GameDebugger.h"
#include "inc/GameConfigData.h"

namespace fightNS {
namespace {

std::set<int>& loggedMissing() {
    static std::set<int> ids;
    return ids;
}

const tagFormulaConstantSet* formulaRecord(int recordId) {
    const tagFormulaConstantSet* row = GameConfigData::getInstance()->m_FormulaConstant.getDataById(recordId);
    if (row == nullptr && loggedMissing().insert(recordId).second) {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "formula constant %d missing, its factors count as neutral",
                              recordId);
    }
    return row;
}

}  // namespace

int combatJobColumn(int job) {
    static const int kColumns[8] = {0, 2, 1, 3, 4, 5, 6, 7};
    return job >= 1 && job <= 8 ? kColumns[job - 1] : -1;
}

float combatJobFactor(int recordId, int column) {
    const tagFormulaConstantSet* row = formulaRecord(recordId);
    if (row == nullptr || column < 0 || column > 12 || column >= row->value(1)) return 1.0f;
    // The id and the count take the first two values, so column 3 is value 5.
    return row->floatValue(column + 2);
}

// Unlike combatJobFactor, this checks the index only against the fixed limit, not against the
// record's own count.
bool combatFormulaValue(int recordId, int index, float& out) {
    const tagFormulaConstantSet* row = formulaRecord(recordId);
    if (row == nullptr || index < 0 || index > 12) return false;
    out = row->floatValue(index + 2);
    return true;
}

void combatFormulaNewBattle() { loggedMissing().clear(); }

int combatTruncate(double value) {
    // NaN fails both comparisons below and would reach the cast, so it is caught here.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

float combatFinite(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace fightNS
