#pragma once
#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "inc/LayoutMediator.h"

class GUILayer;
class TEvent;

namespace fightNS {

class LevelupUIModle : public CModle {};

// Closes the window on its close button or any touch, and lets the main-city animations go on.
class LevelupUIController : public CControler {
public:
    ~LevelupUIController() override;
    void initModle() override { m_modle = new LevelupUIModle(); }
    void inited() override;
    void onCertainBtnClick(TEvent*);

private:
    GUILayer* view() const;
    TEventHandle<LevelupUIController> m_closeHandle{this, &LevelupUIController::onCertainBtnClick};
};

// Town screen 137, the level-up window: old value, new value and gain of the level, stamina,
// stamina limit, hit points, attack and defence of the last level-up. Its stars and close
// hint appear when the opening animation has played.
class LevelupUIMediator : public LayoutMediator {
public:
    static constexpr unsigned kScreen = 137;

    LevelupUIMediator();
    ~LevelupUIMediator() override;
    void inited() override;
    void initContorler() override { m_controller = new LevelupUIController(); }
    void onAniFinished(TEvent*);


private:
    TEventHandle<LevelupUIMediator> m_aniHandle{this, &LevelupUIMediator::onAniFinished};
};

}  // namespace fightNS
