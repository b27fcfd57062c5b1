#include "modules/battle/BattleMediatorManager.h"

#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/PVPCountingMediator.h"

namespace fightNS {

// The screens of this factory are added with their features.
CMediator* BattleMediatorManager::createMediator(unsigned int id) {
    switch (id) {
        case 0: return new BattleSceneMediator();
        case 10:
        case 48: return new CommonTipsWindowMediator();
        case 25: return new PVPCountingMediator();
        case 39: return new CommonHelpMediator();
        default: return nullptr;
    }
}

}  // namespace fightNS
