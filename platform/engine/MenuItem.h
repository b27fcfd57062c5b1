#pragma once
#include <functional>

#include "engine/Node.h"

namespace cocos2d {

using ccMenuCallback = std::function<void(Ref*)>;
// A member function taking the sender, bound to its object with setTarget.
using SEL_MenuHandler = void (Ref::*)(Ref*);
#define menu_selector(_SELECTOR) static_cast<cocos2d::SEL_MenuHandler>(&_SELECTOR)

// An item of a Menu. The menu selects it while a finger is on it and activates it when the
// finger lifts on it; activation calls the callback once with the item as sender, and only
// while the item is enabled.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const ccMenuCallback& callback);

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    virtual bool isEnabled() const { return enabled_; }

    void setCallback(const ccMenuCallback& callback) { callback_ = callback; }
    // Same as a callback calling (target->*selector)(sender); the target is not retained.
    void setTarget(Ref* target, SEL_MenuHandler selector);

    // The item's box in its parent's space: what a touch must hit.
    Rect rect() const { return getBoundingBox(); }

protected:
    MenuItem();
    bool initWithCallback(const ccMenuCallback& callback);

private:
    ccMenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace cocos2d
