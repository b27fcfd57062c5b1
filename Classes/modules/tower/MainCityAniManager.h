#pragma once
#include "comm/SingletonHolder.h"

namespace fightNS {

// The main city's queue of animations. Here only whether one plays now (0: none), which the
// guide highlights ask; the queue comes with the main city.
class MainCityAniManager {
public:
    static MainCityAniManager* getInstance() { return SingletonHolder<MainCityAniManager>::Instance(); }
    int getCurrentAniState() const { return m_state; }
    void setCurrentAniState(int state) { m_state = state; }

private:
    int m_state = 0;
};

}  // namespace fightNS
