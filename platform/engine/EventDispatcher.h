#pragma once
#include <cstddef>
#include <vector>

#include "engine/Ref.h"

namespace cocos2d {

class Event;
class EventListener;
class EventTouch;
class Node;

// Hands events to listeners bound to nodes (scene-graph priority): the node drawn last, that is
// the one on top, hears first. Only listeners whose node is in the running scene hear anything.
// Touches go first to one-by-one listeners, touch by touch, then the touches that no swallowing
// listener kept go to the all-at-once listeners in one call.
// Listeners may be added and removed while an event is being handed out: a removed one, or one
// whose node left the scene, hears nothing more; an added one hears from the next event on.
class EventDispatcher : public Ref {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    // Retains the listener. A listener is registered once; a second time is refused with a log line.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    // Every listener bound to `target` (and, when recursive, to its descendants).
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeAllEventListeners();

    void dispatchEvent(Event* event);

    // While disabled nothing is dispatched.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Registered listeners, counting those bound to `node` only when it is given.
    size_t getListenerCount(const Node* node = nullptr) const;

private:
    void dispatchTouchEvent(EventTouch* event);
    // Registered listeners whose node is in the running scene, topmost node first.
    std::vector<EventListener*> listenersInPriorityOrder() const;
    void purgeRemoved();

    std::vector<EventListener*> listeners_;  // retained
    int dispatching_ = 0;
    bool enabled_ = true;
};

}  // namespace cocos2d
