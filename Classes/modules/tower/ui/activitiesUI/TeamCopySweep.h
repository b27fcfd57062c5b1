#pragma once

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
namespace extension {
class ControlButton;
class ScrollView;
}
}  // namespace cocos2d

namespace fightNS {

// The sweep count, chosen with the buttons or all the stamina allows, and the checks of
// stamina and sweep books; the sweep itself asks the server nothing.
class TeamCopySweepController : public CControler {
public:
    static constexpr int kSweepBook = 83002;

    ~TeamCopySweepController() override;
    void inited() override;
    void initModle() override;

    void onCloseClick(TEvent* event);
    void check1(TEvent* event);
    void check2(TEvent* event);
    void onAddClick(TEvent* event);
    void onReduceClick(TEvent* event);
    void sweepClick(TEvent* event);
    void sweepAllClick(TEvent* event);
    void onStaminaCancel(TEvent* event);
    void onStaminaConfirm(TEvent* event);

    bool chosenOption() const { return m_option; }
    int getChosenCount() const { return m_chosen; }
    int getSweepCount() const { return m_count; }

private:
    class TeamCopySweepMediator* screen() const;
    void showCounts();

    bool m_option = true;
    int m_chosen = 1;
    int m_count = 1;
    ViewEvents<TeamCopySweepController> m_events;
    TEventHandle<TeamCopySweepController> m_cancel{this, &TeamCopySweepController::onStaminaCancel};
    TEventHandle<TeamCopySweepController> m_certain{this, &TeamCopySweepController::onStaminaConfirm};
};

// Town screen 189 from "ui/CopyActivites/SweepInterface.ccbi". Nothing opens it: whoever does
// gives it the most sweeps allowed and the stamina one sweep costs.
class TeamCopySweepMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 189;

    TeamCopySweepMediator();
    void inited() override;
    void initContorler() override;
    void setData(int maxCount, int staminaCost) {
        m_maxCount = maxCount;
        m_staminaCost = staminaCost;
    }

    int getMaxCount() const { return m_maxCount; }
    int getStaminaCost() const { return m_staminaCost; }
    cocos2d::extension::ControlButton* getAddBtn() const;
    cocos2d::extension::ControlButton* getReduceBtn() const;
    TeamCopySweepController* controller() const { return static_cast<TeamCopySweepController*>(m_controller); }

private:
    int m_maxCount = 0;
    int m_staminaCost = 0;
};

// Asks for the team-copy records (676) when the screen closes, for the copy screen's tries.
class TeamCopySweepModel : public CModle {
public:
    static constexpr int kRecordRequest = 676;
    void onRecordCall();
};

}  // namespace fightNS
