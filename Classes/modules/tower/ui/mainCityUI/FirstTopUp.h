#pragma once
#include <cstdint>
#include <vector>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
namespace extension {
class ControlButton;
}
}  // namespace cocos2d

namespace fightNS {

class Slot;

// Hears the claim's answer (407) while the screen exists.
class FirstTopUpModle : public CModle {
public:
    ~FirstTopUpModle() override;
    void inited() override;
    void onAnswerGetTheTopUpAnswer(TEvent* event);

private:
    bool m_listening = false;
    TEventHandle<FirstTopUpModle> m_claimed{this, &FirstTopUpModle::onAnswerGetTheTopUpAnswer};
};

// The button, the layer's own touches and the first top-up state's changes (926).
class FirstTopUpController : public CControler {
public:
    ~FirstTopUpController() override;
    void initModle() override { m_modle = new FirstTopUpModle(); }
    void inited() override;
    void onRechargeClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchEnd(TEvent* event);
    void onNeedUpDateTheBtn(TEvent* event);

private:
    void bind(bool on);
    HeldRef<GUILayer> m_view;
    bool m_listening = false;
    TEventHandle<FirstTopUpController> m_click{this, &FirstTopUpController::onRechargeClick};
    TEventHandle<FirstTopUpController> m_down{this, &FirstTopUpController::onTouchDown};
    TEventHandle<FirstTopUpController> m_end{this, &FirstTopUpController::onTouchEnd};
    TEventHandle<FirstTopUpController> m_state{this, &FirstTopUpController::onNeedUpDateTheBtn};
};

// The first-recharge gift (town screen 153): up to five rewards of the FirstTopUpSet table, and
// one button that leads to the recharge view, claims the gift (406) or stands grey once it is
// claimed. The claimed gift shows in the reward popup; the screen stays until closed. Town only;
// main thread only.
class FirstTopUpMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 153;
    static constexpr int kCells = 5;
    static constexpr int kSlotType = 39;

    FirstTopUpMediator();
    ~FirstTopUpMediator() override;
    void inited() override;
    void initContorler() override { m_controller = new FirstTopUpController(); }

    void UpDateTheBtnType();
    void makeButtonGray(cocos2d::extension::ControlButton* button);
    // The tips of reward `index` at a world point.
    void creatTip(int index, cocos2d::Vec2 point);
    bool isInCloseRect(cocos2d::Vec2 point) const;
    // The claimed gift: the reward popup, and a henchman's reveal.
    void showTheRewardItem();
    // The button: to the recharge view, the claim, or nothing once claimed.
    void rechargeClick();
    void claimAnswered() { m_claim.release(); }

    // Touches passed to the cells in order until one is hit.
    bool touchCells(cocos2d::Vec2 point, bool released);

    const std::vector<int32_t>& rewardIds() const { return m_ids; }
    const std::vector<int32_t>& rewardCounts() const { return m_counts; }
    Slot* cell(int k) const { return k >= 0 && k < kCells ? m_cells[k].get() : nullptr; }
    cocos2d::Node* getTipHolder() const { return m_tipHolder.get(); }

private:
    void buildRewards();

    HeldRef<Slot> m_cells[kCells];
    HeldRef<cocos2d::Node> m_tipHolder;
    std::vector<int32_t> m_ids;
    std::vector<int32_t> m_counts;
    RequestLock m_claim;  // the claim out until its answer or its report after a drop
};

}  // namespace fightNS
