#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/InterfaceFigure.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class ActivDataInfo;
class CompetitiveNumberListAnswer;
class EnterFrameCallSystem;
class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Touch;
}  // namespace cocos2d

namespace fightNS {

// Tries left today: five free, five more for each purchase made.
int arenaTriesLeft(uint32_t purchases, uint32_t used);
// A cooldown's seconds as "mm:ss", the minutes not capped at 59 (6000 s reads "100:00").
std::string arenaCooldownText(float seconds);
// The ids of the arena maps (type 4) in table order, at most ten.
std::vector<int> arenaMapIds();

// The arena's main screen (town 56, battle 30): the player's panel and places, three opponents
// with their figures, the tries left, the challenge cooldown and one main button that changes
// the opponents, clears the cooldown or buys tries. Hidden until local 338, which shows it and
// asks for the tries (64) and the opponents (220).
class ArenaUIController : public CControler {
public:
    static constexpr int kOpponents = 3;
    static constexpr int kCloseTouch = 99999;

    ~ArenaUIController() override;
    void initModle() override;
    void inited() override;

    void initData(const CompetitiveNumberListAnswer& answer);
    void initRestTimes(const ActivDataInfo& tries);
    void initResetData();
    void onArenaReset();
    // A 223: 0 leaves for (or restarts) the arena fight; a refusal arms the challenge again.
    void onChallengeAnswer(uint32_t result);
    // The challenge went unanswered at a drop: it may go again, from the scene it left.
    void onChallengeLost();
    void resetPlayerInfo(TEvent* event = nullptr);
    void challengePlayer(uint64_t playerId);
    void selectPlayer(uint64_t playerId);
    void close();
    // One frame of the cooldown's countdown.
    void playOpeningAnimation(float dt);

    int getRestTimes() const { return m_restTimes; }
    int getBuyTimesLeft() const { return m_buyTimesLeft; }
    int getResetCost() const { return m_resetCost; }
    bool isCoolDownOver() const { return m_coolDownOver; }
    bool isChallengeArmed() const { return m_challengeArmed; }
    int getOpponentCount() const { return m_opponentCount; }
    uint64_t opponentId(int i) const { return i >= 0 && i < kOpponents ? m_opponentIds[static_cast<size_t>(i)] : 0; }
    Entity* figure(int i) const { return i >= 0 && i < kOpponents ? m_figures[static_cast<size_t>(i)].entity() : nullptr; }
    int getArenaSceneId() const { return m_arenaSceneId; }
    bool isTicking() const;

private:
    class ArenaUIMediator* screen() const;
    class ArenaUIModel* model() const;
    void onShow(TEvent* event);
    void onExchange1Click(TEvent*);
    void onChallenge1Click(TEvent*) { challengePlayer(m_opponentIds[0]); }
    void onChallenge2Click(TEvent*) { challengePlayer(m_opponentIds[1]); }
    void onChallenge3Click(TEvent*) { challengePlayer(m_opponentIds[2]); }
    void onArenaStoreClick(TEvent*);
    void onPlus01Click(TEvent*);
    void onFightHistoryClick(TEvent*);
    void onRankClick(TEvent*);
    void onRuleClick(TEvent*);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onResetCertainClick(TEvent*);
    void onBuyTimesClick(TEvent*);
    void onCancelClick(TEvent*);
    bool checkTouchDown(cocos2d::Touch* touch);
    bool checkTouchUp(cocos2d::Touch* touch);
    void showWarningDialog(int text);
    void freeOpponents();
    void showPrice(bool price, bool countdown);
    void setCaption(const char* frame);
    int nextPurchasePrice() const;

    std::array<uint64_t, kOpponents> m_opponentIds{};
    std::array<InterfaceFigure, kOpponents> m_figures;
    std::vector<cocos2d::Node*> m_roleNodes;  // nodes of the view, which the controller holds
    int m_opponentCount = 0;
    int m_restTimes = 0;
    int m_buyTimesLeft = 0;
    int m_coolDownSeconds = 0;
    int m_resetCost = 0;
    int64_t m_coolDownEnd = 0;
    float m_coolDownLeft = 0;
    bool m_coolDownOver = true;
    bool m_challengeArmed = true;
    int m_arenaSceneId = 0;
    int m_sceneBeforeChallenge = 0;
    int m_touchIndex = 0;
    bool m_touchPending = false;
    EnterFrameCallSystem* m_tick = nullptr;
    ViewEvents<ArenaUIController> m_events;
    TEventHandle<ArenaUIController> m_show{this, &ArenaUIController::onShow};
    TEventHandle<ArenaUIController> m_purse{this, &ArenaUIController::resetPlayerInfo};
    TEventHandle<ArenaUIController> m_resetCertain{this, &ArenaUIController::onResetCertainClick};
    TEventHandle<ArenaUIController> m_buyCertain{this, &ArenaUIController::onBuyTimesClick};
    TEventHandle<ArenaUIController> m_cancel{this, &ArenaUIController::onCancelClick};
};

// Sends the arena's requests and hands their answers to the controller. 67, 223 and 227 are
// taken only while this screen's own request is out; 65 only with the arena's flag (4).
class ArenaUIModel : public CModle {
public:
    ArenaUIModel();
    ~ArenaUIModel() override;
    void inited() override;
    ArenaUIController* getController() const { return static_cast<ArenaUIController*>(m_controller); }

    void onArenaInfoCall();
    // False when the challenge did not go (the link refused it or one is out).
    bool onChallengeCall(unsigned long long playerId, int mapId);
    void onBuyTimesCall();
    void onArenaResetCall();
    void onMainCityCall();

private:
    void onRestTimesBack(TEvent* event);
    void onArenaInfoBack(TEvent* event);
    void onChallengeBack(TEvent* event);
    void onBuyTimesBack(TEvent* event);
    void onArenaResetBack(TEvent* event);

    RequestLock m_challengeLock, m_buy, m_reset;  // a challenge, a purchase or a reset goes once until its answer
    TEventHandle<ArenaUIModel> m_tries{this, &ArenaUIModel::onRestTimesBack};
    TEventHandle<ArenaUIModel> m_list{this, &ArenaUIModel::onArenaInfoBack};
    TEventHandle<ArenaUIModel> m_challenge{this, &ArenaUIModel::onChallengeBack};
    TEventHandle<ArenaUIModel> m_buyBack{this, &ArenaUIModel::onBuyTimesBack};
    TEventHandle<ArenaUIModel> m_resetBack{this, &ArenaUIModel::onArenaResetBack};
};

class ArenaUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kTownScreen = 56;
    static constexpr unsigned kBattleScreen = 30;
    static constexpr int kShow = 338;

    ArenaUIMediator();
    void inited() override;
    void initContorler() override;

    void setVisible(bool visible);
    // After an arena fight: a best place of 1 or more congratulates with the place reached.
    void setHighestRankNotify(int highest, int rank);
    void onCertainClick(TEvent* event);

    ArenaUIController* controller() const { return static_cast<ArenaUIController*>(m_controller); }

private:
    TEventHandle<ArenaUIMediator> m_certain{this, &ArenaUIMediator::onCertainClick};
};

}  // namespace fightNS
