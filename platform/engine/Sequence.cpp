/*
 * Plays a list of actions in turn by turning the sequence's progress t, 0 to 1, into seconds and
 * comparing them with each action's start time. setActions works out those start times once, at
 * creation. update then starts, drives and stops the action at current_, an index that goes back
 * to 0 only in startWithTarget.
 */
#include "engine/Sequence.h"

#include <cstdarg>

namespace cocos2d {
namespace {
constexpr double kEndSlack = 1e-5;
}

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    std::vector<FiniteTimeAction*> actions;
    va_list args;
    va_start(args, first);
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*)) actions.push_back(a);
    va_end(args);
    return create(actions);
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    Sequence* sequence = new Sequence();
    sequence->setActions(actions);
    sequence->autorelease();
    return sequence;
}

// Goes through the vector form, where a null first is skipped; in the variadic form it would end
// the list.
Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : actions_) a->release();
}

void Sequence::setActions(const std::vector<FiniteTimeAction*>& actions) {
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        actions_.push_back(a);
        starts_.push_back(total);
        total += a->getDuration();
    }
    initWithDuration(static_cast<float>(total));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double now = static_cast<double>(t) * duration_;
    // One call may finish several actions: with lengths 0.5, 0 and 1, t = 0.5 gives now = 0.75, so
    // the first two end and the third gets (0.75 - 0.5) / 1 = 0.25.
    while (current_ < actions_.size() && target_) {
        FiniteTimeAction* action = actions_[current_];
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        const double start = starts_[current_];
        const double length = action->getDuration();
        // At t = 1 the rest finish even if rounding leaves now short of the end.
        if (t >= 1 || now + kEndSlack >= start + length) {
            action->update(1);
            action->stop();
            // The sub-action may have stopped this sequence (its node left the scene).
            if (!target_) return;
            ++current_;
            currentStarted_ = false;
            continue;
        }
        action->update(length > 0 ? static_cast<float>((now - start) / length) : 1.0f);
        break;
    }
}

}  // namespace cocos2d
