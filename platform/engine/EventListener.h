#pragma once
#include "engine/Ref.h"

namespace cocos2d {

class Node;

// A handler registered on the event dispatcher. With scene-graph priority it is bound to a node
// and is heard only while that node is part of the running scene; the node's destruction drops it.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE };

    Type getType() const { return type_; }
    // A disabled listener stays registered but hears nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }
    Node* getAssociatedNode() const { return node_; }
    // Whether it has the handlers its type needs before it may be registered.
    virtual bool checkAvailable() const = 0;
    // A new, autoreleased, unregistered listener with the same handlers and settings.
    virtual EventListener* clone() const = 0;

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
};

}  // namespace cocos2d
