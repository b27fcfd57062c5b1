#pragma once
#include "modules/common/PlainLayerMediator.h"
#include "modules/common/RecordingLayerMediator.h"
#include "modules/tower/ui/BattleSideScreens.h"
#include "modules/tower/ui/ChallengeBoss/WorldBossRankList.h"
#include "modules/tower/ui/raidUI/RaidGiftMediator.h"
#include "modules/tower/ui/raidUI/RaidMediator.h"
#include "modules/tower/ui/raidUI/RaidResultMediator.h"
#include "modules/tower/ui/viewPlayer/ViewPlayerMediator.h"
#include "modules/tower/ui/mainChat/MainChatUIMediator.h"
#include "modules/tower/ui/rankUI/RankMVC.h"
#include "modules/tower/ui/shop/DiamondToGoldMediator.h"
#include "modules/tower/ui/shop/MysteryShopBuyMediator.h"
#include "modules/tower/ui/vip/VIPInfoMVC.h"
#include "modules/tower/ui/vip/VIPUIMVC.h"

namespace fightNS {

// Main-city screens a battle may open (arena, shops, ranks, chat), in their least
// form: a plain view opened by number; their layouts come with their features.
// The stamina purchase: the main city keeps it from the start, hidden and taking no touch
// until a plus button shows it.
class StrengthRechargeMediator : public PlainLayerMediator {
public:
    void inited() override {
        PlainLayerMediator::inited();
        m_view->setTouchEnabled(false);
        m_view->setVisible(false);
    }
};

}  // namespace fightNS
