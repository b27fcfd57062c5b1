#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "BehaviorTestSupport.h"
#include "comm/TEvent.h"
#include "comm/TEventDispathcher.h"
#include "comm/TEventHandle.h"
#include "comm/TEventManager.h"
#include "inc/AndBNode.h"
#include "inc/ExcuseNode.h"
#include "inc/FalseBNode.h"
#include "inc/IFBNode.h"
#include "inc/OrBNode.h"
#include "inc/ParallelBNode.h"
#include "inc/RandomBNode.h"
#include "inc/SelectorBNode.h"
#include "inc/SequenceBNode.h"
#include "inc/TrueBNode.h"

namespace {

using namespace behaviortest;
using Results = std::vector<BNodeState>;
const BNodeState S = BNodeState::Success;
const BNodeState F = BNodeState::Failure;

// One composite built from scripted actions, run under a probe for `frames` frames.
struct CompositeCase {
    const char* name;
    std::function<BaseBNode*(CallLog&)> build;
    int frames;
    CallLog calls;  // enter and exit calls, in order (frame calls left out)
    Results results;
};

void PrintTo(const CompositeCase& c, std::ostream* os) { *os << c.name; }

CallLog entersAndExits(const CallLog& log) {
    CallLog kept;
    for (const std::string& call : log)
        if (call.find(":enter") != std::string::npos || call.find(":exit") != std::string::npos) kept.push_back(call);
    return kept;
}

class Composites : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(Composites, ReportWhatTheirChildrenDecide) {
    const CompositeCase& c = GetParam();
    CallLog log;
    ResultProbe probe;
    probe.run(c.build(log));
    for (int i = 0; i < c.frames; ++i) frame();
    EXPECT_EQ(entersAndExits(log), c.calls);
    EXPECT_EQ(probe.results, c.results);
    probe.onUnistall();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Composites,
    ::testing::Values(
        CompositeCase{"sequenceStopsAtTheFailingSecond",
                      [](CallLog& l) {
                          return compose(SequenceBNode::create(),
                                         {act(l, "a", succeeds(1)), act(l, "b", fails(1)), act(l, "c", succeeds())});
                      },
                      4, {"a:enter", "a:exit", "b:enter", "b:exit"}, {F}},
        CompositeCase{"sequenceOfInstantChildrenEndsInTheFirstCall",
                      [](CallLog& l) {
                          return compose(SequenceBNode::create(), {act(l, "a", succeeds()), TrueBNode::create(),
                                                                   act(l, "b", succeeds())});
                      },
                      0, {"a:enter", "a:exit", "b:enter", "b:exit"}, {S}},
        CompositeCase{"selectorStopsAtTheFirstSuccess",
                      [](CallLog& l) {
                          return compose(SelectorBNode::create(),
                                         {act(l, "a", fails(1)), act(l, "b", succeeds(1)), act(l, "c", succeeds())});
                      },
                      4, {"a:enter", "a:exit", "b:enter", "b:exit"}, {S}},
        CompositeCase{"selectorFailsAfterTheLast",
                      [](CallLog& l) { return compose(SelectorBNode::create(), {act(l, "a", fails()), act(l, "b", fails())}); },
                      0, {"a:enter", "a:exit", "b:enter", "b:exit"}, {F}},
        CompositeCase{"andIsASequence",
                      [](CallLog& l) {
                          return compose(AndBNode::create(),
                                         {act(l, "a", succeeds()), act(l, "b", fails(1)), act(l, "c", succeeds())});
                      },
                      2, {"a:enter", "a:exit", "b:enter", "b:exit"}, {F}},
        CompositeCase{"andSucceedsAfterTheLast",
                      [](CallLog& l) { return compose(AndBNode::create(), {act(l, "a", succeeds()), act(l, "b", succeeds(2))}); },
                      3, {"a:enter", "a:exit", "b:enter", "b:exit"}, {S}},
        CompositeCase{"orIsASelector",
                      [](CallLog& l) {
                          return compose(OrBNode::create(), {act(l, "a", fails()), act(l, "b", succeeds()), act(l, "c", succeeds())});
                      },
                      0, {"a:enter", "a:exit", "b:enter", "b:exit"}, {S}},
        CompositeCase{"orFailsAfterTheLast",
                      [](CallLog& l) { return compose(OrBNode::create(), {act(l, "a", fails(1)), act(l, "b", fails())}); },
                      2, {"a:enter", "a:exit", "b:enter", "b:exit"}, {F}},
        CompositeCase{"parallelSucceedsOnceAfterTheSecondSuccess",
                      [](CallLog& l) { return compose(ParallelBNode::create(), {act(l, "a", succeeds(1)), act(l, "b", succeeds(3))}); },
                      5, {"a:enter", "b:enter", "a:exit", "b:exit"}, {S}},
        CompositeCase{"parallelFailsAtOnceAndInterruptsTheOthers",
                      [](CallLog& l) {
                          return compose(ParallelBNode::create(),
                                         {act(l, "a", fails(1)), act(l, "b", waits()), act(l, "c", succeeds(4))});
                      },
                      6, {"a:enter", "b:enter", "c:enter", "a:exit", "b:exit", "c:exit"}, {F}},
        CompositeCase{"parallelFailingInsideItsStartStartsNoMore",
                      [](CallLog& l) {
                          return compose(ParallelBNode::create(), {act(l, "a", waits()), act(l, "b", fails()), act(l, "c", waits())});
                      },
                      2, {"a:enter", "b:enter", "b:exit", "a:exit"}, {F}},
        CompositeCase{"ifConditionSuccessWithAFailingThenBranchSucceeds",
                      [](CallLog& l) {
                          return compose(IFBNode::create(), {act(l, "cond", succeeds(1)), act(l, "then", fails(1)), act(l, "else", succeeds())});
                      },
                      3, {"cond:enter", "cond:exit", "then:enter", "then:exit"}, {S}},
        CompositeCase{"ifFailingConditionRunsTheElseBranch",
                      [](CallLog& l) {
                          return compose(IFBNode::create(), {act(l, "cond", fails()), act(l, "then", succeeds()), act(l, "else", fails())});
                      },
                      0, {"cond:enter", "cond:exit", "else:enter", "else:exit"}, {S}},
        CompositeCase{"ifFailingConditionWithAnEmptyElseSlotFails",
                      [](CallLog& l) { return compose(IFBNode::create(), {act(l, "cond", fails()), act(l, "then", succeeds())}); },
                      1, {"cond:enter", "cond:exit"}, {F}},
        CompositeCase{"ifWithoutAConditionFails", [](CallLog&) { return IFBNode::create(); }, 0, {}, {F}},
        CompositeCase{"trueReportsAtOnceAndNeverRunsItsChildren",
                      [](CallLog& l) { return compose(TrueBNode::create(), {act(l, "a", succeeds())}); }, 1, {}, {S}},
        CompositeCase{"falseReportsAtOnceAndNeverRunsItsChildren",
                      [](CallLog& l) { return compose(FalseBNode::create(), {act(l, "a", succeeds())}); }, 1, {}, {F}},
        CompositeCase{"sequenceReachingAnEmptySlotFails",
                      [](CallLog& l) { return compose(SequenceBNode::create(), {act(l, "a", succeeds()), nullptr}); },
                      1, {"a:enter", "a:exit"}, {F}},
        CompositeCase{"parallelWithAnEmptySlotFailsAndInterruptsWhatItStarted",
                      [](CallLog& l) { return compose(ParallelBNode::create(), {act(l, "a", waits()), nullptr}); },
                      1, {"a:enter", "a:exit"}, {F}},
        CompositeCase{"sequenceWithoutChildrenNeverReports", [](CallLog&) { return SequenceBNode::create(); }, 2, {}, {}},
        CompositeCase{"parallelWithoutChildrenNeverReports", [](CallLog&) { return ParallelBNode::create(); }, 2, {}, {}},
        CompositeCase{"actionNodeWithoutAnActionNeverReports", [](CallLog&) { return actionNode(nullptr); }, 2, {}, {}},
        CompositeCase{"randomWhoseChildrenWeighNothingStartsNone",
                      [](CallLog& l) {
                          BaseBNode* a = act(l, "a", succeeds());
                          a->setWeight(0);
                          return compose(RandomBNode::create(), {a});
                      },
                      2, {}, {}},
        CompositeCase{"randomWithoutChildrenStartsNone", [](CallLog&) { return RandomBNode::create(); }, 2, {}, {}},
        CompositeCase{"randomPassesItsChildsResultOn",
                      [](CallLog& l) { return compose(RandomBNode::create(), {act(l, "a", fails(1))}); },
                      2, {"a:enter", "a:exit"}, {F}}),
    [](const auto& info) { return std::string(info.param.name); });

// How often each of two children of a Random node is started over many runs.
std::pair<int, int> drawCounts(int weightA, int weightB, int runs) {
    CallLog log;
    BaseBNode* a = act(log, "a", succeeds());
    BaseBNode* b = act(log, "b", succeeds());
    a->setWeight(weightA);
    b->setWeight(weightB);
    ResultProbe probe;
    RandomBNode* random = compose(RandomBNode::create(), {a, b});
    probe.run(random);
    for (int i = 1; i < runs; ++i) probe.excuseChild(random);
    int countA = 0;
    int countB = 0;
    for (const std::string& call : log) {
        if (call == "a:enter") ++countA;
        if (call == "b:enter") ++countB;
    }
    EXPECT_EQ(static_cast<int>(probe.results.size()), runs);
    probe.onUnistall();
    return {countA, countB};
}

TEST(RandomNode, DrawsChildrenInProportionToTheirWeights) {
    struct Draw {
        int weightA, weightB;
        double shareA;
    };
    const int runs = 20000;
    for (const Draw& d : {Draw{1, 1, 0.5}, Draw{3, 1, 0.75}}) {
        std::srand(20261226);
        auto [countA, countB] = drawCounts(d.weightA, d.weightB, runs);
        EXPECT_EQ(countA + countB, runs);
        // Five standard deviations of a binomial count.
        const double bound = 5.0 * std::sqrt(runs * d.shareA * (1.0 - d.shareA));
        EXPECT_NEAR(countA, runs * d.shareA, bound) << d.weightA << ":" << d.weightB;
    }
}

TEST(RandomNode, NeverDrawsAChildOfWeightZero) {
    std::srand(7);
    auto [countA, countB] = drawCounts(2, 0, 2000);
    EXPECT_EQ(countA, 2000);
    EXPECT_EQ(countB, 0);
}

// A runner with a listener counting its finish events; `onFinish` may do more.
struct Owner {
    Owner() {
        TEventHandle<Owner> handle(this, &Owner::finished);
        runner.getDispatcher()->addEventListener(ExcuseNode::kTreeFinished, handle);
    }
    void finished(TEvent*) {
        ++finishes;
        if (!onFinish) return;
        std::function<void()> call = onFinish;  // may delete this owner and its members
        call();
    }
    ExcuseNode runner;
    BehaviorTarget target;
    int finishes = 0;
    std::function<void()> onFinish;
};

class Runner : public ::testing::Test {
protected:
    void TearDown() override {
        drainPool();
        TEventManager::getInstance()->update(0);
    }
    CallLog log;
};

TEST_F(Runner, RootTrueDispatchesTheFinishEventInsideStart) {
    Owner owner;
    owner.runner.start(&owner.target, TrueBNode::create());
    EXPECT_EQ(owner.finishes, 1);
}

TEST_F(Runner, StartWithTheInstalledRootDoesNothing) {
    Owner owner;
    BaseBNode* root = compose(SequenceBNode::create(), {act(log, "a", waits())});
    owner.runner.start(&owner.target, root);
    owner.runner.start(&owner.target, root);
    EXPECT_EQ(log, (CallLog{"a:install", "a:enter"}));
}

TEST_F(Runner, StopThenStartWithAnotherRootRunsTheNewTree) {
    Owner owner;
    owner.runner.start(&owner.target, compose(SequenceBNode::create(), {act(log, "old", waits())}));
    owner.runner.stop();
    owner.runner.start(&owner.target, compose(SequenceBNode::create(), {act(log, "new", succeeds(1))}));
    frame();
    EXPECT_EQ(log, (CallLog{"old:install", "old:enter", "old:uninstall", "new:install", "new:enter", "new:frame",
                            "new:exit"}));
    EXPECT_EQ(owner.finishes, 1);
}

TEST_F(Runner, StartingAnotherRootUninstallsThePreviousOne) {
    Owner owner;
    owner.runner.start(&owner.target, compose(SequenceBNode::create(), {act(log, "old", waits())}));
    owner.runner.start(&owner.target, compose(SequenceBNode::create(), {act(log, "new", waits())}));
    EXPECT_EQ(log, (CallLog{"old:install", "old:enter", "old:uninstall", "new:install", "new:enter"}));
}

TEST_F(Runner, ExitLeavesTheRunningActionOnceWithoutFinishingAndRestartBeginsAgain) {
    Owner owner;
    owner.runner.start(&owner.target,
                       compose(SequenceBNode::create(), {act(log, "a", succeeds(1)), act(log, "b", waits())}));
    frame();
    owner.runner.exit();
    frame();
    // b is entered from a's callback and gets its first call in that same pass.
    EXPECT_EQ(log,
              (CallLog{"a:install", "a:enter", "a:frame", "a:exit", "b:install", "b:enter", "b:frame", "b:exit"}));
    EXPECT_EQ(owner.finishes, 0);
    log.clear();
    owner.runner.restart();
    EXPECT_EQ(log, (CallLog{"a:enter"}));
}

TEST_F(Runner, StoppingGivesTheRunningActionUninstallAndNoExit) {
    Owner owner;
    owner.runner.start(&owner.target, compose(SequenceBNode::create(), {act(log, "a", waits())}));
    frame();
    owner.runner.stop();
    frame();
    EXPECT_EQ(log, (CallLog{"a:install", "a:enter", "a:frame", "a:uninstall"}));
    EXPECT_EQ(owner.finishes, 0);
}

TEST_F(Runner, AnActionEndingInItsEnterIsLeftOnceAndNeverCalledPerFrame) {
    Owner owner;
    owner.runner.start(&owner.target, compose(SequenceBNode::create(), {act(log, "a", succeeds()), act(log, "b", waits())}));
    frame();
    frame();
    EXPECT_EQ(log, (CallLog{"a:install", "a:enter", "a:exit", "b:install", "b:enter", "b:frame", "b:frame"}));
}

TEST_F(Runner, ANodeEnteredDuringAPassFromAnEarlierCallbackRunsInThatPass) {
    Owner owner;
    owner.runner.start(&owner.target, compose(SequenceBNode::create(), {act(log, "a", succeeds(1)), act(log, "b", succeeds(1))}));
    frame();
    EXPECT_EQ(log, (CallLog{"a:install", "a:enter", "a:frame", "a:exit", "b:install", "b:enter", "b:frame", "b:exit"}));
    EXPECT_EQ(owner.finishes, 1);
}

TEST_F(Runner, ARestartedTreeReusesItsActions) {
    Owner owner;
    owner.runner.start(&owner.target, compose(SequenceBNode::create(), {act(log, "a", succeeds())}));
    owner.runner.restart();
    EXPECT_EQ(log, (CallLog{"a:install", "a:enter", "a:exit", "a:enter", "a:exit"}));
    EXPECT_EQ(owner.finishes, 2);
}

TEST_F(Runner, AnActionReadsTheTreesTarget) {
    struct Target {
        int value = 42;
    } object;
    Owner owner;
    owner.target.setValue(object);
    auto* action = ScriptedAction::make(&log, "a", waits());
    owner.runner.start(&owner.target, compose(SequenceBNode::create(), {actionNode(action)}));
    Target* seen = nullptr;
    action->getTarget(seen);
    ASSERT_EQ(seen, &object);
    EXPECT_EQ(seen->value, 42);
}

TEST(ActionParams, AnAbsentNameOrAnotherTypeLeavesTheDefault) {
    auto* action = ScriptedAction::make(nullptr, "a", waits());
    action->addParam<int>("speed", 5);
    action->addParam<int>("speed", 9);  // the first value stays
    action->addParam<std::string>("text", "go");
    int speed = -1, missing = 7;
    float asFloat = 1.5f;
    std::string text;
    action->getParam("speed", speed);
    action->getParam("nothing", missing);
    action->getParam("speed", asFloat);
    action->getParam("text", text);
    EXPECT_EQ(speed, 5);
    EXPECT_EQ(missing, 7);
    EXPECT_FLOAT_EQ(asFloat, 1.5f);
    EXPECT_EQ(text, "go");
}

TEST(ActionNodeDeath, ASecondActionIsAProgrammingError) {
    EXPECT_DEATH(
        {
            ActionBNode* node = ActionBNode::create();
            node->configAction(ScriptedAction::make(nullptr, "a", waits()));
            node->configAction(ScriptedAction::make(nullptr, "b", waits()));
        },
        "m_action == NULL");
}

// The finish listener deletes the runner's owner while the reports that led to the event are
// still on the stack; the sanitizer run watches every step after that.
class TornDown : public ::testing::TestWithParam<int> {};

TEST_P(TornDown, TheTreeMayBeDeletedInsideItsOwnFinishEvent) {
    CallLog log;
    const int frames = GetParam();
    auto* owner = new Owner;
    owner->onFinish = [&owner] {
        delete owner;
        owner = nullptr;
    };
    BaseBNode* inner = compose(ParallelBNode::create(), {act(log, "a", succeeds(frames)), act(log, "b", succeeds(frames))});
    BaseBNode* root = compose(SequenceBNode::create(), {TrueBNode::create(), inner});
    root->retain();
    owner->runner.start(&owner->target, root);
    root->release();
    drainPool();
    for (int i = 0; i < frames + 1; ++i) frame();
    EXPECT_EQ(owner, nullptr);
    TEventManager::getInstance()->update(0);
}

INSTANTIATE_TEST_SUITE_P(Runs, TornDown, ::testing::Values(0, 1, 2));

}  // namespace
