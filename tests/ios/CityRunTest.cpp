#include "CityRun.h"
#include "ActivitiesRun.h"
#include "ArenaRun.h"
#include "CarnivalRun.h"
#include "CharacterPanelRun.h"
#include "CityGiftsRun.h"
#include "CityTourRun.h"
#include "DailyRewardsRun.h"
#include "DebtRun.h"
#include "DragonRun.h"
#include "FateStonesRun.h"
#include "FriendsRun.h"
#include "GuildRun.h"
#include "HenchmenRun.h"
#include "HeroChallengeRun.h"
#include "PetBossRun.h"
#include "PetsRun.h"
#include "SkillsRun.h"
#include "StandingsRun.h"
#include "StepDeadline.h"
#include "StoreRun.h"
#include "TeamCopyRun.h"
#include "TreasureHuntRun.h"
#include "WorkshopRun.h"

#include <gtest/gtest.h>

#include "comm/ServerTimeManager.h"
#include "inc/tables/RaidBossRecords.h"
#include "framework/comm/FakeClock.h"
#include "support/TableRows.h"
#include "support/TzGuard.h"

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// Which steps the run's settings give, in their order.
TEST(CityRun, TheSettingsPickTheStepsInTheirFixedOrder) {
    struct Case {
        bool tour;
        bool walk;
        bool cityTour;
        const char* battle;
        Names names;
        int serverPid = 0;
    };
    const Case cases[] = {
        {false, false, false, "", {"city picture"}},
        {true, false, false, "", {"city picture", "town screens", "character panel", "workshop", "gems", "henchmen", "henchman level-up", "skills", "wings", "wardrobe", "old henchmen", "henchman detail", "guild", "guild boss", "debt collection", "fate stones", "dragon pattern", "pets", "pet boss", "team copy", "tower", "arena", "standings", "log out"}},
        {false, true, false, "", {"city picture", "chat", "mail", "friends", "activities", "carnival", "daily rewards", "store", "first recharge", "level rewards", "treasure hunt", "boss challenge", "city walk"}},
        {false, false, true, "", {"city picture", "quest tracker walk", "left arrow", "world map", "waiting city", "hero challenge"}},
        {false, false, false, "b/battle.png", {"city picture", "battle"}},
        {true, true, true, "b/battle.png",
         {"city picture", "town screens", "character panel", "workshop", "gems", "henchmen", "henchman level-up", "skills", "wings", "wardrobe", "old henchmen", "henchman detail", "guild", "guild boss", "debt collection", "fate stones", "dragon pattern", "pets", "pet boss", "team copy", "quest tracker walk", "left arrow", "world map", "waiting city", "hero challenge", "chat", "mail", "friends", "activities", "carnival", "daily rewards", "store", "first recharge", "level rewards", "treasure hunt", "boss challenge", "city walk", "tower", "arena", "standings", "battle",
          "log out"}},
        {false, false, false, "", {"city picture", "red points", "scrolling notice", "level-up", "red packet", "reconnect"}, 4321},
        {true, false, false, "", {"city picture", "red points", "scrolling notice", "level-up", "red packet", "reconnect", "town screens", "character panel", "equipment recommendation", "workshop", "gems", "henchmen", "henchman level-up", "skills", "wings", "wardrobe", "old henchmen", "henchman detail", "guild", "guild boss", "debt collection", "fate stones", "dragon pattern", "pets", "pet boss", "team copy", "tower", "arena", "standings", "log out"}, 4321},
    };
    for (const Case& c : cases) {
        CityRunSettings settings;
        settings.pictureDir = "/nowhere";
        settings.townTour = c.tour;
        settings.cityWalk = c.walk;
        settings.cityTour = c.cityTour;
        settings.battlePicture = c.battle;
        settings.serverPid = c.serverPid;
        const CityRun run(settings);
        EXPECT_EQ(run.names(), c.names) << "tour " << c.tour << ", walk " << c.walk << ", city tour " << c.cityTour << ", battle '" << c.battle << "'";
        EXPECT_EQ(run.current(), 0u);
        EXPECT_FALSE(run.finished());
    }
}

