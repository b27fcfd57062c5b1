#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "modules/battle/ui/NextStageControls.h"
#include "modules/common/RequestsOut.h"
#include "inc/LayoutMediator.h"

class EnterFrameCallSystem;
class GUILayer;
class RaidGetRewardAnswer;
class RaidGetRewardRequest;
class TEvent;

namespace cocos2d {
class Label;
class Node;
class Sprite;
class Touch;
}  // namespace cocos2d

namespace fightNS {

class AnimLabel;
class TipsNode;

// The item ids of the reward slots 1 to 6 (index 0 unused), read by the touch handling.
extern int items[7];

// The reward request with the player's fighter as the server wants it: score, raid, damage
// and five attributes from the fighter's combat judge in this order: 1 current HP, 2 attack,
// 3 defence, 7 dodge, 8 critical (0 without a fighter).
void fillRewardRequest(RaidGetRewardRequest& request, int score, int raid, int hurt);

// Rates a fight: on maps of activity 1 by the watched monster's HP left (0 three stars, below
// 50 two, else one); elsewhere by the HP percentage h and the fight time t (clamped to 30 to
// 120 s): 100 + h (0.25 + 0.002 h + 0.0002 h sqrt h) - 0.65 t, below 60 one star, below 75
// two, else three.
int rateFight(bool activityOne, int monsterHp, int hpPercent, int64_t seconds);

// Sends the fight record (437) and the reward request (82), hears the reward (83), the raid
// occupation list (393) and, for the next-stage controls, 52 and 77.
class SettlementModel : public CModle {
public:
    static constexpr int kFightRecord = 437;
    static constexpr int kReward = 82;
    static constexpr int kRewardBack = 83;
    static constexpr int kOccupyListBack = 393;

    ~SettlementModel() override;
    void inited() override;
    // Clears the player's buffs; 437 with the fight record, then 82 with the score, the raid,
    // the damage and the fighter's HP, attack, defence, dodge and critical (ids 1, 2, 3, 7, 8).
    void onRewardCall(int score, int raid, int hurt);
    void SendCreateRaid(unsigned int raidId);
    // The leave request of the result screen: 678 in a team copy, else 78.
    static void onMainCityCall();
    void onRewardBack(TEvent* event);
    void onRaidOccupationBack(TEvent* event);
    void onRaidCreateBack(TEvent* event);
    void onRaidStartNotify(TEvent* event);

private:
    NextStageControls* controls() const;

    bool m_listening = false;
    // The reward asked and not answered: one written as the link dropped gets no answer.
    RequestsOut m_rewardOut{kReward};
    TEventHandle<SettlementModel> m_reward{this, &SettlementModel::onRewardBack};
    TEventHandle<SettlementModel> m_occupy{this, &SettlementModel::onRaidOccupationBack};
    TEventHandle<SettlementModel> m_create{this, &SettlementModel::onRaidCreateBack};
    TEventHandle<SettlementModel> m_start{this, &SettlementModel::onRaidStartNotify};
};

// Collects the fight's figures (622 answered by 623 to 627), rates the fight on 604, asks the
// reward and fills the currencies (counting up after "exitAnimation") and up to six item
// slots; a touch before the timeline ends brings it to its end, after it a reward icon opens
// its tips. Its buttons are the next-stage controls.
class SettlementController : public CControler {
public:
    static constexpr int kFightOver = 622;
    static constexpr int kHideControls = 606;
    static constexpr int kPauseLimit = 642;
    static constexpr int kStarSound = 35;

    SettlementController();
    ~SettlementController() override;
    void initModle() override;
    void inited() override;

    int getScore();
    void initRewardData(void* answer);
    // The reward ask went unanswered over a drop and is not asked again (it may have been paid):
    // the screen shows the fight's stars without the amounts, which the bag shows once
    // refreshed, and says the request got no answer.
    void showWithoutReward();
    void initCoinData(void* answer);
    void initScrollView(void* answer);
    int checkTouchDown(cocos2d::Touch* touch);
    void resetAllSettle();

