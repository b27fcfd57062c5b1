#pragma once
#include "comm/SingletonHolder.h"
#include "inc/MediatorManager.h"

namespace fightNS {

// The battle's screen factory; its screens come with the battle.
class BattleMediatorManager : public MediatorManager {
public:
    static BattleMediatorManager* getInstance() { return SingletonHolder<BattleMediatorManager>::Instance(); }
    CMediator* createMediator(unsigned int id) override;

protected:
    // The battle interface (0): the result and failure screens hang on its anchors.
    bool outlivesOthers(unsigned int id) const override { return id == 0; }
};

}  // namespace fightNS
