#include "CityNoticesRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "StepDeadline.h"
#include "comm/TMessage.h"

namespace {

using Names = std::vector<std::string>;
using Nanos = std::chrono::nanoseconds;

// The clocks a phase's wait reads, moved by the test: one frame a step, and the wall clock by
// `wallPerFrame` (a sixtieth of a second, rounded up, unless a case says otherwise).
struct TestClocks {
    unsigned frame = 1;
    std::chrono::steady_clock::time_point wall{};
    Nanos wallPerFrame{16666667};
    void step() {
        ++frame;
        wall += wallPerFrame;
    }
};
TestClocks g_clocks;

class PhasedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_clocks = TestClocks();
        StepDeadline::setClocks([] { return StepDeadline::Reading{g_clocks.frame, g_clocks.wall}; });
    }
    void TearDown() override { StepDeadline::setClocks(nullptr); }
};

// Two phases without pictures: the first's condition holds from its third frame on, the
// second's as `secondComes` says; each settles two frames.
struct Script {
    Names log;
    int frame = 0;
    bool secondActs = true;
    bool secondComes = true;
};

std::vector<PhasedRun::Phase> phasesOf(Script& s) {
    return {{"first",
             [&s] {
                 s.log.push_back("act first @" + std::to_string(s.frame));
                 return true;
             },
             [&s] { return s.frame >= 3; },
             5, 2, ""},
            {"second",
             [&s] {
                 s.log.push_back("act second @" + std::to_string(s.frame));
                 return s.secondActs;
             },
             [&s] { return s.secondComes; },
             4, 2, ""}};
}

// Up to `frames` frames until the run finishes; at the script's frame `reloginAt` (0: none) the
// re-login's 308 comes just before the run's frame.
void runFor(PhasedRun& run, Script& s, int frames, int reloginAt = 0) {
    for (int i = 0; i < frames && !run.finished(); ++i) {
        ++s.frame;
        g_clocks.step();
        if (s.frame == reloginAt) TMessage::getInstance()->sendMsg(308);
        run.eachFrame();
    }
}

TEST_F(PhasedRunTest, EachPhaseActsOnceWaitsForItsConditionSettlesAndHandsOn) {
    struct Case {
        const char* name;
        bool secondActs, secondComes;
        bool succeeded;
        Names log;
    };
    const Case cases[] = {
        // first acts at 1, holds at 3, settles 3 and 4 (two frames), hands on at 5; second acts at 6.
        {"bothCome", true, true, true, {"act first @1", "act second @6"}},
        {"secondNeverComes", true, false, false, {"act first @1", "act second @6"}},
        {"secondCannotAct", false, true, false, {"act first @1", "act second @6"}},
    };
    for (const Case& c : cases) {
        Script s;
        s.secondActs = c.secondActs;
        s.secondComes = c.secondComes;
        PhasedRun run("test", "/nowhere");
        run.setPhases(phasesOf(s));
        runFor(run, s, 3);
        EXPECT_FALSE(run.finished()) << c.name << ": nothing happens before start()";
        EXPECT_TRUE(s.log.empty()) << c.name;
        s.frame = 0;
        run.start();
        runFor(run, s, 40);
        EXPECT_TRUE(run.finished()) << c.name;
        EXPECT_EQ(run.succeeded(), c.succeeded) << c.name;
        EXPECT_EQ(s.log, c.log) << c.name;
    }
}

// The second phase waits four frames after acting at 6: still waiting at 10, failed at 11.
TEST_F(PhasedRunTest, APhaseWhoseConditionDoesNotComeFailsAfterItsWait) {
    Script s;
    s.secondComes = false;
    PhasedRun run("test", "/nowhere");
    run.setPhases(phasesOf(s));
    run.start();
    runFor(run, s, 10);
    EXPECT_FALSE(run.finished());
    runFor(run, s, 1);
    EXPECT_TRUE(run.finished());
    EXPECT_FALSE(run.succeeded());
}

