/*
 * Maps ids 0 to 3 to a newly allocated screen each, two for henchman success and failure, one for
 * the fight number and one for the finish; another id gives nullptr.
 */
#include "modules/zhuizhai/ZhuizhaiMediatorManager.h"

#include "modules/battle/ui/FinishAnabasisMediator.h"
#include "modules/tower/ui/upFightNum/UpFightNumUIMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCFailureMVC.h"
#include "modules/tower/ui/gangUI/MachaiCollection/MCSuccessMVC.h"

namespace fightNS {

CMediator* ZhuizhaiMediatorManager::createMediator(unsigned int id) {
    switch (id) {
        case 0: return new MCSuccessMediator();
        case 1: return new MCFailureMediator();
        case 2: return new UpFightNumUIMediator();
        case 3: return new FinishAnabasisMediator();
        default: return nullptr;
    }
}

}  // namespace fightNS
