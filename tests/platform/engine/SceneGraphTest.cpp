/*
 * Checks the order in which a node tree is drawn, entered, left and cleaned up, also when the tree
 * changes in the middle of such a walk. Named nodes write into a shared journal, a bare name for a
 * draw and a phase word plus the name for a life-cycle step, and the tests compare that journal
 * with an expected list. Some trees hang under a running scene and are driven by whole frames,
 * while others are walked by calling the root directly. Node lifetime matters throughout: a frame
 * ends with a pool drain, which frees autoreleased nodes that nobody else holds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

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
    // The space tells the two kinds of entry apart: "enter c" has one, the draw "c" has none. Node
    // names in these tests must therefore stay free of spaces, or their draws would be dropped
    // here.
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
    // A z order counts only among siblings. This child's -2 places it just before z1a, not before
    // root or z0.
    auto* deep = JournalNode::make(&journal, "z1a.child-2");
    root->getChildByName("z1a")->addChild(deep, -2);

    root->visit();
    // The negative children come first, sorted although z-1 was added before z-5, then the root
    // itself, then the rest. z1a was added before z1b, so its whole subtree is finished before z1b
    // gets its turn.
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
    // The arrival order is now b, c, a at equal z. b is hidden and drops out, and a.child moves
    // along with its parent.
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

    // The refused addChild above left the first link whole, so this takes the child from root, and
    // the lookup by tag must then come back empty.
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
    // Scheduled while the child is in no scene yet. The timer does not count until the child
    // enters, after which two frames give two ticks.
    child->schedule([&](float) { ++ticks; }, "tick");
    scene->addChild(parent);  // joins a running scene: enters at once
    EXPECT_TRUE(child->isRunning());
    frames(2);
    EXPECT_EQ(ticks, 2);

    // Without this extra hold the removal could free parent and child, and the checks on the child
    // below would read dead memory.
    parent->retain();
    parent->removeFromParentAndCleanup(true);
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(child->isScheduled("tick"));
    // Two more frames show that the timer is really gone, not merely reported as gone.
    frames(2);
    EXPECT_EQ(ticks, 2);
    // Entering notes the child before its parent, while exit and cleanup note the parent first.
    // The two p, c pairs between them are the draws of the two frames.
    EXPECT_EQ(journal, (Journal{"enter c", "enter p", "p", "c", "p", "c", "exit p", "exit c", "cleanup p",
                                "cleanup c"}));
    parent->release();
}

TEST_F(SceneGraphTest, WorkOfANodeOutsideTheRunningSceneWaitsUntilItEnters) {
    auto* scene = Scene::create();
    director()->runWithScene(scene);
    frames(1);
    auto* node = Node::create();
    // The node has no parent for the next three frames, so the pool drain would free it if the
    // test did not hold it.
    node->retain();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    frames(3);
    EXPECT_EQ(ticks, 0);
    scene->addChild(node);
    // The three frames spent outside the scene are not made up for: the count goes from 0 to 3,
    // not to 6.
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
    // The 100 x 50 size doubles to 200 x 100. The anchor in the middle puts half of that, 100 and
    // 50, left of and below the position (200, 100), so the box starts at (100, 50).
    const Rect box = node->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, 100);
    EXPECT_FLOAT_EQ(box.origin.y, 50);
    EXPECT_FLOAT_EQ(box.size.width, 200);
    EXPECT_FLOAT_EQ(box.size.height, 100);
}

// A new autoreleased journal node of type T.
template <class T>
T* made(Journal* journal, const std::string& name) {
    // The caller gets no ownership: the node lives until the pool drains unless a parent or a
    // retain holds it.
    auto* node = new T(journal, name);
    node->autorelease();
    return node;
}

// A journal node that runs `onDraw` once, at its first draw, before noting itself.
class ActingNode : public JournalNode {
public:
    using JournalNode::JournalNode;
    static ActingNode* make(Journal* journal, const std::string& name) { return made<ActingNode>(journal, name); }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override {
        if (onDraw) {
            // The function is moved out and the field emptied before the call, so a walk started
            // from inside the action would not run it again. Setting null explicitly is needed
            // because a moved-from std::function may still hold something.
            auto action = std::move(onDraw);
            onDraw = nullptr;
            action();
        }
        // Noting comes after the action, so a node that takes itself off the tree still appears in
        // the journal. It stays alive for that because the pool still holds it.
        JournalNode::draw(renderer, transform, flags);
    }
    std::function<void()> onDraw;
};

struct WalkChange {
    const char* name;
    const char* actor;  // whose draw changes the tree
    // The journal is passed along so that a change can create new nodes that write into the same
    // list.
    std::function<void(Node* root, Journal* journal)> change;
    Journal draws;
};

// root holds a (z -1), b and c (z 0) and d (z 1); the walk draws a, root, b, c, d.
TEST_F(SceneGraphTest, ChildListChangedDuringTheWalkSkipsNothingAndDrawsNothingTwice) {
    const auto child = [](Node* root, const char* name) { return root->getChildByName(name); };
    // A child drawn already stays drawn once: moving a to z 5 does not bring it up again after d.
    // A child added during the walk is drawn in that walk, even at a z already passed: f at -3 is
    // added while b draws and comes right after b, before c.
    const std::vector<WalkChange> cases = {
        {"b removes itself", "b", [&](Node* root, Journal*) { child(root, "b")->removeFromParent(); },
         {"a", "root", "b", "c", "d"}},
        {"b removes c, not drawn yet", "b", [&](Node* root, Journal*) { child(root, "c")->removeFromParent(); },
         {"a", "root", "b", "d"}},
        {"b removes a, drawn already", "b", [&](Node* root, Journal*) { child(root, "a")->removeFromParent(); },
         {"a", "root", "b", "c", "d"}},
        {"b adds e after c", "b", [](Node* root, Journal* j) { root->addChild(JournalNode::make(j, "e"), 0); },
         {"a", "root", "b", "c", "e", "d"}},
        {"b adds f in front", "b", [](Node* root, Journal* j) { root->addChild(JournalNode::make(j, "f"), -3); },
         {"a", "root", "b", "f", "c", "d"}},
        {"b moves a behind d", "b", [&](Node* root, Journal*) { root->reorderChild(child(root, "a"), 5); },
         {"a", "root", "b", "c", "d"}},
        {"root removes d", "root", [&](Node* root, Journal*) { child(root, "d")->removeFromParent(); },
         {"a", "root", "b", "c"}},
        {"a removes b before the root draws", "a", [&](Node* root, Journal*) { child(root, "b")->removeFromParent(); },
         {"a", "root", "c", "d"}},
    };
    for (const WalkChange& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        auto* root = ActingNode::make(&journal, "root");
        const std::vector<std::pair<const char*, int>> children = {{"a", -1}, {"b", 0}, {"c", 0}, {"d", 1}};
        for (const auto& [name, z] : children) root->addChild(ActingNode::make(&journal, name), z);
        // The root is not among its own children, so it is picked directly. The cast holds because
        // all four children are made as ActingNode.
        auto* actor = std::string(c.actor) == "root" ? root : static_cast<ActingNode*>(child(root, c.actor));
        actor->onDraw = [&c, root, &journal] { c.change(root, &journal); };
        root->visit();
        EXPECT_EQ(drawsOf(journal), c.draws);
        // The next walk sees the changed list as it is.
        journal.clear();
        // The action was used up in the first walk, so the list stays still during this one.
        root->visit();
        Journal again;
        // The expected order is built from the child list as the visit left it: negative z, then
        // root, then the others. With f added at -3 that gives f, a, root, b, c, d.
        for (Node* n : root->getChildren())
            if (n->getLocalZOrder() < 0) again.push_back(n->getName());
        again.push_back("root");
        for (Node* n : root->getChildren())
            if (n->getLocalZOrder() >= 0) again.push_back(n->getName());
        EXPECT_EQ(drawsOf(journal), again);
    }
}

// A journal node that runs `act` once, just after its own entry for `on` ("enter", "exit" or
// "cleanup").
class LifeNode : public JournalNode {
public:
    using JournalNode::JournalNode;
    static LifeNode* make(Journal* journal, const std::string& name) { return made<LifeNode>(journal, name); }
    void onEnter() override {
        // The base call comes first, so the node's own entry is in the journal before anything its
        // action causes.
        JournalNode::onEnter();
        actOn("enter");
    }
    void onExit() override {
        JournalNode::onExit();
        actOn("exit");
    }
    void cleanup() override {
        JournalNode::cleanup();
        actOn("cleanup");
    }
    std::string on;
    std::function<void()> act;

private:
    void actOn(const char* what) {
        if (!act || on != what) return;
        // Emptied before the call, so a change that leads back to this node cannot run the same
        // action twice or overwrite the function while it runs.
        auto action = std::move(act);
        act = nullptr;
        action();
    }
};

struct LifeChange {
    const char* name;
    const char* phase;  // the walk under test: "enter", "exit" (after entering) or "cleanup" (after both)
    const char* actor;
    std::function<void(Node* root, Journal* journal)> change;
    Journal journal;  // of that walk alone
};

// root holds a, b and c; a walk calls each child it holds at its start once, passes by one
// removed before its turn and leaves one added during it to its own entry.
TEST_F(SceneGraphTest, LifeCycleWalkOverAChildListChangedDuringItCallsEachChildOnce) {
    const auto child = [](Node* root, const char* name) { return root->getChildByName(name); };
    // A child removed in the enter walk gets exit and cleanup at once, even if its own turn had
    // not come. In the exit walk, a child that has already left gets only its cleanup when
    // removed, not a second exit. A child added while its parent is entering enters right away, so
    // e comes before b.
    const std::vector<LifeChange> cases = {
        {"a's entry removes b before its turn", "enter", "a",
         [&](Node* root, Journal*) { child(root, "b")->removeFromParent(); },
         {"enter a", "exit b", "cleanup b", "enter c", "enter root"}},
        {"b's entry removes a, entered already", "enter", "b",
         [&](Node* root, Journal*) { child(root, "a")->removeFromParent(); },
         {"enter a", "enter b", "exit a", "cleanup a", "enter c", "enter root"}},
        {"a's entry adds e", "enter", "a", [](Node* root, Journal* j) { root->addChild(JournalNode::make(j, "e")); },
         {"enter a", "enter e", "enter b", "enter c", "enter root"}},
        {"a's entry takes b out and puts it back", "enter", "a",
         [&](Node* root, Journal*) {
             Node* b = child(root, "b");
             // This hold carries b across the gap between leaving root and being added again.
             // Adding it back makes it enter at once, and the walk must not enter it a second
             // time.
             b->retain();
             b->removeFromParent();
             root->addChild(b);
             b->release();
         },
         {"enter a", "exit b", "cleanup b", "enter b", "enter c", "enter root"}},
        {"a's exit removes c before its turn", "exit", "a",
         [&](Node* root, Journal*) { child(root, "c")->removeFromParent(); },
         {"exit root", "exit a", "exit c", "cleanup c", "exit b"}},
        {"b's exit removes a, gone already", "exit", "b",
         [&](Node* root, Journal*) { child(root, "a")->removeFromParent(); },
         {"exit root", "exit a", "exit b", "cleanup a", "exit c"}},
        {"a's cleanup removes b", "cleanup", "a", [&](Node* root, Journal*) { child(root, "b")->removeFromParent(); },
         {"cleanup root", "cleanup a", "cleanup b", "cleanup c"}},
    };
    for (const LifeChange& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        auto* root = LifeNode::make(&journal, "root");
        // Keeps the nodes that a change takes off root within reach of the last check. The
        // pointers stay good because no frame runs here to drain the pool.
        std::vector<Node*> made;
        for (const char* name : {"a", "b", "c"}) {
            made.push_back(LifeNode::make(&journal, name));
            root->addChild(made.back());
        }
        auto* actor = static_cast<LifeNode*>(child(root, c.actor));
        actor->on = c.phase;
        actor->act = [&c, root, &journal] { c.change(root, &journal); };
        const std::string phase = c.phase;
        root->onEnter();
        // Each phase needs the ones before it, so they are run in order and the journal is emptied
        // before each. The actor stays quiet in the earlier phases because its `on` names the
        // later one.
        if (phase != "enter") {
            journal.clear();
            root->onExit();
        }
        if (phase == "cleanup") {
            journal.clear();
            root->cleanup();
        }
        EXPECT_EQ(journal, c.journal);
        // Running exactly while held by a running root.
        for (Node* n : made) EXPECT_EQ(n->isRunning(), root->isRunning() && n->getParent() == root) << n->getName();
    }
}

// A child whose end takes a sibling off their parent, as a screen's view may when the parent goes.
class SiblingTaker : public Node {
public:
    // Not owned. It has to be null or point to a living node when this node is destroyed.
    Node* sibling = nullptr;
    ~SiblingTaker() override {
        if (sibling != nullptr) sibling->removeFromParentAndCleanup(true);
    }
};

TEST_F(SceneGraphTest, AParentGoingReleasesEachChildOnceWhenOneChildsEndRemovesASibling) {
    // Each new node starts with one count held by the test, and addChild adds the parent's. After
    // the releases below, taker and middle belong to the parent alone, so they go when it goes.
    auto* parent = new Node();
    auto* taker = new SiblingTaker();
    auto* middle = new Node();
    auto* last = new Node();
    parent->addChild(taker);
    parent->addChild(middle);
    parent->addChild(last);
    taker->sibling = middle;
    taker->release();
    last->retain();  // held elsewhere too, as a kept root is
    middle->release();
    last->release();
    // One count from new, one from the parent and one from retain make 3, and the release takes it
    // to 2.
    ASSERT_EQ(last->getReferenceCount(), 2u);
    // Destroying the parent ends taker, whose destructor takes middle off the same child list that
    // is being let go. A walk that lost its place there could release last twice or not at all.
    parent->release();
    // The parent's share only: the other holder keeps it.
    EXPECT_EQ(last->getReferenceCount(), 1u);
    // The link is cleared as well, so the surviving node does not point to a destroyed parent.
    EXPECT_EQ(last->getParent(), nullptr);
    last->release();
}

}  // namespace
