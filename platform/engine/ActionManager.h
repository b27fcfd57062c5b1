#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace cocos2d {

class Action;
class Node;

// Steps every running action once per frame, targets in the order they first got an action,
// each target's actions in the order they were run. A target and its actions are retained
// while it has actions. Actions run or removed during a frame are safe: a new one starts
// stepping the next frame, a removed one is not stepped again.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // `paused` applies when `target` has no other action.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    size_t getNumberOfRunningActionsInTarget(Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(float dt);

    // Elements looked at so far by removals and the dropping of finished targets (stepping is
    // not counted): lets a test bound the work of tearing many targets down.
    size_t elementVisits() const { return elementVisits_; }

private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;  // null slots are removed ones, dropped after the frame
        bool paused = false;
        size_t slot = 0;  // index in elements_
    };

    Element* find(Node* target) const;
    // A target's element and its index entry, from those let go of before when there are any.
    Element* addElement(Node* target, bool paused);
    // Keeps the element (emptied) and its index entry for the next target: damage numbers and
    // effects come and go every frame, and each would otherwise take both from the heap.
    void dropElement(std::unique_ptr<Element>& element);
    void removeAt(Element* element, size_t index);
    void settle(Element* element);
    void purge();
    void compact();

    // First-action order; a null entry is a target let go of between frames, closed up later.
    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<Node*, Element*> byTarget_;
    std::vector<std::unique_ptr<Element>> spareElements_;
    std::vector<std::unordered_map<Node*, Element*>::node_type> spareEntries_;
    std::vector<Node*> released_;  // the purge's targets to let go of, room kept between frames
    size_t vacant_ = 0;
    bool updating_ = false;
    size_t elementVisits_ = 0;
};

}  // namespace cocos2d
