#pragma once
#include <string>

#include "modules/common/PlainLayerMediator.h"

class EnterFrameCallSystem;

namespace cocos2d {
class Label;
class Node;
}  // namespace cocos2d

namespace fightNS {

// A guide dialog built from its layout: the view is loaded onto the target at the visible
// size and owned by the target; a per-frame call, when the dialog types, goes with it.
class GuideDialogMediator : public PlainLayerMediator {
public:
    ~GuideDialogMediator() override;
    // Loads the layout and looks up the nodes (lookUpNodes).
    void inited() override;
    virtual const char* getCCBFileName() const = 0;
    virtual const char* documentClass() const { return "GUILayer"; }

    cocos2d::Node* node(const char* name) const;
    // The text the dialog was given, typed or not.
    const std::string& getText() const { return m_text; }

protected:
    virtual void lookUpNodes() {}
    // The layout's node, or null with the assertion text logged: the step is skipped.
    cocos2d::Node* need(const char* name, const char* assertion) const;
    cocos2d::Label* needLabel(const char* name, const char* assertion) const;
    void releaseCall();
    // Typing dialogs: a new text from its first character, with a per-frame call to
    // EnterFrame (started or not).
    void restartTyping(const std::string& text, bool start);
    virtual void EnterFrame(float) {}
    // The characters due after `seconds` of typing in the label; once all are, the whole text
    // and the call goes. True then.
    bool typeAt(cocos2d::Label* label, double seconds);

    std::string m_text;
    int m_textLen = 0;
    float m_elapsed = 0;
    EnterFrameCallSystem* m_call = nullptr;
};

// Town screen 63, the guide's talk box: its text in "label2"; placed by its lower-left corner.
class Guide8Mediator : public GuideDialogMediator {
public:
    const char* getCCBFileName() const override { return "ui/MainInterface/Guide8.ccbi"; }
    void changeText(const std::string& text);

protected:
    void lookUpNodes() override;

    cocos2d::Label* m_label = nullptr;
};

// Town screen 64.
class Guide9Mediator : public Guide8Mediator {
public:
    const char* getCCBFileName() const override { return "ui/MainInterface/Guide9.ccbi"; }
};

// Battle screen 47, the talk of a timed tap; once the tap is due its hint "node1" shows.
class Guide10Mediator : public Guide8Mediator {
public:
    const char* getCCBFileName() const override { return "ui/MainInterface/Guide10.ccbi"; }
    void playLoopAni();
};

}  // namespace fightNS
