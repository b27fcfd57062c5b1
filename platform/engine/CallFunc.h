#pragma once
#include <functional>

#include "engine/ActionInterval.h"

namespace cocos2d {

// Calls a function once.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& function);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::function<void()> function_;
    bool called_ = false;
};

// Calls a function once with the target node.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& function);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::function<void(Node*)> function_;
    bool called_ = false;
};

}  // namespace cocos2d
