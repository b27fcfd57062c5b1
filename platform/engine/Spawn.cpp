/*
 * Drives several actions from one clock: update turns the shared progress t into seconds and gives
 * each action its fraction of its own length. finished_ marks those already brought to their end,
 * so neither update nor stop touches them again until startWithTarget clears the marks.
 */
#include "engine/Spawn.h"

#include <algorithm>
#include <cstdarg>

namespace cocos2d {
namespace {
constexpr double kEndSlack = 1e-5;
}

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    std::vector<FiniteTimeAction*> actions;
    va_list args;
    va_start(args, first);
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*)) actions.push_back(a);
    va_end(args);
    return create(actions);
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    Spawn* spawn = new Spawn();
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        spawn->actions_.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    spawn->initWithDuration(longest);
    spawn->autorelease();
    return spawn;
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : actions_) a->release();
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    // finished_ is empty until the first start, so a stop before that reaches no action.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double now = static_cast<double>(t) * duration_;
    for (size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        const double length = action->getDuration();
        if (t >= 1 || now + kEndSlack >= length) {
            // Set before update(1): if that call stops the whole spawn, stop() passes over this
            // action and the line below stops it once.
            finished_[i] = true;
            action->update(1);
            action->stop();
        } else {
            // With lengths 1 and 2, t = 0.5 gives now = 1: the first ends, the second gets 0.5.
            action->update(static_cast<float>(now / length));
        }
    }
}

}  // namespace cocos2d
