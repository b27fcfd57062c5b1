#pragma once
#include <cstdint>
#include <memory>

#include "comm/TEventHandle.h"
#include "modules/common/RequestLock.h"
#include "modules/battle/ui/BattleSceneController.h"
#include "modules/battle/ui/BattleSceneMediator.h"

class TEvent;
struct tagMapSet;
namespace cocos2d {
class Label;
}

namespace fightNS {

class MainChatUIMediator;

// Town screen 1, the interface of a boss waiting city: the battle interface's layout with the
// joystick, head panel, time limit and chat, a leave and a hide button, and the time left
// until the boss opens. Shortly before the opening (at once for a boss that is not a world
// boss) it asks the server to create the boss raid and goes into battle when that succeeds.
class WaitCityUIMediator : public BattleSceneMediator {
public:
    static constexpr int kScreen = 1;
    static constexpr int kFrameTick = 904;
    static constexpr int kCreateRequest = 597;
    static constexpr int kCreateAnswer = 598;
    static constexpr int kTransferScene = 13;
    static constexpr int kPlayerLeft = 603;
    static constexpr int kCountdownText = 514;
    static constexpr int kTimeUpText = 544;
    static constexpr int kStartDelay = 5;
    static constexpr int kRefusalDelay = 10;
    static constexpr int kAskBefore = 30;

    // Out of line: the map row's type is whole only there.
    WaitCityUIMediator();
    ~WaitCityUIMediator() override;
    void inited() override;
    void dispose() override;
    bool isVisiable() override;
    void initContorler() override;

    void onEnterFrame(TEvent* event);
    void onBossCreateAnswer(TEvent* event);
    bool asking() const { return m_createOut.locked(); }
    void onLeaveClick(TEvent* event);
    void onHideClick(TEvent* event);

    cocos2d::Label* getBossLabel() const { return m_bossLabel; }
    // The town's map row as it was when the screen opened; null without one.
    const tagMapSet* getMapConfig() const { return m_mapConfig.get(); }
    int getOpeningDelay() const { return m_openingDelay; }
    MainChatUIMediator* getChatStrip() const { return m_chatStrip; }

private:
    // Seconds until the world boss opens, the delay included; false without a usable row.
    bool secondsLeft(int& left);
    void askForRaid();
    void askAgainLater();

    cocos2d::Label* m_bossLabel = nullptr;
    // A copy: the table store frees its rows when the tables are read again.
    std::unique_ptr<tagMapSet> m_mapConfig;
    int m_openingDelay = kStartDelay;
    MainChatUIMediator* m_chatStrip = nullptr;
    // A refused boss that is not a world boss asks again only from this server second on.
    uint64_t m_nextAsk = 0;
    // One creation out until its answer or its report after a drop, which is taken as a
    // refusal and asked again later; an answer without one out is not ours.
    RequestLock m_createOut;
    // The row's opening time is no "h:m:s": logged once, no countdown and no request.
    bool m_badTime = false;
    bool m_listening = false;
    TEventHandle<WaitCityUIMediator> m_frameHandle{this, &WaitCityUIMediator::onEnterFrame};
    TEventHandle<WaitCityUIMediator> m_answerHandle{this, &WaitCityUIMediator::onBossCreateAnswer};
    TEventHandle<WaitCityUIMediator> m_leaveHandle{this, &WaitCityUIMediator::onLeaveClick};
    TEventHandle<WaitCityUIMediator> m_hideHandle{this, &WaitCityUIMediator::onHideClick};
};

// Only the joystick: the view's touches go to the battle controller's relay.
class WaitCityUIController : public BattleSceneController {
public:
    ~WaitCityUIController() override;
    void initModle() override;
    void inited() override;

private:
    bool m_bound = false;
    TEventHandle<BattleSceneController> m_down{this, &BattleSceneController::onTouchDown};
    TEventHandle<BattleSceneController> m_move{this, &BattleSceneController::onTouchMove};
    TEventHandle<BattleSceneController> m_end{this, &BattleSceneController::onTouchEnd};
};

// Listens to nothing: none of the battle's leave answers belong to a town.
class WaitCityUIModle : public BattleSceneModel {
public:
    void inited() override {}
};

}  // namespace fightNS
