#pragma once
#include "comm/SingletonHolder.h"
#include "inc/CMediator.h"
#include "inc/MediatorManager.h"

namespace fightNS {

// The main city's screen factory; its screens come with the main city.
class TowerMediatorManager : public MediatorManager {
public:
    static TowerMediatorManager* getInstance() { return SingletonHolder<TowerMediatorManager>::Instance(); }
    CMediator* createMediator(unsigned int id) override;

    // The screen under `id` as its class, created (not yet bound) when absent; null when the
    // number holds another class.
    template <class T>
    static T* screen(unsigned int id) {
        return dynamic_cast<T*>(getInstance()->getMediator(id, true));
    }
};

}  // namespace fightNS
