/*
 * Turns a developer screen number into a newly allocated mediator; a number without a screen gives
 * null, which the asker must expect.
 */
#include "modules/tower/TestMediatorManager.h"

#include "modules/tower/testUI/BattleTestMediator.h"
#include "modules/tower/testUI/CCBTestUIMediator.h"

namespace fightNS {

CMediator* TestMediatorManager::createMediator(unsigned int id) {
    switch (id) {
        case 0:
            return new CCBTestUIMediator();
        case 1:
            return new BattleTestMediator();
        default:
            return nullptr;
    }
}

}  // namespace fightNS
