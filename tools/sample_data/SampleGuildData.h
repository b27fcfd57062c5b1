#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "SampleSettlementData.h"
#include "TableFileWriter.h"

// The guild of the sample data: five guild levels (creation costs 100 diamonds, the
// members' cap grows by 10 a level), the four offices with their titles, twelve icons whose ids
// are not in file order (the n-th row shows "guild_icon_<n>.png" of the sheet "ui/allplist/Guild"), four donation kinds, the store's five goods and refresh prices, the boxing hall's five levels, four training halls and the
// first hall's three skills, and the guild's texts; the guild function (UISet row
// 9, in the hidden menu, open from level 10) comes with the city's buttons, the creation flag
// (every VIP level, the run's player being of level 0) with the VIP rows.
namespace sample_data {

constexpr int kGuildFunction = 9;
constexpr int kGuildCreatePrice = 100;
constexpr int kGuildFunctionLevel = 10;
// The icon table's ids in file order.
constexpr int kGuildIconIds[12] = {5, 1, 9, 12, 3, 20, 7, 2, 11, 4, 8, 6};
extern const TextRow kGuildTexts[64];
// The texts of the guild boss and the guild storage.
extern const TextRow kGuildBossTexts[13];
// The training halls' ids in file order, each opened by the one before.
constexpr int kGuildHallIds[4] = {11, 12, 13, 14};
// The formula rows of the guild: the system guild's tips figure, the boss building's level and
// the contribution cap.
constexpr int kGuildTipsFigureRow = 53, kGuildTipsFigure = 5;
constexpr int kGuildBossLevelRow = 69, kGuildBossLevel = 1;  // a guild just made can fight its boss
// The personal contribution cap.
constexpr int kGuildContributionCapRow = 50, kGuildContributionCap = 2000;
std::vector<table_writer::RecordBytes> guildFormulaRows();

// The guild store's goods, one of each kind it sells (store row id, item id, count, price in
// personal contribution), and the gold a refresh costs times the refreshes made plus one.
struct GuildStoreGood {
    int row, itemId, count, price;
};
constexpr GuildStoreGood kGuildStoreGoods[5] = {
    {1, 70010, 5, 20}, {2, 101001, 1, 300}, {3, 10001, 1, 150}, {4, 92001, 1, 80}, {5, 105001, 3, 40}};
constexpr int kGuildRefreshPrice = 50;

// The guild boss: three places, the first open every day (the run is not date-bound), the second
// from Monday to Friday, the third on Saturdays, each with ten chapters of ids 9000 + 100 x place + 1
// to + 10, all on the boss den's map with Grendel as their boss (guildBossMapRows, type 14);
// three encouragement prices and the three buff icons.
constexpr int kGuildBossChapters = 10;
constexpr int guildBossChapter(int place, int i) { return 9000 + 100 * place + i + 1; }
// The formula rows of the guild boss and storage: a member's attacks and the demand chances.
constexpr int kGuildMemberAttacksRow = 65, kGuildMemberAttacks = 4;
constexpr int kGuildDemandChancesRow = 68, kGuildDemandChances = 3;

// The UISet row of the guild function.
table_writer::RecordBytes guildFunctionRow();

// A table of the set: its file name, record size and rows.
struct SampleTable {
    const char* name;
    size_t unit;
    std::vector<table_writer::RecordBytes> rows;
};
std::vector<SampleTable> sampleGuildTables();

}  // namespace sample_data
