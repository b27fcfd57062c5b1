#include "modules/active/ActivityHelper.h"

#include "comm/GameDebugger.h"

namespace fightNS {
namespace {
int g_starts = 0;
}

void ActivityHelper::startAnnouncementWork() {
    ++g_starts;
    GameDebugger::sendLog("cocos2d-x debug info", 0, "announcement work started");
}

int ActivityHelper::startCount() { return g_starts; }

}  // namespace fightNS
