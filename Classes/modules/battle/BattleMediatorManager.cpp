/*
 * Turns a screen number into a newly made screen object for the battle. The number is an index
 * into a fixed table of maker functions, so an entry's position is its meaning and the order of
 * the table must not change. A call checks the number against the table, then runs the maker found
 * there; no screen is built until its number is asked for. Nothing made here is remembered, so
 * asking twice gives two objects.
 */
#include "modules/battle/BattleMediatorManager.h"

#include <iterator>

#include "modules/active/HongBaoMVC.h"
#include "modules/tower/ui/activitiesIndex/ChallengeBossMVC.h"
#include "modules/tower/ui/goldActivity/GoldActivityMVC.h"
#include "modules/battle/ui/ArenaSettlementMediator.h"
#include "modules/battle/ui/ExitBattleMediator.h"
#include "modules/battle/ui/GangBossSettlementMediator.h"
#include "modules/battle/ui/PetSettlementMediator.h"
#include "modules/battle/ui/SHVRewardMediator.h"
#include "modules/battle/ui/SHVSettlementMediator.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/battle/ui/FailureMediator.h"
#include "modules/battle/ui/FinishAnabasisMediator.h"
#include "modules/battle/ui/LeadToByGogogoMediator.h"
#include "modules/battle/ui/PkMatchScreens.h"
#include "modules/battle/ui/SHVFailureMediator.h"
#include "modules/battle/ui/SettlementMediator.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonScreens.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/PVPCountingMediator.h"
#include "modules/newbie/GuideScreens.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/arena/ArenaHistoryMVC.h"
#include "modules/tower/ui/arena/ArenaRuleMVC.h"
#include "modules/tower/ui/arena/ArenaStoreMVC.h"
#include "modules/tower/ui/arena/ArenaUIMVC.h"

namespace fightNS {

namespace {

using Maker = CMediator* (*)();

// Every instance of this template has the same signature whatever the screen, so the address of
// each one fits the table's Maker type. The screen must be a complete type here, which is why its
// header is included above, must have a constructor without arguments and must convert to
// CMediator*.
template <class Screen>
CMediator* make() {
    return new Screen();
}

// Indexed by screen number; 18 has no screen.
const Maker kScreens[] = {
    make<BattleSceneMediator>,            // 0
    make<SettlementMediator>,             // 1
    make<ArenaSettlementMediator>,        // 2
    make<Guide3Mediator>,                 // 3
    make<Guide4Mediator>,                 // 4
    make<Guide5Mediator>,                 // 5
    make<Guide5_1Mediator>,               // 6
    make<Guide6Mediator>,                 // 7
    make<Guide7Mediator>,                 // 8
    make<ScreenMaskMediator>,             // 9
    make<CommonTipsWindowMediator>,       // 10
    make<ConnectLoadingMediator>,         // 11
    make<ExitBattleMediator>,             // 12
    make<RaidMediator>,                   // 13
    make<RaidDetailMediator>,             // 14
    make<RaidResultMediator>,             // 15
    make<RaidGiftMediator>,               // 16
    make<HeroChallengeUIMediator>,        // 17
    nullptr,                              // 18
    make<StrengthRechargeMediator>,       // 19
    make<VIPUIMediator>,                  // 20
    make<VIPInfoMediator>,                // 21
    make<DiamondRechargeMediator>,        // 22
    make<GoldRechargeMediator>,           // 23
    make<DiamondToGoldMediator>,          // 24
    make<PVPCountingMediator>,            // 25
    make<FailureMediator>,                // 26
    make<ChallengeBossMediator>,          // 27
    make<GoldActivityMediator>,           // 28
    make<FinishAnabasisMediator>,         // 29
    make<ArenaUIMediator>,                // 30
    make<ArenaHistoryMediator>,           // 31
    make<ArenaStoreMediator>,             // 32
    make<ArenaRuleMediator>,              // 33
    make<RankMediator>,                   // 34
    make<ViewPlayerMediator>,             // 35
    make<MysteryShopBuyMediator>,         // 36
    make<BuyItemConfirmMediator>,         // 37
    make<StrengthPotionMediator>,         // 38
    make<CommonHelpMediator>,             // 39
    make<PkMatchResultWinMediator>,       // 40
    make<PkMatchResultFailureUIMediator>, // 41
    make<PkMatchChampionUIMediator>,      // 42
    make<PkMatchTipUiMediator>,           // 43
    make<RedTipsMediator>,                // 44
    make<CommonRewardTipMediator>,        // 45
    make<PauseTipsMediator>,              // 46
    make<Guide10Mediator>,                // 47
    make<CommonTipsWindowMediator>,       // 48, a second common dialog
    make<WorldBossRankListMediator>,      // 49
    make<WorldBossFailUIMediator>,        // 50
    make<SHVSettlementMediator>,          // 51
    make<SHVRewardMediator>,              // 52
    make<SHVFailureMediator>,             // 53
    make<MainChatUIMediator>,             // 54
    make<LeadToByGogogoMediator>,         // 55
    make<HongBaoMediator>,                // 56
    make<GetHongBaoMediator>,             // 57
    make<PetSettlementMediator>,          // 58
    make<GangBossSettlementMediator>,     // 59
};

// The array takes its size from its entries, so this stops the build when one is dropped or added
// by accident. Removing the empty entry 18, for example, would leave 59 and slide
// StrengthRechargeMediator from 19 to 18. Two swapped entries keep the count and are not caught. A
// new screen goes at the end as number 60, and the 60 here becomes 61.
static_assert(std::size(kScreens) == 60, "one entry per screen number 0 to 59");

}  // namespace

CMediator* BattleMediatorManager::createMediator(unsigned int id) {
    // The range test must come first, since the second test reads the table. Number 60 stops at
    // the first test, 18 at the second, and a -1 turned into unsigned is a huge number that also
    // stops at the first, so callers must be ready for null.
    if (id >= std::size(kScreens) || !kScreens[id]) return nullptr;
    // Numbers 10 and 48 both lead to CommonTipsWindowMediator, but each call makes its own object.
    return kScreens[id]();
}

}  // namespace fightNS
