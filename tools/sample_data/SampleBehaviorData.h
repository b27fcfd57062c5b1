#pragma once
#include <string>

// The behaviour-tree families of the sample data, under `root`, each written from the readable
// JSON descriptions under tools/sample_data/trees/ (one per file, named after the file):
// - "MAP_AI/MAP_AI.airBehaviorD", the stage scripts: "stage1", the sample stage's script, made
//   of node kinds only (it opens, takes the first way that holds and runs its ending, the tree
//   "stage1_end", through a reference), so it runs to its end before any stage-script action
//   class exists;
// - "MONSTER_AI/MONSTER_AI.airBehaviorD", the monster trees: "idle" (node kinds only), "seek"
//   (walks to the nearest enemy), "wander" (to a random point within 100 pixels), "fight" (the
//   sample monster's: finds a target, attacks with command 0 when in distance and waits, else
//   closes in) and "moskbelkor_PVE" (job 1's automatic fight on stages: "fight" by reference);
// - their catalogues "MAP_AI/MAP_AI.airDefD" and "MONSTER_AI/MONSTER_AI.airDefD" (no actions yet,
//   a design-tool id only, so that neither file is empty).
namespace sample_data {

bool writeSampleBehaviorTrees(const std::string& root, std::string& error);

}  // namespace sample_data
