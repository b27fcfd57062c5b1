/*
 * Scrolls a content node, the container, by moving it behind a clipped window. A finger drags it
 * through onTouchMoved; on release the last step carries on, shrinking frame by frame, until it is
 * slow or at an edge, and relocateContainer then brings the container back within its bounds. When
 * that ends, stopScroll posts the rest message if a touch had moved. The delegate hears of offsets
 * set through setContentOffset and of the frames of a timed move. The insets depend on view size,
 * content size and scale, so the methods that change one of these also refresh them.
 */
#include "modules/tower/ui/skill/SkillScrollView.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "comm/TMessage.h"
#include "engine/CallFunc.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/MoveActions.h"
#include "engine/Sequence.h"
#include "engine/Touch.h"

namespace fightNS {
namespace {

using cocos2d::Node;
using cocos2d::Size;
using cocos2d::Touch;
using cocos2d::Vec2;

constexpr float kDeaccelRate = 0.95f;
constexpr float kDeaccelStop = 1.0f;
constexpr float kBounceDuration = 0.15f;
constexpr float kInsetRatio = 0.2f;
constexpr float kEdgeDamping = 0.35f;
// In inches, so the finger travel that starts a drag does not depend on pixel density; with a
// scale of 1 at 160 dpi it is 7 points.
constexpr float kMoveInches = 7.0f / 160.0f;
constexpr size_t kTouchSlots = 15;
constexpr int kScrollActionTag = 0x5C1011;
const char* const kDeaccelerateKey = "SkillScrollView.deaccelerate";
const char* const kAnimatedScrollKey = "SkillScrollView.animatedScroll";

// A hidden parent does not stop touch events from reaching this layer, so onTouchBegan checks the
// whole chain itself.
bool visibleUpTheTree(const Node* node) {
    for (const Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Both ends count as inside, so a container resting exactly on a bound is dragged without damping.
bool inside(float v, float min, float max) {
    return min <= v && v <= max;
}

// Lower bound first, then the upper one: content smaller than the view rests at the upper bound.
float clamp(float v, float min, float max) {
    // Content 600 wide in a view of 750 gives min 150 and max 0: an offset of -40 is raised to
    // 150, then cut to 0.
    return std::min(std::max(v, min), max);
}

}  // namespace

float convertDistanceFromPointToInch(float points) {
    float factor = 1.0f;
    if (const cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView())
        factor = (view->getScaleX() + view->getScaleY()) / 2;
    // Points times the average view scale are pixels, and pixels divided by dpi are inches: 7
    // points at scale 2 and 320 dpi give 14 / 320 = 0.04375.
    return points * factor / static_cast<float>(cocos2d::Device::getDPI());
}

SkillScrollView* SkillScrollView::create(Size viewSize, Node* container) {
    auto* view = new (std::nothrow) SkillScrollView();
    if (!view) return nullptr;
    if (!view->initWithViewSize(viewSize, container)) {
        // The object is not in the autorelease pool yet, so a failed init has to delete it
        // directly.
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool SkillScrollView::init() {
    return initWithViewSize(Size(200, 200), nullptr);
}

SkillScrollView::~SkillScrollView() {
    // Touches still held in mid-gesture each carry one retain from onTouchBegan.
    for (Touch* touch : m_touches) touch->release();
    if (m_container) m_container->release();
}

bool SkillScrollView::initWithViewSize(Size viewSize, Node* container) {
    if (!cocos2d::Layer::init()) return false;
    if (!container) {
        container = cocos2d::Layer::create();
        container->ignoreAnchorPointForPosition(false);
        container->setAnchorPoint(Vec2::ZERO);
    }
    if (m_container) {
        Node::removeChild(m_container, true);
        m_container->release();
    }
    // The view keeps its own reference besides the one held by the parent, so m_container stays
    // valid even if it is taken out of the tree.
    container->retain();
    m_container = container;
    // Needs m_container to be set already, since updateInset does nothing without it.
    setViewSize(viewSize);
    setTouchEnabled(true);
    m_touches.reserve(kTouchSlots);
    m_delegate = nullptr;
    m_bounceable = true;
    m_clippingToBounds = true;
    m_direction = kBoth;
    m_container->setPosition(Vec2::ZERO);
    m_touchLength = 0;
    // A container that already has a parent stays where it is and is not moved under this view.
    if (!m_container->getParent()) Node::addChild(m_container, 0);
    // With both limits at 1 a pinch leaves the scale unchanged until they are widened.
    m_minScale = m_maxScale = 1.0f;
    return true;
}

void SkillScrollView::setViewSize(Size size) {
    m_viewSize = size;
    // The base call sizes the view itself; the overridden setContentSize would resize the
    // container.
    Node::setContentSize(size);
    updateInset();
}

void SkillScrollView::setContentSize(const Size& size) {
    // Until there is a container, the size goes to the view itself.
    if (!m_container) {
        Node::setContentSize(size);
        return;
    }
    m_container->setContentSize(size);
    updateInset();
}

const Size& SkillScrollView::getContentSize() const {
    return m_container ? m_container->getContentSize() : Node::getContentSize();
}

void SkillScrollView::addChild(Node* child, int localZOrder) {
    if (!child) return;
    // Content added to the view lands in the container and scrolls with it. The container itself
    // is the exception, as it has to hang under the view.
    if (child == m_container || !m_container)
        Node::addChild(child, localZOrder);
    else
        m_container->addChild(child, localZOrder);
}

void SkillScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (child && !child->getParent()) child->setTag(tag);
    addChild(child, localZOrder);
}

void SkillScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && !child->getParent()) child->setName(name);
    addChild(child, localZOrder);
}

// ---------------------------------------------------------------- offsets

Vec2 SkillScrollView::maxContainerOffset() const {
    return Vec2::ZERO;
}

Vec2 SkillScrollView::minContainerOffset() const {
    if (!m_container) return Vec2::ZERO;
    const Size& size = m_container->getContentSize();
    // The offset at which the far edge of the content meets the far edge of the view: content 2000
    // wide at scale 1 in a view of 750 gives -1250.
    return Vec2(m_viewSize.width - size.width * m_container->getScaleX(),
                m_viewSize.height - size.height * m_container->getScaleY());
}

void SkillScrollView::updateInset() {
    if (!m_container) return;
    const Vec2 view(m_viewSize.width * kInsetRatio, m_viewSize.height * kInsetRatio);
    // The insets widen the bounds by a fifth of the view, which is how far a bouncing slide may
    // overshoot. With a view of 750 and content of 2000, x may run from -1400 to 150.
    m_maxInset = maxContainerOffset() + view;
    m_minInset = minContainerOffset() - view;
}

Vec2 SkillScrollView::getContentOffset() const {
    return m_container ? m_container->getPosition() : Vec2::ZERO;
}

void SkillScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (!m_container) return;
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // Only the direct path clamps, and only without bounce; an animated move goes to the offset
    // exactly as given, so its caller has to pass one within bounds.
    if (!m_bounceable) {
        const Vec2 min = minContainerOffset(), max = maxContainerOffset();
        offset = Vec2(clamp(offset.x, min.x, max.x), clamp(offset.y, min.y, max.y));
    }
    m_container->setPosition(offset);
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void SkillScrollView::setContentOffsetInDuration(Vec2 offset, float seconds) {
    if (!m_container) return;
    // Two moves at once would pull the container both ways; the newer one wins, and its end
    // reports the rest the older one would have.
    m_container->stopActionByTag(kScrollActionTag);
    auto* move = cocos2d::MoveTo::create(seconds, offset);
    auto* stopped = cocos2d::CallFunc::create([this] { stoppedAnimatedScroll(); });
    auto* rest = cocos2d::CallFunc::create([this] { stopScroll(); });
    // The order matters: the delegate gets the final offset first, and only then does stopScroll
    // post the rest message.
    cocos2d::Action* scroll = cocos2d::Sequence::create(move, stopped, rest, nullptr);
    scroll->setTag(kScrollActionTag);
    m_container->runAction(scroll);
    // MoveTo sets the position without passing through setContentOffset, so this per-frame
    // callback is what tells the delegate about the steps in between.
    schedule([this](float dt) { performedAnimatedScroll(dt); }, kAnimatedScrollKey);
}

void SkillScrollView::performedAnimatedScroll(float) {
    if (m_dragging) {
        unschedule(kAnimatedScrollKey);
        return;
    }
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void SkillScrollView::stoppedAnimatedScroll() {
    unschedule(kAnimatedScrollKey);
    if (m_delegate) m_delegate->scrollViewDidScroll(this);
}

void SkillScrollView::stopScroll() {
    if (!m_isScroll) return;
    // Cleared before sending, so one scroll posts one message, even if a listener gets back here.
    // onTouchMoved sets the flag again.
    m_isScroll = false;
    TMessage::getInstance()->sendMsg(kMsgScrollRest);
}

void SkillScrollView::relocateContainer(bool animated) {
    if (!m_container) return;
    const Vec2 old = m_container->getPosition();
    const Vec2 min = minContainerOffset(), max = maxContainerOffset();
    Vec2 target = old;
    // Only the axes of the scroll direction are corrected; the other keeps its offset.
    if (m_direction == kHorizontal || m_direction == kBoth) target.x = clamp(old.x, min.x, max.x);
    if (m_direction == kVertical || m_direction == kBoth) target.y = clamp(old.y, min.y, max.y);
    if (target != old)
        setContentOffset(target, animated);
    else
        stopScroll();
}

void SkillScrollView::deaccelerateScrolling(float) {
    // A new finger took hold during the slide; the drag now owns the position.
    if (m_dragging) {
        unschedule(kDeaccelerateKey);
        return;
    }
    m_container->setPosition(m_container->getPosition() + m_scrollDistance);
    const Vec2 max = m_bounceable ? m_maxInset : maxContainerOffset();
    const Vec2 min = m_bounceable ? m_minInset : minContainerOffset();
    const Vec2 now = m_container->getPosition();
    // The step shrinks by 5 percent a frame: one of 20 points falls to the stop value of 1 after
    // 59 frames.
    m_scrollDistance = m_scrollDistance * kDeaccelRate;
    // The position is already set; this call clamps it when bouncing is off and informs the
    // delegate.
    setContentOffset(now, false);
    const bool slow =
        std::fabs(m_scrollDistance.x) <= kDeaccelStop && std::fabs(m_scrollDistance.y) <= kDeaccelStop;
    const bool atEdge = now.x >= max.x || now.x <= min.x || now.y >= max.y || now.y <= min.y;
    if (slow || atEdge) {
        unschedule(kDeaccelerateKey);
        // Goes back from the overshoot with a short move, or reports the rest at once when nothing
        // is out of bounds.
        relocateContainer(true);
    }
}

// ---------------------------------------------------------------- zoom

float SkillScrollView::getZoomScale() const {
    return m_container ? m_container->getScale() : 1.0f;
}

void SkillScrollView::setZoomScale(float scale) {
    if (!m_container || m_container->getScale() == scale) return;
    // During a pinch the fixed point is the middle between the fingers, otherwise the middle of
    // the view.
    const Vec2 centreWorld = m_touchLength == 0
                                 ? convertToWorldSpace(Vec2(m_viewSize.width / 2, m_viewSize.height / 2))
                                 : convertToWorldSpace(m_touchPoint);
    const Vec2 centreInContainer = m_container->convertToNodeSpace(centreWorld);
    m_container->setScale(std::max(m_minScale, std::min(m_maxScale, scale)));
    // Scaling moves the content point away from the fixed point, and the shift brings it back.
    // With the view and container at world x 0 and a fixed point at 375, going from scale 1 to 2
    // puts that content point at 750, so the container moves by -375.
    const Vec2 shift = centreWorld - m_container->convertToWorldSpace(centreInContainer);
    if (m_delegate) m_delegate->scrollViewDidZoom(this);
    // The lower bound depends on the scale, so the insets are renewed before the offset is set.
    updateInset();
    setContentOffset(m_container->getPosition() + shift, false);
}

void SkillScrollView::updateTweenAction(float value, const std::string&) {
    setZoomScale(value);
}

// ---------------------------------------------------------------- geometry and drawing

cocos2d::Rect SkillScrollView::getViewRect() const {
    Vec2 origin = convertToWorldSpace(Vec2::ZERO);
    float sx = getScaleX(), sy = getScaleY();
    for (const Node* p = getParent(); p; p = p->getParent()) {
        sx *= p->getScaleX();
        sy *= p->getScaleY();
    }
    // A mirrored view extends to the left of its origin. Origin 800, width 750 and scale -1 become
    // origin 50 and width 750, since the touch test and the clip need a positive size.
    if (sx < 0) {
        origin.x += m_viewSize.width * sx;
        sx = -sx;
    }
    if (sy < 0) {
        origin.y += m_viewSize.height * sy;
        sy = -sy;
    }
    return cocos2d::Rect(origin.x, origin.y, m_viewSize.width * sx, m_viewSize.height * sy);
}

void SkillScrollView::visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) {
    if (!isVisible()) return;
    if (!m_clippingToBounds) {
        cocos2d::Layer::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The clip opens and closes around the drawing of the whole subtree; begin and end must stay
    // paired, so the early returns come before it.
    m_clip.begin(renderer, getViewRect(), getGlobalZOrder());
    cocos2d::Layer::visit(renderer, parentTransform, parentFlags);
    m_clip.end(renderer, getGlobalZOrder());
}

// ---------------------------------------------------------------- touches

bool SkillScrollView::holds(Touch* touch) const {
    return std::find(m_touches.begin(), m_touches.end(), touch) != m_touches.end();
}

void SkillScrollView::dropTouch(Touch* touch) {
    // The touch must be in the list, which both callers check with holds, because erasing the end
    // iterator is undefined.
    m_touches.erase(std::find(m_touches.begin(), m_touches.end(), touch));
    touch->release();
    if (m_touches.empty()) {
        m_dragging = false;
        m_touchMoved = false;
    }
}

void SkillScrollView::setTouchEnabled(bool enabled) {
    setSwallowsTouches(false);
    setTouchMode(Touch::DispatchMode::ONE_BY_ONE);
    // Switched off first so that enabling registers the listener anew with the mode and swallow
    // setting from above. Touches are not swallowed and also reach other listeners.
    cocos2d::Layer::setTouchEnabled(false);
    if (enabled) {
        cocos2d::Layer::setTouchEnabled(true);
        return;
    }
    m_dragging = false;
    m_touchMoved = false;
    // Once disabled, the layer gets no end events for these touches, so their references are given
    // back here.
    for (Touch* touch : m_touches) touch->release();
    m_touches.clear();
}

bool SkillScrollView::onTouchBegan(Touch* touch, cocos2d::Event*) {
    if (!visibleUpTheTree(this) || !m_container) return false;
    // Once a drag has started no further finger is accepted, so a pinch has to begin before the
    // first finger passes the threshold.
    if (m_touches.size() > 2 || m_touchMoved || !getViewRect().containsPoint(touch->getLocation())) return false;
    if (!holds(touch)) {
        touch->retain();
        m_touches.push_back(touch);
    }
    if (m_touches.size() == 1) {
        m_touchPoint = convertToNodeSpace(touch->getLocation());
        m_touchMoved = false;
        // Also halts a running slide, which checks this flag on its next frame.
        m_dragging = true;
        m_scrollDistance = Vec2::ZERO;
        m_touchLength = 0;
    } else if (m_touches.size() == 2) {
        const Vec2 a = m_touches[0]->getLocation(), b = m_touches[1]->getLocation();
        m_touchPoint = convertToNodeSpace((a + b) * 0.5f);
        // Measured in container space, as onTouchMoved does, so that the two lengths can be
        // compared.
        m_touchLength = m_container->convertToNodeSpace(a).distance(m_container->convertToNodeSpace(b));
        m_dragging = false;
    }
    return true;
}

void SkillScrollView::onTouchMoved(Touch* touch, cocos2d::Event*) {
    if (!isVisible() || !m_canScroll) return;
    if (!holds(touch)) {
        m_isScroll = true;
        return;
    }
    if (m_touches.size() == 1 && m_dragging) {
        const Vec2 point = convertToNodeSpace(touch->getLocation());
        Vec2 move = point - m_touchPoint;
        const Vec2 min = minContainerOffset(), max = maxContainerOffset();
        const Vec2 at = m_container->getPosition();
        float distance = 0;
        switch (m_direction) {
            case kVertical:
                distance = move.y;
                // Judged by the offset before this step: beyond a bound, 20 points of finger
                // travel move the content by 7.
                if (!inside(at.y, min.y, max.y)) move.y *= kEdgeDamping;
                break;
            case kHorizontal:
                distance = move.x;
                if (!inside(at.x, min.x, max.x)) move.x *= kEdgeDamping;
                break;
            default:
                distance = move.length();
                if (!inside(at.x, min.x, max.x)) move.x *= kEdgeDamping;
                if (!inside(at.y, min.y, max.y)) move.y *= kEdgeDamping;
                break;
        }
        // m_touchPoint stays at the start until the threshold is passed, so slow movement adds up,
        // while a tap with a slight tremble scrolls nothing and does not mark a scroll.
        if (!m_touchMoved && std::fabs(convertDistanceFromPointToInch(distance)) < kMoveInches) return;
        // The first step only takes up the slack of the threshold.
        if (!m_touchMoved) move = Vec2::ZERO;
        m_touchPoint = point;
        m_touchMoved = true;
        if (m_direction == kVertical) move.x = 0;
        if (m_direction == kHorizontal) move.y = 0;
        // The last step doubles as the speed per frame with which the slide starts after release.
        m_scrollDistance = move;
        setContentOffset(at + move, false);
    } else if (m_touches.size() == 2 && !m_dragging && m_touchLength > 0) {
        const float length = m_container->convertToNodeSpace(m_touches[0]->getLocation())
                                 .distance(m_container->convertToNodeSpace(m_touches[1]->getLocation()));
        // Fingers going from 100 to 150 apart at scale 1 give 1.5 if the limits allow it. In the
        // scaled container they then measure 100 again, so holding still zooms no further.
        setZoomScale(getZoomScale() * length / m_touchLength);
    }
    m_isScroll = true;
}

void SkillScrollView::onTouchEnded(Touch* touch, cocos2d::Event*) {
    if (!isVisible() || !holds(touch)) return;
    // Has to come before dropTouch, which clears m_touchMoved with the last finger. It also clears
    // m_dragging, without which the slide would stop on its first frame.
    if (m_touches.size() == 1 && m_touchMoved)
        schedule([this](float dt) { deaccelerateScrolling(dt); }, kDeaccelerateKey);
    dropTouch(touch);
}

void SkillScrollView::onTouchCancelled(Touch* touch, cocos2d::Event*) {
    if (!isVisible() || !holds(touch)) return;
    // Unlike a normal end, a cancelled touch starts no slide.
    dropTouch(touch);
}

}  // namespace fightNS
