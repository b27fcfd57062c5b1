#pragma once
#include <cstdint>

#include "comm/TEventHandle.h"
#include "engine/Types.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/HeldRef.h"
#include "inc/LayoutMediator.h"
#include "modules/common/RequestLock.h"

class EnterFrameCallSystem;
class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

class Slot;

// Sends the claim (299) and hears its answer (300) while the screen exists.
class LevelRwardModel : public CModle {
public:
    ~LevelRwardModel() override;
    void inited() override;
    void requestGetReward();
    void onAnswerGetReward(TEvent* event);

private:
    bool m_listening = false;
    RequestLock m_claim;  // one claim out at a time
    TEventHandle<LevelRwardModel> m_claimed{this, &LevelRwardModel::onAnswerGetReward};
};

// The claim button and the layer's own touches.
class LevelRwardController : public CControler {
public:
    ~LevelRwardController() override;
    void initModle() override { m_modle = new LevelRwardModel(); }
    void inited() override;
    void onRecClick(TEvent* event);
    void onTouchDown(TEvent* event);
    void onTouchMove(TEvent*) {}
    void onTouchEnd(TEvent* event);

private:
    void bind(bool on);
    HeldRef<GUILayer> m_view;
    TEventHandle<LevelRwardController> m_claim{this, &LevelRwardController::onRecClick};
    TEventHandle<LevelRwardController> m_down{this, &LevelRwardController::onTouchDown};
    TEventHandle<LevelRwardController> m_move{this, &LevelRwardController::onTouchMove};
    TEventHandle<LevelRwardController> m_end{this, &LevelRwardController::onTouchEnd};
};

// The level rewards (town screen 133): the package after the last claimed one, with its name and
// one featured reward (a fixed amount first, else the first fitting entry of its reward set), and
// the claim of the ready package. With a package ready the screen is left by claiming it; a
// claim shrinks it away and hands the city's animation queue on. Town only; main thread only.
class LevelRwardMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 133;
    static constexpr int kSlotType = 30;
    // The shrink after a claim: 1.05 in 0.06 s, 0 in 0.18 s, then 0.4 s before the release.
    static constexpr float kShrinkTime = 0.06f + 0.18f + 0.4f;

    LevelRwardMediator();
    ~LevelRwardMediator() override;
    void inited() override;
    void initContorler() override { m_controller = new LevelRwardController(); }

    void UpdataCurEquipIcon();
    void setCloseBtn(bool shown);
    // The featured item's tips at a world point (the index is not used).
    void creatTip(int index, cocos2d::Vec2 point);
    void recClick();
    void onClaimed(int result);
    bool isInCloseRect(cocos2d::Vec2 point) const;
    void touchCell(cocos2d::Vec2 point, bool released);

    int getShownId() const { return m_shownId; }
    int getFeaturedItem() const { return m_itemId; }
    Slot* cell() const { return m_cell.get(); }
    cocos2d::Node* getTipHolder() const { return m_tipHolder.get(); }
    bool shrinking() const { return m_call != nullptr; }

private:
    void onEnterFrame(float dt);

    HeldRef<Slot> m_cell;
    HeldRef<cocos2d::Node> m_tipHolder;
    int m_shownId = 0;
    int m_itemId = 0;
    EnterFrameCallSystem* m_call = nullptr;
    float m_shrunk = 0;
};

}  // namespace fightNS
