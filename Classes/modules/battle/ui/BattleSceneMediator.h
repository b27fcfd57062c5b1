#pragma once
#include <string>

#include "engine/Types.h"
#include "modules/common/PlainLayerMediator.h"

namespace cocos2d {
class Node;
}

namespace fightNS {

struct GuiPareStruct;
class VirtualControlMediator;

// Whether the automatic fight is on (1) or off (0).
extern unsigned char BattleScene_autoFlag;

// Battle screen 0, the battle interface. Here its least form: the view on which battle popups
// and the touch blocker are registered, and the calls the stage scripts make on it, working on
// the nodes named in its view (the top-middle text "label_node" with its "label", the pause
// button "pauseBtn" beside which talk bubbles go). The time-out flag and the longest combo are
// kept here for the limit timer and the combo counter to write.
class BattleSceneMediator : public PlainLayerMediator {
public:
    static constexpr int kAutoFightOn = 652;
    static constexpr int kAutoFightOff = 639;

    virtual void onLeaveTalk(int talkId, cocos2d::Vec2 offset);
    // Switches the automatic fight as a press of its button: on posts 652, off posts 639.
    virtual void onAutoFight();

    // What the stage scripts ask of the skill buttons and their guide hooks. Until the skill
    // buttons come with the interface no skill or henchman call is ready and no hook draws.
    virtual bool checkCanUseSkill(int) { return false; }
    virtual bool checkCanCallMachaiHelp() { return false; }
    virtual bool ClickSkillGuide(const GuiPareStruct&, int) { return false; }
    virtual bool clickPauseGuide(const GuiPareStruct&) { return false; }
    virtual bool clickAutoGuide(const GuiPareStruct&) { return false; }

    // Shows the text at once.
    void setTopMidText(const char* text, cocos2d::Color4B colour);
    // The text replaces the shown one when the view's change animation ends.
    void changeTopMidText(const char* text, cocos2d::Color4B colour);
    // The change animation ends with nothing new shown.
    void clearTopMidText();
    // A non-looping animation of the view has ended.
    void onAniFinished();

    bool isTimeoutFail() const { return m_timeoutFail; }
    void setTimeoutFail(bool timedOut) { m_timeoutFail = timedOut; }
    int getMaxCombo() const { return m_maxCombo; }
    void setMaxCombo(int combo) { m_maxCombo = combo; }
    // The joystick, null until the interface makes one.
    VirtualControlMediator* getVirtualControl() const { return m_virtualControl; }

    // A node named in the view, null without the view or the name.
    cocos2d::Node* getNamedNode(const char* name) const;

protected:
    VirtualControlMediator* m_virtualControl = nullptr;

private:
    bool m_timeoutFail = false;
    int m_maxCombo = 0;
    std::string m_pendingText;
    cocos2d::Color4B m_pendingColour;
};

}  // namespace fightNS
