#pragma once
#include <string>

#include "MonsterDataSetD.pb.h"
#include "TableFileWriter.h"

// The solo sample stage whose own stage script runs the fight:
// - map row 3002 (type 1, script and map folder "stage2", limit 180 s, groups {11}, boss row
//   2102, birth point (300, 280), the battle music 32; chapter 3 of the stage map, picture "fb2.png");
// - the map "map/stage2/mobileData.md" (1920 x 640, every cell walkable, a dusk sky and a road
//   in pictures of their own colours), area 1 from 0 to 1200, group 11 (two raiders, placement
//   ids 7101 at (700, 260) and 7102 at (820, 300)) and group 12 (the captain, 7103 at (1000, 280));
// - catalogue entries 21 (raider, row 2101) and 22 (captain, row 2102), both of the role
//   "monster1"; monster rows 2101 (30 HP) and 2102 (60 HP, kind 3);
// - talk row 9001 (the top text, always) and colour row 1 (255, 220, 80);
// - its elite twins on the same script and map, in chapter 3 of the stage map's elite tab: 3202
//   ("fb2.png", open once 3002 is cleared) and 3203 ("fb3.png", open once 3202 is cleared),
//   three tries a day each.
// The script is the tree "stage2" of trees/MAP_AI.airBehaviorD.json: the wave of group 11, the
// lock on area 1, the view at x 100, the top text, the player's bubble, the boss warning, the
// wait until the wave is gone, the warning's end and the win.
namespace sample_data {

constexpr int kSoloStage = 3002;
constexpr int kSoloEliteStage = 3202;
constexpr int kSoloEliteNextStage = 3203;
// The capacity each stage recommends. Capacity is attack alone (SampleCapacityWeights.h): the
// stage asks for about a new player's 100 attack, its elite twins a little more.
constexpr int kSoloStagePower = 100, kSoloEliteStagePower = 120, kSoloEliteNextStagePower = 150;
constexpr int kSoloStageMonsterRow = 2101;
constexpr int kSoloStageBossRow = 2102;
constexpr int kSoloStageTalk = 9001;
constexpr int kSoloStageColour = 1;
constexpr const char* kSoloStageFolder = "stage2";
// The boss challenge's stage script: the captain alone (kSoloStageBossRow), on the road's map.
constexpr const char* kBossChallengeScript = "bosschallenge";
// The first tutorial raid a new role enters (the client's own number), on the road under its
// own scene and stage script: the portrait talk, the raiders' wave and the raid's end screen.
constexpr int kTutorialRaid = 1010;
constexpr const char* kTutorialScript = "tutorial";
constexpr const char* kSoloStageTopText = "Drive the raiders back!";

table_writer::RecordBytes soloStageMapRow();
table_writer::RecordBytes tutorialRaidMapRow();
// kSoloEliteStage or kSoloEliteNextStage.
table_writer::RecordBytes soloEliteStageMapRow(int id);
table_writer::RecordBytes soloStageMonsterRow(int id);  // 2101 or 2102
table_writer::RecordBytes soloStageTalkRow();
table_writer::RecordBytes soloStageColourRow();
// Catalogue entries 21 and 22.
void addSoloStageMonsters(toolData::mapData::monster::MonsterDataSetD& catalogue);
// The map file and its sheet, under the stage's name, the boss challenge's and the tutorial's.
bool writeSoloStageMap(const std::string& root, std::string& error);

}  // namespace sample_data
