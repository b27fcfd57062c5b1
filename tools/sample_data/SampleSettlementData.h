#pragma once
#include <string>
#include <vector>

#include "TableFileWriter.h"

// The tables behind the battle's end screens and banners in the sample data set:
// - tower floors 1 to 3 (ThousandTowerSet: base 100, bonuses 20 ten seconds, 10 unbroken
//   combo, 30 unharmed, 5/6/7 diamonds for the stars, a box on floor 3) and the time
//   coefficients of 1 to 60 s (ThousandTowerTimeSet: 1.0 down to 0.0);
// - arena rewards for levels 1 to 60 (ArenaRewardSet: 35 coins, half of them after a loss) and
//   the daily rewards of eight rank bands (CompetitiveRewardDaySet) and the arena store's
//   goods 1 to 8 (ArenaStoreSet);
// - the world boss 1 "Ragnar" at 20:00:00 and the activities 2 and 6 ending at 20:00
//   (WorldBossSet, ActivitySet);
// - notices 1802, 1803 and 2800 (NoticeTextSet) and the texts 317, 545, 567 to 570.
namespace sample_data {

// Writes the eight tables above; false with `error` set when a file cannot be written.
bool writeSettlementTables(const std::string& root, std::string& error);
// The texts 317, 545 and 567 to 570, to go with the rest of the Chinese table.
struct TextRow {
    int id;
    const char* text;
};
extern const TextRow kSettlementTexts[6];
// The arena screens' texts 42, 43, 60, 132, 135, 136, 372 and 534 (51, the cooldown's, is shared).
extern const TextRow kArenaTexts[8];
// The arena maps 4001 and 4002 (type 4, on the boss lair's map, 20 s fights; the first's cooldown 600 s).
std::vector<table_writer::RecordBytes> arenaMapRows();
// The PvP function (36): the city's PvP button in the button menu's second row, open from level 1.
table_writer::RecordBytes arenaFunctionRow();
// The arena (13): the PvP menu's arena entry, open from level 1, with no button of its own.
table_writer::RecordBytes arenaEntryRow();
// Formula row 43: clearing the arena cooldown costs 20 diamonds.
table_writer::RecordBytes arenaResetCostRow();

}  // namespace sample_data
