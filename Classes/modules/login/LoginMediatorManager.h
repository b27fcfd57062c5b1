#pragma once
#include "comm/SingletonHolder.h"
#include "inc/MediatorManager.h"

namespace fightNS {

// The login scene's screen factory: screen 0 is the account login screen, 14 the resource
// pack's unpacking.
class LoginMediatorManager : public MediatorManager {
public:
    static LoginMediatorManager* getInstance() { return SingletonHolder<LoginMediatorManager>::Instance(); }
    CMediator* createMediator(unsigned int id) override;
};

}  // namespace fightNS
