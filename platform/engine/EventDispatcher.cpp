/*
 * Keeps a retained list of listeners bound to nodes and hands touch events to them, topmost node
 * first. Each dispatch ranks the listeners by the draw order of the running scene and walks that
 * snapshot, so handlers may change the list meanwhile. Removal only clears a listener's registered
 * flag; purgeRemoved takes it off the list and releases it once no dispatch is running. Touches go
 * through the one-by-one listeners first, and what they leave unswallowed goes to the all-at-once
 * listeners as one group.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Director.h"
#include "engine/EventListenerTouchAllAtOnce.h"
#include "engine/EventListenerTouchOneByOne.h"
#include "engine/EventTouch.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

namespace cocos2d {
namespace {

// Numbers every node of the tree in the order it is drawn: children below zero, the node, the rest.
void numberInDrawOrder(const Node* node, std::unordered_map<const Node*, size_t>& order) {
    // The first loop stops at the first child whose z-order is zero or more, so the numbers match
    // the drawing only while children are sorted by z-order. With leaf children at -1, 0 and 2,
    // the child at -1 gets 0, the node 1, and the others 2 and 3.
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children[i], order);
    order.emplace(node, order.size());
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], order);
}

// Asked again just before each listener's turn, since an earlier handler may have removed or
// disabled it or taken its node off the scene. The registered test must precede isRunning: a
// listener removed during a dispatch keeps its node pointer until the purge, and that node may be
// gone.
bool canHear(const EventListener* listener) {
    const Node* node = listener->getAssociatedNode();
    return listener->isRegistered() && listener->isEnabled() && node && node->isRunning();
}

// A copy, so a handler may replace itself while it runs.
void call(std::function<void(Touch*, Event*)> handler, Touch* touch, Event* event) {
    if (handler) handler(touch, event);
}

// A node counts as its own descendant; a null node gives false.
bool isDescendant(const Node* node, const Node* ancestor) {
    for (const Node* n = node; n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    for (EventListener* listener : listeners_) {
        // A listener that someone else retains outlives the dispatcher, and with the flag cleared
        // it can be registered again.
        listener->registered_ = false;
        listener->release();
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("EventDispatcher: a listener needs a listener and a node; ignored");
        return;
    }
    if (listener->isRegistered()) {
        log("EventDispatcher: listener is already registered; ignored");
        return;
    }
    if (!listener->checkAvailable()) {
        log("EventDispatcher: listener has no handler of its kind; ignored");
        return;
    }
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    // Appending is fine during a dispatch, which walks its own ordered copy.
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->isRegistered()) return;
    listener->registered_ = false;
    purgeRemoved();
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    if (!target) return;
    for (EventListener* listener : listeners_) {
        const Node* node = listener->getAssociatedNode();
        if (node == target || (recursive && isDescendant(node, target))) listener->registered_ = false;
    }
    purgeRemoved();
}

void EventDispatcher::removeAllEventListeners() {
    // Flags are cleared first and the list is purged once afterwards, so it does not shrink under
    // this loop.
    for (EventListener* listener : listeners_) listener->registered_ = false;
    purgeRemoved();
}

size_t EventDispatcher::getListenerCount(const Node* node) const {
    return static_cast<size_t>(
        std::count_if(listeners_.begin(), listeners_.end(), [node](const EventListener* l) {
            // Removed listeners can still be in the list during a dispatch, so the flag decides,
            // not the list's size.
            return l->isRegistered() && (!node || l->getAssociatedNode() == node);
        }));
}

// Removed listeners leave the list only when no dispatch walks it.
void EventDispatcher::purgeRemoved() {
    if (dispatching_ > 0) return;
    // The partition is stable because the order of adding settles ties between listeners of one
    // node.
    auto removed = std::stable_partition(listeners_.begin(), listeners_.end(),
                                         [](const EventListener* l) { return l->isRegistered(); });
    std::vector<EventListener*> dropped(removed, listeners_.end());
    listeners_.erase(removed, listeners_.end());
    // The list is already consistent here; a release may destroy a listener along with whatever
    // its handlers captured.
    for (EventListener* listener : dropped) {
        listener->node_ = nullptr;
        listener->release();
    }
}

std::vector<EventListener*> EventDispatcher::listenersInPriorityOrder() const {
    std::vector<EventListener*> result;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return result;
    std::unordered_map<const Node*, size_t> order;
    numberInDrawOrder(scene, order);
    std::vector<std::pair<size_t, EventListener*>> ranked;
    for (EventListener* listener : listeners_) {
        if (!listener->isRegistered()) continue;
        auto it = order.find(listener->getAssociatedNode());
        // Nodes outside the running scene have no number, so their listeners are left out. If A is
        // on node 3 and B, then C, on node 7, the result is B, C, A.
        if (it != order.end()) ranked.emplace_back(it->second, listener);
    }
    // Topmost first; listeners of one node in the order they were added.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : ranked) result.push_back(entry.second);
    return result;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!event || !enabled_) return;
    // Events of type CUSTOM reach no listener. The cast relies on TOUCH events being EventTouch
    // objects.
    if (event->getType() == Event::Type::TOUCH) dispatchTouchEvent(static_cast<EventTouch*>(event));
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    std::vector<EventListener*> ordered = listenersInPriorityOrder();
    if (ordered.empty()) return;
    // A counter rather than a flag, because a handler may dispatch another event: the inner
    // dispatch brings it from 2 back to 1, and only the outer one reaches 0 and purges.
    ++dispatching_;
    // Listeners, event and touches are held until the end, since a handler may drop the last other
    // reference to them.
    for (EventListener* listener : ordered) listener->retain();
    event->retain();

    const EventTouch::EventCode code = event->getEventCode();
    std::vector<Touch*> touches = event->getTouches();
    for (Touch* touch : touches) touch->retain();
    std::vector<Touch*> unswallowed;

    for (Touch* touch : touches) {
        bool swallowed = false;
        for (EventListener* base : ordered) {
            if (base->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
            auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
            if (!canHear(listener)) {
                // A listener that can no longer hear gives up what it held.
                if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED)
                    listener->unclaim(touch);
                continue;
            }
            event->setCurrentTarget(listener->getAssociatedNode());
            bool claimed = false;
            if (code == EventTouch::EventCode::BEGAN) {
                // Copied so that the handler may replace itself while it runs.
                auto began = listener->onTouchBegan;
                if (began(touch, event)) {
                    listener->claim(touch);
                    claimed = true;
                }
            } else if (listener->hasClaimed(touch)) {
                claimed = true;
                switch (code) {
                    case EventTouch::EventCode::MOVED:
                        call(listener->onTouchMoved, touch, event);
                        break;
                    case EventTouch::EventCode::ENDED:
                        // The claim is given up before the handler runs, so hasClaimed is already
                        // false inside it; the touch stays alive through the reference taken
                        // above.
                        listener->unclaim(touch);
                        call(listener->onTouchEnded, touch, event);
                        break;
                    case EventTouch::EventCode::CANCELLED:
                        listener->unclaim(touch);
                        call(listener->onTouchCancelled, touch, event);
                        break;
                    case EventTouch::EventCode::BEGAN:
                        break;
                }
            }
            // Swallowing applies in every phase of a claimed touch, not just the first. If the
            // first of two touches is swallowed, the all-at-once listeners get only the second.
            if (claimed && listener->isSwallowTouches()) {
                swallowed = true;
                break;
            }
            if (event->isStopped()) break;
        }
        if (!swallowed) unswallowed.push_back(touch);
        // Stopping the event also drops the touches not yet handed out and the all-at-once pass
        // below.
        if (event->isStopped()) break;
    }

    if (!unswallowed.empty() && !event->isStopped()) {
        for (EventListener* base : ordered) {
            if (base->getType() != EventListener::Type::TOUCH_ALL_AT_ONCE || !canHear(base)) continue;
            auto* listener = static_cast<EventListenerTouchAllAtOnce*>(base);
            const EventListenerTouchAllAtOnce::Handler* handler = nullptr;
            switch (code) {
                case EventTouch::EventCode::BEGAN:
                    handler = &listener->onTouchesBegan;
                    break;
                case EventTouch::EventCode::MOVED:
                    handler = &listener->onTouchesMoved;
                    break;
                case EventTouch::EventCode::ENDED:
                    handler = &listener->onTouchesEnded;
                    break;
                case EventTouch::EventCode::CANCELLED:
                    handler = &listener->onTouchesCancelled;
                    break;
            }
            event->setCurrentTarget(listener->getAssociatedNode());
            EventListenerTouchAllAtOnce::Handler copy = *handler;
            if (copy) copy(unswallowed, event);
            if (event->isStopped()) break;
        }
    }

    event->setCurrentTarget(nullptr);
    for (Touch* touch : touches) touch->release();
    for (EventListener* listener : ordered) listener->release();
    event->release();
    // Must come before the purge, which returns at once while the count is above zero.
    --dispatching_;
    purgeRemoved();
}

}  // namespace cocos2d
