#pragma once
#include <cstdint>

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

// Hears the outcome (local 646), the restart (77, only while the screen shows) and the leave
// answer (79); claims the win's reward (82) and starts the stage again (51, or 267 for a duel
// against another player's role on an "arena" map), one of each kind out until its answer (52
// or 268) or its report after a drop.
class FinishAnabasisModel : public CModle {
public:
    static constexpr int kOutcome = 646;
    static constexpr int kDuelStart = 267, kDuelStartBack = 268;

    ~FinishAnabasisModel() override;
    void inited() override;
    void onEnter(TEvent* event);
    void onRestartBack(TEvent* event);
    void onMainCityBack(TEvent* event);
    void sendStartAIReq(uint64_t opponentId);
    void sendCreateRaid(unsigned int mapId);
    void onCreateBack(TEvent*) { m_createOut.release(); }
    void onDuelStartBack(TEvent*) { m_duelOut.release(); }
    void sendBackToMainCity();
    class FinishAnabasisMediator* getMediator() const;

private:
    bool m_listening = false;
    RequestLock m_createOut, m_duelOut;  // a restart costs a try
    TEventHandle<FinishAnabasisModel> m_created{this, &FinishAnabasisModel::onCreateBack};
    TEventHandle<FinishAnabasisModel> m_duelStarted{this, &FinishAnabasisModel::onDuelStartBack};
    TEventHandle<FinishAnabasisModel> m_outcome{this, &FinishAnabasisModel::onEnter};
    TEventHandle<FinishAnabasisModel> m_restart{this, &FinishAnabasisModel::onRestartBack};
    TEventHandle<FinishAnabasisModel> m_leave{this, &FinishAnabasisModel::onMainCityBack};
};

// "onRestart" starts the stage again; "onQuit" goes back to the main city (activity stages)
// or to the hero challenge (battle screen 17).
class FinishAnabasisControllor : public CControler {
public:
    static constexpr int kHeroChallengeReopened = 351;

    void initModle() override;
    void inited() override;
    void onRestartHandler(TEvent* event);
    void onBackToPointHandler(TEvent* event);

private:
    TEventHandle<FinishAnabasisControllor> m_restart{this, &FinishAnabasisControllor::onRestartHandler};
    TEventHandle<FinishAnabasisControllor> m_quit{this, &FinishAnabasisControllor::onBackToPointHandler};
};

// Battle screen 29, the end of a hero challenge or an activity stage, won or lost: layout
// "ui/Hero/HeroFailure.ccbi" (class "hero_finish") at the visible size; opening it stops the
// boss warning, posts 649 and stops every monster. Main thread only.
class FinishAnabasisMediator : public LayoutMediator {
public:
    static constexpr unsigned int kScreen = 29;

    FinishAnabasisMediator();
    void inited() override;
    bool isVisiable() override;
    void initContorler() override;
    // The scale of every button: 1 with true, 0 with false.
    void setHideButtons(bool shown);
};

}  // namespace fightNS
