#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

using namespace cocos2d;
using Journal = std::vector<std::string>;

namespace {

class SceneGraphTest : public EngineTest {};

// Draws only: life-cycle entries are left out.
Journal drawsOf(const Journal& journal) {
    Journal draws;
    for (const auto& e : journal)
        if (e.find(' ') == std::string::npos) draws.push_back(e);
    return draws;
}

TEST_F(SceneGraphTest, VisitDrawsByZThenArrivalWithNegativeZBeforeParent) {
    Journal journal;
    auto* root = JournalNode::make(&journal, "root");
    root->addChild(JournalNode::make(&journal, "z1a"), 1);
    root->addChild(JournalNode::make(&journal, "z-1"), -1);
    root->addChild(JournalNode::make(&journal, "z0"), 0);
    root->addChild(JournalNode::make(&journal, "z1b"), 1);
    root->addChild(JournalNode::make(&journal, "z-5"), -5);
    auto* deep = JournalNode::make(&journal, "z1a.child-2");
    root->getChildByName("z1a")->addChild(deep, -2);

    root->visit();
    EXPECT_EQ(drawsOf(journal), (Journal{"z-5", "z-1", "root", "z0", "z1a.child-2", "z1a", "z1b"}));
}

TEST_F(SceneGraphTest, InvisibleSubtreeIsNotDrawnAndReorderMovesAfterEqualZ) {
    Journal journal;
    auto* root = JournalNode::make(&journal, "root");
    auto* a = JournalNode::make(&journal, "a");
    auto* b = JournalNode::make(&journal, "b");
    auto* c = JournalNode::make(&journal, "c");
    root->addChild(a, 0);
    root->addChild(b, 0);
    root->addChild(c, 0);
    a->addChild(JournalNode::make(&journal, "a.child"));
    a->setLocalZOrder(0);  // same z, but a new arrival: now after b and c
    b->setVisible(false);
    root->visit();
    EXPECT_EQ(drawsOf(journal), (Journal{"root", "c", "a", "a.child"}));
}

TEST_F(SceneGraphTest, LookupByTagAndNameAndParentLinks) {
    auto* root = Node::create();
    auto* child = Node::create();
    root->addChild(child, 3, 42);
    auto* named = Node::create();
    root->addChild(named, 0, std::string("hud"));
    EXPECT_EQ(root->getChildByTag(42), child);
    EXPECT_EQ(root->getChildByName("hud"), named);
    EXPECT_EQ(root->getChildByTag(7), nullptr);
    EXPECT_EQ(root->getChildByName("none"), nullptr);
    EXPECT_EQ(child->getParent(), root);
    EXPECT_EQ(child->getLocalZOrder(), 3);

    // A node with a parent is not taken by a second one.
    auto* other = Node::create();
    other->addChild(child);
    EXPECT_EQ(child->getParent(), root);
    EXPECT_EQ(other->getChildrenCount(), 0u);

    child->removeFromParentAndCleanup(true);
    EXPECT_EQ(root->getChildByTag(42), nullptr);
    root->removeAllChildren();
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(SceneGraphTest, EnterAndExitReachTheSubtreeAndCleanupStopsItsWork) {
    Journal journal;
    auto* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    // Made after the frame: the pool drain at its end would have freed them.
    auto* parent = JournalNode::make(&journal, "p");
    auto* child = JournalNode::make(&journal, "c");
    parent->addChild(child);
    int ticks = 0;
    child->schedule([&](float) { ++ticks; }, "tick");
    scene->addChild(parent);  // joins a running scene: enters at once
    EXPECT_TRUE(child->isRunning());
    frames(2);
    EXPECT_EQ(ticks, 2);

    parent->retain();
    parent->removeFromParentAndCleanup(true);
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(child->isScheduled("tick"));
    frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(journal, (Journal{"enter c", "enter p", "p", "c", "p", "c", "exit p", "exit c", "cleanup p",
                                "cleanup c"}));
    parent->release();
}

TEST_F(SceneGraphTest, WorkOfANodeOutsideTheRunningSceneWaitsUntilItEnters) {
    auto* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    auto* node = Node::create();
    node->retain();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    frames(3);
    EXPECT_EQ(ticks, 0);
    scene->addChild(node);
    frames(3);
    EXPECT_EQ(ticks, 3);
    node->removeFromParentAndCleanup(false);  // kept: paused, not unscheduled
    frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(node->isScheduled("tick"));
    node->release();
}

TEST_F(SceneGraphTest, BoundingBoxFollowsAnchorAndScale) {
    auto* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(200, 100);
    node->setScale(2);
    const Rect box = node->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 100);
    EXPECT_FLOAT_EQ(box.origin.y, 50);
    EXPECT_FLOAT_EQ(box.size.width, 200);
    EXPECT_FLOAT_EQ(box.size.height, 100);
}

}  // namespace
