/*
 * Keeps a tree of nodes and carries life-cycle calls, displayed colour and opacity, transforms and
 * drawing through it. The child list, sorted by z, is what these walks share: insertChild(),
 * detachChild() and reorderChild() bump childrenVersion_, by which walkChildren() and visit()
 * notice that a call has changed the list under them. Entering the running scene resumes a node's
 * scheduled work and actions, leaving it pauses them, and work begun outside it starts paused.
 * Local transforms are rebuilt when next asked for, while colour and opacity are pushed down to
 * the children at once.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/GLProgramState.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"

namespace cocos2d {
namespace {
unsigned long long g_nextArrival = 0;
// Each visit's walk over its children has a number of its own, so a child knows whether the
// current walk has reached it.
unsigned long long g_nextWalk = 0;
}

Node* Node::create() {
    Node* node = new Node();
    node->init();
    node->autorelease();
    return node;
}

Node::Node() {
    Director* director = Director::getInstance();
    // The three services are retained so that they are still there when the destructor drops what
    // is bound to this node.
    scheduler_ = director->getScheduler();
    scheduler_->retain();
    actionManager_ = director->getActionManager();
    actionManager_->retain();
    eventDispatcher_ = director->getEventDispatcher();
    eventDispatcher_->retain();
}

Node::~Node() {
    endLifetime();
    // Every child is let go of before any is released: a child's end may remove a sibling, which
    // must then find no parent to leave rather than change the list under this loop.
    std::vector<Node*> children;
    children.swap(children_);
    for (Node* child : children) child->parent_ = nullptr;
    for (Node* child : children) child->release();
    // Actions, scheduled work and listeners refer to this node by address, so they are dropped
    // before the services are released.
    actionManager_->removeAllActionsFromTarget(this);
    scheduler_->unscheduleAllForTarget(this);
    eventDispatcher_->removeEventListenersForTarget(this);
    eventDispatcher_->release();
    actionManager_->release();
    scheduler_->release();
    if (glProgramState_) glProgramState_->release();
}

// ---------------------------------------------------------------- tree

void Node::addChild(Node* child) {
    // A null child passes 0 here and is logged and ignored by the overload called.
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    if (child->parent_) {
        log("Node::addChild: child already has a parent; ignored");
        return;
    }
    if (child == this) {
        log("Node::addChild: a node cannot be its own child; ignored");
        return;
    }
    // This is the parent's one reference; detachChild() or the destructor gives it back.
    child->retain();
    insertChild(child, localZOrder);
    child->parent_ = this;
    // The displayed values are brought up to date before the child enters, so its onEnter()
    // already sees them.
    if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
    if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
    // Under a running parent the child enters at once and is told straight away that the
    // transition is over. Otherwise it enters later, with the parent's own walk.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A child that has a parent is refused by the call below, so its tag is left alone.
    if (child && !child->parent_) child->setTag(tag);
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->parent_) child->setName(name);
    addChild(child, localZOrder);
}

// Both adding and reordering come through here, which keeps the list sorted; the binary search
// below and the split at z 0 in visit() depend on that. With siblings at z 0, 0 and 1, a new child
// of z 0 goes to index 2.
void Node::insertChild(Node* child, int localZOrder) {
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = ++g_nextArrival;
    // After every sibling of the same or lower z.
    auto pos = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                                [](int z, const Node* n) { return z < n->localZOrder_; });
    children_.insert(pos, child);
    ++childrenVersion_;
}

// The child exits and is cleaned up while it is still in the list and still has its parent, so its
// callbacks can reach both. Only then is it taken out.
void Node::detachChild(size_t index, bool cleanup) {
    Node* child = children_[index];
    child->lifecycleWalk_ = 0;  // a walk of this node's children still to reach it passes it by
    // A child still running under a parent that is leaving (its exit walk has not reached the
    // child yet) leaves here.
    if (running_ || child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child's actions and scheduled work stay, paused, and go on if it is kept
    // alive and enters a running scene again.
    if (cleanup) child->cleanup();
    // The callbacks above may have changed the children; find it again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        ++childrenVersion_;
    }
    child->parent_ = nullptr;
    // This may destroy the child, so it comes last.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    // Only the first match in draw order is removed; others with the same tag stay.
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

// Children go from the back, so an erase has nothing to shift. The list is looked at afresh each
// time, so a child added by an exit callback is removed as well.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// The child only changes its place: it keeps its reference and its running state, and no enter or
// exit is called. It lands behind siblings of equal z even when its z is unchanged, so with A and
// B both at 0, reordering A to 0 gives B, A.
void Node::reorderChild(Node* child, int localZOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    ++childrenVersion_;
    insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        localZOrder_ = z;
}

Node* Node::getChildByTag(int tag) const {
    // Untagged nodes carry this value, so a search for it would return whichever of them came
    // first.
    if (tag == INVALID_TAG) return nullptr;
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    // A node's name is empty until one is set, so an empty name identifies nothing.
    if (name.empty()) return nullptr;
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Rect Node::getBoundingBox() const {
    // Size 100 x 50, scale 2, middle anchor and position (200, 100) give the box (100, 50, 200,
    // 100). With the anchor ignored for position, half the unscaled size is added and the corner
    // is (150, 75), the same place the transform puts it.
    const float w = contentSize_.width * scaleX_;
    const float h = contentSize_.height * scaleY_;
    float x = position_.x - anchorPoint_.x * w;
    float y = position_.y - anchorPoint_.y * h;
    if (ignoreAnchor_) {
        x += anchorPoint_.x * contentSize_.width;
        y += anchorPoint_.y * contentSize_.height;
    }
    // A negative scale makes w or h negative, with x or y on the far edge; the smaller edge and
    // the absolute size give an upright box again.
    return Rect(std::min(x, x + w), std::min(y, y + h), w < 0 ? -w : w, h < 0 ? -h : h);
}

// ---------------------------------------------------------------- life cycle

void Node::walkChildren(void (Node::*call)()) {
    if (children_.empty()) return;
    retain();  // a child's call may take this node out of its parent
    // The children due are marked first: one added during the walk had its own call from
    // addChild, and one removed before its turn is unmarked by its removal.
    const unsigned long long walk = ++g_nextWalk;
    for (Node* c : children_) c->lifecycleWalk_ = walk;
    unsigned int version = childrenVersion_;
    size_t i = 0;
    while (i < children_.size()) {
        Node* c = children_[i];
        if (c->lifecycleWalk_ != walk) {
            ++i;
            continue;
        }
        // Unmarked before its call, so that starting over from index 0 does not call it twice.
        c->lifecycleWalk_ = 0;
        // The call may remove the child and drop its parent's reference; this one keeps it alive
        // until the call returns.
        c->retain();
        (c->*call)();
        c->release();
        // If A in A, B, C removes itself, B moves to index 0 and a plain step to index 1 would
        // miss it.
        if (version == childrenVersion_) {
            ++i;
        } else {
            // The list changed under the call: look for the next one due from the start.
            version = childrenVersion_;
            i = 0;
        }
    }
    release();
}

void Node::onEnter() {
    // Set before the walk, so a child added by another child's onEnter() enters at once in
    // addChild(). The node's own work resumes only after its children have entered.
    running_ = true;
    walkChildren(&Node::onEnter);
    resume();
}

void Node::onEnterTransitionDidFinish() {
    walkChildren(&Node::onEnterTransitionDidFinish);
}

void Node::onExitTransitionDidStart() {
    walkChildren(&Node::onExitTransitionDidStart);
}

void Node::onExit() {
    // The reverse of onEnter(): the node's own work stops first, and running_ is already false
    // when the children exit, so one added during that walk does not enter.
    pause();
    running_ = false;
    walkChildren(&Node::onExit);
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    unscheduleUpdate();
    walkChildren(&Node::cleanup);
}

// ---------------------------------------------------------------- scheduling

void Node::update(float) {}

void Node::scheduleUpdate() {
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority) {
    // The last argument asks for a paused start outside the running scene; onEnter() resumes it.
    // The other schedule calls and runAction() do the same.
    scheduler_->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler_->unscheduleUpdate(this);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    scheduler_->schedule(callback, this, 0.0f, !running_, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    scheduler_->schedule(callback, this, interval, !running_, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                    float delay, const std::string& key) {
    scheduler_->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    // A repeat of 0 leaves a single call, made after the delay.
    scheduler_->schedule(callback, this, 0.0f, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) {
    scheduler_->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler_->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler_->isScheduled(key, const_cast<Node*>(this));
}

void Node::pause() {
    // Only this node is paused, not its children; in an exit each child pauses itself on its turn.
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
}

void Node::resume() {
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
}

// ---------------------------------------------------------------- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::setActionManager(ActionManager* manager) {
    if (manager == nullptr || manager == actionManager_) return;
    // The destructor clears only the manager held at that time, so actions left on the old one
    // would keep pointing at this node after its end.
    actionManager_->removeAllActionsFromTarget(this);
    manager->retain();
    actionManager_->release();
    actionManager_ = manager;
}

void Node::stopAllActions() {
    actionManager_->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager_->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager_->getActionByTag(tag, const_cast<Node*>(this));
}

size_t Node::getNumberOfRunningActions() const {
    return actionManager_->getNumberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// ---------------------------------------------------------------- colour and opacity

void Node::setColor(const Color3B& color) {
    color_ = color;
    // The parent's displayed colour counts only if the parent cascades; white stands in otherwise
    // and leaves the node's own colour unchanged.
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::setOpacity(GLubyte opacity) {
    opacity_ = opacity;
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::updateDisplayedOpacity(GLubyte parentOpacity) {
    // The product is computed as int, so it does not overflow a byte: 128 under a parent at 128
    // gives 16384 / 255, cut to 64.
    displayedOpacity_ = static_cast<GLubyte>(opacity_ * parentOpacity / 255);
    updateColor();
    // The push down stops at a node that does not cascade, since its children do not depend on its
    // value.
    if (cascadeOpacity_)
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    displayedColor_ = Color3B(static_cast<GLubyte>(color_.r * parentColor.r / 255),
                              static_cast<GLubyte>(color_.g * parentColor.g / 255),
                              static_cast<GLubyte>(color_.b * parentColor.b / 255));
    updateColor();
    if (cascadeColor_)
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) return;
    cascadeOpacity_ = enabled;
    // The node's own displayed value does not depend on this flag, only its children's do. Turning
    // it off passes 255, which gives them back their own opacity.
    for (Node* child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) return;
    cascadeColor_ = enabled;
    for (Node* child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

// ---------------------------------------------------------------- transforms

const Mat4& Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    transformDirty_ = false;
    // Rotation is kept clockwise while sine and cosine turn counter-clockwise, hence the minus: at
    // 90 degrees c is 0 and s is -1, so the x axis points down.
    const float radians = -rotation_ * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const float ax = anchorPoint_.x * contentSize_.width, ay = anchorPoint_.y * contentSize_.height;
    Mat4 t;
    // The matrix is stored by columns: 0 and 1 hold the image of the x axis, 4 and 5 that of the y
    // axis, 12 and 13 the translation.
    t.m[0] = c * scaleX_;
    t.m[1] = s * scaleX_;
    t.m[4] = -s * scaleY_;
    t.m[5] = c * scaleY_;
    const float px = ignoreAnchor_ ? position_.x + ax : position_.x;
    const float py = ignoreAnchor_ ? position_.y + ay : position_.y;
    // The translation is picked so that the anchor lands on (px, py) after turning and scaling.
    // Size 100 x 50 with a middle anchor, scale 2, no rotation and position (200, 100) gives 200 -
    // 2 * 50 = 100 and 100 - 2 * 25 = 50.
    t.m[12] = px - (t.m[0] * ax + t.m[4] * ay);
    t.m[13] = py - (t.m[1] * ax + t.m[5] * ay);
    transform_ = t;
    return transform_;
}

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 t = getNodeToParentTransform();
    // Each parent's matrix goes on the left, so a point passes through the nearest parent first.
    // The chain is multiplied on every call and does not need an earlier visit.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

Mat4 Node::getWorldToNodeTransform() const {
    // Product and inverse are worked out on each call; to convert many points, keep the matrix.
    return getNodeToWorldTransform().getInversed();
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().transformPoint(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().transformPoint(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    // Node space starts at the bottom-left corner, so the anchor's offset is added: (0, 0) in a
    // 100 x 50 node with a middle anchor becomes (50, 25).
    const Vec2 anchor(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
    return convertToWorldSpace(nodePoint + anchor);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    const Vec2 anchor(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
    return convertToNodeSpace(worldPoint) - anchor;
}

// ---------------------------------------------------------------- drawing

void Node::setGLProgramState(GLProgramState* state) {
    if (state == glProgramState_) return;
    // The new state is retained before the old one is let go, in case the old one holds the last
    // other reference to it.
    if (state) state->retain();
    if (glProgramState_) glProgramState_->release();
    glProgramState_ = state;
}

GLProgram* Node::getGLProgram() const {
    return glProgramState_ ? glProgramState_->getGLProgram() : nullptr;
}

void Node::setGLProgram(GLProgram* program) {
    // Null is ignored here, unlike in setGLProgramState(), where it clears the state.
    if (!program) return;
    // A node already using this program keeps its present state rather than getting the shared
    // one.
    if (glProgramState_ && glProgramState_->getGLProgram() == program) return;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgram(program));
}

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

void Node::visit() {
    visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
}

const Mat4& Node::worldTransformFor(const Mat4& parentTransform) {
    // The parent's matrix is compared rather than trusted to a flag: the same node may be
    // visited from another root (a capture, a clipping stencil) with a matrix of its own.
    if (transformDirty_ || !worldValid_ || std::memcmp(&parentWorld_, &parentTransform, sizeof(Mat4)) != 0) {
        parentWorld_ = parentTransform;
        world_ = parentTransform * getNodeToParentTransform();
        worldValid_ = true;
    }
    return world_;
}

size_t Node::nextChildToVisit(size_t index, unsigned int version, unsigned long long walk) const {
    // The caller keeps passing the version from the start of its walk, so after one change each
    // later step searches from the front.
    if (version == childrenVersion_) return index;
    // The list changed under the walk: go on with the first child it has not reached.
    size_t i = 0;
    while (i < children_.size() && children_[i]->visitWalk_ == walk) ++i;
    return i;
}

void Node::visitChild(Node* child, Renderer* renderer, uint32_t flags, unsigned long long walk) {
    // Marked before the visit, so a list change made during it finds this child already reached
    // and does not visit it again.
    child->visitWalk_ = walk;
    child->retain();  // its visit may remove it
    child->visit(renderer, world_, flags);
    child->release();
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!visible_) return;
    retain();  // a child's visit may remove this node from its parent
    worldTransformFor(parentTransform);
    const unsigned long long walk = ++g_nextWalk;
    const unsigned int version = childrenVersion_;
    size_t i = 0;
    // The list is sorted by z, so the negative ones come first and this loop ends at the first
    // child of z 0 or more.
    while (i < children_.size() && children_[i]->localZOrder_ < 0) {
        visitChild(children_[i], renderer, parentFlags, walk);
        i = nextChildToVisit(i + 1, version, walk);
    }
    draw(renderer, world_, parentFlags);
    // An overridden draw() may change the list too, so the index is checked again before going on.
    i = nextChildToVisit(i, version, walk);
    while (i < children_.size()) {
        visitChild(children_[i], renderer, parentFlags, walk);
        i = nextChildToVisit(i + 1, version, walk);
    }
    // This may destroy the node, so no member may be used after it.
    release();
}

}  // namespace cocos2d
