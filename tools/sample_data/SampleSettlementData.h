#pragma once
#include <string>

// The tables behind the battle's end screens and banners in the sample data set:
// - tower floors 1 to 3 (ThousandTowerSet: base 100, bonuses 20 ten seconds, 10 unbroken
//   combo, 30 unharmed, 5/6/7 diamonds for the stars, a box on floor 3) and the time
//   coefficients of 1 to 60 s (ThousandTowerTimeSet: 1.0 down to 0.0);
// - arena rewards for levels 1 to 60 (ArenaRewardSet: 35 coins, half of them after a loss);
// - the world boss 1 "Ragnar" at 20:00:00 and the activities 2 and 6 ending at 20:00
//   (WorldBossSet, ActivitySet);
// - notices 1802, 1803 and 2800 (NoticeTextSet) and the texts 317, 545, 567 to 570.
namespace sample_data {

// Writes the six tables above; false with `error` set when a file cannot be written.
bool writeSettlementTables(const std::string& root, std::string& error);
// The texts 317, 545 and 567 to 570, to go with the rest of the Chinese table.
struct TextRow {
    int id;
    const char* text;
};
extern const TextRow kSettlementTexts[6];

}  // namespace sample_data
