#pragma once
#include <string>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// Debt collection in the sample data: the activity's constants (formula row 18: three runs and
// five plunder attempts a day, a plunder takes 10 % of the gold, a run lasts 30 minutes, each
// guild level adds 5 % to the reward, a won plunder gives two plunder tokens), five debtor
// levels, the prices of bought attempts, the collection map "ZhuiZhai" (2,000 wide) and the texts. VIP level v may buy v + 1
// attempts a day (with the VIP rows). The plunder fight (map row 2501) stages its camps on that
// map, camp 1 at x 700 and camp 2 at x 1100, both from y 200; the older henchmen
// (SampleOldHenchmanData) fight under the sample "fight" tree.
namespace sample_data {

constexpr int kDebtFormulaRow = 18;
constexpr float kDebtRunsPerDay = 3, kDebtPlunderAttempts = 5, kDebtPlunderShare = 10, kDebtDuration = 1800,
                kDebtBonusPerLevel = 5, kDebtPlunderTokens = 2;
constexpr int kDebtLevels = 5;
constexpr int kDebtMapWidth = 2000;
constexpr int kDebtFightMap = 2501;
constexpr int kDebtFightCamp1X = 700, kDebtFightCamp2X = 1100, kDebtFightBaseY = 200;
// The price of the n-th attempt bought today.
constexpr int debtAttemptPrice(int n) { return 20 * n; }
constexpr int debtAttemptsBuyable(int vip) { return vip + 1; }
extern const TextRow kDebtTexts[10];

table_writer::RecordBytes debtFormulaRow();
table_writer::RecordBytes debtFightMapRow();
// The escort entry of the PvP menu (function 35), open from level 1.
table_writer::RecordBytes escortFunctionRow();
bool writeSampleDebtTables(const std::string& root, std::string& error);

}  // namespace sample_data
