#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/ActionManager.h"
#include "engine/MoveActions.h"

using namespace cocos2d;

namespace {

constexpr int kTag = 7;

// How a pool's tear-down takes one target's action away.
struct RemovalCase {
    const char* name;
    void (*remove)(Node* node, Action* action);
};

class OneByOneRemoval : public EngineTest, public ::testing::WithParamInterface<RemovalCase> {};

// Thousands of marks, each with one running action, torn down one at a time between frames. Each
// removal may look at its own element and share the compaction of the list; a walk over every
// remaining target per removal is the quadratic tear-down that hung the exit of a battle.
TEST_P(OneByOneRemoval, VisitsEachElementABoundedNumberOfTimes) {
    constexpr size_t kTargets = 3000;
    auto* manager = new ActionManager();
    std::vector<Node*> nodes;
    std::vector<Action*> actions;
    std::vector<unsigned int> heldBefore;
    for (size_t i = 0; i < kTargets; ++i) {
        Node* node = Node::create();
        node->retain();
        node->setActionManager(manager);
        heldBefore.push_back(node->getReferenceCount());
        Action* action = MoveTo::create(1.0f, Vec2(1, 1));
        action->setTag(kTag);
        node->runAction(action);
        nodes.push_back(node);
        actions.push_back(action);
    }
    const size_t before = manager->elementVisits();

    for (size_t i = 0; i < kTargets; ++i) GetParam().remove(nodes[i], actions[i]);

    EXPECT_LE(manager->elementVisits() - before, 4 * kTargets);
    for (size_t i = 0; i < kTargets; ++i) {
        EXPECT_EQ(manager->getNumberOfRunningActionsInTarget(nodes[i]), 0u);
        EXPECT_EQ(nodes[i]->getReferenceCount(), heldBefore[i]);  // the manager let go of it
        nodes[i]->release();
    }
    manager->release();
}

INSTANTIATE_TEST_SUITE_P(
    Removals, OneByOneRemoval,
    ::testing::Values(RemovalCase{"allOfTarget", [](Node* node, Action*) { node->stopAllActions(); }},
                      RemovalCase{"action", [](Node* node, Action* action) { node->stopAction(action); }},
                      RemovalCase{"tag", [](Node* node, Action*) { node->stopActionByTag(kTag); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
