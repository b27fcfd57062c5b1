#pragma once
#include <string>
#include <vector>

#include "TableFileWriter.h"

// The first battle set of the sample data, under `root`:
// - role files "role/hero1.mobile" and "role/monster1.mobile": acts "stand", "run", "breaking",
//   "hurt_head", "hurt_body", "air_hurt", "get_up", "die" (idx 0 to 7) and "attack" (idx 8, a hit
//   rectangle on hit property 0, a defend rectangle, the command "attack" on the attack key
//   0x10000; the hit reaches 40 pixels of depth either way, as far as the fighting trees strike; "die" ends with the die-finish event); each act shows one image of the role's sheet "role/NAME/NAME" in a colour of its own;
// - action sets "role/xuanren.anm", "role/BossDieEffect.anm", the hit effect
//   "role/hitEffect1.anm" and the raise effects "role/levelUpRoot.anm", "role/levelup.anm" and
//   "role/fuhuo.anm", their images in the sheet "role/effect/effect";
// - "roleShadow.png";
// - the map "map/stage1/mobileData.md" (1200 x 640, every cell walkable): layer 1 "back" with
//   the sky, layer 2 "main" (the main layer) with the ground and the particle element of
//   "map/stage1/fire.pd", images from the sheet "map/stage1/stage1"; the particle's picture
//   "map/stage1/spark.png";
// - the monster catalogue "map/monsterData.md" (monster 1 shows "monster1"; monster 11 is the
//   team stage's, naming monster row 2001; 21 and 22 are the solo stage's);
// - the team stage 3001 (map row of type 11, see teamStageMapRow): the map "map/team1/mobileData.md"
//   (as stage1 without the particle, its own sky and ground colours in pictures of 1200 x 320
//   that cover the map, group 11 with monster 11 at
//   (420, 300), group 12 not listed by the row), the avatar rows 1 "hero1" and 2 "monster1", the
//   monster row 2001 (avatar 2, 35 HP, attack 20, AI tree "fight" every 500 ms, kind 1) and two
//   hate rows (10 below 300 pixels, 1 beyond);
// - the solo stage 3002 and its monsters (SampleStageData.h).
namespace sample_data {

constexpr int kTeamStage = 3001;
constexpr int kTeamGroup = 11;
constexpr int kTeamAppearanceSet = 11;
constexpr int kTeamMonsterRow = 2001;
constexpr int kHeroAvatar = 1;
constexpr int kMonsterAvatar = 2;
// The henchmen's look: the monster's figure with a head icon of their own.
constexpr int kHenchmanAvatar = 4;
constexpr const char* kTeamFolder = "team1";
constexpr const char* kTeamScript = "team1";

bool writeSampleBattleData(const std::string& root, std::string& error);
// The team stage's map row: type 11, stage script "team1", limit 180 s, folder "team1", groups
// {11}, both birth points (200, 300), battle music 32.
table_writer::RecordBytes teamStageMapRow();
// The fight's job factors (formula constants 2 dodge, 3 critical hit, 36 defence): a count of 8
// and one factor a job column, 1 for every job.
std::vector<table_writer::RecordBytes> combatFactorRows();

}  // namespace sample_data
