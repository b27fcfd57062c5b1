#pragma once
#include "comm/SingletonHolder.h"
#include "inc/MediatorManager.h"

namespace fightNS {

// The main city's screen factory; its screens come with the main city.
class TowerMediatorManager : public MediatorManager {
public:
    static TowerMediatorManager* getInstance() { return SingletonHolder<TowerMediatorManager>::Instance(); }
    CMediator* createMediator(unsigned int id) override;
};

}  // namespace fightNS