// The waiting city's boss is given an opening half a minute ahead of the game's clock (UTC+8);
// within that half minute (and five seconds for the taps) of the game's midnight the run waits
// for the new day, whatever zone the device keeps.
TEST(CityRun, TheBossOpeningWaitsForTheGamesMidnightInEveryZone) {
    struct Case {
        int h, m, s;  // UTC on 2026-12-28
        int wait;
    };
    const Case cases[] = {
        {3, 0, 0, 0},       // 11:00 on the game's clock
        {15, 59, 24, 0},    // 23:59:24: the opening at 23:59:54 leaves the taps their five seconds
        {15, 59, 25, 35},   // 23:59:25: to the game's midnight
        {15, 59, 59, 1},
        {16, 0, 0, 0},      // the game's new day
        {23, 59, 50, 0},    // the device's midnight in UTC is no boundary
    };
    constexpr int64_t kDay = 1798416000;  // 2026-12-28 00:00:00 UTC
    FakeClock clock(0);
    for (const char* zone : {"UTC", "Asia/Shanghai", "America/New_York", "Europe/Berlin"}) {
        TzGuard device(zone);
        for (const Case& c : cases) {
            clock.set(static_cast<uint64_t>(kDay + c.h * 3600 + c.m * 60 + c.s) * 1000);
            const auto now = static_cast<time_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSecWithTimezone());
            EXPECT_EQ(secondsBeforeBossLead(now, 30), c.wait) << zone << " " << c.h << ":" << c.m << ":" << c.s;
        }
    }
}

// A world boss opening within the hour after the run starts (on the game's clock) would pop up
// the city's boss notice over the steps' screens: it opens an hour later, or at the day's start
// when that passes the game's midnight; the others keep their times.
TEST(CityRun, WorldBossesOpeningWithinTheHourAreHeldPastTheRun) {
    struct Case {
        int h, m, s;  // UTC on 2026-12-28
        const char* fafnir;
        const char* ragnar;
        const char* grendel;
    };
    const Case cases[] = {
        {3, 0, 0, "12:00:00", "20:00:00", "23:59:59"},   // 11:00 on the game's clock: an hour to go
        {3, 56, 0, "13:00:00", "20:00:00", "23:59:59"},  // 11:56: four minutes to go
        {4, 0, 0, "12:00:00", "20:00:00", "23:59:59"},   // 12:00: opening now, no notice to come
        {11, 30, 0, "12:00:00", "21:00:00", "23:59:59"},
        {15, 30, 0, "12:00:00", "20:00:00", "00:00:00"},  // 23:30: an hour on would pass midnight
    };
    constexpr int64_t kDay = 1798416000;  // 2026-12-28 00:00:00 UTC
    FakeClock clock(0);
    for (const char* zone : {"UTC", "Asia/Shanghai", "America/New_York"}) {
        TzGuard device(zone);
        for (const Case& c : cases) {
            tagWorldBossSet rows[4] = {};
            const char* times[] = {"12:00:00", "20:00:00", "23:59:59", "soon"};
            for (int i = 0; i < 4; ++i) {
                rows[i].id = i + 1;
                std::strncpy(rows[i].startTime, times[i], sizeof(rows[i].startTime));
            }
            clock.set(static_cast<uint64_t>(kDay + c.h * 3600 + c.m * 60 + c.s) * 1000);
            holdWorldBossesPastTheRun(
                rows, 4, static_cast<time_t>(fightNS::ServerTimeManager::getInstance()->getNowTimeSecWithTimezone()));
            auto text = [](const tagWorldBossSet& row) { return std::string(row.startTime, strnlen(row.startTime, 10)); };
            const std::string at = std::string(zone) + " " + std::to_string(c.h) + ":" + std::to_string(c.m);
            EXPECT_EQ(text(rows[0]), c.fafnir) << at;
            EXPECT_EQ(text(rows[1]), c.ragnar) << at;
            EXPECT_EQ(text(rows[2]), c.grendel) << at;
            EXPECT_EQ(text(rows[3]), "soon") << at;
        }
    }
}

