#include "modules/tower/TowerMediatorManager.h"

#include "modules/tower/TownScreenList.h"

namespace fightNS {

// 42 and 160 are both the common dialog, so two of them can be open at once.
CMediator* TowerMediatorManager::createMediator(unsigned int id) {
#define TOWN_SCREEN_CASE(number, Class) \
    case number:                        \
        return new Class();
    switch (id) {
        TOWN_SCREEN_LIST(TOWN_SCREEN_CASE)
        default:
            return nullptr;
    }
#undef TOWN_SCREEN_CASE
}

}  // namespace fightNS
