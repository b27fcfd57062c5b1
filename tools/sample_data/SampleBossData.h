#pragma once
#include <vector>
#include <string>

#include "TableFileWriter.h"

// The world boss the run's waiting city waits for and the raid it opens:
// - world-boss row 2 "Grendel": waiting city 60, boss raid map 3003, opening "23:59:59", level
//   30, base HP 8000 (a boss sent with 8000 maximum HP keeps its rates as they are: attack 5,
//   defence 2, hit 1, the rest 0);
// - map row 3003 (type 5, the boss raid: "Grendel's Lair", folder "bossden", limit 600 s, no
//   groups, boss row 7001, birth point (250, 300), the battle music 32; its map is read by its
//   scene name, which names no stage script);
// - the map "map/bossden/mobileData.md" (1200 x 640, every cell walkable, a dark red sky and a
//   stone floor in pictures of their own colours);
// - monster row 7001 (the boss "Grendel", the look of "monster1" at 1.5 times its size, 8000 HP,
//   kind 3, no behaviour tree: it stands where the server puts it).
// And the world map's third city (map row 3, the boss gate: a town of type 0 on the city's map),
// whose transfer the game server answers into the waiting city.
namespace sample_data {

constexpr int kWaitedWorldBoss = 2;
constexpr int kBossRaidMap = 3003;
constexpr int kBossMonsterRow = 7001;
constexpr int kBossGateScene = 3;
constexpr int kBossGateCity = 3;
constexpr int kBossMaxHp = 8000;
constexpr const char* kBossRaidFolder = "bossden";
constexpr const char* kGuildBossScript = "guildboss";

table_writer::RecordBytes waitedWorldBossRow();
table_writer::RecordBytes bossRaidMapRow();
table_writer::RecordBytes bossMonsterRow();
// The guild boss's chapter maps (type 14, one per chapter of SampleGuildData's places): scene
// "guildboss", a copy of the den, whose stage script of that name puts Grendel (tag 1) at
// (760, 300) at the place's shared HP under the boss warning and wins once he falls.
std::vector<table_writer::RecordBytes> guildBossMapRows();
// The map file and its sheet, and the same den under the guild boss's script name.
bool writeBossRaidMap(const std::string& root, std::string& error);

}  // namespace sample_data
