// The battle's screen registry: numbers without a screen register nothing, the common dialog
// has two numbers of its own, and the combat interface is screen 0.
#include <gtest/gtest.h>

#include "modules/battle/BattleMediatorManager.h"
#include "modules/battle/ui/BattleSceneMediator.h"
#include "modules/common/CommonTipsWindowMediator.h"

namespace {

fightNS::BattleMediatorManager* registry() { return fightNS::BattleMediatorManager::getInstance(); }

class BattleRegistry : public ::testing::Test {
protected:
    void SetUp() override { registry()->releaseAll(); }
    void TearDown() override { registry()->releaseAll(); }
};

TEST_F(BattleRegistry, NumbersWithoutAScreenGiveNullAndRegisterNothing) {
    for (unsigned id : {18u, 60u, 61u, 1000u}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(registry()->getMediator(id, true), nullptr);
        EXPECT_EQ(registry()->count(), 0u);
    }
}

TEST_F(BattleRegistry, TheCommonDialogHasTwoSeparateInstances) {
    CMediator* first = registry()->getMediator(10, true);
    CMediator* second = registry()->getMediator(48, true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(dynamic_cast<fightNS::CommonTipsWindowMediator*>(first), nullptr);
    EXPECT_NE(dynamic_cast<fightNS::CommonTipsWindowMediator*>(second), nullptr);
    EXPECT_EQ(registry()->getMediator(10, true), first);  // kept under its number
    EXPECT_EQ(registry()->count(), 2u);
}

TEST_F(BattleRegistry, ScreenZeroIsTheCombatInterfaceAndExistsOnlyOnceAsked) {
    EXPECT_EQ(registry()->getMediator(0, false), nullptr);
    EXPECT_NE(dynamic_cast<fightNS::BattleSceneMediator*>(registry()->getMediator(0, true)), nullptr);
    registry()->releaseMediator(0);
    EXPECT_EQ(registry()->getMediator(0, false), nullptr);
}

}  // namespace
