#pragma once
#include "inc/CControler.h"
#include "modules/common/PressRule.h"
#include "modules/common/ViewEvents.h"

class TEvent;
namespace cocos2d {
class Touch;
}

namespace fightNS {

// The rules popup's touches: its view swallows every touch while open. A touch that begins on
// the visible close button (held at 1.1) and ends on it, or that begins and ends outside the
// frame, closes the popup; any other touch does nothing.
class AbstracInstructionControllor : public CControler {
public:
    AbstracInstructionControllor() = default;

    void initModle() override;
    void inited() override;
    virtual void onTouchBegin(TEvent* event);
    virtual void onTouchEnd(TEvent* event);
    virtual void onCloseHandler(TEvent* event);

    bool checkTouchClose(cocos2d::Touch* touch);
    bool checkTouchOutFrame(cocos2d::Touch* touch);

private:
    bool m_closePressed = false;
    bool m_outside = false;
    PressRule m_press;
    ViewEvents<AbstracInstructionControllor> m_events;
};

}  // namespace fightNS