// A scripted step: done after `frames` of its own frames, well or badly; what happens is
// written to the shared log.
CityRun::Step scripted(const std::string& name, int frames, bool good, std::vector<std::string>& log) {
    auto seen = std::make_shared<int>(0);
    return CityRun::Step{name,
                         [name, &log] { log.push_back("start " + name); },
                         [name, seen, &log] {
                             ++*seen;
                             log.push_back(name + " " + std::to_string(*seen));
                         },
                         [seen, frames] { return *seen >= frames; },
                         [good] { return good; },
                         name + " failed"};
}

TEST(CityRun, EachStepStartsTheFrameAfterTheOneBeforeFinishedWell) {
    std::vector<std::string> log;
    CityRun run({scripted("a", 2, true, log), scripted("b", 1, true, log), scripted("c", 1, true, log)});
    for (int frame = 1; frame <= 6; ++frame) {
        run.eachFrame();
        log.push_back("frame " + std::to_string(frame));
    }
    const Names expected = {"start a", "a 1", "frame 1", "a 2", "frame 2", "start b", "b 1", "frame 3",
                            "start c", "c 1", "frame 4", "frame 5", "frame 6"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(run.finished());
    EXPECT_TRUE(run.succeeded());
    EXPECT_EQ(run.current(), 3u);
}

TEST(CityRun, AStepThatFinishesBadlyEndsTheRunThere) {
    std::vector<std::string> log;
    CityRun run({scripted("a", 1, true, log), scripted("b", 2, false, log), scripted("c", 1, true, log)});
    for (int frame = 0; frame < 6; ++frame) run.eachFrame();
    const Names expected = {"start a", "a 1", "start b", "b 1", "b 2"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(run.finished());
    EXPECT_FALSE(run.succeeded());
    EXPECT_EQ(run.current(), 1u);
}

TEST(CityRun, AHeldBackStartWaitsButARunningStepGoesOn) {
    std::vector<std::string> log;
    CityRun run({scripted("a", 2, true, log), scripted("b", 1, true, log)});
    run.eachFrame(false);
    EXPECT_TRUE(log.empty());
    run.eachFrame(true);
    run.eachFrame(false);  // a runs on and finishes
    run.eachFrame(false);  // b may not start
    EXPECT_EQ(log, (Names{"start a", "a 1", "a 2"}));
    EXPECT_FALSE(run.finished());
    EXPECT_FALSE(run.succeeded());  // b has not run
    run.eachFrame(true);
    EXPECT_EQ(log, (Names{"start a", "a 1", "a 2", "start b", "b 1"}));
    EXPECT_TRUE(run.succeeded());
}

// After a way back to the login screens the step under way starts again only in a town built
// anew: the login screens' end comes frames before the city lays its interface out.
TEST(CityRun, ARestartedStepWaitsForTheTownBuiltAgain) {
    std::vector<std::string> log;
    CityRun run({scripted("a", 3, true, log)});
    run.eachFrame();
    run.restartCurrent();
    for (int frame = 0; frame < 5; ++frame) run.eachFrame();
    EXPECT_EQ(log, (Names{"start a", "a 1"}));
    EXPECT_FALSE(run.finished());
}

TEST(CityRun, ARunWithoutStepsHasFinishedWell) {
    CityRun run(std::vector<CityRun::Step>{});
    run.eachFrame();
    EXPECT_TRUE(run.finished());
    EXPECT_TRUE(run.succeeded());
}

}  // namespace

namespace {

// The standings answer and claim the competition first, and only with the server's process
// known, since the run signals it to push the notice.
TEST(CityRun, TheStandingsClaimTheCompetitionFirstOnlyWithTheServerKnown) {
    const struct {
        const char* name;
        int serverPid;
        Names pictures;
    } cases[] = {
        {"serverUnknown", 0, {"worship.png", "worship_reward.png", "leaderboard.png"}},
        {"serverKnown", 4321,
         {"competition_notice.png", "competition_detail.png", "competition_result.png", "competition_reward.png",
          "worship.png", "worship_reward.png", "leaderboard.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhasedRun run("standings", ".");
        Names pictures;
        for (const PhasedRun::Phase& p : standingsPhases(ServerNudge(c.serverPid), run))
            if (!p.picture.empty()) pictures.push_back(p.picture);
        EXPECT_EQ(pictures, c.pictures);
    }
}

}  // namespace

namespace {

// The PvP menu's steps wait for the city at rest, then picture their screens in order: the
// arena, the fight's result and the arena again in the battle scene; the debt collection's
// main screen, its target panel, the henchman selection, the plunder fight and the won panel.
TEST(CityRun, ThePvpMenuStepsStartFromTheCityAtRestAndPictureTheirScreens) {
    const struct {
        const char* step;
        std::vector<PhasedRun::Phase> (*phases)(PhasedRun&);
        Names pictures;
    } steps[] = {{"arena", arenaPhases, {"arena.png", "arena_result.png", "arena_battle.png"}},
                 {"debt collection", debtPhases,
                  {"city_debt.png", "city_debt_target.png", "city_debt_choose.png", "debt_fight.png", "city_debt_won.png"}}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        PhasedRun run(s.step, ".");
        const std::vector<PhasedRun::Phase> phases = s.phases(run);
        ASSERT_FALSE(phases.empty());
        EXPECT_EQ(phases.front().what, PhasedRun::cityAtRest().what);
        Names pictures;
        for (const PhasedRun::Phase& p : phases)
            if (!p.picture.empty()) pictures.push_back(p.picture);
        EXPECT_EQ(pictures, s.pictures);
    }
}

// A city built anew (after a way back to the login screens) has no buttons in its first
// frames: each step that starts from a city button waits for it instead of failing at once.
struct ButtonStep {
    const char* name;
    std::vector<PhasedRun::Phase> (*phases)(PhasedRun&);
};

void PrintTo(const ButtonStep& step, std::ostream* out) { *out << step.name; }

// A step's waits read frames the test counts, on a wall clock that stands.
template <class Base>
class CountedFrames : public Base {
protected:
    void SetUp() override {
        StepDeadline::setClocks([this] { return StepDeadline::Reading{m_frame, std::chrono::steady_clock::time_point{}}; });
    }
    void TearDown() override { StepDeadline::setClocks(nullptr); }
    unsigned m_frame = 1;
};

class CityButtonSteps : public CountedFrames<::testing::TestWithParam<ButtonStep>> {};

TEST_P(CityButtonSteps, WaitForTheirCityButton) {
    PhasedRun run(GetParam().name, ".");
    run.setPhases(GetParam().phases(run));
    run.start();
    for (int i = 0; i < 100; ++i, ++m_frame) run.eachFrame();
    EXPECT_FALSE(run.finished());
}

INSTANTIATE_TEST_SUITE_P(CityRun, CityButtonSteps, ::testing::Values(
    ButtonStep{"arena", arenaPhases}, ButtonStep{"debtCollection", debtPhases},
    ButtonStep{"activities", activitiesPhases}, ButtonStep{"firstRecharge", firstRechargePhases},
    ButtonStep{"dragonPattern", dragonPhases}, ButtonStep{"fateStones", fateStonePhases},
    ButtonStep{"heroChallenge", heroChallengePhases}, ButtonStep{"store", storePhases},
    ButtonStep{"treasureHunt", treasureHuntPhases}, ButtonStep{"workshop", workshopPhases},
    ButtonStep{"guild", guildPhases}, ButtonStep{"guildBoss", guildBossPhases},
    ButtonStep{"petBoss", petBossPhases}, ButtonStep{"teamCopy", teamCopyPhases},
    ButtonStep{"pets", petPhases}, ButtonStep{"characterPanel", characterPanelPhases},
    ButtonStep{"friends", friendsPhases}, ButtonStep{"henchmen", henchmenPhases}, ButtonStep{"skills", skillsPhases},
    ButtonStep{"standings", [](PhasedRun& run) { return standingsPhases(ServerNudge(0), run); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The world boss step starts from the city's boss button too, and enters the boss from it again
// in the town a re-login leaves the boss raid for.
class WorldBossStep : public CountedFrames<::testing::Test> {};

TEST_F(WorldBossStep, WaitsForTheCityBossButton) {
    TableRows<tagWorldBossSet> bosses(fightNS::GameConfigData::getInstance()->m_WorldBossSet,
                                      {tableRow<tagWorldBossSet>(2)});
    CityTourRun run(CityTourRun::Part::WaitingCity, ".");
    run.start();
    for (int i = 0; i < 100; ++i, ++m_frame) run.eachFrame();
    EXPECT_FALSE(run.finished());
}

// Between the enter button's touch and the raid's leave, only a re-login that lands in a town
// other than the waiting city sends the step back to the boss button: the server makes no boss
// raid anew, while the town the button was touched in stays up until the waiting city is built.
TEST(WorldBossStepSight, EntersTheBossAgainOnlyInATownAReloginLeftItFor) {
    const struct {
        const char* name;
        BossRaidSight sight;
        bool again;
    } cases[] = {
        {"theTownOfTheTouchWhileTheWaitingCityLoads", {false, true, false}, false},
        {"theWaitingCity", {false, true, true}, false},
        {"theRaidLoading", {false, false, false}, false},
        {"reloggedIntoTheTown", {true, true, false}, true},
        {"reloggedWhileTheTownIsBuilt", {true, false, false}, false},
        {"reloggedIntoTheWaitingCity", {true, true, true}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(bossEnteredAgain(c.sight), c.again) << c.name;
}

}  // namespace

namespace {

// The daily rewards wait for the city at rest, then picture the calendar, today's reward, the
// login days with day 1 claimed, an achievement collected and the gift code's answer, in that
// order.
TEST(CityRun, TheDailyRewardsPictureEachScreenInTurn) {
    PhasedRun run("daily rewards", ".");
    const std::vector<PhasedRun::Phase> phases = dailyRewardsPhases(run);
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front().what, PhasedRun::cityAtRest().what);
    Names pictures;
    for (const PhasedRun::Phase& p : phases)
        if (!p.picture.empty()) pictures.push_back(p.picture);
    EXPECT_EQ(pictures, (Names{"city_sign_in.png", "city_sign_in_reward.png", "city_online.png", "city_achievements.png",
                              "city_gift_code.png"}));
}

}  // namespace

namespace {

// The carnival waits for the city at rest, then pictures the screen, the draw, the records and
// the temporary bag with the draw's items, in that order.
TEST(CityRun, TheCarnivalPicturesItsScreensAndTheTemporaryBag) {
    PhasedRun run("carnival", ".");
    const std::vector<PhasedRun::Phase> phases = carnivalPhases(run);
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front().what, PhasedRun::cityAtRest().what);
    Names pictures;
    for (const PhasedRun::Phase& p : phases)
        if (!p.picture.empty()) pictures.push_back(p.picture);
    EXPECT_EQ(pictures, (Names{"city_carnival.png", "city_carnival_draw.png", "city_carnival_records.png", "city_carnival_bag.png"}));
}

}  // namespace
