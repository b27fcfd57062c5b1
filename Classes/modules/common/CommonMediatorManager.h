#pragma once
#include "comm/SingletonHolder.h"
#include "inc/MediatorManager.h"

namespace fightNS {

// Screens shown in several scenes: the team-copy waiting room and the chat screen.
class CommonMediatorManager : public MediatorManager {
public:
    static CommonMediatorManager* getInstance() { return SingletonHolder<CommonMediatorManager>::Instance(); }
    CMediator* createMediator(unsigned int id) override;
};

}  // namespace fightNS
