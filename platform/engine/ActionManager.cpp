#include "engine/ActionManager.h"

#include <algorithm>
#include <cstddef>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace cocos2d {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Element* ActionManager::find(Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

ActionManager::Element* ActionManager::addElement(Node* target, bool paused) {
    if (spareElements_.empty()) {
        elements_.push_back(std::make_unique<Element>());
    } else {
        elements_.push_back(std::move(spareElements_.back()));
        spareElements_.pop_back();
    }
    Element* element = elements_.back().get();
    element->slot = elements_.size() - 1;
    element->target = target;
    element->paused = paused;
    target->retain();
    if (spareEntries_.empty()) {
        byTarget_[target] = element;
    } else {
        auto entry = std::move(spareEntries_.back());
        spareEntries_.pop_back();
        entry.key() = target;
        entry.mapped() = element;
        byTarget_.insert(std::move(entry));
    }
    return element;
}

void ActionManager::dropElement(std::unique_ptr<Element>& element) {
    auto entry = byTarget_.extract(element->target);
    if (!entry.empty()) spareEntries_.push_back(std::move(entry));
    element->actions.clear();
    element->target = nullptr;
    element->paused = false;
    spareElements_.push_back(std::move(element));
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* element = find(target);
    if (!element) element = addElement(target, paused);
    if (std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end()) {
        log("ActionManager::addAction: action already running on this target; ignored");
        return;
    }
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAt(Element* element, size_t index) {
    Action* action = element->actions[index];
    if (!action) return;
    element->actions[index] = nullptr;
    action->stop();
    action->release();
}

void ActionManager::removeAllActions() {
    // Removals made from inside a stop wait for the purge below, so the walk's indices hold.
    const bool nested = updating_;
    updating_ = true;
    for (size_t e = 0; e < elements_.size(); ++e)
        if (Element* element = elements_[e].get())
            for (size_t i = 0; i < element->actions.size(); ++i) removeAt(element, i);
    if (nested) return;
    updating_ = false;
    purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) removeAt(element, i);
    if (!updating_) settle(element);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* element = find(action->getOriginalTarget());
    if (!element) return;
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it == element->actions.end()) return;
    removeAt(element, static_cast<size_t>(it - element->actions.begin()));
    if (!updating_) settle(element);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (tag == Action::INVALID_TAG) return;
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i] && element->actions[i]->getTag() == tag) {
            removeAt(element, i);
            break;
        }
    }
    if (!updating_) settle(element);
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    if (tag == Action::INVALID_TAG) return nullptr;
    Element* element = find(target);
    if (!element) return nullptr;
    for (Action* action : element->actions)
        if (action && action->getTag() == tag) return action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(Node* target) const {
    Element* element = find(target);
    if (!element) return 0;
    return static_cast<size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                             [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    Element* element = find(target);
    return element && element->paused;
}

void ActionManager::update(float dt) {
    // May be called again from inside an action (fast-forwarding); only the outermost call
    // drops removed entries, so the indices of the outer walk stay valid.
    const bool nested = updating_;
    updating_ = true;
    const size_t elementCount = elements_.size();
    for (size_t e = 0; e < elementCount; ++e) {
        Element* element = elements_[e].get();
        if (!element) continue;
        const size_t actionCount = element->actions.size();
        for (size_t i = 0; i < actionCount && !element->paused; ++i) {
            Action* action = element->actions[i];
            if (!action) continue;
            action->retain();  // the step may remove it
            action->step(dt);
            if (element->actions[i] == action && action->isDone()) removeAt(element, i);
            action->release();
        }
    }
    if (nested) return;
    updating_ = false;
    purge();
}

// One target's removal between frames touches only its own element: a pool letting go of
// thousands of marks must not walk every other target once per mark.
void ActionManager::settle(Element* element) {
    ++elementVisits_;
    auto& actions = element->actions;
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    if (!actions.empty()) return;
    Node* target = element->target;
    dropElement(elements_[element->slot]);
    // Closing up once half the entries are vacant keeps each removal's share of it constant.
    if (++vacant_ > elements_.size() / 2) compact();
    // Last: a release may delete the node, whose destructor calls back in here.
    target->release();
}

void ActionManager::purge() {
    // Compacted in place, elements and index entries kept for later targets: a frame whose
    // targets come and go in numbers seen before allocates nothing.
    const size_t from = released_.size();
    for (auto& element : elements_) {
        ++elementVisits_;
        if (!element) continue;
        auto& actions = element->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (actions.empty()) {
            released_.push_back(element->target);
            dropElement(element);
        }
    }
    compact();
    // Last: a release may delete the node, whose destructor calls back in here. Read by index:
    // a purge from inside a release adds and lets go of its own targets after these.
    for (size_t i = from; i < released_.size(); ++i) released_[i]->release();
    released_.resize(from);
}

void ActionManager::compact() {
    size_t kept = 0;
    for (size_t e = 0; e < elements_.size(); ++e) {
        ++elementVisits_;
        if (!elements_[e]) continue;
        if (kept != e) elements_[kept] = std::move(elements_[e]);
        elements_[kept]->slot = kept;
        ++kept;
    }
    elements_.erase(elements_.begin() + static_cast<std::ptrdiff_t>(kept), elements_.end());
    vacant_ = 0;
}

}  // namespace cocos2d
