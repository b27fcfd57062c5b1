/*
 * Checks that initConfig() sets gravity to -55 and the speed limit to 250.
 */
#include <gtest/gtest.h>

#include "BattleConfig.h"

TEST(BattleConfig, InitConfigSetsGravityAndTheLiftLimit) {
    fightNS::BattleConfig::initConfig();
    EXPECT_EQ(fightNS::BattleConfig::gravity, -55.0f);
    EXPECT_EQ(fightNS::BattleConfig::yspeedLimit, 250.0f);
}
