#pragma once
#include "comm/SingletonHolder.h"
#include "inc/MediatorManager.h"

namespace fightNS {

// The developer test screens: 0 the layout test, 1 the mock battle HUD; other numbers none.
class TestMediatorManager : public MediatorManager {
public:
    static TestMediatorManager* getInstance() { return SingletonHolder<TestMediatorManager>::Instance(); }
    CMediator* createMediator(unsigned int id) override;
};

}  // namespace fightNS
