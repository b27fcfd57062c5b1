/*
 * Scrolls and zooms a container node inside a clipped window by one or two touches. The
 * container's position is the content offset, which at rest lies between minContainerOffset() and
 * zero for content larger than the view. A touch passes through onTouchBegan, which notes the
 * starting point, and onTouchMoved, which drags or zooms; onTouchEnded then lets the content coast
 * in deaccelerateScrolling until relocateContainer eases it back into bounds. These steps share
 * dragging_, touchMoved_, touchLength_ and scrollDistance_. The container and each held touch are
 * retained here and released when dropped.
 */
#include "engine/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/CallFunc.h"
#include "engine/MoveActions.h"
#include "engine/Sequence.h"
#include "engine/Touch.h"

namespace cocos2d {
namespace extension {
namespace {
// Share of the coasting step kept from one frame to the next: 10 points become 9.5, then 9.025.
const float kDeaccelRate = 0.95f;
// Coasting ends once the step is no longer than this on both axes.
const float kDeaccelStop = 1.0f;
const float kBounceDuration = 0.15f;
// Part of the view size by which coasting content may pass an edge: 40 points for a view of 200.
const float kInsetRatio = 0.2f;
const float kEdgeDamping = 0.35f;
// A drag starts once the finger has gone 7/160 inch; at our 160 points per inch that is 7 points.
const float kMoveThreshold = 7.0f;
const int kScrollActionTag = 0x05C0011;
const char* const kDeaccelerateKey = "ScrollView.deaccelerate";
const char* const kAnimatedScrollKey = "ScrollView.animatedScroll";

// A hidden ancestor hides the view even while its own flag says visible.
bool visibleUpTheTree(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// The bounds may come in either order, because min exceeds max when the content is smaller than
// the view. For content of 100 in a view of 200 they are 100 and 0, and 50 counts as inside.
bool outside(float v, float min, float max) {
    return v < std::min(min, max) || v > std::max(min, max);
}
}  // namespace

ScrollView* ScrollView::create() {
    auto* view = new ScrollView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView* ScrollView::create(Size size, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(size, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

ScrollView::~ScrollView() {
    for (Touch* touch : touches_) touch->release();
    if (container_) container_->release();
}

bool ScrollView::init() {
    return initWithViewSize(Size(200, 200), nullptr);
}

bool ScrollView::initWithViewSize(Size size, Node* container) {
    if (!Layer::init()) return false;
    if (!container) {
        container = Layer::create();
        // Makes the container's position mean its lower-left corner and lets it scale about that
        // corner, as minContainerOffset assumes. A container passed in by the caller is not
        // adjusted.
        container->ignoreAnchorPointForPosition(false);
        container->setAnchorPoint(Vec2::ZERO);
    }
    setContainer(container);
    setViewSize(size);
    setTouchMode(Touch::DispatchMode::ONE_BY_ONE);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    delegate_ = nullptr;
    bounceable_ = true;
    clippingToBounds_ = true;
    direction_ = Direction::BOTH;
    touchLength_ = 0;
    // Equal limits lock the zoom at 1 until the range is widened.
    minScale_ = maxScale_ = 1;
    return true;
}

// Null and the current container are ignored. The view holds its own reference besides the
// parent's, so the old container is both removed and released. A new one that already has a parent
// stays under it.
void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) {
        Node::removeChild(container_, true);
        container_->release();
    }
    container->retain();
    container_ = container;
    container_->setPosition(Vec2::ZERO);
    if (!container_->getParent()) Node::addChild(container_, 0);
    updateInset();
}

void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    // The base method is called because this class's own override resizes the container, not the
    // view.
    Node::setContentSize(size);
    updateInset();
}

// Content size means the container's size; the node's own size is the view size. Only before there
// is a container does the call reach the node itself.
void ScrollView::setContentSize(const Size& size) {
    if (!container_) {
        Node::setContentSize(size);
        return;
    }
    container_->setContentSize(size);
    updateInset();
}

const Size& ScrollView::getContentSize() const {
    return container_ ? container_->getContentSize() : Node::getContentSize();
}

// Children go into the container so that they scroll with it. While adoptNextChild_ is set, the
// next child without a parent becomes the container itself, which uses up the flag.
void ScrollView::addChild(Node* child, int localZOrder) {
    if (!child) return;
    if (adoptNextChild_ && child != container_ && !child->getParent()) {
        adoptNextChild_ = false;
        child->setLocalZOrder(localZOrder);
        setContainer(child);
        return;
    }
    if (child == container_ || !container_)
        Node::addChild(child, localZOrder);
    else
        container_->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    // A child that already has a parent keeps its tag.
    if (child && !child->getParent()) child->setTag(tag);
    addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->getParent()) child->setName(name);
    addChild(child, localZOrder);
}

// ---------------------------------------------------------------- offsets

Vec2 ScrollView::maxContainerOffset() const {
    return Vec2::ZERO;
}

// The offset at which the content's right and top edges meet the view's: -300 for content of 500
// in a view of 200, or -800 at scale 2. Content smaller than the view gives a positive value.
Vec2 ScrollView::minContainerOffset() const {
    if (!container_) return Vec2::ZERO;
    const Size& size = container_->getContentSize();
    return Vec2(viewSize_.width - size.width * container_->getScaleX(),
                viewSize_.height - size.height * container_->getScaleY());
}

// For content of 100 by 100 in a view of 200 by 200, min is (100, 100) and max (0, 0), so the
// result is (0, 100).
Vec2 ScrollView::clampToBounds(Vec2 offset) const {
    const Vec2 min = minContainerOffset();
    const Vec2 max = maxContainerOffset();
    // Content narrower than the view rests at the left, lower than the view at the top.
    offset.x = min.x > max.x ? max.x : std::max(min.x, std::min(max.x, offset.x));
    offset.y = min.y > max.y ? min.y : std::max(min.y, std::min(max.y, offset.y));
    return offset;
}

// Has to be called after each change of view size, content size, container or scale. A view of 200
// with content of 500 gives the range -340 to 40.
void ScrollView::updateInset() {
    if (!container_) return;
    const Vec2 view(viewSize_.width * kInsetRatio, viewSize_.height * kInsetRatio);
    maxInset_ = maxContainerOffset() + view;
    minInset_ = minContainerOffset() - view;
}

Vec2 ScrollView::getContentOffset() const {
    return container_ ? container_->getPosition() : Vec2::ZERO;
}

void ScrollView::notifyScrolled() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (!container_) return;
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // A bounceable view may be moved past its edges; relocateContainer brings it back. Animated
    // offsets are passed on without this clamp.
    if (!bounceable_) offset = clampToBounds(offset);
    container_->setPosition(offset);
    notifyScrolled();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    if (!container_) return;
    // Two moves at once would pull the container to different places.
    container_->stopActionByTag(kScrollActionTag);
    auto* move = MoveTo::create(seconds, offset);
    auto* done = CallFunc::create([this] { stoppedAnimatedScroll(); });
    Action* scroll = Sequence::create(move, done, nullptr);
    scroll->setTag(kScrollActionTag);
    container_->runAction(scroll);
    // The move action changes the container directly and not through setContentOffset, so the
    // delegate is told by this callback on each frame until the sequence's last step unschedules
    // it.
    schedule([this](float dt) { performedAnimatedScroll(dt); }, kAnimatedScrollKey);
}

// A drag reports its own steps through setContentOffset, so this callback gives way to it.
void ScrollView::performedAnimatedScroll(float) {
    if (dragging_) {
        unschedule(kAnimatedScrollKey);
        return;
    }
    notifyScrolled();
}

void ScrollView::stoppedAnimatedScroll() {
    unschedule(kAnimatedScrollKey);
    notifyScrolled();
}

// Corrects only the axes that scroll, and does nothing, not even notify, when the offset is
// already within bounds.
void ScrollView::relocateContainer(bool animated) {
    if (!container_) return;
    const Vec2 old = container_->getPosition();
    const Vec2 clamped = clampToBounds(old);
    Vec2 target = old;
    if (direction_ == Direction::BOTH || direction_ == Direction::HORIZONTAL) target.x = clamped.x;
    if (direction_ == Direction::BOTH || direction_ == Direction::VERTICAL) target.y = clamped.y;
    if (target != old) setContentOffset(target, animated);
}

// Runs once a frame after a drag and repeats its last step, shortened each time. A step of 10
// points is down to 1 after 45 frames unless an edge ends it sooner.
void ScrollView::deaccelerateScrolling(float) {
    if (dragging_) {
        unschedule(kDeaccelerateKey);
        return;
    }
    const Vec2 max = bounceable_ ? maxInset_ : maxContainerOffset();
    const Vec2 min = bounceable_ ? minInset_ : minContainerOffset();
    Vec2 next = container_->getPosition() + scrollDistance_;
    scrollDistance_ = scrollDistance_ * kDeaccelRate;
    setContentOffset(next);
    // Read back because setContentOffset clamps the offset when the view does not bounce.
    next = container_->getPosition();
    const bool slow =
        std::fabs(scrollDistance_.x) <= kDeaccelStop && std::fabs(scrollDistance_.y) <= kDeaccelStop;
    const bool atEdge = next.x >= max.x || next.x <= min.x || next.y >= max.y || next.y <= min.y;
    if (slow || atEdge) {
        unschedule(kDeaccelerateKey);
        relocateContainer(true);
    }
}

// ---------------------------------------------------------------- zoom

float ScrollView::getZoomScale() const {
    return container_ ? container_->getScale() : 1.0f;
}

// Keeps the point under the fingers, or the view's centre when there is no pinch, in place. With
// the container at 0 and the centre at 100, going from scale 1 to 2 moves that point to 200; the
// shift of -100 becomes the new offset.
void ScrollView::setZoomScale(float scale) {
    if (!container_) return;
    scale = std::max(minScale_, std::min(maxScale_, scale));
    if (scale == container_->getScale()) return;
    const Vec2 centreWorld = touchLength_ == 0
                                 ? convertToWorldSpace(Vec2(viewSize_.width / 2, viewSize_.height / 2))
                                 : convertToWorldSpace(touchPoint_);
    // Must be taken before the scale changes, as the shift is measured against it.
    const Vec2 centreInContainer = container_->convertToNodeSpace(centreWorld);
    container_->setScale(scale);
    const Vec2 shift = centreWorld - container_->convertToWorldSpace(centreInContainer);
    if (delegate_) delegate_->scrollViewDidZoom(this);
    // The lower bound depends on the scale.
    updateInset();
    setContentOffset(container_->getPosition() + shift);
}

// ---------------------------------------------------------------- geometry

Rect ScrollView::getViewRect() const {
    const Vec2 a = convertToWorldSpace(Vec2::ZERO);
    const Vec2 b = convertToWorldSpace(Vec2(viewSize_.width, viewSize_.height));
    // The corners may swap sides when an ancestor is flipped, so the rectangle is built from the
    // smaller values.
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

// Maps the view into the container's coordinates, so the node should be a direct child of the
// container. At offset -300 a view 200 wide covers 300 to 500 at scale 1, and 150 to 250 at scale
// 2.
bool ScrollView::isNodeVisible(Node* node) const {
    if (!node || !container_) return false;
    const Vec2 offset = getContentOffset();
    const float scale = getZoomScale();
    const Rect window(-offset.x / scale, -offset.y / scale, viewSize_.width / scale,
                      viewSize_.height / scale);
    return window.intersectsRect(node->getBoundingBox());
}

// ---------------------------------------------------------------- drawing

void ScrollView::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    if (!clippingToBounds_) {
        Layer::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The clip's commands must be queued on either side of the children's, with the same global
    // order for both.
    clip_.begin(renderer, getViewRect(), getGlobalZOrder());
    Layer::visit(renderer, parentTransform, parentFlags);
    clip_.end(renderer, getGlobalZOrder());
}

// ---------------------------------------------------------------- touches

bool ScrollView::holds(Touch* touch) const {
    return std::find(touches_.begin(), touches_.end(), touch) != touches_.end();
}

void ScrollView::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    // Touches held at this moment are let go here, matching the retain in onTouchBegan, and the
    // next touch starts afresh.
    if (!enabled) {
        dragging_ = false;
        touchMoved_ = false;
        for (Touch* touch : touches_) touch->release();
        touches_.clear();
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!visibleUpTheTree(this) || !container_) return false;
    // Once a drag has moved, further touches are refused, so a drag cannot turn into a pinch.
    if (touches_.size() > 2 || touchMoved_ || !getViewRect().containsPoint(touch->getLocation()))
        return false;
    if (!holds(touch)) {
        touch->retain();
        touches_.push_back(touch);
    }
    if (touches_.size() == 1) {
        // Kept in the view's own space, which stays still while the container moves.
        touchPoint_ = convertToNodeSpace(touch->getLocation());
        touchMoved_ = false;
        dragging_ = true;
        scrollDistance_ = Vec2::ZERO;
        touchLength_ = 0;
    } else if (touches_.size() == 2) {
        const Vec2 a = touches_[0]->getLocation(), b = touches_[1]->getLocation();
        touchPoint_ = convertToNodeSpace((a + b) * 0.5f);
        // Measured in container space, where the current scale divides out. Fingers that go from
        // 100 to 150 apart at scale 1 give 1.5; the next event then measures 100 again, and 1.5 *
        // 100 / 100 stays at 1.5.
        touchLength_ = container_->convertToNodeSpace(a).distance(container_->convertToNodeSpace(b));
        dragging_ = false;
    }
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event*) {
    if (!isVisible() || !holds(touch)) return;
    if (touches_.size() == 1 && dragging_) {
        const Vec2 point = convertToNodeSpace(touch->getLocation());
        Vec2 move = point - touchPoint_;
        const Vec2 min = minContainerOffset(), max = maxContainerOffset();
        const Vec2 at = container_->getPosition();
        float distance = 0;
        // Only travel along the scrolling axis counts towards the threshold, so a sideways swipe
        // does not start a vertical scroll.
        switch (direction_) {
            case Direction::VERTICAL:
                distance = move.y;
                break;
            case Direction::HORIZONTAL:
                distance = move.x;
                break;
            default:
                distance = move.length();
                break;
        }
        // Past an edge the content follows the finger only a third of the way.
        if (outside(at.x, min.x, max.x)) move.x *= kEdgeDamping;
        if (outside(at.y, min.y, max.y)) move.y *= kEdgeDamping;
        if (!touchMoved_ && std::fabs(distance) < kMoveThreshold) return;
        // The first step only takes up the slack of the threshold.
        if (!touchMoved_) move = Vec2::ZERO;
        touchPoint_ = point;
        touchMoved_ = true;
        if (direction_ == Direction::VERTICAL) move.x = 0;
        if (direction_ == Direction::HORIZONTAL) move.y = 0;
        if (direction_ == Direction::NONE) move = Vec2::ZERO;
        // The last step is kept as the starting speed for coasting.
        scrollDistance_ = move;
        setContentOffset(at + move);
    } else if (touches_.size() == 2 && !dragging_ && touchLength_ > 0) {
        const float length = container_->convertToNodeSpace(touches_[0]->getLocation())
                                 .distance(container_->convertToNodeSpace(touches_[1]->getLocation()));
        setZoomScale(getZoomScale() * length / touchLength_);
    }
}

void ScrollView::onTouchEnded(Touch* touch, Event*) {
    if (!isVisible() || !holds(touch)) return;
    // Tested before the touch is erased, since the count includes it. Coasting follows a single
    // finger that has moved, not a pinch.
    if (touches_.size() == 1 && touchMoved_)
        schedule([this](float dt) { deaccelerateScrolling(dt); }, kDeaccelerateKey);
    touches_.erase(std::find(touches_.begin(), touches_.end(), touch));
    touch->release();
    // When one finger of a pinch lifts, dragging_ stays false, so the finger left behind does not
    // scroll.
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event*) {
    if (!isVisible() || !holds(touch)) return;
    touches_.erase(std::find(touches_.begin(), touches_.end(), touch));
    touch->release();
    if (touches_.empty()) {
        dragging_ = false;
        touchMoved_ = false;
        // A cancelled touch does not coast; the content goes straight back into bounds.
        relocateContainer(true);
    }
}

}  // namespace extension
}  // namespace cocos2d
