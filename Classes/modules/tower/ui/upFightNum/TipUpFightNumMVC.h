#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;
namespace cocos2d {
class Node;
}

namespace fightNS {

// Town screen 53, the prompt to raise the combat power ("ui/Fighting/LiftingForce.ccbi"): its
// first variant leads to the get-stronger guide, the second (a first draw recorded) to the
// random-award screen. Hiding keeps it registered.
class TipUpFightNumMediator : public LayoutMediator {
public:
    static constexpr unsigned int kTownScreen = 53;

    TipUpFightNumMediator();
    void inited() override;
    void initContorler() override;
    void setVisible(bool visible);
    // Not 0: the second variant.
    void setType(int value);
};

class TipUpFightNumController : public CControler {
public:
    static constexpr unsigned int kGuideScreen = 54, kRandomAwardScreen = 70;
    static constexpr int kMsgRandomAward = 343;

    ~TipUpFightNumController() override;
    void initModle() override;
    void inited() override;
    void onTouchEnded(TEvent* event);
    void onPromoteClick(TEvent* event);
    void onGoToSee(TEvent* event);

private:
    TipUpFightNumMediator* screen() const { return static_cast<TipUpFightNumMediator*>(m_mediator); }
    void openRandomAward();

    TEventHandle<TipUpFightNumController> m_ended{this, &TipUpFightNumController::onTouchEnded};
    TEventHandle<TipUpFightNumController> m_promote{this, &TipUpFightNumController::onPromoteClick};
    TEventHandle<TipUpFightNumController> m_see{this, &TipUpFightNumController::onGoToSee};
};

class TipUpFightNumModle : public CModle {};

}  // namespace fightNS
