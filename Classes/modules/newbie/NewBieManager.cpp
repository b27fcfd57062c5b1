#include "modules/newbie/NewBieManager.h"

#include "modules/common/EnableTouch.h"

#include "MapBehaviorManager.h"

namespace fightNS {

void NewBieManager::onAIFinish() {
    if (m_mapAI == nullptr) return;
    MapBehaviorManager* running = m_mapAI;
    m_mapAI = nullptr;
    delete running;
}

void NewBieManager::exitCurGuide() { EnableTouch::getInstance()->Enable(); }

}  // namespace fightNS
