#pragma once
#include "inc/BehaviorAction.h"
#include "modules/battle/mapAI/mapAction/StageFlowActions.h"

namespace cocos2d {
class Sprite;
}

namespace fightNS {

// The stage-script actions on what the player sees and may do: the stick, the skill buttons
// and the auto-fight button, the top-middle text, the limit timer's count-down, a full-screen
// picture, the fighting-capacity banners, the duel count-down and fast-forwarded animations.
// They find the HUD (battle screen 0) without creating it and skip what needs it when it is
// absent.

#define FIGHTNS_HUD_ACTION(Name)         \
    class Name : public BehaviorAction { \
    public:                              \
        static BehaviorAction* create(); \
        void onEnter() override;         \
        void onExit() override {}        \
    };

// Hides the stick ("hideMoveUI") and/or the skill buttons ("hideAttackUI"); hiding either while
// auto fight is on hides its button and switches it off (639) until the next ShowOperUi.
class HideOperUi : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    static bool needStarAiWhenExit;
};
// Shows them again; on maps other than type 7 an auto fight HideOperUi interrupted restarts.
FIGHTNS_HUD_ACTION(ShowOperUi)
// Toggles auto fight as its button does.
FIGHTNS_HUD_ACTION(SetAutoFight)
FIGHTNS_HUD_ACTION(HideAutoFight)
// A text of talk row "id" drawn by its weights, in colour row "color".
FIGHTNS_HUD_ACTION(SetTopMidText)
FIGHTNS_HUD_ACTION(ChangeTopMidText)
FIGHTNS_HUD_ACTION(ClearTopMidText)
// One fighting-capacity banner: the player's own ("left" not 0) or the first other player's.
FIGHTNS_HUD_ACTION(ShowZhandouliEffect)
FIGHTNS_HUD_ACTION(HideZhandouliEffect)
// Opens the duel count-down (battle screen 25) over the HUD and starts it (638).
FIGHTNS_HUD_ACTION(ShowFightBeginAni)
// Every running engine action advances by "sec" seconds.
FIGHTNS_HUD_ACTION(AniRunFast)
// Removes the picture ShowBattleImage put up.
FIGHTNS_HUD_ACTION(HideBattleImage)

#undef FIGHTNS_HUD_ACTION

// Puts picture "imageName" up at the middle of the running scene; one slot, holding its own
// reference, shared by every instance.
class ShowBattleImage : public BehaviorAction {
public:
    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    static cocos2d::Sprite* m_sprite;
};

// Starts the limit timer's count-down of "time" seconds (640) and itself waits "time" ms.
class SetTimeCountDownAction : public BehaviorAction {
public:
    static constexpr int kShowTimeLimit = 640;

    static BehaviorAction* create();
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;

private:
    int m_time = 0;
    StageWaitClock m_clock;
};

}  // namespace fightNS
