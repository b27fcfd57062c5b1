#include "modules/tower/ui/mainCityUI/MainCityQuestWalk.h"

#include "comm/GameDebugger.h"

namespace fightNS {

// The walk comes with the quest tracker; until then the click only logs.
void walkToMainQuest(MainCityUIController&) { GameDebugger::sendLog("cocos2d-x debug info", 0, "main city: quest walk not available"); }

}  // namespace fightNS
