#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "BehaviorTestSupport.h"
#include "comm/TEventManager.h"
#include "inc/BehaviorManager.h"

namespace {

using namespace behaviortest;
using namespace toolData::behavior;

CallLog* g_log = nullptr;

// A test action configured by the file: string "name", int "fail" (1 fails), int "frames",
// int "waits" (1 never ends). Logs "name:enter#n" with its own count of runs.
class FileAction : public ScriptedAction {
public:
    FileAction() : ScriptedAction(g_log, "", succeeds()) {}
    static BehaviorAction* create() {
        auto* action = new FileAction();
        action->autorelease();
        return action;
    }
    void onInstall(BehaviorTarget*) override { getParam("name", name_); }
    void onEnter() override {
        int fail = 0, waitsFlag = 0;
        getParam("fail", fail);
        getParam("frames", script_.frames);
        getParam("waits", waitsFlag);
        script_.result = fail == 1 ? BNodeState::Failure : BNodeState::Success;
        script_.waits = waitsFlag == 1;
        ++runs_;
        note(("enter#" + std::to_string(runs_)).c_str());
        left_ = script_.frames;
        if (!script_.waits && left_ == 0) endWith(script_.result);
    }

private:
    int runs_ = 0;
};

// Records what it reads under "x" as int, float and string.
class ParamReader : public BehaviorAction {
public:
    static BehaviorAction* create() {
        auto* action = new ParamReader();
        action->autorelease();
        return action;
    }
    void onEnter() override {
        int asInt = -1;
        float asFloat = -1.0f;
        std::string asString = "none";
        getParam("x", asInt);
        getParam("x", asFloat);
        getParam("x", asString);
        g_log->push_back("int " + std::to_string(asInt) + " float " + std::to_string(asFloat) + " string " + asString +
                         " idx " + std::to_string(getIdx()));
    }
    void onExit() override {}
};

constexpr int kFileAction = 501;
constexpr int kParamReader = 502;

class TestManager : public fightNS::BehaviorManager {
public:
    TestManager() {
        registerAction(kFileAction, FileAction::create);
        registerAction(kParamReader, ParamReader::create);
    }
    ~TestManager() override { m_excuseNode.stop(); }
    void praseBehaviorNode(const BehaviorBNodeSetD& reference, BaseBNode* parent) override {
        attachReference(file, reference, parent);
    }
    BaseBNode* build(const std::string& name) { return buildTreeByName(file, name); }
    bool run(const std::string& name) {
        BaseBNode* root = build(name);
        if (root == nullptr) return false;
        m_excuseNode.start(&m_target, root);
        return true;
    }
    BehaviorsSetD file;
};

// Node messages of every list share these fields; each helper claims the next slot.
template <class Parent>
ActionBNodeSetD* addAction(Parent* parent, int slot, int excuseId, const std::string& name) {
    parent->set_childrencount(parent->childrencount() + 1);
    ActionBNodeSetD* action = parent->add_actionnodes();
    action->set_nodetype(10008);
    action->set_sortidx(slot);
    action->set_excuseid(excuseId);
    ActionNodeStringSetD* param = action->add_paramstrings();
    param->set_paramname("name");
    param->set_paramvalue(name);
    return action;
}

template <class Parent>
void addInt(Parent* action, const std::string& name, int value) {
    ActionNodeIntSetD* param = action->add_paramints();
    param->set_paramname(name);
    param->set_paramvalue(value);
}

template <class Parent>
BehaviorBNodeSetD* addReference(Parent* parent, int slot, int treeId) {
    parent->set_childrencount(parent->childrencount() + 1);
    BehaviorBNodeSetD* reference = parent->add_behaviornodes();
    reference->set_behaviorid(treeId);
    reference->set_sortidx(slot);
    return reference;
}

SequenceBNodeSetD* addTree(BehaviorsSetD& file, int id, const std::string& name, int rootKind = 10004) {
    BehaviorTreeSetD* tree = file.add_behaviortreesets();
    tree->set_behaviorid(id);
    tree->set_behaviorname(name);
    tree->mutable_rootnode()->set_nodetype(rootKind);
    return tree->mutable_rootnode();
}

class Builder : public ::testing::Test {
protected:
    Builder() { g_log = &log; }
    void TearDown() override {
        manager.getExcuseNode().stop();
        drainPool();
        TEventManager::getInstance()->update(0);
        g_log = nullptr;
    }
    CallLog log;
    TestManager manager;
};

TEST_F(Builder, ChildrenTakeTheirSlotsBySortIndexAcrossTheLists) {
    SequenceBNodeSetD* root = addTree(manager.file, 1, "order");
    addAction(root, 1, kFileAction, "firstListed");
    addAction(root, 0, kFileAction, "secondListed");
    root->set_childrencount(3);
    IFBNodeSetD* branch = root->add_ifnodes();
    branch->set_nodetype(10006);
    branch->set_sortidx(2);
    branch->set_childrencount(2);
    branch->add_truenodes()->set_nodetype(10009);
    addAction(branch, 1, kFileAction, "then");
    branch->set_childrencount(2);
    ASSERT_TRUE(manager.run("order"));
    EXPECT_EQ(log, (CallLog{"secondListed:enter#1", "secondListed:exit", "firstListed:enter#1", "firstListed:exit",
                            "then:enter#1", "then:exit"}));
}

TEST_F(Builder, ParametersAreFiledIntsThenStringsThenFloatsAndTheFirstNameStays) {
    struct ParamCase {
        const char* name;
        bool withInt, withString, withFloat;
        const char* read;
    };
    const ParamCase cases[] = {
        {"intAndFloat", true, false, true, "int 5 float -1.000000 string none idx 17"},
        {"stringAndFloat", false, true, true, "int -1 float -1.000000 string text idx 17"},
        {"floatOnly", false, false, true, "int -1 float 2.500000 string none idx 17"},
    };
    for (const ParamCase& c : cases) {
        TestManager local;
        SequenceBNodeSetD* root = addTree(local.file, 1, "params");
        root->set_childrencount(1);
        ActionBNodeSetD* action = root->add_actionnodes();
        action->set_nodetype(10008);
        action->set_excuseid(kParamReader);
        action->set_idx(17);
        if (c.withFloat) {
            auto* p = action->add_paramfloats();
            p->set_paramname("x");
            p->set_paramvalue(2.5f);
        }
        if (c.withString) {
            auto* p = action->add_paramstrings();
            p->set_paramname("x");
            p->set_paramvalue("text");
        }
        if (c.withInt) addInt(action, "x", 5);
        log.clear();
        ASSERT_TRUE(local.run("params")) << c.name;
        EXPECT_EQ(log, (CallLog{c.read})) << c.name;
    }
}

TEST_F(Builder, TwoReferencesToOneTreeBuildTwoSubtreesWithTheirOwnActions) {
    SequenceBNodeSetD* root = addTree(manager.file, 1, "twice");
    addReference(root, 0, 2);
    addReference(root, 1, 2);
    addAction(addTree(manager.file, 2, "shared"), 0, kFileAction, "sub");
    BaseBNode* built = manager.build("twice");
    ASSERT_NE(built, nullptr);
    ASSERT_NE(built->getNode(0), nullptr);
    ASSERT_NE(built->getNode(1), nullptr);
    EXPECT_NE(built->getNode(0), built->getNode(1));
    manager.getExcuseNode().start(&manager.getBehaviorTarget(), built);
    // One shared action would count its second run as #2.
    EXPECT_EQ(log, (CallLog{"sub:enter#1", "sub:exit", "sub:enter#1", "sub:exit"}));
}

TEST_F(Builder, AReferenceToAMissingTreeLeavesItsSlotEmpty) {
    SequenceBNodeSetD* root = addTree(manager.file, 1, "missing");
    addAction(root, 0, kFileAction, "first");
    addReference(root, 1, 99);
    BaseBNode* built = manager.build("missing");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getChildCount(), 2);
    EXPECT_EQ(built->getNode(1), nullptr);
    ::testing::internal::CaptureStderr();
    manager.getExcuseNode().start(&manager.getBehaviorTarget(), built);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("slot 1 of 2 holds no child"), std::string::npos) << err;
    EXPECT_EQ(log, (CallLog{"first:enter#1", "first:exit"}));
}

