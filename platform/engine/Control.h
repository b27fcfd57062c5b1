#pragma once
#include <map>
#include <vector>

#include "engine/Layer.h"

namespace cocos2d {
namespace extension {

// A touchable widget that reports what a finger does to it as control events, each to the
// handlers registered for it, with the control as sender. It takes one finger at a time and
// swallows what it takes. A disabled control takes no touch.
class Control : public Layer {
public:
    enum class State { NORMAL = 1, HIGH_LIGHTED = 2, DISABLED = 4, SELECTED = 8 };
    // Bits: a handler may be registered for several events at once.
    enum class EventType {
        TOUCH_DOWN = 1 << 0,
        DRAG_INSIDE = 1 << 1,
        DRAG_OUTSIDE = 1 << 2,
        DRAG_ENTER = 1 << 3,
        DRAG_EXIT = 1 << 4,
        TOUCH_UP_INSIDE = 1 << 5,
        TOUCH_UP_OUTSIDE = 1 << 6,
        TOUCH_CANCEL = 1 << 7,
        VALUE_CHANGED = 1 << 8,
    };
    using Handler = void (Ref::*)(Ref*, EventType);

    static Control* create();
    bool init() override;

    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    virtual bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted() const { return highlighted_; }
    // Disabled, else selected, else highlighted, else normal.
    State getState() const;

    // The target is not retained; it must remove its handlers before it goes.
    virtual void addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events);
    // A null target or action removes every matching handler.
    virtual void removeTargetWithActionForControlEvents(Ref* target, Handler action, EventType events);
    // Calls, for each event bit in `events`, its handlers in the order they were added.
    virtual void sendActionsForControlEvents(EventType events);

    // The touch lies in the control's bounding box.
    virtual bool isTouchInside(Touch* touch);
    virtual Vec2 getTouchLocation(Touch* touch);
    bool hasVisibleParents() const;
    // Brings the look up to date with the state.
    virtual void needsLayout() {}

    bool onTouchBegan(Touch*, Event*) override { return false; }
    void onTouchMoved(Touch*, Event*) override {}
    void onTouchEnded(Touch*, Event*) override {}
    void onTouchCancelled(Touch*, Event*) override {}

protected:
    Control() = default;

private:
    struct Invocation {
        Ref* target;
        Handler action;
    };
    std::map<int, std::vector<Invocation>> handlers_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};

inline Control::EventType operator|(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace extension
}  // namespace cocos2d

#define cccontrol_selector(_SELECTOR) static_cast<cocos2d::extension::Control::Handler>(&_SELECTOR)
