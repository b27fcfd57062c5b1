#pragma once

namespace fightNS {

class PlayerMyself;
class TowerMediatorManager;

// The town's screen manager.
TowerMediatorManager* town();
// The own player.
PlayerMyself* me();

}  // namespace fightNS
