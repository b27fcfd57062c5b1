#pragma once
#include <array>
#include <cstdint>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class EnterFrameCallSystem;
class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class PetBossNode;
class PetBossUIMediator;

// The pet boss screen's input and timers: taps select a boss or claim a killed one's reward
// (742); the action value purchase (740) and the call (733) behind their dialogs; the fight
// through the battle preparation (203); the escape, recovery and refresh countdowns every frame,
// also while the screen is hidden.
class PetBossUIController : public CControler {
public:
    static constexpr float kReachX = 110, kReachY = 190;
    static constexpr int kBossCount = 5;

    ~PetBossUIController() override;
    void initModle() override;
    void inited() override;

    void initData(TEvent* event);
    void playTimeCount(float dt);
    void selectBoss(int index);
    void getKillReward(uint32_t uid);
    void showWarningDialog(int textId);

    void onCloseClick(TEvent* event);
    void onHelpClick(TEvent* event);
    void onPlus01Click(TEvent* event);
    void onPlus02Click(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void onList1(TEvent* event);
    void onList2(TEvent* event);
    void onList3(TEvent* event);
    void onList4(TEvent* event);
    void onList5(TEvent* event);
    void onCallBoss(TEvent* event);
    void onChallengeBoss(TEvent* event);
    void onCertainActionValueClick(TEvent* event);
    void onCertainCallBossClick(TEvent* event);
    void onCancelClick(TEvent* event);
    void onRefreshAttr(TEvent* event);
    void enablePetRedPoint(TEvent* event);

    int getBossIndex() const { return m_bossIndex; }
    uint32_t getSelectedUid() const { return m_uid; }
    int getSelectedBoss() const { return m_bossId; }
    int getActionValue() const { return m_curAction; }
    int getMaxAction() const { return m_maxAction; }
    int getWantedMax() const { return m_wantedMax; }
    int getResetType() const { return m_resetType; }

private:
    PetBossUIMediator* screen() const;
    int bossAt(cocos2d::Touch* touch) const;
    void leaveFor(unsigned number);
    void writeAction();

    bool m_tap = false;
    int m_bossIndex = 0;
    EnterFrameCallSystem* m_call = nullptr;
    float m_recover = 0;
    int m_maxAction = 0, m_curAction = 0;
    int m_maxBuy = 0, m_wantedMax = 0;
    float m_refresh = 0;
    float m_recoverInterval = 0, m_refreshInterval = 0;
    uint32_t m_uid = 0;
    int m_bossId = 0;
    int m_resetType = 0;
    bool m_listening = false;
    ViewEvents<PetBossUIController> m_events;
    TEventHandle<PetBossUIController> m_list{this, &PetBossUIController::initData};
    TEventHandle<PetBossUIController> m_redPoints{this, &PetBossUIController::enablePetRedPoint};
    TEventHandle<PetBossUIController> m_attrs{this, &PetBossUIController::onRefreshAttr};
    TEventHandle<PetBossUIController> m_buyConfirm{this, &PetBossUIController::onCertainActionValueClick};
    TEventHandle<PetBossUIController> m_callConfirm{this, &PetBossUIController::onCertainCallBossClick};
    TEventHandle<PetBossUIController> m_cancel{this, &PetBossUIController::onCancelClick};
};

// Town screen 202: up to five roaming bosses the pets can fight, the action value with its
// recovery, the purchases left, the wanted bounty, renown and diamonds, and the pet window's tabs.
// Each showing asks for the boss list (731).
class PetBossUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 202;

    PetBossUIMediator();
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);

    PetBossNode* bossNode(int index) const { return m_bosses[static_cast<size_t>(index)]; }
    PetBossUIController* controller() const { return static_cast<PetBossUIController*>(m_controller); }
    void setText(const char* name, const char* text) const;

private:
    std::array<PetBossNode*, PetBossUIController::kBossCount> m_bosses{};  // children of the view's "node1".."node5"
};

// Hears the answers to the call (734), the kill reward (743) and the action value purchase (741):
// each success asks for the boss list again. Holds each of the three requests out until its
// answer or its report after a drop.
class PetBossUIModel : public CModle {
public:
    static constexpr int kCalled = 734, kRewarded = 743, kBought = 741;

    ~PetBossUIModel() override;
    void inited() override;
    void onAnswer(TEvent* event);

    RequestLock& callOut() { return m_callOut; }
    RequestLock& rewardOut() { return m_rewardOut; }
    RequestLock& buyOut() { return m_buyOut; }

private:
    RequestLock m_callOut, m_rewardOut, m_buyOut;
    bool m_listening = false;
    TEventHandle<PetBossUIModel> m_answer{this, &PetBossUIModel::onAnswer};
};

}  // namespace fightNS
