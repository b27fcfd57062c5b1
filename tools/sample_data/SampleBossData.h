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
constexpr const char* kPetBossScript = "petboss";

table_writer::RecordBytes waitedWorldBossRow();
table_writer::RecordBytes bossRaidMapRow();
table_writer::RecordBytes bossMonsterRow();
// The guild boss's chapter maps (type 14, one per chapter of SampleGuildData's places): scene
// "guildboss", a copy of the den, whose stage script of that name puts Grendel (tag 1) at
// (760, 300) at the place's shared HP under the boss warning and wins once he falls.
std::vector<table_writer::RecordBytes> guildBossMapRows();
// The map file and its sheet, and the same den under the guild and pet bosses' script names.
bool writeBossRaidMap(const std::string& root, std::string& error);

// The world bosses after the waited one: row 3 "Fafnir" (diamonds, level 40, "12:00:00", no
// waiting city and no raid map of its own, so no figure).
table_writer::RecordBytes thirdWorldBossRow();
// The summoned bosses, both fought on the boss raid map with Grendel's look: 31 "Gorm" (level 20,
// 5 tickets of item 70011 or 100 diamonds a summon, 45 tickets for ten, limits 3 on the server,
// 5 entries, 2 summons; reward row 9301 with item 70010, further items 70011 and 70030; summon
// windows 00:00:00 to 23:59:59) and 32 "Hrungnir" (level 50, windows 10:00:00 to 10:30:00 and
// 20:00:00 to 20:30:00).
constexpr int kSummonedBoss = 31, kSecondSummonedBoss = 32;
constexpr int kSummonTicket = 70011;
constexpr int kSummonRewardRow = 9301;
std::vector<table_writer::RecordBytes> summonBossRows();
std::vector<table_writer::RecordBytes> summonBossTimeRows();
table_writer::RecordBytes summonRewardRow();
// The boss screens' texts.
struct BossText {
    int id;
    const char* text;
};
extern const BossText kBossTexts[22];

}  // namespace sample_data