    void onShow(TEvent* event);
    void getMaxComboHit(TEvent* event);
    void getCurrentHp(TEvent* event);
    void getTotalTime(TEvent* event);
    void getTotalDamage(TEvent* event);
    void getMonsterCurrentHp(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void onAniFinished(TEvent* event);
    void onRestartClick(TEvent* event);
    void onTheMaincityClick(TEvent* event);
    void onBackToHeroClick(TEvent* event);
    void onNextRaidClick(TEvent* event);
    void playMusicEffect(float dt);

    // The next-stage operations, shared with the exit screen.
    NextStageControls& nextStage() { return m_nextStage; }
    void initRaidRecord() { m_nextStage.initRaidRecord(); }

    int maxCombo() const { return m_maxCombo; }
    int hpPercent() const { return m_hpPercent; }
    int64_t fightSeconds() const { return m_seconds; }
    uint32_t totalDamage() const { return m_totalDamage; }
    int monsterHp() const { return m_monsterHp; }
    int coinSlots() const { return m_coinCount; }
    int starSounds() const { return m_soundsPlayed; }
    bool aniFinished() const { return m_aniFinished; }

private:
    class SettlementMediator* view() const;
    void showAmountsAtOnce();

    int m_maxCombo = 0;
    int m_hpPercent = 0;
    int64_t m_seconds = 0;
    uint32_t m_totalDamage = 0;
    int m_monsterHp = 0;
    int m_score = 0;
    int m_mapId = 0;
    int64_t m_builtSecond = 0;
    int64_t m_builtMs = 0;
    int64_t m_lastSoundMs = 0;
    int m_soundsPlayed = 0;
    EnterFrameCallSystem* m_starCall = nullptr;
    bool m_aniFinished = false;
    bool m_touched = false;
    bool m_tipsOpened = false;
    int m_coinCount = 0;
    std::unique_ptr<AnimLabel> m_coinLabels[4];
    int m_coinAmounts[4] = {};
    std::vector<cocos2d::Sprite*> m_icons;
    TipsNode* m_tips = nullptr;
    NextStageControls m_nextStage{NextStageProfile::resultScreen()};

    TEventHandle<SettlementController> m_showHandle{this, &SettlementController::onShow};
    TEventHandle<SettlementController> m_comboHandle{this, &SettlementController::getMaxComboHit};
    TEventHandle<SettlementController> m_hpHandle{this, &SettlementController::getCurrentHp};
    TEventHandle<SettlementController> m_timeHandle{this, &SettlementController::getTotalTime};
    TEventHandle<SettlementController> m_damageHandle{this, &SettlementController::getTotalDamage};
    TEventHandle<SettlementController> m_monsterHandle{this, &SettlementController::getMonsterCurrentHp};
    TEventHandle<SettlementController> m_downHandle{this, &SettlementController::onTouchDown};
    TEventHandle<SettlementController> m_upHandle{this, &SettlementController::onTouchUp};
    TEventHandle<SettlementController> m_aniHandle{this, &SettlementController::onAniFinished};
    TEventHandle<SettlementController> m_restartHandle{this, &SettlementController::onRestartClick};
    TEventHandle<SettlementController> m_cityHandle{this, &SettlementController::onTheMaincityClick};
    TEventHandle<SettlementController> m_heroHandle{this, &SettlementController::onBackToHeroClick};
    TEventHandle<SettlementController> m_nextHandle{this, &SettlementController::onNextRaidClick};
};

// Battle screen 1, the result of a won stage: layout
// "ui/TheBattleOfSettlement/TheBattleOFSettlement1.ccbi" at the visible size on its target,
// hidden until the reward answer shows it. Main thread only.
class SettlementMediator : public LayoutMediator {
public:
    static constexpr unsigned int kScreen = 1;

    SettlementMediator();
    void inited() override;
    void initContorler() override;

    void setVisible(bool visible);
    void setScore(int score, int maxCombo, int hpPercent, int seconds, unsigned int damage);
    // The battle scene's team-copy reward answer.
    void onRewardBack(TEvent* event);

    int shownScore() const { return m_score; }
    SettlementController* controller() const { return static_cast<SettlementController*>(m_controller); }

private:
    int m_score = 0;
    int m_maxCombo = 0;
    int m_hpPercent = 0;
    int m_seconds = 0;
    unsigned int m_damage = 0;
};

}  // namespace fightNS
