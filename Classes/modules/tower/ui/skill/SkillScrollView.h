#pragma once
#include <string>
#include <vector>

#include "engine/ActionTweenDelegate.h"
#include "engine/Layer.h"
#include "engine/ScissorClip.h"
#include "modules/tower/ui/skill/SkillScrollViewDelegate.h"

namespace fightNS {

// Distance in points as inches on this device's screen.
float convertDistanceFromPointToInch(float points);

// The skill screens' clipping, dragging window onto one container node. The container's position
// is the content offset, at rest between minContainerOffset() and maxContainerOffset() (0, 0).
// A drag moves the container once the finger has gone 7/160 inch; past an edge it follows at a
// third; let go, it glides on (0.95 a frame) and, when bounceable, springs back in 0.15 s.
// isScroll() is set by a drag and cleared, with local message 371 on the global bus, when the
// movement that followed it has come to rest; a program's own animated move posts nothing unless a
// drag set the flag. setCanScroll(false) freezes drags. Touches are not swallowed: the owning
// screen sees them too. Every node added to the view goes into the container.
class SkillScrollView : public cocos2d::Layer, public cocos2d::ActionTweenDelegate {
public:
    enum Direction { kHorizontal = 0, kVertical = 1, kBoth = 2 };

    static constexpr int kMsgScrollRest = 371;

    // A null container makes a layer anchored at (0, 0). Null when the view cannot be built.
    static SkillScrollView* create(cocos2d::Size viewSize, cocos2d::Node* container);
    bool initWithViewSize(cocos2d::Size viewSize, cocos2d::Node* container);
    // A 200 x 200 view.
    bool init() override;
    ~SkillScrollView() override;

    void setViewSize(cocos2d::Size size);
    cocos2d::Size getViewSize() const { return m_viewSize; }
    // The container's size.
    void setContentSize(const cocos2d::Size& size) override;
    const cocos2d::Size& getContentSize() const override;
    cocos2d::Node* getContainer() const { return m_container; }

    cocos2d::Vec2 getContentOffset() const;
    // Animated: over 0.15 s. Not bounceable: clamped into the bounds.
    void setContentOffset(cocos2d::Vec2 offset, bool animated);
    void setContentOffsetInDuration(cocos2d::Vec2 offset, float seconds);
    cocos2d::Vec2 maxContainerOffset() const;
    cocos2d::Vec2 minContainerOffset() const;

    void setTouchEnabled(bool enabled) override;
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void setDelegate(SkillScrollViewDelegate* delegate) { m_delegate = delegate; }
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    void setCanScroll(bool canScroll) { m_canScroll = canScroll; }
    bool canScroll() const { return m_canScroll; }
    bool isScroll() const { return m_isScroll; }
    bool isDragging() const { return m_dragging; }

    // Clamped into the zoom limits, both 1.
    void setZoomScale(float scale);
    float getZoomScale() const;
    void updateTweenAction(float value, const std::string& key) override;

    // The view in world points; a mirrored ancestor still gives a positive size.
    cocos2d::Rect getViewRect() const;

    using cocos2d::Node::addChild;
    void addChild(cocos2d::Node* child, int localZOrder, int tag) override;
    void addChild(cocos2d::Node* child, int localZOrder, const std::string& name) override;
    void addChild(cocos2d::Node* child, int localZOrder) override;

    void visit(cocos2d::Renderer* renderer, const cocos2d::Mat4& parentTransform, uint32_t parentFlags) override;
    using cocos2d::Node::visit;

    bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event) override;

protected:
    SkillScrollView() = default;

private:
    void relocateContainer(bool animated);
    void updateInset();
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll();
    void stopScroll();
    bool holds(cocos2d::Touch* touch) const;
    void dropTouch(cocos2d::Touch* touch);

    SkillScrollViewDelegate* m_delegate = nullptr;
    Direction m_direction = kBoth;
    bool m_dragging = false;
    cocos2d::Node* m_container = nullptr;  // retained and a child
    bool m_touchMoved = false;
    cocos2d::Vec2 m_maxInset;
    cocos2d::Vec2 m_minInset;
    bool m_bounceable = false;
    bool m_clippingToBounds = false;
    cocos2d::Vec2 m_scrollDistance;
    cocos2d::Vec2 m_touchPoint;
    float m_touchLength = 0;
    std::vector<cocos2d::Touch*> m_touches;  // retained
    cocos2d::Size m_viewSize;
    float m_minScale = 1;
    float m_maxScale = 1;
    cocos2d::ScissorClip m_clip;
    bool m_isScroll = false;
    bool m_canScroll = true;
};

}  // namespace fightNS
