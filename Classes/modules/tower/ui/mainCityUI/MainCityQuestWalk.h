#pragma once

namespace fightNS {

class MainCityUIController;

// The quest tracker below the quest screen's level: walks the role to the current main
// quest's character or raid and keeps the walk as the interface's auto-walk.
void walkToMainQuest(MainCityUIController& city);

}  // namespace fightNS
