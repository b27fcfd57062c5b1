#include "modules/tower/TowerMediatorManager.h"

#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsEquipMediator.h"
#include "modules/newbie/Guide8Mediator.h"
#include "modules/tower/ui/LevelupUIMediator.h"
#include "modules/tower/ui/MainCityUIMediator.h"
#include "modules/tower/ui/RaidMediator.h"
#include "modules/tower/ui/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/lifeGrid/LifeGridUIMediator.h"
#include "modules/tower/ui/personal/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/PersonalEuipUIMediator.h"

namespace fightNS {

// The screens of this factory are added with their features.
CMediator* TowerMediatorManager::createMediator(unsigned int id) {
    switch (id) {
        case 0: return new MainCityUIMediator();
        case 2: return new PersonalEuipUIMediator();
        case 4: return new PersonalBagUIMediator();
        case 12: return new RaidMediator();
        case 15: return new TipsEquipMediator();
        case 18: return new EquipStrengthenUIMediator();
        case 24: return new LifeGridUIMediator();
        case 42:
        case 160: return new CommonTipsWindowMediator();
        case 63: return new Guide8Mediator();
        case 74: return new TipNullLayerMediator();
        case 75: return new CommonRewardTipMediator();
        case 134: return new CommonHelpMediator();
        case 137: return new LevelupUIMediator();
        default: return nullptr;
    }
}

}  // namespace fightNS
