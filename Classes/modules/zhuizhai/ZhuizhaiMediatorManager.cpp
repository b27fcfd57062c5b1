#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"

#include "modules/tower/ui/upFightNum/UpFightNumUIMVC.h"

namespace fightNS {

// The screens of this factory are added with their features.
CMediator* ZhuizhaiMediatorManager::createMediator(unsigned int id) {
    switch (id) {
        case 2: return new UpFightNumUIMediator();
        default: return nullptr;
    }
}

}  // namespace fightNS
