#pragma once
#include "comm/TEventHandle.h"
#include "modules/common/ViewEvents.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestsOut.h"

class EnterFrameCallSystem;
class GUILayer;
class TEvent;
namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

// Listens to the arena's answers: 225 (nothing to do) and the rank notice 238.
class ArenaSettlementModel : public CModle {
public:
    ~ArenaSettlementModel() override;
    void inited() override;
    // The completion was answered.
    void onRewardBack(TEvent* event);
    // A good notice fills the screen; an error one lets the next touch hand over at once.
    void onRankInfoBack(TEvent* event);

private:
    TEventHandle<ArenaSettlementModel> m_rewardHandle{this, &ArenaSettlementModel::onRewardBack};
    TEventHandle<ArenaSettlementModel> m_rankHandle{this, &ArenaSettlementModel::onRankInfoBack};
};

// Touches: before the win or fail animation has ended they only speed it up; for 1 s after
// it they are ignored; then a touch hands over to the arena screen (battle 30) with the new
// highest rank and queues the competition notice for the next entry into the main city.
class ArenaSettlementController : public CControler {
public:
    static constexpr float kTouchDelay = 1.0f;

    ~ArenaSettlementController() override;
    void initModle() override;
    void inited() override;

    void fail(TEvent* event);
    void onTouchDown(TEvent* event);
    void onAniFinished(TEvent* event);
    void onEnterFrame(float dt);
    // `notify` is a CompetitiveRankNotify.
    void initData(void* notify);
    // After a rank notice with an error: nothing plays, so touches hand over at once.
    void onRankError();
    // The completion failed at a drop, so no rank notice comes: the fight's own outcome shows
    // and touches hand over at once.
    void showWithoutRank();

    bool isAniFinished() const { return m_aniFinished; }
    float getTouchDelay() const { return m_touchDelay; }

private:
    int m_outcome = 0;
    EnterFrameCallSystem* m_enterFrame = nullptr;
    float m_touchDelay = 0;
    bool m_aniFinished = false;
    int m_highest = 0;
    int m_rank = 0;
    ViewEvents<ArenaSettlementController> m_events;
    TEventHandle<ArenaSettlementController> m_failHandle{this, &ArenaSettlementController::fail};
};

// Battle screen 2, the arena result: reports the fight once (224) and shows the rank and the
// arena coins the server's notice (238) brings, with the win or the fail animation. Hidden
// until the battle scene calls setResult.
class ArenaSettlementMediator : public LayoutMediator {
public:
    static constexpr int kScreenId = 2;
    static constexpr int kArenaMap = 4;

    ArenaSettlementMediator();
    void inited() override;
    void initContorler() override;

    // Visibility and touches together.
    void setVisible(bool visible);
    // 1 won, 0 lost: clears the fighter's buffs, shows the screen and sends 224 with the
    // outcome and the fighter's figures. The fight is reported once per screen; a later call
    // changes nothing.
    void setResult(int outcome);

    int getResult() const { return m_outcome; }
    // The completion's answer (225) came.
    void completeAnswered();
    cocos2d::Node* failNode = nullptr;
    cocos2d::Node* winNode = nullptr;
    cocos2d::Label* rank = nullptr;
    cocos2d::Label* rank1 = nullptr;
    cocos2d::Label* coin_num2 = nullptr;
    cocos2d::Label* coin_num1 = nullptr;
    cocos2d::Node* not1 = nullptr;

private:
    int m_outcome = 0;
    bool m_reported = false;
    RequestsOut m_completeOut{224};
};

}  // namespace fightNS
