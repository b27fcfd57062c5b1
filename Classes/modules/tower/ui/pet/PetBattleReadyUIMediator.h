#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class PetBattleReadyUIMediator;

// The battle preparation's input: the three attack modes (an action value short of the mode's
// cost offers the purchase instead), the reward icons' tips and the close button.
class PetBattleReadyUIController : public CControler {
public:
    void initModle() override;
    void inited() override;

    void challengeBoss(int mode);
    void showWarningDialog(int textId);
    void onCloseClick(TEvent* event);
    void onAttackClick(TEvent* event);
    void onCriticalClick(TEvent* event);
    void onFullPowerClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void onCertainActionValueClick(TEvent* event);
    void onCancelClick(TEvent* event);

private:
    PetBattleReadyUIMediator* screen() const;
    void checkTouchUp(cocos2d::Touch* touch);

    bool m_tap = false;
    ViewEvents<PetBattleReadyUIController> m_events;
    TEventHandle<PetBattleReadyUIController> m_buyConfirm{this, &PetBattleReadyUIController::onCertainActionValueClick};
    TEventHandle<PetBattleReadyUIController> m_cancel{this, &PetBattleReadyUIController::onCancelClick};
};

// Town screen 203, over the pet boss screen: the selected boss's reward items and the three attack
// modes with what each gives and costs; a mode the action value covers asks for the fight (735).
class PetBattleReadyUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 203;

    PetBattleReadyUIMediator();
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);

    // Shows the boss's rewards; each call starts the icon list again.
    void setData(uint32_t uid, int bossId, int actionValue);

    cocos2d::Node* getTipsHolder() const { return m_tips; }
    const std::vector<cocos2d::Sprite*>& icons() const { return m_icons; }
    uint32_t getUid() const { return m_uid; }
    int getBossId() const { return m_bossId; }
    int getActionValue() const { return m_actionValue; }
    void setActionValue(int value) { m_actionValue = value; }

private:
    cocos2d::Node* m_tips = nullptr;       // within the view
    std::vector<cocos2d::Sprite*> m_icons;  // the layout's, within the view
    uint32_t m_uid = 0;
    int m_bossId = 0;
    int m_actionValue = 0;
};

// Asks for the fight (735); on its yes creates the boss raid (51) and, when the server starts that
// raid (77), leaves the city for the battle. A bought action value (741) fills the screen's.
class PetBattleReadyUIModel : public CModle {
public:
    static constexpr int kFight = 735, kFightBack = 736, kCreateRaid = 51, kRaidCreated = 52, kRaidStart = 77,
                         kBought = 741;
    static constexpr int kRefusedText = 763;

    ~PetBattleReadyUIModel() override;
    void inited() override;

    void onChallengeBoss(uint32_t uid, int mode, int raidId);
    void onChallengeBossBack(TEvent* event);
    void onRaidStartNotify(TEvent* event);
    void onBuyBack(TEvent* event);
    void onRaidCreated(TEvent*) { m_createOut.release(); }
    int getRaidId() const { return m_raidId; }
    void setRaidId(int raidId) { m_raidId = raidId; }
    // The action value purchase (740) out until its answer or its report after a drop.
    RequestLock& buyOut() { return m_buyOut; }

private:
    int m_raidId = 0;
    bool m_listening = false;
    TEventHandle<PetBattleReadyUIModel> m_fightBack{this, &PetBattleReadyUIModel::onChallengeBossBack};
    TEventHandle<PetBattleReadyUIModel> m_raidStart{this, &PetBattleReadyUIModel::onRaidStartNotify};
    TEventHandle<PetBattleReadyUIModel> m_bought{this, &PetBattleReadyUIModel::onBuyBack};
    TEventHandle<PetBattleReadyUIModel> m_created{this, &PetBattleReadyUIModel::onRaidCreated};
    RequestLock m_buyOut;
    RequestLock m_fightOut;   // a fight spends action value: one out at a time
    RequestLock m_createOut;  // the granted fight's raid, out until its creation's answer
};

}  // namespace fightNS
