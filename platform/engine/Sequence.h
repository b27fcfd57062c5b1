#pragma once
#include <cstddef>
#include <vector>

#include "engine/ActionInterval.h"

namespace cocos2d {

// Runs actions one after another; its duration is the sum of theirs. Instant actions run at
// their place in the order, within the frame that reaches it.
class Sequence : public ActionInterval {
public:
    // The list ends with nullptr.
    static Sequence* create(FiniteTimeAction* first, ...);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    void setActions(const std::vector<FiniteTimeAction*>& actions);

    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<double> starts_;
    size_t current_ = 0;  // the first not finished
    bool currentStarted_ = false;
};

}  // namespace cocos2d
