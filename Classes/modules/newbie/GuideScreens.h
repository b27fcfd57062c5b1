#pragma once
#include <string>

#include "comm/TEventHandle.h"
#include "modules/common/PlainLayerMediator.h"

class TEvent;

namespace cocos2d {
class Label;
}

namespace fightNS {

// The tutorial's battle dialogs, mask and tips in their least form: a plain view that shows
// itself when registered, with one line of text where the guide steps write one. The guide
// fills in their looks when it grows.
class GuideTextMediator : public PlainLayerMediator {
public:
    void inited() override;
    void changeText(const std::string& text);
    const std::string& getText() const { return m_text; }

protected:
    cocos2d::Label* m_label = nullptr;
    std::string m_text;
};

// A guide dialog that the player closes with a touch on it: the touch releases its battle
// screen number.
class GuideTouchClosedMediator : public GuideTextMediator {
public:
    explicit GuideTouchClosedMediator(unsigned int number) : m_number(number) {}
    void inited() override;
    void onTouched(TEvent* event);

private:
    unsigned int m_number;
};

class Guide2Mediator : public PlainLayerMediator {};
class Guide3Mediator : public PlainLayerMediator {};
class Guide9Mediator : public PlainLayerMediator {};
class Guide4Mediator : public PlainLayerMediator {};
class Guide6Mediator : public PlainLayerMediator {};

// Battle screen 5, the portrait dialog; the portrait named by changeIcon shows on the left.
class Guide5Mediator : public GuideTouchClosedMediator {
public:
    Guide5Mediator() : GuideTouchClosedMediator(5) {}
    void changeIcon(const std::string& icon, int side) {
        m_icon = icon;
        m_side = side;
    }
    const std::string& getIcon() const { return m_icon; }

private:
    std::string m_icon;
    int m_side = 0;
};

// Battle screen 6, the portrait dialog's right-hand variant.
class Guide5_1Mediator : public GuideTouchClosedMediator {
public:
    Guide5_1Mediator() : GuideTouchClosedMediator(6) {}
};

// Battle screen 8, a full-screen picture with its caption.
class Guide7Mediator : public GuideTouchClosedMediator {
public:
    Guide7Mediator() : GuideTouchClosedMediator(8) {}
    std::string m_maskPic;
};

class ScreenMaskMediator : public PlainLayerMediator {};
class RedTipsMediator : public GuideTextMediator {};
class PauseTipsMediator : public GuideTextMediator {};

// Battle screen 47, the talk text with a tap; once the tap is due it loops its hint.
class Guide10Mediator : public GuideTextMediator {
public:
    void playLoopAni() { ++m_loopAniCalls; }
    int m_loopAniCalls = 0;
};

}  // namespace fightNS
