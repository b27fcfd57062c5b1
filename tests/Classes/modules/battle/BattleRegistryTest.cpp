// The battle's screen registry: numbers without a screen register nothing, the common dialog
// has two numbers of its own, and the combat interface is screen 0.
#include <gtest/gtest.h>

#include "modules/active/HongBaoMVC.h"
#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/common/GoldRechargeMediator.h"
#include "modules/tower/ui/activitiesIndex/ChallengeBossMVC.h"
#include "modules/tower/ui/goldActivity/GoldActivityMVC.h"
#include "modules/battle/ui/ArenaSettlementMediator.h"
#include "modules/battle/ui/ExitBattleMediator.h"
#include "modules/battle/ui/GangBossSettlementMediator.h"
#include "modules/battle/ui/PetSettlementMediator.h"
#include "modules/battle/ui/SHVRewardMediator.h"
#include "modules/battle/ui/SHVSettlementMediator.h"
#include "modules/battle/ui/FailureMediator.h"
#include "modules/battle/ui/FinishAnabasisMediator.h"
#include "modules/battle/ui/SHVFailureMediator.h"
#include "modules/battle/ui/SettlementMediator.h"
#include "modules/battle/ui/LeadToByGogogoMediator.h"
#include "modules/battle/ui/PkMatchScreens.h"
#include "modules/common/CommonHelpMediator.h"
#include "modules/common/CommonScreens.h"
#include "modules/common/CommonTipsWindowMediator.h"
#include "modules/common/PVPCountingMediator.h"
#include "modules/newbie/GuideScreens.h"
#include "modules/tower/ui/TownScreens.h"
#include "modules/tower/ui/arena/ArenaHistoryMVC.h"
#include "modules/tower/ui/arena/ArenaRuleMVC.h"
#include "modules/tower/ui/arena/ArenaStoreMVC.h"
#include "modules/tower/ui/arena/ArenaUIMVC.h"

#include <iterator>
#include <set>

