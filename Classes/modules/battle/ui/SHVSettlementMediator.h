#pragma once
#include "RaidGetRewardAnswer.pb.h"
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"
#include "modules/common/ViewEvents.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// Claims the layer's reward (82), asks for the same or the next layer (51) and follows the
// server into it (77), or leaves (78).
class SHVSettlementModel : public CModle {
public:
    ~SHVSettlementModel() override;
    void inited() override;
    void onRewardCall(int score, int raidId, int totalDamage, int seconds);
    void SendCreateRaid(unsigned int raidId);
    void onMainCityCall();
    void onRaidCreateBack(TEvent*) { m_createOut.release(); }
    void onRaidStartNotify(TEvent* event);
    void onRewardBack(TEvent* event);
    unsigned int getRequestedRaid() const { return m_raid; }

private:
    unsigned int m_raid = 0;
    RequestLock m_createOut;  // a layer's fight costs an entry: one creation out until its answer
    TEventHandle<SHVSettlementModel> m_createHandle{this, &SHVSettlementModel::onRaidCreateBack};
    TEventHandle<SHVSettlementModel> m_startHandle{this, &SHVSettlementModel::onRaidStartNotify};
    TEventHandle<SHVSettlementModel> m_rewardHandle{this, &SHVSettlementModel::onRewardBack};
};

// Collects the fight's figures from the interface (624, 625, 626, 628) before the result is
// shown (604), scores the fight, lights the stars it earned and hands first-time stars and
// reward items to the reward popup (battle 52).
class SHVSettlementController : public CControler {
public:
    static constexpr unsigned int kTenSeconds = 10;

    ~SHVSettlementController() override;
    void initModle() override;
    void inited() override;

    void onShow(TEvent* event);
    void getCurrentHp(TEvent* event);
    void getTotalTime(TEvent* event);
    void getTotalDamage(TEvent* event);
    void getAlwaysCombo(TEvent* event);
    void onTheMaincityClick(TEvent* event);
    void onRestartClick(TEvent* event);
    void onNextRaidClick(TEvent* event);
    // (S + T) truncated, where S is the base score with the bonuses of the stars earned and T
    // the time coefficient of the fight's seconds times the base score; writes T to "times".
    int getScore();
    void initData();
    // `answer` is the successful RaidGetRewardAnswer; a failed one shows the screen without.
    void initRewardData(const RaidGetRewardAnswer* answer);
    // The tower map whose unlock conditions name `mapId` as the stage to clear; 0 when none.
    int findNextRaid(int mapId);

    int getHpPercent() const { return m_hpPercent; }
    unsigned int getFightSeconds() const { return m_seconds; }
    bool isUnharmed() const { return m_unharmed; }
    bool isTenSecond() const { return m_tenSecond; }
    bool isAlwaysCombo() const { return m_alwaysCombo; }
    int getCurrentScore() const { return m_score; }

private:
    int m_hpPercent = 0;
    unsigned int m_seconds = 0;
    int m_totalDamage = 0;
    int m_score = 0;
    bool m_unharmed = false;
    bool m_tenSecond = false;
    bool m_alwaysCombo = false;
    RaidGetRewardAnswer m_answer;
    TEventHandle<SHVSettlementController> m_hpHandle{this, &SHVSettlementController::getCurrentHp};
    TEventHandle<SHVSettlementController> m_timeHandle{this, &SHVSettlementController::getTotalTime};
    TEventHandle<SHVSettlementController> m_comboHandle{this, &SHVSettlementController::getAlwaysCombo};
    TEventHandle<SHVSettlementController> m_damageHandle{this, &SHVSettlementController::getTotalDamage};
    TEventHandle<SHVSettlementController> m_showHandle{this, &SHVSettlementController::onShow};
    ViewEvents<SHVSettlementController> m_events;
};

// Battle screen 51, the tower result after a won layer: the layer number, the three star
// badges (grey until earned), the score and its time part, the best score and a new-record
// sign. Hidden until the reward answer comes.
class SHVSettlementMediator : public LayoutMediator {
public:
    static constexpr int kScreenId = 51;

    SHVSettlementMediator();
    void inited() override;
    void initContorler() override;

    // Visibility and touches; showing runs the open effect.
    void setVisible(bool visible);
    // The layer's digits from the current scene's map row; a layer with a box hides the
    // same-layer button.
    void setLevel();
    void setHistScore(int best, bool unharmed, bool tenSecond, bool alwaysCombo);
    // The score's digits, units first, 63 apart leftwards from x 96; nothing for 0 or less.
    void drawScore(int score);

    int getHistScore() const { return m_histScore; }
    bool wasUnharmed() const { return m_histUnharmed; }
    bool wasTenSecond() const { return m_histTenSecond; }
    bool wasAlwaysCombo() const { return m_histAlwaysCombo; }

    cocos2d::Sprite* Pic1 = nullptr;
    cocos2d::Sprite* Pic2 = nullptr;
    cocos2d::Sprite* Pic3 = nullptr;
    cocos2d::Label* times = nullptr;
    cocos2d::Label* highest = nullptr;
    cocos2d::Node* xinjilu = nullptr;
    cocos2d::Node* levelNode = nullptr;
    cocos2d::Node* scoreNode = nullptr;
    cocos2d::Node* boxNode = nullptr;
    cocos2d::Node* restartBtn = nullptr;
    cocos2d::Node* restartPic = nullptr;

private:
    int m_histScore = 0;
    bool m_histUnharmed = false;
    bool m_histTenSecond = false;
    bool m_histAlwaysCombo = false;
};

}  // namespace fightNS
