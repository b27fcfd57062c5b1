#pragma once
#include <memory>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"

class EnterFrameCallSystem;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

class BattleOutcome;
class BattleSceneMediator;
class BattleSceneModel;

// Adds the battle interface's sheet "ui/allplist/CombatInterface.plist" to the frame cache.
void addCombatSheet();
// Gives a control button the frame for its normal and highlighted looks; false without the
// button or the frame.
bool setButtonFrame(cocos2d::Node* button, const char* frameName);

// The battle interface's input and logic: the touch relay (301 to 303), buff icons, the
// skill-chain hint, the red packets, the automatic fight, and the pause, leave and reconnect
// dialogs (a re-login the server refused shows the refusal's own text there, offering to
// connect again only where that may help).
class BattleSceneController : public CControler {
public:
    static constexpr int kPauseDialog = 10;
    static constexpr int kConnecting = 11;
    static constexpr int kReconnectDialog = 48;
    static constexpr int kRedPacket = 56;
    static constexpr float kTeamIdleSeconds = 5;

    BattleSceneController();
    ~BattleSceneController() override;
    void initModle() override;
    void inited() override;
    BattleSceneMediator* getMediator() const;
    BattleSceneModel* getModel() const;

    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onShowMachaiBuff(TEvent* event);
    void onHideMachaiBuff(TEvent* event);
    void setSkillSprite(TEvent* event);
    void setSkillCoolDownTime(TEvent* event);
    void CheckIsHaveHongBao(TEvent* event);
    void hideVCAndSkills(TEvent* event);

    // Automatic fight.
    void onAutoFightClick(TEvent* event);
    void setManualFight(TEvent* event);
    void onEnterFrame3(float dt);

    // Wire 348: a server notice for the banner strip.
    void onShowTextNotify(TEvent* event);
    // Kept empty: the outcome refreshes the world-boss ranking on a per-frame call of its own.
    void checkSendRankRequest(float dt);
    // The end of the battle (result screens, ranking panel, tower history); made in inited().
    BattleOutcome* getOutcome() const { return m_outcome.get(); }

    // Pause, leave and reconnect.
    void onPauseClick(TEvent* event);
    void pause();
    void onCancelClick(TEvent* event);
    void onCertainClick(TEvent* event);
    void onEnterBackground(TEvent* event);
    void onBackToTown(TEvent* event);
    void reconnectServer(TEvent* event);
    void onLoginAgain(TEvent* event);
    void showWarningDialog(int textId);
    void reconnectCertain(TEvent* event);
    void onLogOutClick(TEvent* event);

    bool isReconnectShown() const { return m_reconnectShown; }
    int getHintSlot() const { return m_hintSlot; }
    float getTeamIdleTime() const { return m_teamIdleTime; }
    bool isTeamIdleRunning() const;

private:
    void closeGuide();
    void openReconnectDialog(int textId, bool reconnect);

    int m_hintSlot = -1;
    bool m_reconnectShown = false;
    // The arena map fought on when the reconnect was confirmed, 0 for none: the server makes no
    // arena fight anew, so the re-login leaves it to be fought to its end here.
    uint32_t m_foughtOnMap = 0;
    bool m_rankOpen = false;
    float m_rankCountDown = 0;
    int m_shvScore = 0;
    unsigned char m_shvFlags[3] = {0, 0, 0};
    float m_teamIdleTime = 0;
    EnterFrameCallSystem* m_teamIdleCall = nullptr;
    bool m_viewBound = false;
    std::unique_ptr<BattleOutcome> m_outcome;

    TEventHandle<BattleSceneController> m_downHandle{this, &BattleSceneController::onTouchDown};
    TEventHandle<BattleSceneController> m_moveHandle{this, &BattleSceneController::onTouchMove};
    TEventHandle<BattleSceneController> m_endHandle{this, &BattleSceneController::onTouchEnd};
    TEventHandle<BattleSceneController> m_pauseClickHandle{this, &BattleSceneController::onPauseClick};
    TEventHandle<BattleSceneController> m_autoClickHandle{this, &BattleSceneController::onAutoFightClick};
    TEventHandle<BattleSceneController> m_backToTownHandle{this, &BattleSceneController::onBackToTown};
    TEventHandle<BattleSceneController> m_hideHandle{this, &BattleSceneController::hideVCAndSkills};
    TEventHandle<BattleSceneController> m_manualHandle{this, &BattleSceneController::setManualFight};
    TEventHandle<BattleSceneController> m_backgroundHandle{this, &BattleSceneController::onEnterBackground};
    TEventHandle<BattleSceneController> m_reconnectHandle{this, &BattleSceneController::reconnectServer};
    TEventHandle<BattleSceneController> m_buffHandle{this, &BattleSceneController::onShowMachaiBuff};
    TEventHandle<BattleSceneController> m_unbuffHandle{this, &BattleSceneController::onHideMachaiBuff};
    TEventHandle<BattleSceneController> m_cdHandle{this, &BattleSceneController::setSkillCoolDownTime};
    TEventHandle<BattleSceneController> m_chainHandle{this, &BattleSceneController::setSkillSprite};
    TEventHandle<BattleSceneController> m_hongBaoHandle{this, &BattleSceneController::CheckIsHaveHongBao};
    TEventHandle<BattleSceneController> m_noticeHandle{this, &BattleSceneController::onShowTextNotify};
    TEventHandle<BattleSceneController> m_loginAgainHandle{this, &BattleSceneController::onLoginAgain};
    TEventHandle<BattleSceneController> m_cancelHandle{this, &BattleSceneController::onCancelClick};
    TEventHandle<BattleSceneController> m_certainHandle{this, &BattleSceneController::onCertainClick};
    TEventHandle<BattleSceneController> m_reconnectCertainHandle{this, &BattleSceneController::reconnectCertain};
    TEventHandle<BattleSceneController> m_logOutHandle{this, &BattleSceneController::onLogOutClick};
};

// The leave requests (78, 599, 678) and their answers (79, 600, 679).
class BattleSceneModel : public CModle {
public:
    ~BattleSceneModel() override;
    void inited() override;
    // Leaves the battle: 678 on a team copy, 599 on a world boss, else 78.
    static void onMainCityCall();
    void onMainCityBack(TEvent* event);
    void onMainCityBackFromBossRaid(TEvent* event);
    void onMainCityBackFromTeamRaid(TEvent* event);
    BattleSceneController* getController() const { return static_cast<BattleSceneController*>(m_controller); }

private:
    TEventHandle<BattleSceneModel> m_leaveHandle{this, &BattleSceneModel::onMainCityBack};
    TEventHandle<BattleSceneModel> m_bossLeaveHandle{this, &BattleSceneModel::onMainCityBackFromBossRaid};
    TEventHandle<BattleSceneModel> m_teamLeaveHandle{this, &BattleSceneModel::onMainCityBackFromTeamRaid};
};

}  // namespace fightNS
