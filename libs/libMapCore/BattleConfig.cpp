/*
 * Defines the battle constants and gives them their working values.
 */
#include "BattleConfig.h"

namespace fightNS {

float BattleConfig::gravity = 0.0f;
float BattleConfig::yspeedLimit = 0.0f;

void BattleConfig::initConfig() {
    gravity = -55.0f;
    yspeedLimit = 250.0f;
}

}  // namespace fightNS
