#pragma once
#include <vector>

#include "engine/Node.h"
#include "engine/Touch.h"

namespace cocos2d {

class Event;
class EventListener;

// A full-window node that screens build on. With touches enabled it registers one listener
// with scene-graph priority that calls its touch handlers: one-by-one (claiming what
// onTouchBegan accepts, swallowing it when set) or all-at-once, as the touch mode says.
// Changing the mode or the swallowing rebuilds a listener that is on.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return touchListener_ != nullptr; }
    virtual void setTouchMode(Touch::DispatchMode mode);
    // 0 is all at once, any other value one by one.
    void setTouchMode(int mode) {
        setTouchMode(mode == 0 ? Touch::DispatchMode::ALL_AT_ONCE : Touch::DispatchMode::ONE_BY_ONE);
    }
    virtual Touch::DispatchMode getTouchMode() const { return touchMode_; }
    virtual void setSwallowsTouches(bool swallows);
    virtual bool isSwallowsTouches() const { return swallowsTouches_; }

    // Claims every touch that reaches it; layers that want only some touches override it.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event);

    ~Layer() override;

private:
    void addTouchListener();
    void removeTouchListener();

    EventListener* touchListener_ = nullptr;  // retained while touches are on
    Touch::DispatchMode touchMode_ = Touch::DispatchMode::ALL_AT_ONCE;
    bool swallowsTouches_ = true;
};

}  // namespace cocos2d
