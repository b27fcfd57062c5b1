#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "inc/CControler.h"
#include "inc/CModle.h"
#include "modules/common/PlainLayerMediator.h"
#include "modules/newbie/Guide8Mediator.h"

class TEvent;

namespace cocos2d {
class Label;
namespace ui {
class Scale9Sprite;
}
}  // namespace cocos2d

namespace fightNS {

// Characters of a text that are due after `seconds` of typing, one per 0.05 s.
int typedCharacters(double seconds);
// The label shows the first `count` characters of the text (UTF-8 characters, not bytes).
void showTypedText(cocos2d::Label* label, const std::string& text, int count);

// A picture with a text box ("Secretary", "dialog").
class GuideSecretaryMediator : public GuideDialogMediator {
protected:
    void lookUpNodes() override;
};

// Town screen 47.
class Guide2Mediator : public GuideSecretaryMediator {
public:
    const char* getCCBFileName() const override { return "ui/MainInterface/Guide2.ccbi"; }
};

// Battle screen 3 and town screen 48, the movement tutorial's picture; local 621 takes town
// screen 48 away.
class Guide3Mediator : public GuideSecretaryMediator {
public:
    ~Guide3Mediator() override;
    const char* getCCBFileName() const override { return "ui/MainInterface/Guide3.ccbi"; }
    void initContorler() override;
    void inited() override;
    void onMoveLearnt(TEvent*);

private:
    bool m_listening = false;
};

// Battle screen 7, the skill tutorial's picture.
class Guide6Mediator : public Guide3Mediator {
public:
    const char* getCCBFileName() const override { return "ui/MainInterface/Guide3_1.ccbi"; }
};

// "onArrowClick" does nothing.
class Guide3Controller : public CControler {
public:
    void inited() override;
    void onArrowClick(TEvent*) {}
};

// Battle screen 4, the end of the first tutorial raid: asks for its reward at once; the
// return button leaves the raid, and the leave answer takes the player to the main city.
class Guide4Mediator : public GuideSecretaryMediator {
public:
    const char* getCCBFileName() const override { return "ui/MainInterface/Guide4.ccbi"; }
    void initContorler() override;
    void inited() override;
};

class Guide4Controller : public CControler {
public:
    void initModle() override;
    void inited() override;
    void onReturnClick(TEvent*);
};

class Guide4Model : public CModle {
public:
    static constexpr int kTutorialRaid = 1010;
    ~Guide4Model() override;
    void inited() override;
    // The reward request (82) for the tutorial raid with that score and no hurt.
    void onRewardCall(int score);
    // Leaves the raid (78).
    void onMainCityCall();
    void onLeaveAnswer(TEvent* event);

private:
    bool m_listening = false;
};

// Battle screen 5, the conversation box: the speaker's portrait and the typed text; closed
// by a touch or "onReturnClick".
class Guide5Mediator : public GuideDialogMediator {
public:
    static constexpr int kPortraits = 5;
    const char* getCCBFileName() const override { return "ui/MainInterface/Guide5.ccbi"; }
    void initContorler() override;
    virtual unsigned int screenNumber() const { return 5; }
    // Types the text anew from its first character.
    void changeText(const std::string& text);
    // "myself" shows the player's job's portrait, a job picture its portrait, any other name
    // "ui/BanShen/<name>" in the first portrait, moved and enlarged when the name is a tuned
    // one (flag 0 the first position, any other the second).
    virtual void changeIcon(const std::string& name, int flag);
    // Shows portrait `index` alone; outside 0 to 4 none.
    void setIconByJob(int index);
    // The speaker last asked for.
    const std::string& getIcon() const { return m_iconName; }
    void EnterFrame(float dt) override;
    cocos2d::Node* portrait(int index) const { return index >= 0 && index < kPortraits ? m_portraits[index] : nullptr; }

protected:
    void lookUpNodes() override;

private:
    cocos2d::Node* m_portraits[kPortraits] = {};
    cocos2d::Label* m_dialog = nullptr;
    std::string m_iconName;
};

// Battle screen 6, the conversation box with the speaker on the right.
class Guide5_1Mediator : public Guide5Mediator {
public:
    const char* getCCBFileName() const override { return "ui/MainInterface/Guide5_1.ccbi"; }
    unsigned int screenNumber() const override { return 6; }
};

class Guide5Controller : public CControler {
public:
    void inited() override;
    void onClose(TEvent*);
};

// The story picture's common part: `picName` fills the window, built up row by row from the
// top over the first 1.5 s in a grid behind everything else on the view; the text types
// after 1.5 s at one character per 0.05 s. Text and picture are set before the screen is
// registered.
class StoryPictureMediator : public GuideDialogMediator {
public:
    static constexpr double kQuietSeconds = 1.5;
    // The picture builds up over this time, in this many rows of the window's height.
    static constexpr float kBuildSeconds = 1.5f;
    static constexpr int kBuildRows = 65;
    static constexpr int kPictureZ = -10;
    void changeText(const std::string& text);
    cocos2d::ui::Scale9Sprite* getPicture() const { return m_pNextBG; }

    std::string picName;

protected:
    // The picture in its grid on the view; false (logged) when the frame is missing.
    bool addPicture();
    // Types what is due after dt more seconds; true in the frame in which the last character
    // is due: the whole text stands then and the per-frame call is gone.
    bool typeCaption(float dt);

    cocos2d::Label* m_label = nullptr;
    cocos2d::ui::Scale9Sprite* m_pNextBG = nullptr;
};

// Battle screen 8 and login screen 13, the story picture over its layout's caption "text":
// the screen closes by itself once the last character is due, or at a touch, posting 18.
class Guide7Mediator : public StoryPictureMediator {
public:
    const char* getCCBFileName() const override { return "ui/MainInterface/Guide7.ccbi"; }
    void initContorler() override;
    void inited() override;
    void EnterFrame(float dt) override;
    // Closes at once, as a touch does; the screen is gone afterwards.
    void close();
};

// Closes its screen on the view's touch-ended event.
class TouchToCloseController : public CControler {
public:
    void inited() override;
    virtual void onTouched(TEvent*) = 0;
};

class Guide7Controller : public TouchToCloseController {
public:
    void onTouched(TEvent*) override;
};

// Battle screen 9, the story picture without a layout: a bare view with an empty label of
// size 20 at (100, 400) that types the text; a touch releases the screen. It needs both text
// and picture; no opener in the game gives them.
class ScreenMaskMediator : public StoryPictureMediator {
public:
    static constexpr unsigned int kScreen = 9;
    // No layout: its assertions name the class.
    const char* getCCBFileName() const override { return "fightNS::ScreenMaskMediator"; }
    void initContorler() override;
    void inited() override;
    void EnterFrame(float dt) override;
    cocos2d::Label* getLabel() const { return m_label; }
};

class ScreenMaskController : public TouchToCloseController {
public:
    void onTouched(TEvent*) override;
};

// The battle's red tip and pause tip: the text in "label1", placed by the lower-left corner.
class RedTipsMediator : public GuideDialogMediator {
public:
    const char* getCCBFileName() const override { return "ui/CombatInterface/RedTips.ccbi"; }
    const char* documentClass() const override { return "RedTips"; }
    void changeText(const std::string& text);

protected:
    void lookUpNodes() override;

private:
    cocos2d::Label* m_label = nullptr;
};

class PauseTipsMediator : public RedTipsMediator {
public:
    const char* getCCBFileName() const override { return "ui/CombatInterface/RedTips1.ccbi"; }
};

}  // namespace fightNS
