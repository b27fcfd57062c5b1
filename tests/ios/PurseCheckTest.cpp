#include "PurseCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AttrIdDefine.h"
#include "CityNoticesRun.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "StepDeadline.h"
#include "game/GameServerData.h"
#include "game/GlobalScheduler.h"
#include "game/PlayerMyself.h"
#include "game/ServerTool.h"

namespace {

using pursecheck::Purse;

// One figure of a step before it, what its screen said it moves by, and what shows after.
struct FigureCase {
    const char* name;
    const char* figure;
    int64_t before, said, after;
    bool agrees;
    const char* named;  // what the disagreement names: the figure and both amounts
};

class PurseFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(PurseFigures, AgreeOnlyWhenTheShownFigureMovedByWhatTheScreenSaid) {
    const FigureCase& c = GetParam();
    const Purse before = Purse(19090, 105).set(c.figure, c.before);
    const Purse said = Purse().add(c.figure, c.said);
    const Purse after = Purse(19090, 105).set(c.figure, c.after);
    const std::optional<std::string> wrong = pursecheck::disagreement(before, said, after);
    EXPECT_EQ(!wrong.has_value(), c.agrees) << (wrong ? *wrong : std::string("agrees"));
    if (wrong) { EXPECT_NE(wrong->find(c.named), std::string::npos) << *wrong; }
}

INSTANTIATE_TEST_SUITE_P(Figures, PurseFigures, ::testing::Values(
    FigureCase{"goldPaid", "gold", 19090, 500, 19590, true, ""},
    FigureCase{"goldNeverArrives", "gold", 19090, 500, 19090, false, "gold 19,090 to 19,090 where the screens said +500"},
    FigureCase{"goldChargedTwice", "gold", 20200, -720, 18760, false, "gold 20,200 to 18,760 where the screens said -720"},
    FigureCase{"diamondsJackpotPaid", "diamonds", 115, 246913, 247028, true, ""},
    FigureCase{"diamondsJackpotNotPaid", "diamonds", 115, 246913, 115, false, "diamonds 115 to 115 where the screens said +246,913"},
    FigureCase{"staminaGift", "stamina", 64, 5, 69, true, ""},
    FigureCase{"staminaGiftNotGiven", "stamina", 64, 5, 64, false, "stamina 64 to 64 where the screens said +5"},
    FigureCase{"sweepTakesStamina", "stamina", 184, -12, 172, true, ""},
    FigureCase{"sweepTakesNoStamina", "stamina", 184, -12, 184, false, "stamina 184 to 184 where the screens said -12"},
    FigureCase{"contributionDonated", "contribution", 280, 10, 290, true, ""},
    FigureCase{"contributionNotRaised", "contribution", 280, 10, 280, false, "contribution 280 to 280 where the screens said +10"},
    FigureCase{"arenaCoinsWon", "arena coins", 0, 17, 17, true, ""},
    FigureCase{"arenaCoinsLost", "arena coins", 0, 17, 0, false, "arena coins 0 to 0 where the screens said +17"},
    FigureCase{"dragonSoulSpent", "dragon soul", 3000, -100, 2900, true, ""},
    FigureCase{"dragonSoulKept", "dragon soul", 3000, -100, 3000, false, "dragon soul 3,000 to 3,000 where the screens said -100"},
    FigureCase{"bagCountUsed", "potions in the bag", 3, -1, 2, true, ""},
    FigureCase{"bagCountWrong", "potions in the bag", 3, 2, 4, false, "potions in the bag 3 to 4 where the screens said +2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gold and diamonds both checked: one moved as said does not hide the other.
TEST(PurseCheck, EveryFigureSaidIsCheckedAndFiguresNotSaidMustStay) {
    const Purse before(1000, 120);
    EXPECT_FALSE(pursecheck::disagreement(before, Purse(300, -20), Purse(1300, 100)));
    const std::optional<std::string> diamondsOff = pursecheck::disagreement(before, Purse(300, -20), Purse(1300, 120));
    ASSERT_TRUE(diamondsOff);
    EXPECT_NE(diamondsOff->find("diamonds 120 to 120 where the screens said -20"), std::string::npos) << *diamondsOff;
    EXPECT_EQ(diamondsOff->find("gold"), std::string::npos) << *diamondsOff;
    // Nothing said of the diamonds: they must not move.
    EXPECT_TRUE(pursecheck::disagreement(before, Purse().add("gold", 300), Purse(1300, 90)));
    // A figure no longer shown, or a purse no longer shown, disagrees.
    EXPECT_TRUE(pursecheck::disagreement(Purse(before).set("stamina", 64), Purse(), before));
    EXPECT_TRUE(pursecheck::disagreement(before, Purse(), std::nullopt));
    // Figures shown besides are not the step's.
    EXPECT_FALSE(pursecheck::disagreement(before, Purse(), Purse(1000, 120).set("stamina", 64)));
}

// No mismatch is excused: the stamina of the battle's and the store's checks, once laid to the
// city's own count-up, fails the run as any other figure does.
TEST(PurseCheck, EveryMismatchIsKeptToFailTheRun) {
    const char* const cases[] = {
        "battle: the sweep, the stage and its reward: stamina 184 to 185",
        "store: stamina bought by its buy button: stamina 70 to 189 where the screens said +120",
        "pets: the pet activated: gold 1 to 2",
    };
    for (const char* what : cases) {
        const size_t failing = pursecheck::mismatches().size();
        pursecheck::mismatch(what);
        ASSERT_EQ(pursecheck::mismatches().size(), failing + 1) << what;
        EXPECT_EQ(pursecheck::mismatches().back(), what);
    }
    pursecheck::forgetMismatches();
    EXPECT_TRUE(pursecheck::mismatches().empty());
}

// The run's phases: noted before the action, said once reached, checked at the last phase. A
// mismatch is kept, naming the step and both figures, and the step plays on to its end.
TEST(PurseCheck, APhasedStepKeepsAMismatchNamingItselfAndBothFiguresAndPlaysOn) {
    struct Case {
        const char* name;
        int64_t paid;  // what the shown figure moves by
        bool kept;
    };
    for (const Case& c : {Case{"paidAsSaid", 10, false}, Case{"notPaid", 0, true}, Case{"paidTwice", 20, true}}) {
        unsigned frame = 1;
        StepDeadline::setClocks([&frame] {
            return StepDeadline::Reading{frame, std::chrono::steady_clock::time_point(std::chrono::milliseconds(frame * 17))};
        });
        int64_t contribution = 280;
        bool acted = false;
        const pursecheck::Reader guild = pursecheck::only("contribution", [&contribution] {
            return std::optional<int64_t>(contribution);
        });
        PhasedRun run("guild", "/nowhere");
        run.setPhases({PhasedRun::notingPurse({"the donation layer", nullptr, [] { return true; }, 5, 0, ""}, guild),
                       PhasedRun::sayingPurse({"the donation made",
                                               [&] {
                                                   acted = true;
                                                   contribution += c.paid;
                                                   return true;
                                               },
                                               [] { return true; }, 5, 0, ""},
                                              [] { return Purse().add("contribution", 10); }),
                       PhasedRun::checkingPurse({"the donation layer closed", nullptr, [] { return true; }, 5, 0, ""})});
        const size_t keptBefore = pursecheck::mismatches().size();
        run.start();
        for (int i = 0; i < 40 && !run.finished(); ++i, ++frame) run.eachFrame();
        StepDeadline::setClocks(nullptr);
        EXPECT_TRUE(acted) << c.name;
        EXPECT_TRUE(run.succeeded()) << c.name << ": the step plays on; the run fails at its end";
        ASSERT_EQ(pursecheck::mismatches().size(), keptBefore + (c.kept ? 1 : 0)) << c.name;
        if (!c.kept) continue;
        const std::string& kept = pursecheck::mismatches().back();
        EXPECT_NE(kept.find("guild"), std::string::npos) << kept;
        EXPECT_NE(kept.find("the donation layer closed"), std::string::npos) << kept;
        EXPECT_NE(kept.find("contribution 280 to " + std::to_string(280 + c.paid) + " where the screens said +10"),
                  std::string::npos)
            << kept;
    }
}

}  // namespace

// The stamina regeneration brings within a step is left out of the step's figure, whichever
// side counts the point: the server (its 48 with the refresh time) or the client's own ticker
// ahead of it. What the step itself moves, and a stamina raised without the refresh time, stays.
class StaminaRegeneration : public ::testing::Test {
protected:
    static constexpr uint64_t kMe = 7001, kSomeoneElse = 7002;
    void SetUp() override {
        player()->setId(kMe);
        tell(kMe, 189, false);
        ASSERT_EQ(fightNS::GlobalScheduler::getInstance()->getStrength(), 189);
    }
    void TearDown() override {
        fightNS::GlobalScheduler::getInstance()->clear();
        player()->setAttr(fightNS::ATTR_POWER, 0);
        player()->setAttr(fightNS::ATTR_POWER_REFRESH_TIME, 0);
        player()->setId(0);
    }
    static fightNS::PlayerMyself* player() { return fightNS::GameServerData::getInstance()->getPlayerMyself(); }
    // The server's 48: the stamina, with the refresh time where it counted points in.
    static void tell(uint64_t who, float stamina, bool refresh) {
        PlayerAttrByIdAnswer a;
        a.set_result(0);
        a.set_playerid(who);
        PlayerAttr* attr = a.add_attr();
        attr->set_id(fightNS::ATTR_POWER);
        attr->set_value(stamina);
        if (refresh) {
            attr = a.add_attr();
            attr->set_id(fightNS::ATTR_POWER_REFRESH_TIME);
            attr->set_value(1798956800.0f);
        }
        ServerTool::getInstance()->sendMsg(48, &a);
    }
    // What the panel shows (the ticker's count), net of regeneration.
    static int64_t net(pursecheck::RegenerationLedger& ledger) {
        return fightNS::GlobalScheduler::getInstance()->getStrength() - ledger.points();
    }
};

TEST_F(StaminaRegeneration, APointCountedInsideAStepIsLeftOutOfItsFigure) {
    struct Case {
        const char* name;
        std::function<void()> step;
        int64_t shown, net;  // after the step; 189 before it
    };
    const Case cases[] = {
        // The server counts a point in before the sweep's answer: 189 + 1 - 24.
        {"serverCountsAPointBeforeTheSweep", [] { tell(kMe, 190, true); tell(kMe, 166, false); }, 166, 165},
        // The client's ticker counts a point the server has not: shown 190 until the answer.
        {"clientTicksAheadOfTheServer", [] { fightNS::GlobalScheduler::getInstance()->setStrength(190); }, 190, 189},
        {"clientTickedThenTheSweepsAnswer",
         [] { fightNS::GlobalScheduler::getInstance()->setStrength(190); tell(kMe, 165, false); }, 165, 165},
        // Both count the same point: it is left out once.
        {"bothCountThePoint",
         [] { fightNS::GlobalScheduler::getInstance()->setStrength(190); tell(kMe, 190, true); tell(kMe, 166, false); }, 166, 165},
        // A purchase or a gift raises the stamina without the refresh time: the step's own.
        {"aPurchaseIsTheSteps", [] { tell(kMe, 309, false); }, 309, 309},
        // Another player's points, and a refresh time that brings no point, are none of ours.
        {"anotherPlayersPoint", [] { tell(kSomeoneElse, 400, true); }, 189, 189},
        {"aRefreshTimeAlone", [] { tell(kMe, 189, true); }, 189, 189},
        // A sweep that takes nothing still shows: regeneration does not cover for it.
        {"aSweepThatTakesNothing", [] { tell(kMe, 190, true); }, 190, 189},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tell(kMe, 189, false);
        pursecheck::RegenerationLedger ledger;
        const int64_t before = net(ledger);
        EXPECT_EQ(before, 189);
        c.step();
        EXPECT_EQ(fightNS::GlobalScheduler::getInstance()->getStrength(), c.shown);
        EXPECT_EQ(net(ledger), c.net);
    }
    EXPECT_EQ(pursecheck::RegenerationLedger::live(), nullptr);
}

// The check names a sweep that took nothing though a point came in during it.
TEST_F(StaminaRegeneration, ASweepThatTookNothingStillDisagrees) {
    pursecheck::RegenerationLedger ledger;
    const Purse before = Purse(19090, 105).set("stamina", net(ledger));
    tell(kMe, 190, true);
    const std::optional<std::string> wrong =
        pursecheck::disagreement(before, pursecheck::price("stamina", 24), Purse(19090, 105).set("stamina", net(ledger)));
    ASSERT_TRUE(wrong);
    EXPECT_NE(wrong->find("stamina 189 to 189 where the screens said -24"), std::string::npos) << *wrong;
}
