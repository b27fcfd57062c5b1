#pragma once
#include <functional>
#include <vector>

#include "engine/EventListener.h"

namespace cocos2d {

class Event;
class Touch;

// Hears each touch on its own. A touch is followed only when onTouchBegan returned true for it
// (the listener claims it); the later phases of a claimed touch come here, of others never.
// A swallowing listener keeps the touches it claimed from every listener after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    ~EventListenerTouchOneByOne() override;

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    EventListenerTouchOneByOne* clone() const override;

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    bool hasClaimed(const Touch* touch) const;
    // Claimed touches are retained so that a freed touch's address never passes for a claim.
    void claim(Touch* touch);
    void unclaim(Touch* touch);

private:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    bool swallowTouches_ = false;
    std::vector<Touch*> claimed_;
};

}  // namespace cocos2d
