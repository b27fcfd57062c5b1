// The boxing hall, opened from its building on the guild main screen: its training halls as the
// local game server reports them, locked or open, and what touching them does.
#include <gtest/gtest.h>

#include "GangBuildingsFixture.h"

namespace {

using namespace gangtest;

// Puts a list of hall ids and levels into the test's guild world, opens the boxing hall and reads
// back its labels, colours and child layers. The tests open a guild, serve the halls, then call
// openHall, because the layer asks for its halls with message 699 on opening and fills itself from
// answer 700. Two parameterized fixtures built on this one run the same path over hall states and
// over the player's office.
class GangSchool : public GangBuildings {
protected:
    void servesHalls(std::vector<std::pair<uint32_t, uint32_t>> halls) {
        world_.halls = std::move(halls);
        serve();
    }
    // The pattern's %d takes the hall's number counted from 1, as in the layout's node names,
    // while layer->hall() counts from 0. Names of more than 31 characters would be cut.
    static std::string hallText(fightNS::GangSchoolLayer* layer, const char* pattern, int n) {
        char name[32];
        std::snprintf(name, sizeof name, pattern, n);
        return textOf(layer, name);
    }
};

TEST_F(GangSchool, EnteringAsksForTheHallsAndShowsTheBuildingAndThePurse) {
    setAttr(fightNS::ATTR_DIAMOND, 2500);
    openGuild(6, 3, 900, 1200);
    servesHalls({{11, 2}});
    // Counted after openGuild and servesHalls, so only a request sent by the opening itself makes
    // the difference of one.
    const size_t asked = sentCount(699);
    fightNS::GangSchoolLayer* layer = openHall();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(sentCount(699), asked + 1);
    EXPECT_EQ(textOf(layer, "Lv"), "Lv.3");
    EXPECT_EQ(textOf(layer, "goldNum"), "1,200");
    EXPECT_EQ(textOf(layer, "diamondNum"), "2,500");
}

// One hall list with what a single hall must show. The node index counts from 0 and follows the
// order of the halls given. Both lines and their colours are compared only for a locked hall,
// progress only for an open one, so the other fields stay empty.
struct HallCase {
    const char* name;
    std::vector<std::pair<uint32_t, uint32_t>> halls;
    uint32_t building;
    int node;
    bool locked;
    const char* line1;
    bool line1Green;
    const char* line2;
    bool line2Green;
    const char* progress;
};

class GangHallStates : public GangSchool, public ::testing::WithParamInterface<HallCase> {};

TEST_P(GangHallStates, AHallShowsWhatUnlocksItOrItsProgress) {
    const HallCase& c = GetParam();
    openGuild(6, c.building, 900, 10);
    servesHalls(c.halls);
    fightNS::GangSchoolLayer* layer = openHall();
    ASSERT_NE(layer, nullptr);
    fightNS::GangSchoolNode* hall = layer->hall(c.node);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->isLocked(), c.locked);
    const int n = c.node + 1;
    const cocos2d::Color3B red(255, 0, 0), green(0, 255, 42);
    if (c.locked) {
        EXPECT_EQ(hallText(layer, "Text%d_1", n), c.line1);
        EXPECT_EQ(hallText(layer, "Text%d_2", n), c.line2);
        const cocos2d::Color3B one = hall->conditionLine(1)->getColor(), two = hall->conditionLine(2)->getColor();
        EXPECT_TRUE(one == (c.line1Green ? green : red));
        EXPECT_TRUE(two == (c.line2Green ? green : red));
        EXPECT_FALSE(layer->named(("exp" + std::to_string(n)).c_str())->isVisible());
    } else {
        EXPECT_EQ(hallText(layer, "exp%d", n), c.progress);
        EXPECT_TRUE(layer->named(("exp_green" + std::to_string(n)).c_str())->isVisible());
        EXPECT_FALSE(layer->named(("lock" + std::to_string(n)).c_str())->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Halls, GangHallStates, ::testing::Values(
    HallCase{"noPrerequisiteOpensWhateverTheBuilding", {{11, 2}}, 1, 0, false, "", false, "", false, "2/30"},
    HallCase{"prerequisiteAndBuildingShort", {{11, 4}, {12, 0}}, 1, 1, true, "t663 h11 5", false, "t664 2", false, ""},
    HallCase{"prerequisiteShortBuildingMet", {{11, 4}, {12, 0}}, 2, 1, true, "t663 h11 5", false, "t664 2", true, ""},
    HallCase{"buildingShort", {{11, 7}, {12, 0}}, 1, 1, true, "t663 h11 7", true, "t664 2", false, ""},
    HallCase{"open", {{11, 7}, {12, 3}}, 2, 1, false, "", false, "", false, "3/30"},
    HallCase{"prerequisiteListedLater", {{12, 3}, {11, 7}}, 2, 0, false, "", false, "", false, "3/30"},
    HallCase{"prerequisiteNotListedCountsAsUntrained", {{12, 0}}, 5, 0, true, "t663 h11 5", false, "t664 2", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangSchool, TheBarFollowsTheLevelAgainstTheLimit) {
    openGuild(6, 2, 900, 10);
    servesHalls({{11, 12}});
    fightNS::GangSchoolLayer* layer = openHall();
    ASSERT_NE(layer, nullptr);
    // Level 12 against a limit of 30 gives a scale of 12 / 30 = 0.4.
    EXPECT_FLOAT_EQ(layer->named("exp_green1")->getScaleX(), 0.4f);
}

TEST_F(GangSchool, MoreThanFourHallsUseTheFirstFour) {
    setHalls({hall(11, 0, 0, 1, 30), hall(12, 0, 0, 1, 30), hall(13, 0, 0, 1, 30), hall(14, 0, 0, 1, 30), hall(15, 0, 0, 1, 30)});
    openGuild(6, 2, 900, 10);
    // Every hall gets a different level, so a hall filled from the wrong entry shows up in getExp:
    // node 0 must hold 1 and node 3 must hold 4.
    servesHalls({{11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {16, 6}});
    fightNS::GangSchoolLayer* layer = openHall();
    ASSERT_NE(layer, nullptr);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(layer->hall(i)->getID(), 11 + i);
        EXPECT_EQ(layer->hall(i)->getExp(), i + 1);
    }
    // The fifth hall must be missing from the hub's level map too, not just from the screen.
    // count() looks without adding an entry, which operator[] would do.
    EXPECT_EQ(hub()->getCurrentGang()->SchoolLvMap.count(15), 0u);
}

TEST_F(GangSchool, ALockedHallSaysSoAnOpenOneOpensItsSkills) {
    openGuild(6, 1, 900, 10);
    servesHalls({{11, 4}, {12, 0}});
    fightNS::GangSchoolLayer* layer = openHall();
    ASSERT_NE(layer, nullptr);
    // The locked hall goes first, while no detail layer exists, so the null check after it proves
    // that this tap opened none.
    tapNode(layer->hall(1)->getFrame());
    EXPECT_EQ(towntest::notice(), "t665");
    EXPECT_EQ(childOfKind<fightNS::GangSchoolDetailLayer>(layer), nullptr);
    tapNode(layer->hall(0)->getFrame());
    fightNS::GangSchoolDetailLayer* detail = childOfKind<fightNS::GangSchoolDetailLayer>(layer);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getHallId(), 11);
    EXPECT_EQ(textOf(detail, "exp1"), "4/30");  // until its skills are in
}

TEST_F(GangSchool, APressBegunOnOneHallAndEndedOnAnotherOpensNothing) {
    setHalls({hall(11, 0, 0, 1, 30), hall(12, 0, 0, 1, 30)});
    openGuild(6, 1, 900, 10);
    servesHalls({{11, 1}, {12, 1}});
    fightNS::GangSchoolLayer* layer = openHall();
    ASSERT_NE(layer, nullptr);
    const cocos2d::Vec2 one = centreOf(layer->hall(0)->getFrame()), two = centreOf(layer->hall(1)->getFrame());
    // A touch counts as a tap only if it ends on the hall where it began, so neither hall may open
    // its skills here.
    began(one.x, one.y);
    ended(two.x, two.y);
    EXPECT_EQ(childOfKind<fightNS::GangSchoolDetailLayer>(layer), nullptr);
}

class GangSchoolOffices : public GangSchool, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(GangSchoolOffices, OnlyThePresidentAndOffice2SeeTheBuildingButton) {
    openGuild(6, 1, 900, 10, GetParam());
    servesHalls({{11, 1}});
    fightNS::GangSchoolLayer* layer = openHall();
    ASSERT_NE(layer, nullptr);
    const bool runsIt = GetParam() == 1 || GetParam() == 2;
    EXPECT_EQ(layer->named("upbtn")->isVisible(), runsIt);
    EXPECT_EQ(layer->named("uplb")->isVisible(), runsIt);
}

// 0 and 3 lie on either side of the two offices that see the button, so a condition widened in
// either direction fails.
INSTANTIATE_TEST_SUITE_P(Offices, GangSchoolOffices, ::testing::Values(0u, 1u, 2u, 3u));

TEST_F(GangSchool, TheBuildingButtonOpensTheOverviewAboveIt) {
    openGuild(6, 1, 900, 10);
    servesHalls({{11, 1}});
    fightNS::GangSchoolLayer* layer = openHall();
    ASSERT_NE(layer, nullptr);
    tapNode(layer->named("upbtn"));
    EXPECT_NE(childOfKind<fightNS::GangUpdateLayer>(layer), nullptr);
}

TEST_F(GangSchool, ARefusedHallListKeepsTheHallsAsTheyWere) {
    openGuild(6, 1, 900, 10);
    servesHalls({{11, 2}});
    fightNS::GangSchoolLayer* layer = openHall();
    ASSERT_NE(layer, nullptr);
    world_.results = {{700, 4}};
    // The refused answer comes with a changed level on the server: had the client applied it, the
    // label would read 9/30 instead of 2/30.
    world_.halls = {{11, 9}};
    serve();
    // Taken before the request goes out, so that the wait is for this answer and not for the one
    // heard on opening.
    const size_t before = heardOf(700);
    layer->sendDataReq();
    answered(700, before);
    EXPECT_EQ(textOf(layer, "exp1"), "2/30");
    EXPECT_EQ(hub()->getCurrentGang()->SchoolLvMap[11], 2u);
}

TEST_F(GangSchool, ClosingRemovesIt) {
    openGuild(6, 1, 900, 10);
    servesHalls({{11, 2}});
    fightNS::GangSchoolLayer* layer = openHall();
    ASSERT_NE(layer, nullptr);
    press(layer->getView(), "onReturnClick");
    frames(30);
    EXPECT_EQ(childOfKind<fightNS::GangSchoolLayer>(parent_), nullptr);
}

}  // namespace