namespace {

fightNS::BattleMediatorManager* registry() { return fightNS::BattleMediatorManager::getInstance(); }

// Each instantiation is a plain function with the same signature, so the table can store one per
// screen class. The test is a dynamic_cast, which means a subclass of the named screen passes as
// well.
template <class Screen>
bool is(CMediator* m) {
    return dynamic_cast<Screen*>(m) != nullptr;
}

// Pairs a number with the check for its class, so that a single loop can go through every screen.
struct NumberedScreen {
    unsigned id;
    bool (*isExpected)(CMediator*);
};

// Screen numbers and classes as the battle's table lists them.
const NumberedScreen kTable[] = {
    {0, is<fightNS::BattleSceneMediator>},           {1, is<fightNS::SettlementMediator>},
    {2, is<fightNS::ArenaSettlementMediator>},       {3, is<fightNS::Guide3Mediator>},
    {4, is<fightNS::Guide4Mediator>},                {5, is<fightNS::Guide5Mediator>},
    {6, is<fightNS::Guide5_1Mediator>},              {7, is<fightNS::Guide6Mediator>},
    {8, is<fightNS::Guide7Mediator>},                {9, is<fightNS::ScreenMaskMediator>},
    {10, is<fightNS::CommonTipsWindowMediator>},     {11, is<fightNS::ConnectLoadingMediator>},
    {12, is<fightNS::ExitBattleMediator>},           {13, is<fightNS::RaidMediator>},
    {14, is<fightNS::RaidDetailMediator>},           {15, is<fightNS::RaidResultMediator>},
    {16, is<fightNS::RaidGiftMediator>},             {17, is<fightNS::HeroChallengeUIMediator>},
    {19, is<fightNS::StrengthRechargeMediator>},     {20, is<fightNS::VIPUIMediator>},
    {21, is<fightNS::VIPInfoMediator>},              {22, is<fightNS::DiamondRechargeMediator>},
    {23, is<fightNS::GoldRechargeMediator>},         {24, is<fightNS::DiamondToGoldMediator>},
    {25, is<fightNS::PVPCountingMediator>},          {26, is<fightNS::FailureMediator>},
    {27, is<fightNS::ChallengeBossMediator>},        {28, is<fightNS::GoldActivityMediator>},
    {29, is<fightNS::FinishAnabasisMediator>},       {30, is<fightNS::ArenaUIMediator>},
    {31, is<fightNS::ArenaHistoryMediator>},         {32, is<fightNS::ArenaStoreMediator>},
    {33, is<fightNS::ArenaRuleMediator>},            {34, is<fightNS::RankMediator>},
    {35, is<fightNS::ViewPlayerMediator>},           {36, is<fightNS::MysteryShopBuyMediator>},
    {37, is<fightNS::BuyItemConfirmMediator>},       {38, is<fightNS::StrengthPotionMediator>},
    {39, is<fightNS::CommonHelpMediator>},           {40, is<fightNS::PkMatchResultWinMediator>},
    {41, is<fightNS::PkMatchResultFailureUIMediator>}, {42, is<fightNS::PkMatchChampionUIMediator>},
    {43, is<fightNS::PkMatchTipUiMediator>},         {44, is<fightNS::RedTipsMediator>},
    {45, is<fightNS::CommonRewardTipMediator>},      {46, is<fightNS::PauseTipsMediator>},
    {47, is<fightNS::Guide10Mediator>},              {48, is<fightNS::CommonTipsWindowMediator>},
    {49, is<fightNS::WorldBossRankListMediator>},    {50, is<fightNS::WorldBossFailUIMediator>},
    {51, is<fightNS::SHVSettlementMediator>},        {52, is<fightNS::SHVRewardMediator>},
    {53, is<fightNS::SHVFailureMediator>},           {54, is<fightNS::MainChatUIMediator>},
    {55, is<fightNS::LeadToByGogogoMediator>},       {56, is<fightNS::HongBaoMediator>},
    {57, is<fightNS::GetHongBaoMediator>},           {58, is<fightNS::PetSettlementMediator>},
    {59, is<fightNS::GangBossSettlementMediator>},
};

// The registry is a singleton shared by all tests in the program. Emptying it beforehand makes the
// counts start at zero, and emptying it afterwards leaves no screens behind for the next test.
class BattleRegistry : public ::testing::Test {
protected:
    void SetUp() override { registry()->releaseAll(); }
    void TearDown() override { registry()->releaseAll(); }
};

TEST_F(BattleRegistry, NumbersWithoutAScreenGiveNullAndRegisterNothing) {
    // 18 is the gap inside the table, 60 and 61 lie just past its last number 59, and 1000 is far
    // outside.
    for (unsigned id : {18u, 60u, 61u, 1000u}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(registry()->getMediator(id, true), nullptr);
        // Creation was asked for, so a registry that stored the null result under its number would
        // show a count of 1 here.
        EXPECT_EQ(registry()->count(), 0u);
    }
}

TEST_F(BattleRegistry, TheCommonDialogHasTwoSeparateInstances) {
    CMediator* first = registry()->getMediator(10, true);
    CMediator* second = registry()->getMediator(48, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Numbers 10 and 48 share a class but not an object, so one dialog can be held or released
    // without touching the other.
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<fightNS::CommonTipsWindowMediator*>(first), nullptr);
    EXPECT_NE(dynamic_cast<fightNS::CommonTipsWindowMediator*>(second), nullptr);
    EXPECT_EQ(registry()->getMediator(10, true), first);  // kept under its number
    // The repeated request for number 10 returned the stored screen, so three requests leave two
    // entries.
    EXPECT_EQ(registry()->count(), 2u);
}

TEST_F(BattleRegistry, ScreenZeroIsTheCombatInterfaceAndExistsOnlyOnceAsked) {
    // With false the registry just looks, and since SetUp emptied it there is nothing to find. The
    // same call after releaseMediator shows that releasing really removes the entry.
    EXPECT_EQ(registry()->getMediator(0, false), nullptr);
    EXPECT_NE(dynamic_cast<fightNS::BattleSceneMediator*>(registry()->getMediator(0, true)), nullptr);
    registry()->releaseMediator(0);
    EXPECT_EQ(registry()->getMediator(0, false), nullptr);
}

TEST_F(BattleRegistry, EveryListedNumberGivesItsOwnScreen) {
    // Guards the table itself: a row dropped or added by mistake is caught before the loop, which
    // can check no more than the rows it is given.
    EXPECT_EQ(std::size(kTable), 59u);  // 0 to 59 without 18
    // Holds every instance met so far. Nothing is released during the loop, so two equal pointers
    // would mean a shared object and not memory used again.
    std::set<CMediator*> seen;
    for (const NumberedScreen& row : kTable) {
        SCOPED_TRACE(row.id);
        CMediator* screen = registry()->getMediator(row.id, true);
        // A null screen ends the test here, because the class check and the set would say nothing
        // useful about it.
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(row.isExpected(screen));
        // insert reports false in `second` when the pointer is already there. This is what tells
        // 10 and 48 apart, since both pass the same class check.
        EXPECT_TRUE(seen.insert(screen).second);  // no two numbers share an instance
    }
    // All 59 screens are registered side by side, so asking for one does not push out another.
    EXPECT_EQ(registry()->count(), 59u);
}

TEST_F(BattleRegistry, TheFactoryMakesAFreshScreenWithoutAView) {
    // The factory alone hands out new objects; nothing about the view exists before inited.
    auto* a = dynamic_cast<fightNS::ExitBattleMediator*>(registry()->createMediator(12));
    // A second call with the same number must build another object, unlike getMediator, which
    // returns the one it has stored.
    auto* b = registry()->createMediator(12);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getView(), nullptr);
    // The cast brings both pointers to the same type, so the comparison is between the two objects
    // as CMediator.
    EXPECT_NE(static_cast<CMediator*>(a), b);
    // createMediator does not put its result in the registry, so releaseAll in TearDown would not
    // reach these two, and the test has to delete them itself.
    delete a;
    delete b;
}

}  // namespace