// The wait of four frames after acting at 6 ends only once the wall clock has run its 4/60 s
// too: a game running ahead of the wall (the server's answer keeps wall time) waits longer, and
// frames the run was held through (a re-login) do not count.
TEST_F(PhasedRunTest, AWaitRunsOutOnTheWallClockTooAndNotInFramesHeldBack) {
    struct Case {
        const char* name;
        Nanos wallPerFrame;
        int heldFrames;  // after frame 8, frames the run is not stepped
        int failsAt;     // the script's frame at which the second phase has failed
    };
    const Case cases[] = {
        {"wallKeepsPace", Nanos(16666667), 0, 11},
        {"gameFourTimesAhead", Nanos(4166667), 0, 22},  // 16 frames make 4/60 s of wall
        {"gameSixteenTimesAhead", Nanos(1041667), 0, 70},
        {"wallBehindFrames", Nanos(33333334), 0, 11},  // the frames are the longer wait
        {"heldThroughARelogin", Nanos(16666667), 300, 11},
        // The wall time from the last frame counted to the next is not the wait's: one frame more.
        {"aheadAndHeld", Nanos(4166667), 300, 23},
    };
    for (const Case& c : cases) {
        g_clocks = TestClocks();
        g_clocks.wallPerFrame = c.wallPerFrame;
        Script s;
        s.secondComes = false;
        PhasedRun run("test", "/nowhere");
        run.setPhases(phasesOf(s));
        run.start();
        runFor(run, s, 8);
        for (int i = 0; i < c.heldFrames; ++i) g_clocks.step();
        runFor(run, s, c.failsAt - 9);
        EXPECT_FALSE(run.finished()) << c.name << " at " << s.frame;
        runFor(run, s, 1);
        EXPECT_TRUE(run.finished()) << c.name << " at " << s.frame;
        EXPECT_FALSE(run.succeeded()) << c.name;
    }
}

// A phase that asks the server to push something: a re-login before the push was seen asks
// again, and an ask the gone server could not take waits for the re-login instead of failing.
TEST_F(PhasedRunTest, APushAskedOfTheServerIsAskedAgainAfterAReloginThatCameBeforeIt) {
    struct Case {
        const char* name;
        bool firstAskTaken;
        int reloginAt;  // the script's frame of the re-login (308); 0: none
        int pushedAt;   // the script's frame from which the push is seen; 0: never
        bool succeeded;
        Names log;
    };
    const Case cases[] = {
        {"pushedWithoutRelogin", true, 0, 4, true, {"ask @1"}},
        {"askedAgainAfterTheRelogin", true, 3, 6, true, {"ask @1", "ask @3"}},
        {"serverGoneThenBack", false, 3, 6, true, {"ask @1", "ask @3"}},
        {"serverGoneNoRelogin", false, 0, 0, false, {"ask @1"}},
        {"neverPushed", true, 3, 0, false, {"ask @1", "ask @3"}},
    };
    for (const Case& c : cases) {
        g_clocks = TestClocks();
        Script s;
        PhasedRun run("test", "/nowhere");
        PhasedRun::Phase push{"the push",
                              [&] {
                                  s.log.push_back("ask @" + std::to_string(s.frame));
                                  return s.log.size() > 1 || c.firstAskTaken;
                              },
                              [&] { return c.pushedAt != 0 && s.frame >= c.pushedAt; }, 8, 0, "", true};
        run.setPhases({push});
        run.start();
        runFor(run, s, 40, c.reloginAt);
        EXPECT_TRUE(run.finished()) << c.name;
        EXPECT_EQ(run.succeeded(), c.succeeded) << c.name;
        EXPECT_EQ(s.log, c.log) << c.name;
    }
}

