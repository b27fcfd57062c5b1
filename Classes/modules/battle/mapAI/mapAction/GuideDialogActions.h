#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "inc/BehaviorAction.h"

class GUILayer;
class TEvent;

namespace fightNS {

class HandNode;

// Stage-script guide dialogs and touch waits. Talk texts are drawn from their talk row by its
// weights; a missing row is logged and acts as no text drawn.

// Reads its text and never ends; the tree stops it.
class ShowGuide3 : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

// Shows battle screen 4 and records guide 1 as finished; ends at once.
class ShowGuide4 : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

// The portrait dialog (battle screen 5) with the talk of "talkID" and the portrait "headIcon"
// on the left; pauses the time limit (642) until it ends, once screens 5 and 6 are both closed.
class ShowGuide5 : public BehaviorAction {
public:
    static constexpr int kPauseLimit = 642;
    void onEnter() override;
    void onExit() override;
    // A stopped tree gets no exit: the time limit must run again all the same.
    void onUnistall() override;
    void onEnterFrame(float dt) override;

private:
    bool m_paused = false;
};

// A floating notice of text "talkID"; ends at once.
class ShowGuide6 : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

// The picture screen (battle screen 8) with "text" over "maskPic"; ends once it is closed.
class ShowScreenMask : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;
};

// What the four touch waits share: a full-screen layer over the scene (z order 20) that takes
// every touch, and the first touch-ended that counts ends the step with success.
class GuideTouchWait : public BehaviorAction {
public:
    ~GuideTouchWait() override { removeCatcher(); }
    void onExit() override;
    void onTouchEnded(TEvent* event);

protected:
    void putUpCatcher();
    void removeCatcher();
    // Whether a touch now ends the step.
    virtual bool touchCounts() const { return true; }
    // The screen the step shows, released on exit.
    virtual void releaseScreen() = 0;

    GUILayer* m_catcher = nullptr;
};

// The red hint (battle screen 44) and the pause hint (battle screen 46) with the talk of
// "textId", waiting for a tap.
class ShowBattleRedTipsAction : public GuideTouchWait {
public:
    void onEnter() override;

protected:
    void releaseScreen() override;
};

class ShowBattlePauseTipsAction : public GuideTouchWait {
public:
    void onEnter() override;

protected:
    void releaseScreen() override;
};

// The talk of "textId" at the screen centre moved by ("offsetX", "offsetY") on town screen 63,
// waiting for a tap; without a text no dialog opens and the tap is still awaited.
class WaitOneTouchAction : public GuideTouchWait {
public:
    void onEnter() override;

protected:
    void releaseScreen() override;
};

// As WaitOneTouchAction on battle screen 47, but taps count only once "waitTime" ms have
// passed; from then on the dialog loops its hint.
class WaitOneTouch2Action : public GuideTouchWait {
public:
    void onEnter() override;
    void onEnterFrame(float dt) override;

protected:
    bool touchCounts() const override { return m_elapsed >= m_waitTime; }
    void releaseScreen() override;

private:
    int m_elapsed = 0;
    int m_waitTime = 0;
};

// Shows the one pointing hand at ("posX", "posY"); a second hand is logged and fails the step.
class ShowHandAction : public BehaviorAction {
public:
    static HandNode* m_node;
    void onEnter() override;
    void onExit() override {}
};

// Takes the hand away; without one it is logged and the step fails.
class HideHandAction : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

}  // namespace fightNS
