#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

// Sends 78 to leave and 51 to try the floor again, one creation out until its answer (52) or its
// report after a drop; the restart (77) restarts the battle.
class SHVFailureModel : public CModle {
public:
    ~SHVFailureModel() override;
    void inited() override;
    void onMainCityCall();
    // The raid is no longer failed; 51 for the current map.
    void onRestartCall();
    void onRestartBack(TEvent* event);
    void onCreateBack(TEvent*) { m_createOut.release(); }

private:
    bool m_listening = false;
    RequestLock m_createOut;  // a floor's fight costs an entry
    TEventHandle<SHVFailureModel> m_restart{this, &SHVFailureModel::onRestartBack};
    TEventHandle<SHVFailureModel> m_created{this, &SHVFailureModel::onCreateBack};
};

// "onBackClick" leaves, "onAgainClick" tries again.
class SHVFailureController : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);

private:
    TEventHandle<SHVFailureController> m_back{this, &SHVFailureController::onCancelClick};
    TEventHandle<SHVFailureController> m_again{this, &SHVFailureController::onCertainClick};
};

// Battle screen 53, the tower's loss: layout "ui/Mercenary/StorvaharnveltFail.ccbi" at the
// visible size; the lost floor drawn in digit sprites under "shuzi_node" and, when the
// player's floor gives no reward, the floors to the next rewarding one in "label2" (its line
// "descNode" shown). Without a later rewarding floor the line stays as the layout has it.
// Main thread only.
class SHVFailureMediator : public LayoutMediator {
public:
    static constexpr unsigned int kScreen = 53;

    SHVFailureMediator();
    void inited() override;
    void initContorler() override;
    // The first floor after `serial`, in table order, that gives a reward; 0 when none.
    int getNextRaidReward(int serial) const;

private:
    void drawFloor(int floor);

};

}  // namespace fightNS
