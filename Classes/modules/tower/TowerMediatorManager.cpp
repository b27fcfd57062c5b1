#include "modules/common/BuyItemConfirmMediator.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonRewardTip.h"
#include "modules/common/DialogMVC.h"
#include "modules/common/PreviewTipMediator.h"
#include "modules/common/ReWardTipMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/ConfirmDialogMediator.h"
#include "modules/common/DecomposeAllTipsMediator.h"
#include "modules/common/DiamondRechargeMediator.h"
#include "modules/common/TipNullLayerMediator.h"
#include "modules/common/TipsEquipMediator.h"
#include "modules/common/UnlockFunctionTipsMediator.h"
#include "modules/login/loginUI/ConnectLoadingMediator.h"
#include "modules/newbie/Guide8Mediator.h"
#include "modules/tower/TowerMediatorManager.h"
#include "modules/tower/ui/LevelupUIMediator.h"
#include "modules/tower/ui/MainCityUIMediator.h"
#include "modules/tower/ui/QuestScreens.h"
#include "modules/tower/ui/RaidMediator.h"
#include "modules/tower/ui/SkillMediator.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/equipStrengthen/ActivateGemUIMediator.h"
#include "modules/tower/ui/equipStrengthen/EquipRecommendMediator.h"
#include "modules/tower/ui/equipStrengthen/EquipStrengthenUIMediator.h"
#include "modules/tower/ui/equipStrengthen/GemUiMediator.h"
#include "modules/tower/ui/equipStrengthen/MakeEquipMapTipUIMediator.h"
#include "modules/tower/ui/guild/GangSelectBossChapteMainUIMediator.h"
#include "modules/tower/ui/guild/GangStorageDistributeUIMediator.h"
#include "modules/tower/ui/lifeGrid/GetLifeGridUIMediator.h"
#include "modules/tower/ui/lifeGrid/LifeGridUIMediator.h"
#include "modules/tower/ui/personal/PersonalBagUIMediator.h"
#include "modules/tower/ui/personal/PersonalEuipUIMediator.h"
#include "modules/tower/ui/personal/PersonalTitleUIMediator.h"
#include "modules/tower/ui/shop/FirstTopUpMediator.h"
#include "modules/tower/ui/shop/LevelRwardMediator.h"
#include "modules/tower/ui/social/ApplyFriendListMediator.h"
#include "modules/tower/ui/social/EmailSysUIMediator.h"
#include "modules/tower/ui/social/FriendMediator.h"
#include "modules/tower/ui/wing/WingEvolutionUiMediator.h"
#include "modules/tower/ui/wing/WingStrengthenUiMediator.h"

namespace fightNS {

// The screens of this factory are added with their features.
CMediator* TowerMediatorManager::createMediator(unsigned int id) {
    switch (id) {
        case 0: return new MainCityUIMediator();
        case 2: return new PersonalEuipUIMediator();
        case 4: return new PersonalBagUIMediator();
        case 10: return new PersonalTitleUIMediator();
        case 12: return new RaidMediator();
        case 15: return new TipsEquipMediator();
        case 16: return new EmailSysUIMediator();
        case 17: return new DialogMediator();
        case 18: return new EquipStrengthenUIMediator();
        case 22: return new SkillMediator();
        case 24: return new LifeGridUIMediator();
        case 25: return new GetLifeGridUIMediator();
        case 27: return new ConfirmDialogMediator();
        case 42:
        case 160: return new CommonTipsWindowMediator();  // the second for connection prompts
        case 43: return new VIPUIMediator();
        case 44: return new VIPInfoMediator();
        case 60: return new MakeEquipMapTipUIMediator();
        case 62: return new EquipRecommendMediator();
        case 63: return new Guide8Mediator();
        case 67: return new ConnectLoadingMediator();
        case 74: return new TipNullLayerMediator();
        case 75: return new CommonRewardTipMediator();
        case 91: return new MercenaryTipsMediator();
        case 93: return new ReWardTipMediator();
        case 94: return new DiamondRechargeMediator();
        case 129: return new FriendMediator();
        case 130: return new ApplyFriendListMediator();
        case 133: return new LevelRwardMediator();
        case 134: return new CommonHelpMediator();
        case 136: return new AcceptTaskMediator();
        case 137: return new LevelupUIMediator();
        case 146: return new BuyItemConfirmMediator();
        case 153: return new FirstTopUpMediator();
        case 161: return new UnlockFunctionTipsMediator();
        case 165: return new WingStrengthenUiMediator();
        case 166: return new WingEvolutionUiMediator();
        case 173: return new GemUiMediator();
        case 174: return new ActivateGemUIMediator();
        case 196: return new DecomposeAllTipsMediator();
        case 205: return new PreviewTipMediator();
        case 209: return new GangSelectBossChapteMainUIMediator();
        case 212: return new GangStorageDistributeUIMediator();
        default: return nullptr;
    }
}

}  // namespace fightNS
