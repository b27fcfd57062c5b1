#pragma once
#include "comm/SingletonHolder.h"
#include "inc/MediatorManager.h"

namespace fightNS {

// The layout test scene's screen factory.
class TestMediatorManager : public MediatorManager {
public:
    static TestMediatorManager* getInstance() { return SingletonHolder<TestMediatorManager>::Instance(); }
    CMediator* createMediator(unsigned int id) override;
};

}  // namespace fightNS
