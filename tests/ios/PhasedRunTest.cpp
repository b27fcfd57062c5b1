#include "CityNoticesRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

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

void runFor(PhasedRun& run, Script& s, int frames) {
    for (int i = 0; i < frames && !run.finished(); ++i) {
        ++s.frame;
        run.eachFrame();
    }
}

TEST(PhasedRun, EachPhaseActsOnceWaitsForItsConditionSettlesAndHandsOn) {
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
TEST(PhasedRun, APhaseWhoseConditionDoesNotComeFailsAfterItsWait) {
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

}  // namespace