// A phase whose tap a drop may have failed plays the phases again from the one it names when a
// re-login comes after that one acted and before the phase is reached, its tap failed or not;
// a re-login after it was reached, or none, changes nothing.
TEST_F(PhasedRunTest, APhaseCutByAReloginPlaysAgainFromTheOneItNames) {
    struct Case {
        const char* name;
        int reloginAt;  // the script's frame of the re-login (308); 0: none
        int grabbedAt;  // the script's frame from which the second phase is reached
        int barGoneAt;  // the script's frame whose grab finds no bar to tap; 0: none
        Names log;
    };
    const Case cases[] = {
        {"noRelogin", 0, 4, 0, {"push @1", "grab @3"}},
        {"reloginBeforeTheGrabWasSeen", 4, 8, 0, {"push @1", "grab @3", "push @5", "grab @7"}},
        {"barGoneAfterTheRelogin", 3, 8, 3, {"push @1", "grab @3", "push @4", "grab @6"}},
        {"reloginAfterTheGrabWasSeen", 6, 4, 0, {"push @1", "grab @3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_clocks = TestClocks();
        Script s;
        PhasedRun run("test", "/nowhere");
        PhasedRun::Phase push{"the push", [&] {
                                  s.log.push_back("push @" + std::to_string(s.frame));
                                  return true;
                              },
                              nullptr, 30, 0, ""};
        PhasedRun::Phase grab{"the grab", [&] {
                                  s.log.push_back("grab @" + std::to_string(s.frame));
                                  return s.frame != c.barGoneAt;
                              },
                              [&] { return s.frame >= c.grabbedAt; }, 30, 0, ""};
        grab.againFromAfterRelogin = 0;
        run.setPhases({push, grab});
        run.start();
        runFor(run, s, 40, c.reloginAt);
        EXPECT_TRUE(run.succeeded());
        EXPECT_EQ(s.log, c.log);
    }
}

// A phase whose picture must show what it waited for (a battle a re-login may end while the phase
// settles) checks its condition again as it hands on: gone, it waits for it again, and a re-login
// since plays the phases again from the one it names.
TEST_F(PhasedRunTest, APhaseThatMustHoldWhenPicturedWaitsAgainWhenItsConditionWentAsItSettled) {
    struct Case {
        const char* name;
        int goneAt;     // the battle shows from frame 3 up to this frame
        int reloginAt;  // 0: none
        int backAt;     // the battle shows again from this frame; 0: never
        bool succeeded;
        Names log;
    };
    const Case cases[] = {
        {"heldThroughItsSettle", 1000, 0, 0, true, {"enter @1", "battle @3"}},
        {"goneAsItSettledByARelogin", 5, 5, 12, true, {"enter @1", "battle @3", "enter @10", "battle @12"}},
        {"goneWithoutARelogin", 5, 0, 0, false, {"enter @1", "battle @3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_clocks = TestClocks();
        Script s;
        PhasedRun run("test", "/nowhere");
        PhasedRun::Phase enter{"the room", [&] {
                                   s.log.push_back("enter @" + std::to_string(s.frame));
                                   return true;
                               },
                               nullptr, 30, 0, ""};
        PhasedRun::Phase battle{"the battle", [&] {
                                    s.log.push_back("battle @" + std::to_string(s.frame));
                                    return true;
                                },
                                [&] { return (s.frame >= 3 && s.frame < c.goneAt) || (c.backAt != 0 && s.frame >= c.backAt); },
                                30, 4, ""};
        battle.holdsWhenPictured = true;
        battle.againFromAfterRelogin = 0;
        run.setPhases({enter, battle});
        run.start();
        runFor(run, s, 80, c.reloginAt);
        EXPECT_TRUE(run.finished());
        EXPECT_EQ(run.succeeded(), c.succeeded);
        EXPECT_EQ(s.log, c.log);
    }
}

// While the game counts down of its own toward the condition, the wait is held.
TEST_F(PhasedRunTest, AWaitIsHeldWhileTheGamesOwnCountDownRuns) {
    Script s;
    bool counting = true;
    PhasedRun run("test", "/nowhere");
    PhasedRun::Phase phase{"the result", [] { return true; }, [&] { return !counting && s.frame >= 200; }, 4, 0, "",
                           false, [&] { return counting; }};
    run.setPhases({phase});
    run.start();
    runFor(run, s, 100);
    EXPECT_FALSE(run.finished()) << "the wait ran out during the count-down";
    counting = false;
    runFor(run, s, 4);
    EXPECT_FALSE(run.finished());
    runFor(run, s, 1);
    EXPECT_TRUE(run.finished());
    EXPECT_FALSE(run.succeeded());
}

}  // namespace
