/*
 * Checks node transforms and cascading colours against numbers worked by hand. The first tests ask
 * a node directly where its points land in the world. The later ones visit a tree, change
 * something and visit again, with a probe node noting the transform its draw call receives. That
 * order matters: the first visit leaves kept transforms behind, so a change that fails to reach a
 * child shows up as an old position. Most of these checks also compare the drawn place with the
 * one computed on request, since the two must agree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EngineFixture.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

using namespace cocos2d;

namespace {

// The tolerance takes up float rounding, mainly from the sines and cosines of rotations.
void expectNear(const Vec2& actual, float x, float y) {
    EXPECT_NEAR(actual.x, x, 1e-3);
    EXPECT_NEAR(actual.y, y, 1e-3);
}

class NodeTransformTest : public EngineTest {};

TEST_F(NodeTransformTest, AnchorScaleAndClockwiseRotationWorkedByHand) {
    Node* node = Node::create();
    node->setContentSize(Size(20, 10));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(100, 50);
    // The anchor lies at (10, 5) in the node, so the origin lands at (100 - 10, 50 - 5).
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), 90, 45);
    node->setScale(2);
    // Scaling works around the anchor and doubles its distance from the origin: (100 - 20, 50 -
    // 10).
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), 80, 40);
    node->setScale(1);
    // 90 degrees clockwise: the anchor-relative (10, 5) becomes (5, -10).
    node->setRotation(90);
    expectNear(node->convertToWorldSpace(Vec2(20, 10)), 105, 40);
    // Points given relative to the anchor start at the anchor itself, which sits on the node's
    // position under any rotation or scale.
    expectNear(node->convertToWorldSpaceAR(Vec2(0, 0)), 100, 50);
}

TEST_F(NodeTransformTest, NestedNodesComposeAndNodeSpaceUndoesWorldSpace) {
    Node* parent = Node::create();
    parent->setPosition(10, 20);
    parent->setScale(2, 3);
    Node* child = Node::create();
    child->setPosition(5, 5);
    child->setContentSize(Size(4, 4));
    child->setRotation(30);
    parent->addChild(child);
    // The parent scales the child's position before adding its own: (5 * 2 + 10, 5 * 3 + 20). The
    // child's rotation does not move this point, because its anchor is its origin.
    expectNear(child->convertToWorldSpace(Vec2::ZERO), 20, 35);
    const Vec2 world = child->convertToWorldSpace(Vec2(3, 1));
    // A rotation under an uneven scale gives a skewed matrix, so the way back needs the full
    // inverse; undoing angle and scale one by one would miss (3, 1).
    expectNear(child->convertToNodeSpace(world), 3, 1);
    expectNear(child->convertToNodeSpaceAR(child->convertToWorldSpaceAR(Vec2(-1, 2))), -1, 2);
}

TEST_F(NodeTransformTest, NegativeScaleMirrorsAroundTheAnchor) {
    Node* node = Node::create();
    node->setContentSize(Size(10, 10));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(50, 50);
    node->setScaleX(-1);
    // x is 50 - (-1 * 5) = 55, while y is not mirrored and stays at 50 - 5.
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), 55, 45);
    expectNear(node->convertToWorldSpace(Vec2(10, 0)), 45, 45);
}

TEST_F(NodeTransformTest, CascadingOpacityAndColourMultiplyDownTheTree) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);  // no cascade yet
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);   // 128 * 128 / 255
    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 0, 128));
    child->setColor(Color3B(128, 255, 255));
    // Each channel is multiplied and divided by 255: red 255 * 128 / 255 = 128, green 0, blue 128
    // * 255 / 255 = 128.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 0, 128));
    parent->setCascadeOpacityEnabled(false);
    // The child's own opacity was never overwritten, so ending the cascade brings it back.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

// Notes where its own origin landed in the world at its last draw.
class OriginProbe : public Node {
public:
    static OriginProbe* make() {
        auto* probe = new OriginProbe();
        probe->autorelease();
        return probe;
    }
    void draw(Renderer*, const Mat4& transform, uint32_t) override {
        drawnAt = transform.transformPoint(Vec2::ZERO);
        ++draws;
    }
    // Far from every expected point, so a probe that was never drawn fails the position check.
    Vec2 drawnAt{-1000, -1000};
    int draws = 0;
};

struct ParentChange {
    const char* name;
    std::function<void(Node*)> change;
    Vec2 childOrigin;  // worked by hand
};

// Parent at (10, 20), 10 x 10, anchored in its middle; the child sits on the parent's origin,
// so it starts at (5, 15). Each change comes after a drawn frame, whose transforms are kept.
TEST_F(NodeTransformTest, EveryGeometryChangeOfAParentReachesTheChildAfterAFrame) {
    // The child's origin is the parent's position less the scaled anchor offset. With scale 2 that
    // is (10 - 2 * 5, 20 - 2 * 5) = (0, 10); with size 20 x 20 the offset is 10 and the result the
    // same.
    const std::vector<ParentChange> cases = {
        {"position", [](Node* p) { p->setPosition(30, 40); }, Vec2(25, 35)},
        {"scale", [](Node* p) { p->setScale(2); }, Vec2(0, 10)},
        {"scale x", [](Node* p) { p->setScaleX(3); }, Vec2(-5, 15)},
        {"scale y", [](Node* p) { p->setScaleY(3); }, Vec2(5, 5)},
        // Clockwise: (-5, -5) from the anchor turns to (-5, 5).
        {"rotation", [](Node* p) { p->setRotation(90); }, Vec2(5, 25)},
        {"anchor", [](Node* p) { p->setAnchorPoint(Vec2::ZERO); }, Vec2(10, 20)},
        {"content size", [](Node* p) { p->setContentSize(Size(20, 20)); }, Vec2(0, 10)},
        {"anchor ignored", [](Node* p) { p->ignoreAnchorPointForPosition(true); }, Vec2(10, 20)},
    };
    // Every case builds a new tree, so no change carries over into the next.
    for (const ParentChange& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        Node* parent = Node::create();
        parent->setContentSize(Size(10, 10));
        parent->setAnchorPoint(Vec2(0.5f, 0.5f));
        parent->setPosition(10, 20);
        OriginProbe* child = OriginProbe::make();
        parent->addChild(child);
        root->addChild(parent);
        root->visit();
        expectNear(child->drawnAt, 5, 15);
        expectNear(child->convertToWorldSpace(Vec2::ZERO), 5, 15);
        c.change(parent);
        root->visit();
        // Nothing on the child itself has changed, so only the parent's change can move it.
        expectNear(child->drawnAt, c.childOrigin.x, c.childOrigin.y);
        expectNear(child->convertToWorldSpace(Vec2::ZERO), c.childOrigin.x, c.childOrigin.y);
    }
}

TEST_F(NodeTransformTest, AReparentedNodeDrawsUnderItsNewParent) {
    Node* root = Node::create();
    Node* left = Node::create();
    left->setPosition(10, 20);
    Node* right = Node::create();
    right->setPosition(100, 0);
    right->setScale(2);
    root->addChild(left);
    root->addChild(right);
    OriginProbe* probe = OriginProbe::make();
    probe->setPosition(1, 2);
    left->addChild(probe);
    root->visit();
    expectNear(probe->drawnAt, 11, 22);
    // Removal drops the parent's reference; this one keeps the probe alive until the new parent
    // holds it.
    probe->retain();
    probe->removeFromParent();
    right->addChild(probe);
    probe->release();
    root->visit();
    // The probe's own position is still (1, 2), now under scale 2 and offset 100: (100 + 2, 0 +
    // 4).
    expectNear(probe->drawnAt, 102, 4);
    expectNear(probe->convertToWorldSpace(Vec2::ZERO), 102, 4);
    // Its own move after that still counts.
    probe->setPosition(5, 5);
    root->visit();
    // (100 + 2 * 5, 0 + 2 * 5).
    expectNear(probe->drawnAt, 110, 10);
}

TEST_F(NodeTransformTest, ANodeVisitedFromAnotherRootDrawsWhereThatRootSays) {
    Node* root = Node::create();
    Node* parent = Node::create();
    parent->setPosition(10, 20);
    root->addChild(parent);
    OriginProbe* probe = OriginProbe::make();
    probe->setPosition(1, 2);
    parent->addChild(probe);
    root->visit();
    expectNear(probe->drawnAt, 11, 22);
    // As a capture or a clipping stencil visits it: from a matrix of its own, nothing changed.
    probe->visit(director()->getRenderer(), Mat4::translation(100, 0), 0);
    // Only the matrix passed in counts: (100 + 1, 0 + 2), without the parent's (10, 20).
    expectNear(probe->drawnAt, 101, 2);
    // The visit from elsewhere must not stay behind as the kept transform, so the ordinary one has
    // to give the first result again.
    root->visit();
    expectNear(probe->drawnAt, 11, 22);
    EXPECT_EQ(probe->draws, 3);
    director()->getRenderer()->clean();
}

}  // namespace
