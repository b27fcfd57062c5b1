#include "modules/login/LoginMediatorManager.h"

#include "modules/login/loginUI/SDKLoginMediator.h"

namespace fightNS {

CMediator* LoginMediatorManager::createMediator(unsigned int id) {
    switch (id) {
        case 0: return new SDKLoginMediator();
        default: return nullptr;
    }
}

}  // namespace fightNS
