// The duel count-down a stage script opens over the battle interface.
#include "StageBattleFixture.h"

#include "modules/common/PVPCountingMediator.h"

namespace {

enum : int { kFightBegin = 105961 };

// Without the interface nothing opens; with it screen 25 opens on the interface's view and
// posts 638. Tear-down releases the interface first, which destroys the count-down's view
// under it: the count-down must not purge a freed view afterwards.
TEST_F(StageBattleTest, TheDuelCountDownOpensOverTheHudAndStarts) {
    addScript("duel", {{kFightBegin, {}}, {100007, {}}});
    run("duel");
    EXPECT_EQ(heardCount(638), 0) << "no HUD, no count-down";
    EXPECT_EQ(heardCount(619), 0);
    fightNS::BattleMediatorManager::getInstance()->releaseAll();
    fightNS::BattleSceneMediator* hud = openHud({});
    run("duel");
    auto* duel = dynamic_cast<fightNS::PVPCountingMediator*>(
        fightNS::BattleMediatorManager::getInstance()->getMediator(25, false));
    ASSERT_NE(duel, nullptr);
    EXPECT_EQ(duel->getTarget(), hud->getView());
    EXPECT_EQ(heardCount(638), 1);
}

}  // namespace
