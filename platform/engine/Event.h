#pragma once
#include "engine/Ref.h"

namespace cocos2d {

class Node;

// Something the dispatcher hands to listeners. A listener may stop it: the listeners after it
// then do not see it.
class Event : public Ref {
public:
    enum class Type { TOUCH, CUSTOM };

    explicit Event(Type type) : type_(type) {}
    Type getType() const { return type_; }

    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the listener being called, null outside a dispatch.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* target) { currentTarget_ = target; }

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

}  // namespace cocos2d
