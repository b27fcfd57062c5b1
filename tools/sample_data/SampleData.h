#pragma once
#include <string>

// Writes the sample data set under `root` (created when missing): every catalogue table (the
// ones the start-up and the login scene read with rows, the others empty), the host-name
// table, "gameConfig.json", "notify/notify.config", "tovra/adChannel.png" with the splash
// pictures, the loading screen's layout, the first battle set (SampleBattleData.h), the shader files, the three
// common sound banks and the game font when the system has it. False with `error` on the first file that cannot be written.
namespace sample_data {

bool writeSampleData(const std::string& root, std::string& error);

}  // namespace sample_data
