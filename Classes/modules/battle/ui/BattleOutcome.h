#pragma once
#include <cstdint>
#include <vector>

#include "ThousandTowerHistoryRecordAnswer.pb.h"
#include "comm/TEventHandle.h"

class CMediator;
class EnterFrameCallSystem;
class GUILayer;
class TEvent;

namespace cocos2d {
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// The end of a battle as the battle interface (battle screen 0) sees it: on a win (619), a
// loss (617), a time-out (641) or a test pass (917) it opens the result screen of the map's
// kind on the interface's node "settle" or "resurect"; it handles the team copy's reward
// answer (83), keeps the world-boss ranking panel ("List", refreshed with 603 every 5 s while
// open, 604 drawn) and fetches the tower history (639, 640) that the tower's win screen shows.
// The interface's controller owns one, made when the interface opens, and hands it the
// touches that begin on the interface. A map without a row counts as "any other kind".
// Main thread only.
class BattleOutcome {
public:
    static constexpr int kWon = 619;
    static constexpr int kLost = 617;
    static constexpr int kTimeOut = 641;
    static constexpr int kPassForTest = 917;
    static constexpr int kShowSettle = 604;
    static constexpr int kFailureShown = 618;
    static constexpr int kAnabasisOutcome = 646;
    static constexpr int kBattleOver = 649;
    static constexpr int kRewardBack = 83;
    static constexpr int kRank = 603;
    static constexpr int kRankBack = 604;
    static constexpr int kTowerHistory = 639;
    static constexpr int kTowerHistoryBack = 640;
    // A paid relive put the hero back in the lost fight (posted by its failure screens).
    static constexpr int kRelived = 631;

    // `hudView` is the interface's layout view, alive as long as this object.
    explicit BattleOutcome(GUILayer* hudView);
    ~BattleOutcome();
    BattleOutcome(const BattleOutcome&) = delete;
    BattleOutcome& operator=(const BattleOutcome&) = delete;

    // Listens to its messages, starts the ranking refresh and, on a tower map, asks 639.
    void start();

    void onBattleWin(TEvent* event);
    // Null `event`: lost without 617 (a time-out), so a world boss cannot be relived.
    void onBattleLose(TEvent* event);
    void onLimitTimerFinish(TEvent* event);
    void passRaidForTest(TEvent* event);
    void onRewardBack(TEvent* event);
    void showSettle();
    // The fight goes on after a relive: undecided again, so a later drop makes it anew.
    void onRelived(TEvent* event);

    // Flips the ranking panel once for each touch inside "List" (world-boss maps only).
    void onRankTouches(const std::vector<cocos2d::Touch*>& touches);
    void checkSendRankRequest(float dt);
    void onRankInfoAnswer(TEvent* event);

    void onSHVRecordCall(int serial);
    void onSHVRecordBack(TEvent* event);
    void initSHVHistScore();

    // The battle is won or lost (its result or failure screen is up, no relive since): a
    // re-login makes it anew no more, and it stays on the map it was decided on.
    bool decided() const { return m_decided; }
    uint32_t decidedMap() const { return m_decidedMap; }
    bool isRankPanelOpen() const { return m_rankOpen; }
    int histScore() const { return m_histScore; }
    bool histUnharmed() const { return m_unharmed; }
    bool histTenSecond() const { return m_tenSecond; }
    bool histContinuous() const { return m_continuous; }

private:
    cocos2d::Node* hudNode(const char* name) const;
    GUILayer* hudView() const;
    // The battle screen of that number, created when absent, registered on the anchor.
    CMediator* openOn(unsigned int screen, const char* anchor);
    void hideBanners();
    void stopFighters(bool monstersOnly);
    // Won or lost: a reconnect confirmed while it was fought no longer makes it anew.
    void decide();

    GUILayer* m_hud;
    bool m_listening = false;
    bool m_decided = false;
    uint32_t m_decidedMap = 0;
    bool m_rankOpen = false;
    float m_rankCountDown = 0;
    EnterFrameCallSystem* m_rankCall = nullptr;
    ThousandTowerHistoryRecordAnswer m_history;
    int m_histScore = 0;
    bool m_unharmed = false;
    bool m_tenSecond = false;
    bool m_continuous = false;

    TEventHandle<BattleOutcome> m_win{this, &BattleOutcome::onBattleWin};
    TEventHandle<BattleOutcome> m_lose{this, &BattleOutcome::onBattleLose};
    TEventHandle<BattleOutcome> m_timeOut{this, &BattleOutcome::onLimitTimerFinish};
    TEventHandle<BattleOutcome> m_pass{this, &BattleOutcome::passRaidForTest};
    TEventHandle<BattleOutcome> m_relived{this, &BattleOutcome::onRelived};
    TEventHandle<BattleOutcome> m_reward{this, &BattleOutcome::onRewardBack};
    TEventHandle<BattleOutcome> m_rankBack{this, &BattleOutcome::onRankInfoAnswer};
    TEventHandle<BattleOutcome> m_history640{this, &BattleOutcome::onSHVRecordBack};
};

}  // namespace fightNS
