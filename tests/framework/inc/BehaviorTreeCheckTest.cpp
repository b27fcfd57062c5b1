/*
 * Builds behaviour-tree messages in memory, breaks each in one chosen way and checks whether
 * fightNS::checkBehaviorTree accepts it and how it words a refusal. The table cases each take a
 * fresh baseFile(), run it through their mutate function and check the tree at index 0, with
 * registered() as the lookup of known action ids. The later tests build long chains and webs of
 * references to reach the bounds on depth and child slots, which count a referenced tree as if it
 * were expanded in place. Each test makes its own message, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "inc/BehaviorTreeCheck.h"

namespace {

using namespace toolData::behavior;

// Knows 501, which baseFile() uses, and not 777, which one case swaps in. It is also false for 0,
// yet the case with action id 0 is accepted, so the check must treat 0 as no action rather than
// rely on this answer.
bool registered(int id) { return id == 501 || id == 502; }

// A file whose first tree is a sequence with an action (slot 0) and a true node (slot 1);
// `mutate` breaks it in one way.
struct TreeCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Gets the whole file, not one tree, so a case can also change the second tree.
    std::function<void(BehaviorsSetD&)> mutate;
    bool accepted;
    const char* reason;  // part of the refusal text
};

// The two children fill slots 0 and 1 of a child count of 2 exactly, so a case that adds a child
// must raise the count as well. Index and id differ by one: the tree at index 0 has id 1, the one
// at index 1 has id 2.
BehaviorsSetD baseFile() {
    BehaviorsSetD file;
    BehaviorTreeSetD* tree = file.add_behaviortreesets();
    tree->set_behaviorid(1);
    tree->set_behaviorname("main");
    SequenceBNodeSetD* root = tree->mutable_rootnode();
    root->set_nodetype(10004);
    root->set_childrencount(2);
    ActionBNodeSetD* action = root->add_actionnodes();
    action->set_nodetype(10008);
    action->set_excuseid(501);
    action->set_sortidx(0);
    TrueBNodeSetD* yes = root->add_truenodes();
    yes->set_nodetype(10009);
    yes->set_sortidx(1);
    // A second tree that the first can refer to.
    BehaviorTreeSetD* sub = file.add_behaviortreesets();
    sub->set_behaviorid(2);
    sub->set_behaviorname("sub");
    sub->mutable_rootnode()->set_nodetype(10003);
    return file;
}

// `tree` is the index in the file, not the behaviour id: root(f, 1) is the root of the tree with
// id 2.
SequenceBNodeSetD* root(BehaviorsSetD& f, int tree = 0) { return f.mutable_behaviortreesets(tree)->mutable_rootnode(); }

// Makes room by raising the count by one, so `slot` has to be the old count to leave no gap. On
// the base root the count goes from 2 to 3 and the new slot is 2.
void addReference(SequenceBNodeSetD* node, int id, int slot) {
    node->set_childrencount(node->childrencount() + 1);
    BehaviorBNodeSetD* ref = node->add_behaviornodes();
    ref->set_behaviorid(id);
    ref->set_sortidx(slot);
}

class TreeCheck : public ::testing::TestWithParam<TreeCase> {};

// A refusal must contain both the reason and the quoted name of the tree the check started from.
// That holds even where the fault lies in "sub" and is reached through a reference, as in
// deepUnknownKind.
TEST_P(TreeCheck, AcceptsSoundTreesAndRefusesBrokenOnesWithAReason) {
    BehaviorsSetD file = baseFile();
    GetParam().mutate(file);
    std::string why;
    bool ok = fightNS::checkBehaviorTree(file, file.behaviortreesets(0), registered, &why);
    EXPECT_EQ(ok, GetParam().accepted);
    if (!GetParam().accepted) {
        EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
        EXPECT_NE(why.find("\"main\""), std::string::npos) << why;
    }
}

// With a child count of 2 the valid slots are 0 and 1, so sort index 2 is outside. Cutting the
// count to 1 leaves only slot 0 and puts the true node at slot 1 outside in the same way. A
// reference to id 99, which no tree has, is accepted, while a reference back to a tree already
// being expanded is a cycle.
INSTANTIATE_TEST_SUITE_P(
    Trees, TreeCheck,
    ::testing::Values(
        TreeCase{"sound", [](BehaviorsSetD&) {}, true, ""},
        TreeCase{"actionWithoutId", [](BehaviorsSetD& f) { root(f)->mutable_actionnodes(0)->set_excuseid(0); },
                 true, ""},
        TreeCase{"referenceToMissingTree", [](BehaviorsSetD& f) { addReference(root(f), 99, 2); }, true, ""},
        TreeCase{"referenceToOtherTree", [](BehaviorsSetD& f) { addReference(root(f), 2, 2); }, true, ""},
        TreeCase{"noRoot", [](BehaviorsSetD& f) { f.mutable_behaviortreesets(0)->clear_rootnode(); }, false,
                 "no root"},
        TreeCase{"sortIndexPastChildren", [](BehaviorsSetD& f) { root(f)->mutable_truenodes(0)->set_sortidx(2); },
                 false, "outside"},
        TreeCase{"negativeSortIndex", [](BehaviorsSetD& f) { root(f)->mutable_truenodes(0)->set_sortidx(-1); },
                 false, "outside"},
        TreeCase{"childCountTooSmall", [](BehaviorsSetD& f) { root(f)->set_childrencount(1); }, false, "outside"},
        TreeCase{"twoChildrenOneSlot", [](BehaviorsSetD& f) { root(f)->mutable_truenodes(0)->set_sortidx(0); },
                 false, "two children"},
        TreeCase{"unknownKind", [](BehaviorsSetD& f) { root(f)->mutable_truenodes(0)->set_nodetype(10011); },
                 false, "unknown node kind 10011"},
        TreeCase{"rootKindZero", [](BehaviorsSetD& f) { root(f)->set_nodetype(0); }, false, "unknown node kind 0"},
        TreeCase{"unregisteredAction", [](BehaviorsSetD& f) { root(f)->mutable_actionnodes(0)->set_excuseid(777); },
                 false, "unregistered action id 777"},
        TreeCase{"selfReference", [](BehaviorsSetD& f) { addReference(root(f), 1, 2); }, false, "cycle"},
        TreeCase{"indirectCycle",
                 [](BehaviorsSetD& f) {
                     // The path runs from id 1 to id 2 and back to id 1, so neither tree refers to
                     // itself directly.
                     addReference(root(f), 2, 2);
                     addReference(root(f, 1), 1, 0);
                 },
                 false, "cycle"},
        TreeCase{"deepUnknownKind",
                 [](BehaviorsSetD& f) {
                     // The bad node sits in the second tree, so it is found only if the check
                     // follows the reference out of the first.
                     addReference(root(f), 2, 2);
                     SequenceBNodeSetD* sub = root(f, 1);
                     sub->set_childrencount(1);
                     auto* child = sub->add_sequencenods();
                     child->set_nodetype(5);
                 },
                 false, "unknown node kind 5"}),
    [](const auto& info) { return std::string(info.param.name); });

// A cycle means that a tree appears again below itself, not merely that it appears twice. Both
// references hang side by side under one root, so a check that only remembered visited ids would
// wrongly refuse this file.
TEST(TreeCheckReuse, ATreeReferencedTwiceIsNoCycle) {
    BehaviorsSetD file = baseFile();
    addReference(root(file), 2, 2);
    addReference(root(file), 2, 3);
    EXPECT_TRUE(fightNS::checkBehaviorTree(file, file.behaviortreesets(0), registered));
}

}  // namespace

namespace {

// A chain of `levels` sequences below the root of the first tree, each holding the next.
void nest(BehaviorsSetD& file, int levels) {
    SequenceBNodeSetD* node = root(file);
    for (int i = 0; i < levels; ++i) {
        // The count is raised first, so count minus one is the new last slot: 2 on the base root,
        // then 0 on each child below it.
        node->set_childrencount(node->childrencount() + 1);
        SequenceBNodeSetD* child = node->add_sequencenods();
        child->set_nodetype(10004);
        child->set_sortidx(node->childrencount() - 1);
        node = child;
    }
}

// Depth is counted along the expanded path, so 40 trees of 8 levels give 320, over the bound of
// 256. Starting at index 10, which is id 11, leaves trees 11 to 40, and 30 times 8 is 240, within
// it.
TEST(TreeCheckBounds, RefusesTreesNestedTooDeepThroughReferences) {
    // Forty trees, each eight levels deep and ending in a reference to the next: 320 levels
    // once expanded, although no single tree is deep.
    BehaviorsSetD file;
    for (int id = 1; id <= 40; ++id) {
        BehaviorTreeSetD* tree = file.add_behaviortreesets();
        tree->set_behaviorid(id);
        tree->set_behaviorname("t" + std::to_string(id));
        SequenceBNodeSetD* node = tree->mutable_rootnode();
        node->set_nodetype(10004);
        // Seven children below the root make eight levels; `node` ends on the deepest one, which
        // takes the reference.
        for (int level = 0; level < 7; ++level) {
            node->set_childrencount(1);
            node = node->add_sequencenods();
            node->set_nodetype(10004);
        }
        // The last tree has no reference, so the chain ends without a cycle or a missing tree.
        if (id < 40) addReference(node, id + 1, 0);
    }
    std::string why;
    EXPECT_FALSE(fightNS::checkBehaviorTree(file, file.behaviortreesets(0), registered, &why));
    EXPECT_NE(why.find("nested deeper than 256"), std::string::npos) << why;
    // The last trees alone stay within the bound: 8 levels per tree, 30 trees.
    EXPECT_TRUE(fightNS::checkBehaviorTree(file, file.behaviortreesets(10), registered));
}

TEST(TreeCheckBounds, AcceptsTwoHundredLevelsAndRefusesAHugeChildCount) {
    BehaviorsSetD deep = baseFile();
    nest(deep, 200);
    EXPECT_TRUE(fightNS::checkBehaviorTree(deep, deep.behaviortreesets(0), registered));

    BehaviorsSetD wide = baseFile();
    // Only the count is changed; the root still has two children, so the refusal has to come from
    // the number itself.
    root(wide)->set_childrencount(2000000000);
    std::string why;
    EXPECT_FALSE(fightNS::checkBehaviorTree(wide, wide.behaviortreesets(0), registered, &why));
    EXPECT_NE(why.find("more than 65536 child slots"), std::string::npos) << why;
}

// Trees 1 to 17 have two slots each, only 34 as stored. Expanded, tree k appears 2^(k-1) times,
// which gives 2 * (2^17 - 1) = 262142 slots, over the bound of 65536. The path is only 18 trees
// deep and has no cycle, so no other rule refuses it first.
TEST(TreeCheckBounds, CountsTheSlotsOfEveryExpansionOfAReference) {
    // Tree k refers to tree k+1 twice: tree 1 expands 2^17 copies of the last tree.
    BehaviorsSetD file;
    for (int id = 1; id <= 18; ++id) {
        BehaviorTreeSetD* tree = file.add_behaviortreesets();
        tree->set_behaviorid(id);
        SequenceBNodeSetD* node = tree->mutable_rootnode();
        node->set_nodetype(10004);
        if (id < 18) {
            addReference(node, id + 1, 0);
            addReference(node, id + 1, 1);
        }
    }
    std::string why;
    EXPECT_FALSE(fightNS::checkBehaviorTree(file, file.behaviortreesets(0), registered, &why));
    EXPECT_NE(why.find("child slots"), std::string::npos) << why;
}

}  // namespace
