#pragma once
#include "comm/SingletonHolder.h"
#include "inc/MediatorManager.h"

namespace fightNS {

// The screens that must outlive a change of scene: 0 the team-copy waiting room, 1 the chat
// window. Its registry is not released when a scene changes; the chat releases itself on
// closing, and logging out or switching account releases both.
class CommonMediatorManager : public MediatorManager {
public:
    static CommonMediatorManager* getInstance() { return SingletonHolder<CommonMediatorManager>::Instance(); }
    // A new, unregistered screen of the number's class; null for a number without a screen.
    CMediator* createMediator(unsigned int id) override;
};

}  // namespace fightNS
