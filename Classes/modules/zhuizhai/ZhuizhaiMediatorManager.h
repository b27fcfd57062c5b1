/*
 * Declares a MediatorManager reached through one shared instance, whose own createMediator
 * override picks the screen class by numeric id.
 */
#pragma once
#include "comm/SingletonHolder.h"
#include "inc/MediatorManager.h"

namespace fightNS {

// The debt-collection scene's screen factory.
class ZhuizhaiMediatorManager : public MediatorManager {
public:
    static ZhuizhaiMediatorManager* getInstance() { return SingletonHolder<ZhuizhaiMediatorManager>::Instance(); }
    CMediator* createMediator(unsigned int id) override;
};

}  // namespace fightNS