TEST_F(Builder, ExcuseIdZeroMakesAnActionNodeWithoutAnAction) {
    SequenceBNodeSetD* root = addTree(manager.file, 1, "empty");
    addAction(root, 0, 0, "none");
    BaseBNode* built = manager.build("empty");
    ASSERT_NE(built, nullptr);
    auto* node = dynamic_cast<ActionBNode*>(built->getNode(0));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getAction(), nullptr);
}

TEST_F(Builder, TheFirstTreeOfANameIsBuiltAndAnUnknownNameBuildsNothing) {
    addAction(addTree(manager.file, 1, "same"), 0, kFileAction, "first");
    addAction(addTree(manager.file, 2, "same"), 0, kFileAction, "second");
    EXPECT_FALSE(manager.run("other"));
    ASSERT_TRUE(manager.run("same"));
    EXPECT_EQ(log, (CallLog{"first:enter#1", "first:exit"}));
}

TEST_F(Builder, UnderARandomParentAChildWithoutWeightinessIsNeverDrawnAndAReferenceWeighsItsRoot) {
    SequenceBNodeSetD* root = addTree(manager.file, 1, "draw", 10002);
    addAction(root, 0, kFileAction, "weightless");
    addReference(root, 1, 2)->set_weightiness(0);  // its own weight is not read
    SequenceBNodeSetD* sub = addTree(manager.file, 2, "sub");
    sub->set_weightiness(1);
    addAction(sub, 0, kFileAction, "referenced");
    std::srand(99);
    for (int run = 0; run < 40; ++run) {
        manager.getExcuseNode().stop();
        ASSERT_TRUE(manager.run("draw"));
    }
    int referenced = 0;
    for (const std::string& call : log) {
        EXPECT_EQ(call.rfind("referenced:", 0), 0u) << call;
        if (call == "referenced:enter#1") ++referenced;
    }
    EXPECT_EQ(referenced, 40);
}

