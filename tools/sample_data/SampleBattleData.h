#pragma once
#include <string>

// The first battle set of the sample data, under `root`:
// - role files "role/hero1.mobile" and "role/monster1.mobile": acts "stand", "run", "breaking",
//   "hurt_head", "hurt_body", "air_hurt", "get_up", "die" (idx 0 to 7) and "attack" (idx 8, a hit
//   rectangle on hit property 0, a defend rectangle, the command "attack" on the attack key
//   0x10000; "die" ends with the die-finish event); each act shows one image of the role's sheet "role/NAME/NAME" in a colour of its own;
// - action sets "role/xuanren.anm", "role/BossDieEffect.anm" and the hit effect
//   "role/hitEffect1.anm", their images in the sheet "role/effect/effect";
// - "roleShadow.png";
// - the map "map/stage1/mobileData.md" (1200 x 640, every cell walkable): layer 1 "back" with
//   the sky, layer 2 "main" (the main layer) with the ground and the particle element of
//   "map/stage1/fire.pd", images from the sheet "map/stage1/stage1"; the particle's picture
//   "map/stage1/spark.png";
// - the monster catalogue "map/monsterData.md" (monster 1 shows "monster1").
namespace sample_data {

bool writeSampleBattleData(const std::string& root, std::string& error);

}  // namespace sample_data
