/*
 * Creates a screen from its number through a switch generated from the shared screen list, so a
 * new screen is added to that list and not here.
 */
#include "modules/common/CommonMediatorManager.h"

#include "modules/common/CommonScreenList.h"

namespace fightNS {

CMediator* CommonMediatorManager::createMediator(unsigned int id) {
#define COMMON_SCREEN_CASE(number, Class) \
    case number:                          \
        return new Class();
    switch (id) {
        COMMON_SCREEN_LIST(COMMON_SCREEN_CASE)
        default:
            return nullptr;
    }
#undef COMMON_SCREEN_CASE
}

}  // namespace fightNS
