#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Node.h"

using namespace cocos2d;

namespace {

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
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), 90, 45);
    node->setScale(2);
    expectNear(node->convertToWorldSpace(Vec2(0, 0)), 80, 40);
    node->setScale(1);
    // 90 degrees clockwise: the anchor-relative (10, 5) becomes (5, -10).
    node->setRotation(90);
    expectNear(node->convertToWorldSpace(Vec2(20, 10)), 105, 40);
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
    expectNear(child->convertToWorldSpace(Vec2::ZERO), 20, 35);
    const Vec2 world = child->convertToWorldSpace(Vec2(3, 1));
    expectNear(child->convertToNodeSpace(world), 3, 1);
    expectNear(child->convertToNodeSpaceAR(child->convertToWorldSpaceAR(Vec2(-1, 2))), -1, 2);
}

TEST_F(NodeTransformTest, NegativeScaleMirrorsAroundTheAnchor) {
    Node* node = Node::create();
    node->setContentSize(Size(10, 10));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(50, 50);
    node->setScaleX(-1);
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
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 0, 128));
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

}  // namespace