TEST(BuilderDeath, RegisteringAnActionIdTwiceIsAProgrammingError) {
    EXPECT_DEATH(
        {
            TestManager manager;
            manager.registerAction(kFileAction, FileAction::create);
        },
        "m_actionRegisterMap.find\\(actionId\\) == m_actionRegisterMap.end\\(\\)");
}

struct RefusedCase {
    const char* name;
    void (*breakIt)(BehaviorsSetD&);
    const char* reason;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFile, BuildsNothingAndLogsWhy) {
    CallLog log;
    g_log = &log;
    {
        TestManager manager;
        SequenceBNodeSetD* root = addTree(manager.file, 1, "main");
        addAction(root, 0, kFileAction, "a");
        addAction(root, 1, kFileAction, "b");
        addTree(manager.file, 2, "other");
        GetParam().breakIt(manager.file);
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(manager.run("main"));
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(GetParam().reason), std::string::npos) << err;
        EXPECT_EQ(manager.getExcuseNode().getRoot(), nullptr);
    }
    EXPECT_TRUE(log.empty());
    g_log = nullptr;
}

SequenceBNodeSetD* mainRoot(BehaviorsSetD& f) { return f.mutable_behaviortreesets(0)->mutable_rootnode(); }

INSTANTIATE_TEST_SUITE_P(
    Broken, RefusedFile,
    ::testing::Values(
        RefusedCase{"unknownKind", [](BehaviorsSetD& f) { mainRoot(f)->mutable_actionnodes(1)->set_nodetype(10042); },
                    "unknown node kind 10042"},
        RefusedCase{"slotOutOfRange", [](BehaviorsSetD& f) { mainRoot(f)->mutable_actionnodes(1)->set_sortidx(5); },
                    "sort index 5 outside"},
        RefusedCase{"slotTakenTwice", [](BehaviorsSetD& f) { mainRoot(f)->mutable_actionnodes(1)->set_sortidx(0); },
                    "two children in slot 0"},
        RefusedCase{"unregisteredAction",
                    [](BehaviorsSetD& f) { mainRoot(f)->mutable_actionnodes(1)->set_excuseid(100004); },
                    "unregistered action id 100004"},
        RefusedCase{"cycle",
                    [](BehaviorsSetD& f) {
                        addReference(mainRoot(f), 2, 2);
                        addReference(f.mutable_behaviortreesets(1)->mutable_rootnode(), 0, 1);
                    },
                    "cycle"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
