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
// The VIP and recharge screen (town screen 43, battle 20): what prompts ask of it is recorded.
class VIPUIMediator : public RecordingLayerMediator {
public:
    // 0 is the privileges view, any other the recharge view.
    void setViewType(int type) { record("setViewType", type); }
    void setViewLevel(int level) { record("setViewLevel", level); }
    void setVisible(bool visible) { record("setVisible", visible); }
};
// The VIP details (town screen 44, battle 21): the tips calls of its cells are recorded.
class VIPInfoMediator : public RecordingLayerMediator {
public:
    void creatSpecialTip(int index, cocos2d::Vec2 point) { record("creatSpecialTip", index, point); }
    void creatGiftTip(int index, cocos2d::Vec2 point) { record("creatGiftTip", index, point); }
    void updateInfo(int vipLevel) { record("updateInfo", vipLevel); }
};

}  // namespace fightNS
