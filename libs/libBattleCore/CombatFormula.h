#pragma once

namespace fightNS {

// Formula constants the combat rules read from the formula-constant table. A record is an id,
// a count n and up to 13 float values. A missing record is logged once, and again only after
// combatFormulaNewBattle().
// Column of a job in a per-job record: 1 -> 0, 2 -> 2, 3 -> 1, 4 -> 3, 5 to 8 -> 4 to 7;
// -1 for any other job.
int combatJobColumn(int job);

// value[column] of the record when the record exists and column < n; 1.0 otherwise.
float combatJobFactor(int recordId, int column);

// value[index] of the record into `out`; false (and `out` untouched) when the record is missing
// or index is outside 0 to 12.
bool combatFormulaValue(int recordId, int index, float& out);

// Forgets which missing records were logged; a new battle logs them again.
void combatFormulaNewBattle();

// Truncates toward zero; NaN gives 0 and values beyond the int range give its nearest end, so
// a damaged number never turns into an undefined conversion.
int combatTruncate(double value);

// A value from outside (server record, table, message) as the rules take it: NaN and the
// infinities become 0.
float combatFinite(float value);

}  // namespace fightNS
