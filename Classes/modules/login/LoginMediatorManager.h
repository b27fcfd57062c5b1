#pragma once
#include "comm/SingletonHolder.h"
#include "inc/MediatorManager.h"

namespace fightNS {

// The login scene's screen factory: 0 the account login, 1 the start screen, 2 the testers' login (never on the login road), 3 the role list, 4 role creation, 5 the server list, 8 the connecting
// screen, 6 and 15 two common dialogs, 9 the
// announcement window with its text (10) and picture (11) pages, 14 the resource pack's
// unpacking; other numbers give no screen.
class LoginMediatorManager : public MediatorManager {
public:
    static LoginMediatorManager* getInstance() { return SingletonHolder<LoginMediatorManager>::Instance(); }
    CMediator* createMediator(unsigned int id) override;
};

}  // namespace fightNS
