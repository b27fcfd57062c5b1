#pragma once

namespace fightNS {

class EntityManager;
class ViewPortManager;
class BrainGroup;
struct BattleServerData;
class FightCompressData;

// The battle side's service slots, filled once when the battle and map services are set up.
struct IBattleInterface {
    static EntityManager* entityManager;
    static ViewPortManager* viewport;
    static BrainGroup* brainGroup;
    static BattleServerData* battleSyncStruct;
    static FightCompressData* fightCompressData;
};

}  // namespace fightNS
