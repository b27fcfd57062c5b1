#pragma once
#include <vector>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CMediator.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "modules/common/RequestLock.h"
#include "modules/tower/ui/competitionFightCap/CompetitionView.h"
#include "modules/tower/ui/gangUI/GangScreenKit.h"

class FightGetRewardAnswer;
class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
class Sprite;
}  // namespace cocos2d

namespace fightNS {

// The competition's reward window (town screen 145). In preview mode it shows the rewards of
// the place a chest stands for and its confirm only closes it; in result mode it shows the
// place reached, and its confirm claims (360): the window waits for the answer (361) with its
// touches off, and only an accepted claim ends the competition and opens the reward popup (75).
class CompetitionRewardMediator : public CompetitionPopupMediator {
public:
    static constexpr unsigned kScreen = 145;
    static constexpr int kCells = 4;

    void inited() override;
    void initContorler() override;

    // The rewards of place 1 or 2 of the stored notice's reward row.
    void setRewardNum(int place);
    // Fills cells from 1: the gold item, item 87300, then the common reward row's entries;
    // the cells it does not reach are hidden.
    void initData(int gold, int amount87300, int rewardId);
    int place() const { return m_place; }
    // The icons shown, in cell order; they belong to the view.
    const std::vector<cocos2d::Sprite*>& icons() const { return m_icons; }
    cocos2d::Node* cellNode(const char* prefix, int cell) const;

private:
    // Fills cell `cell` with `item` x `amount`; false when there is no such cell.
    bool fillCell(int cell, int item, int amount, bool byJob);

    int m_place = 2;
    std::vector<cocos2d::Sprite*> m_icons;
};

class CompetitionRewardController : public CControler {
public:
    // How long the window waits for the claim's answer before it takes touches again.
    static constexpr float kClaimWaitSeconds = 10.0f;

    ~CompetitionRewardController() override;
    void initModle() override;
    void inited() override;

    // Local 364: non-zero switches to result mode on the place reached, 0 to preview mode.
    void onShow(TEvent* event);
    void onConfirmClick(TEvent* event);
    // The accepted claim: the competition ends, the city's button goes, the popup shows.
    void showReward();
    // The claim's answer (361); the first one after a claim counts, even after the wait ran out.
    void onClaimAnswer(const FightGetRewardAnswer& answer);
    // No answer in kClaimWaitSeconds: logged, and the window is touchable again.
    void onClaimTimeout();
    void onTouchDown(TEvent* event);
    void onTouchUp(TEvent* event);
    void showEquipTips(int item, cocos2d::Sprite* icon);

    bool isResult() const { return m_result != 0; }
    bool isClaiming() const { return m_claiming; }

private:
    CompetitionRewardMediator* screen() const;

    int m_index = -1;
    bool m_pressed = false;
    int m_result = 0;
    bool m_claiming = false;  // touches off until the answer or the time-out
    RequestLock m_claimOut;  // a claim sent and not answered yet: the time-out gives touches, not a second claim
    ViewEvents<CompetitionRewardController> m_events;
    bool m_listening = false;
    TEventHandle<CompetitionRewardController> m_show{this, &CompetitionRewardController::onShow};
};

// Listens to the claim's answer while the window is open.
class CompetitionRewardModel : public CModle {
public:
    ~CompetitionRewardModel() override;
    void inited() override;
    void onClaimBack(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<CompetitionRewardModel> m_claim{this, &CompetitionRewardModel::onClaimBack};
};

}  // namespace fightNS
