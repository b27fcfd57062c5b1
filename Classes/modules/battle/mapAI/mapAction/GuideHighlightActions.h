#pragma once
#include "comm/TEventHandle.h"
#include "inc/BehaviorAction.h"
#include "modules/battle/mapAI/mapAction/GuiPareStruct.h"

class CMediator;
class TEvent;

namespace cocos2d {
class Node;
}

namespace fightNS {

class GuideRectLayer_v2;

// The red frame on the battle interface, held from ShowRedFrameGuide until the next one or
// StopRedFrameGuide; null when none.
extern GuideRectLayer_v2* layer;

// What the three waiting highlights share: they ask a screen to draw the highlight and end
// with success when the highlighted button is pressed (918), with failure when the player
// leaves the guide (369). They keep running while the game's frame calls are paused.
class GuideHighlightWait : public BehaviorAction {
public:
    static constexpr int kPressed = 918;
    static constexpr int kGuideLeft = 369;

    ~GuideHighlightWait() override { stopListening(); }
    void onExit() override;
    void onPressed(TEvent* event);
    void onGuideLeft(TEvent* event);
    const GuiPareStruct& getGuide() const { return m_guide; }
    bool isShown() const { return m_shown; }

protected:
    // Clears the shown mark, listens to 918 and 369 and marks the callback force-run.
    void startWaiting();
    void stopListening();
    // Puts the guide lock back where it was taken from, if it was.
    void restoreLock();
    virtual bool keepsForceRunOnExit() const { return true; }

    GuiPareStruct m_guide;
    bool m_shown = false;
    cocos2d::Node* m_lockParent = nullptr;

private:
    void end(BNodeState state);
    bool m_listening = false;
};

// Highlights the target of "posId" from the position table, waiting for its screen; while a
// main-city animation plays, the guide lock is taken off so it can be watched.
class GuidePositionAction : public GuideHighlightWait {
public:
    void onEnterFrame(float dt) override;

protected:
    virtual int actionMask() const = 0;
};

// A rectangle of ("width", "height").
class GuideRectAction : public GuidePositionAction {
public:
    void onEnter() override;

protected:
    int actionMask() const override;
};

// A round hole of "radius".
class GuideCircleAction : public GuidePositionAction {
public:
    void onEnter() override;

protected:
    int actionMask() const override;
    bool keepsForceRunOnExit() const override { return false; }
};

// Points at the bag item "itemId" once the bag (town screen 4) is open.
class ShowBagCircleGuide : public GuideHighlightWait {
public:
    // The bag's hook, filled when the bag is built; null: the bag is taken as absent.
    static bool (*guideClickItem)(CMediator* bag, const GuiPareStruct& guide);
    void onEnter() override;
    void onEnterFrame(float dt) override;
};

// Draws the red frame around the battle interface's node "nodeFrame1" once the interface is
// there, then ends; the frame stays.
class ShowRedFrameGuide : public BehaviorAction {
public:
    static void stopShowRedFrameGuide();
    void onEnter() override;
    void onExit() override {}
    void onEnterFrame(float dt) override;

private:
    GuiPareStruct m_guide;
    bool m_done = false;
};

// Takes the red frame away; succeeds also without one.
class StopRedFrameGuide : public BehaviorAction {
public:
    void onEnter() override;
    void onExit() override {}
};

}  // namespace fightNS
