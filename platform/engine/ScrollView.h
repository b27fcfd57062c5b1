#pragma once
#include <string>
#include <vector>

#include "engine/Layer.h"
#include "engine/ScissorClip.h"
#include "engine/ScrollViewDelegate.h"

namespace cocos2d {
namespace extension {

// A window of `viewSize` onto a larger container that a finger drags. The container's position
// is the content offset; at rest it lies between minContainerOffset() (content's far end shown)
// and maxContainerOffset() (0, 0). On an axis where the content is smaller than the view, it
// rests at the top or at the left. Dragging past an edge is damped, and when bounceable the
// container, let go, glides on and then springs back inside; when not bounceable it never
// leaves its bounds. The delegate hears of every change of the offset. Nodes added to the view
// go into the container. The view takes one or two fingers that begin inside it and swallows them.
class ScrollView : public Layer {
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    // A 200 x 200 view.
    static ScrollView* create();
    static ScrollView* create(Size size, Node* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(Size size, Node* container = nullptr);

    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset() const;
    // Moves there over `seconds`; the delegate hears every frame of the way.
    void setContentOffsetInDuration(Vec2 offset, float seconds);
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;

    // Clamped into the zoom limits (both 1 unless set), about the view's centre.
    void setZoomScale(float scale);
    float getZoomScale() const;
    void setMinScale(float scale) { minScale_ = scale; }
    void setMaxScale(float scale) { maxScale_ = scale; }

    void setViewSize(Size size);
    Size getViewSize() const { return viewSize_; }
    void setContainer(Node* container);
    Node* getContainer() const { return container_; }
    // The next node added becomes the container (the layouts' way to give a view its content
    // layout), in place of the current one.
    void adoptNextChildAsContainer() { adoptNextChild_ = true; }
    // The container's size.
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;

    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool isBounceable() const { return bounceable_; }
    // While clipping, nothing of the view's children shows outside the view rectangle.
    void setClippingToBounds(bool clipping) { clippingToBounds_ = clipping; }
    bool isClippingToBounds() const { return clippingToBounds_; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    bool isDragging() const { return dragging_; }
    bool isTouchMoved() const { return touchMoved_; }
    // The view's rectangle in world space.
    Rect getViewRect() const;
    // The node's box, in the container, overlaps the visible window.
    bool isNodeVisible(Node* node) const;

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    using Node::visit;

    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    using Node::addChild;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    ~ScrollView() override;

protected:
    ScrollView() = default;
    // Brings an offset outside the bounds back inside.
    void relocateContainer(bool animated);
    void updateInset();
    Vec2 clampToBounds(Vec2 offset) const;
    size_t heldTouchCount() const { return touches_.size(); }

private:
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll();
    bool holds(Touch* touch) const;
    void notifyScrolled();

    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::BOTH;
    Node* container_ = nullptr;  // retained and a child
    Size viewSize_;
    bool dragging_ = false;
    bool touchMoved_ = false;
    bool bounceable_ = true;
    bool clippingToBounds_ = true;
    bool adoptNextChild_ = false;
    Vec2 maxInset_;
    Vec2 minInset_;
    Vec2 scrollDistance_;
    Vec2 touchPoint_;
    float touchLength_ = 0;
    float minScale_ = 1;
    float maxScale_ = 1;
    std::vector<Touch*> touches_;
    ScissorClip clip_;
};

}  // namespace extension
}  // namespace cocos2d
