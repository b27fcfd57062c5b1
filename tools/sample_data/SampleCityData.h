#pragma once
#include <string>
#include <vector>

#include "TableFileWriter.h"

// The main city of the sample data, under `root`:
// - the town map "map/zhucheng/mobileData.md" (2400 x 640, every cell walkable; layer 1 "back"
//   with the sky, layer 2 "main" with the ground, pictures from the sheet "map/zhucheng/zhucheng"),
//   and its copy "map/city1/mobileData.md", the main city's cells the debt collection restores;
// - three characters of the town (NPCSet rows 101 to 103 at (600, 260), (1200, 300), (1800, 240))
//   with their role files "role/npc1.mobile" to "role/npc3.mobile" (acts "stand" and "run", both
//   kept in town, each picture a colour of its own) and avatar rows 11 to 13;
// - 20 robot players (MaincityRobotSet rows 9001 to 9020, avatar 1);
// - the portal sheet "ui/allplist/ChuanSongMen" (frames "csm_01_01.png" to "csm_01_11.png" and
//   "jiantou_01.png" to "jiantou_03.png", each its own colour).
namespace sample_data {

constexpr int kCityScene = 1;
constexpr int kWaitingCityScene = 60;
constexpr int kSecondCityScene = 2;  // the world map's second city, on the same map
constexpr int kCityRightPortalX = 2200;
constexpr int kCityLeftPortalX = 80;

// The map rows of the town (scene 1, type 0, portals at x 2200 and 80) and of a boss waiting
// city on the same map (scene 60, type 9).
table_writer::RecordBytes cityMapRow();
table_writer::RecordBytes waitingCityMapRow();
table_writer::RecordBytes secondCityMapRow();
// The world map's third city, at the world boss's gate (scene 3, type 0, city 3, on the same map).
table_writer::RecordBytes bossGateMapRow();
// The characters' avatar rows, written with the battle's.
std::vector<table_writer::RecordBytes> cityAvatarRows();
// A character's name as its NPCSet row holds it; empty for an id the town does not hold.
std::string characterName(int id);

bool writeSampleCityData(const std::string& root, std::string& error);

}  // namespace sample_data
