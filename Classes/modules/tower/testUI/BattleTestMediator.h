#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "modules/common/FirstLayerMediator.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class ProgressTimer;
}  // namespace cocos2d

namespace fightNS {

class CountTimer;

// Sends the leave request (78) and goes back to the city on its answer (79).
class BattleTestModel : public CModle {
public:
    static constexpr int kLeaveRequest = 78;
    static constexpr int kLeaveAnswer = 79;
    static constexpr int kShowCity = 601;

    ~BattleTestModel() override;
    void inited() override;
    void leaveBattle(int);
    // A refused leave is reported; a granted one closes the test screens, shows the city and
    // posts 601 with the answer.
    void onLeaveBack(TEvent* event);

private:
    TEventHandle<BattleTestModel> m_leaveHandle{this, &BattleTestModel::onLeaveBack};
};

class BattleTestMediator;

// The mock HUD's buttons, bars, hit counter and resurrections.
class BattleTestController : public CControler {
public:
    static constexpr int kNormalDialog = 101;
    static constexpr int kDiamondDialog = 102;

    ~BattleTestController() override;
    void initModle() override { m_modle = new BattleTestModel(); }
    void inited() override;

    void resetBloodDamage(int damage);
    void resetBloodPlayer(int amount, int heal);
    void resetManaPlayer(int amount, int heal);
    void onCountHits();
    void messageAlert(const char* text, int);
    void countCallBackFunc(int, int);
    void leaveBattle(void*);

    void onAttackNormalClick(TEvent*);
    void onSkill01Click(TEvent*);
    void onSkill02Click(TEvent*);
    void onSkill03Click(TEvent*);
    void onHealClick(TEvent*);
    void onPauseClick(TEvent*);
    void onResurrectClick(TEvent*);
    void onResurrectCancelClick(TEvent*);
    void onResurrectDiamondClick(TEvent*);
    void onResurrectDiamondCancelClick(TEvent*);

    CountTimer* getCountTimer() const { return m_countTimer; }

private:
    BattleTestMediator* screen() const;
    void resurrect(int dialogTag);
    void dropCountTimer();

    CountTimer* m_countTimer = nullptr;  // retained: it removes itself from the view
    TEventHandle<BattleTestController> m_attack{this, &BattleTestController::onAttackNormalClick};
    TEventHandle<BattleTestController> m_skill1{this, &BattleTestController::onSkill01Click};
    TEventHandle<BattleTestController> m_skill2{this, &BattleTestController::onSkill02Click};
    TEventHandle<BattleTestController> m_skill3{this, &BattleTestController::onSkill03Click};
    TEventHandle<BattleTestController> m_heal{this, &BattleTestController::onHealClick};
    TEventHandle<BattleTestController> m_pause{this, &BattleTestController::onPauseClick};
    TEventHandle<BattleTestController> m_resurrect{this, &BattleTestController::onResurrectClick};
    TEventHandle<BattleTestController> m_resurrectCancel{this, &BattleTestController::onResurrectCancelClick};
    TEventHandle<BattleTestController> m_diamond{this, &BattleTestController::onResurrectDiamondClick};
    TEventHandle<BattleTestController> m_diamondCancel{this, &BattleTestController::onResurrectDiamondCancelClick};
};

// Test screen 1: a mock of the battle HUD with a monster bar, the player's blood and mana,
// a hit counter and the free and paid resurrection dialogs; no battle behind it.
class BattleTestMediator : public FirstLayerMediator {
public:
    static constexpr int kStartBlood = 100;
    static constexpr int kFreeResurrects = 3;

    void inited() override;
    void initContorler() override { m_controller = new BattleTestController(); }

    // The dialog of tag 101 or 102, or null.
    GUILayer* dialog(int tag) const;

    cocos2d::Node* hits = nullptr;
    cocos2d::Label* count_hits = nullptr;
    cocos2d::Node* monster_red = nullptr;
    cocos2d::Node* head_info = nullptr;
    cocos2d::Node* resurrect_normal = nullptr;
    cocos2d::Node* resurrect_diamond = nullptr;
    cocos2d::ProgressTimer* monsterBar = nullptr;
    cocos2d::ProgressTimer* monsterBarBg = nullptr;
    cocos2d::ProgressTimer* bloodBar = nullptr;
    cocos2d::ProgressTimer* bloodBarBg = nullptr;
    cocos2d::ProgressTimer* manaBar = nullptr;
    cocos2d::ProgressTimer* manaBarBg = nullptr;
    GUILayer* normalDialog = nullptr;
    GUILayer* diamondDialog = nullptr;
    cocos2d::Label* count_time = nullptr;
    cocos2d::Label* diamond_count = nullptr;
    int hitCount = 0;
    int playerBlood = kStartBlood;
    int normalResurrects = kFreeResurrects;
    int diamondResurrects = 0;
};

}  // namespace fightNS
