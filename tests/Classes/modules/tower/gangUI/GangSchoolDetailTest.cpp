// A training hall's skills, opened by a touch on the open hall in the boxing hall: levels,
// attributes, costs and training over the local game server.
#include <gtest/gtest.h>

#include "CommonAnswer.pb.h"
#include "GangBuildingsFixture.h"
#include "GuildBoxingListAnswer.pb.h"
#include "GuildBoxingSkillListAnswer.pb.h"
#include "GuildBoxingSkillListRequest.pb.h"
#include "comm/TMessage.h"
#include "game/HeldRequests.h"
#include "game/ServerTool.h"
#include "GuildBoxingSkillUpgradeRequest.pb.h"

namespace {

using namespace gangtest;

constexpr int kHall = 11;

class GangSkills : public GangBuildings {
protected:
    void SetUp() override {
        GangBuildings::SetUp();
        if (HasFatalFailure()) return;
        // Skill 2: two attributes up to level 10; skill 3: one attribute up to level 10;
        // skill 5 ends at level 5; skill 7 reaches level 13.
        std::vector<tagGangSkillSet> rows;
        for (int l = 1; l <= 10; ++l) {
            rows.push_back(skillRowOf(2, kHall, l, 10 * l, {{"atk", 10.0f * l + 0.4f}, {"def", 5.0f * l}}, "skill_icon_2.png"));
            rows.push_back(skillRowOf(3, kHall, l, 7 * l, {{"hp", 100.0f * l}}, "skill_icon_3.png"));
        }
        for (int l = 1; l <= 5; ++l) rows.push_back(skillRowOf(5, kHall, l, 50, {{"crit", 1.0f * l}}));
        for (int l = 1; l <= 13; ++l) rows.push_back(skillRowOf(7, kHall, l, 40, {{"spd", 2.0f * l}}));
        rows.push_back(skillRowOf(9, kHall, 1, 5, {{"x", 1.0f}}));
        rows.push_back(skillRowOf(300, kHall, 1, 5, {{"x", 1.0f}}));
        rows.push_back(skillRowOf(300, kHall, 2, 5, {{"x", 2.0f}}));
        setSkills(rows);
    }
    // The hall's skills as the server lists them, the boxing hall open and the hall's skills
    // shown.
    fightNS::GangSchoolDetailLayer* openSkills(std::vector<std::pair<uint32_t, uint32_t>> skills, uint32_t contribution = 500,
                                               int hallLevel = 4) {
        world_.hallSkills = {{kHall, std::move(skills)}};
        world_.halls = {{kHall, static_cast<uint32_t>(hallLevel)}};
        openGuild(6, 3, 900, contribution);
        fightNS::GangSchoolLayer* layer = openHall();
        if (layer == nullptr) return nullptr;
        const size_t before = heardOf(704);
        tapNode(layer->hall(0)->getFrame());
        answered(704, before);
        frames(20);
        hall_ = layer;
        return childOfKind<fightNS::GangSchoolDetailLayer>(layer);
    }
    static cocos2d::Node* part(fightNS::GangSchoolDetailLayer* d, const char* pattern, int n, int k = 0) {
        char name[32];
        std::snprintf(name, sizeof name, pattern, n, k);
        return d->named(name);
    }
    static std::string text(fightNS::GangSchoolDetailLayer* d, const char* pattern, int n, int k = 0) {
        return labelText(part(d, pattern, n, k));
    }
    // Where a label of the layout stands before anything moves it.
    static cocos2d::Vec2 laidOut(const char* pattern, int n, int k) {
        fightNS::GangSchoolDetailLayer* fresh = fightNS::GangSchoolDetailLayer::create();
        return fresh ? part(fresh, pattern, n, k)->getPosition() : cocos2d::Vec2(-1e6f, -1e6f);
    }
    fightNS::GangSchoolLayer* hall_ = nullptr;
};

TEST_F(GangSkills, EnteringAsksForTheHallsSkills) {
    const size_t asked = sentCount(703);
    fightNS::GangSchoolDetailLayer* d = openSkills({{3, 1}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(sentAt<GuildBoxingSkillListRequest>(703, asked).id(), static_cast<uint32_t>(kHall));
}

TEST_F(GangSkills, FourSkillsShowTheThreeLowestIds) {
    fightNS::GangSchoolDetailLayer* d = openSkills({{9, 1}, {3, 1}, {7, 1}, {2, 1}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "SkillName%d", 1), "s2");
    EXPECT_EQ(text(d, "SkillName%d", 2), "s3");
    EXPECT_EQ(text(d, "SkillName%d", 3), "s7");
}

TEST_F(GangSkills, BelowTheHighestLevelBothLevelsAttributesAndTheCostShow) {
    fightNS::GangSchoolDetailLayer* d = openSkills({{2, 3}, {3, 4}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "Lv%d_1", 1), "Lv.3");
    EXPECT_EQ(text(d, "Lv%d_2", 1), "Lv.4");
    EXPECT_EQ(part(d, "Lv%d_1", 1)->getPositionX(), -155);
    EXPECT_TRUE(part(d, "coinIcon%d", 1)->isVisible());
    EXPECT_EQ(text(d, "CoinNum%d", 1), "x30");
    EXPECT_TRUE(d->skill(0)->button->isEnabled());
    // Two attributes: now and next, the numbers rounded, at their laid-out heights.
    EXPECT_EQ(text(d, "Shuxing%d_%d", 1, 1), "atk");
    EXPECT_EQ(text(d, "Num%d_%d", 1, 1), "30");
    EXPECT_EQ(text(d, "Num%d_%d", 1, 2), "40");
    EXPECT_EQ(text(d, "Shuxing%d_%d", 1, 3), "def");
    EXPECT_EQ(text(d, "Num%d_%d", 1, 4), "20");
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(part(d, "Shuxing%d_%d", 1, k)->isVisible()) << k;
        EXPECT_EQ(part(d, "Shuxing%d_%d", 1, k)->getPositionY(), laidOut("Shuxing%d_%d", 1, k).y) << k;
    }
    cocos2d::Node* name = part(d, "Shuxing%d_%d", 1, 1);
    EXPECT_EQ(part(d, "Num%d_%d", 1, 1)->getPositionX(), name->getPositionX() + name->getContentSize().width);
    // One attribute: 15 below its place, the second pair hidden.
    EXPECT_EQ(part(d, "Shuxing%d_%d", 2, 1)->getPositionY(), laidOut("Shuxing%d_%d", 2, 1).y - 15);
    EXPECT_EQ(part(d, "Num%d_%d", 2, 2)->getPositionY(), laidOut("Num%d_%d", 2, 2).y - 15);
    EXPECT_FALSE(part(d, "Shuxing%d_%d", 2, 3)->isVisible());
    EXPECT_EQ(text(d, "Num%d_%d", 2, 2), "500");
    render();
    savePicture("guild_skills");
}

TEST_F(GangSkills, AtTheHighestLevelTheSkillSaysSoAndCannotBeTrained) {
    fightNS::GangSchoolDetailLayer* d = openSkills({{5, 5}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(text(d, "Lv%d_1", 1), "Lv.5(t673)");
    EXPECT_EQ(part(d, "Lv%d_1", 1)->getPositionX(), -57);
    EXPECT_FALSE(d->skill(0)->button->isEnabled());
    EXPECT_NE(d->skill(0)->button->getBackgroundSpriteForState(cocos2d::extension::Control::State::DISABLED)->getSpriteFrame(),
              d->skill(0)->button->getBackgroundSpriteForState(cocos2d::extension::Control::State::NORMAL)->getSpriteFrame());
    EXPECT_FALSE(part(d, "coinIcon%d", 1)->isVisible());
    EXPECT_FALSE(part(d, "CoinNum%d", 1)->isVisible());
    EXPECT_FALSE(part(d, "Lv%d_2", 1)->isVisible());
    EXPECT_EQ(text(d, "Shuxing%d_%d", 1, 1), "crit");
    EXPECT_EQ(part(d, "Shuxing%d_%d", 1, 1)->getPositionX(), -57);
    EXPECT_FALSE(part(d, "Shuxing%d_%d", 1, 2)->isVisible());
}

TEST_F(GangSkills, TheHallsProgressIsTheSumOfItsSkillsLevels) {
    fightNS::GangSchoolDetailLayer* d = openSkills({{2, 3}, {5, 5}, {3, 2}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(textOf(d, "exp1"), "10/30");
    EXPECT_FLOAT_EQ(d->named("exp_green1")->getScaleX(), 1.0f / 3.0f);
}

TEST_F(GangSkills, AButtonCarriesItsSkillAndLevel) {
    fightNS::GangSchoolDetailLayer* d = openSkills({{7, 12}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->skill(0)->button->getTag(), 117440524);  // 7 x 2^24 + 12
}

TEST_F(GangSkills, TrainingNeedsTheContributionThenSendsTheSkill) {
    fightNS::GangSchoolDetailLayer* d = openSkills({{7, 12}}, 39);
    ASSERT_NE(d, nullptr);
    const size_t sent = sentCount(705);
    tapNode(d->skill(0)->button);
    flushed();
    EXPECT_EQ(towntest::notice(), "t245");
    EXPECT_EQ(sentCount(705), sent);
    hub()->getCurrentGang()->PersonalContribute = 40;
    tapNode(d->skill(0)->button);
    const auto request = sentAt<GuildBoxingSkillUpgradeRequest>(705, sent);
    EXPECT_EQ(request.boxingid(), static_cast<uint32_t>(kHall));
    EXPECT_EQ(request.skillid(), 7u);
}

TEST_F(GangSkills, ATrainedSkillLowersTheContributionEverywhereAndAsksAgain) {
    world_.skillCost = 30;
    fightNS::GangSchoolDetailLayer* d = openSkills({{2, 3}}, 500);
    ASSERT_NE(d, nullptr);
    const size_t asked = sentCount(703), halls = sentCount(699), skills = heardOf(704);
    tapNode(d->skill(0)->button);
    answered(704, skills);
    EXPECT_EQ(hub()->getCurrentGang()->PersonalContribute, 470u);
    EXPECT_EQ(textOf(d, "goldNum"), "470");
    EXPECT_EQ(mainText("personal"), "470");
    EXPECT_EQ(sentCount(703), asked + 1);
    EXPECT_EQ(sentCount(699), halls + 1);  // the boxing hall follows
    EXPECT_EQ(text(d, "Lv%d_1", 1), "Lv.4");
    EXPECT_EQ(textOf(d, "Lv"), "Lv.3");  // still the building's level
    render();
    savePicture("guild_skill_trained");
}

// The answer counts for the training it answers, whatever skill was tapped since, and only once.
TEST_F(GangSkills, AnAnswerLowersTheContributionByTheTrainingItAnswersAndOnlyOnce) {
    fightNS::GangSchoolDetailLayer* d = openSkills({{2, 3}, {5, 1}}, 45);
    ASSERT_NE(d, nullptr);
    server_.setSilent(true);
    const size_t sent = sentCount(705);
    tapNode(d->skill(0)->button);  // 30 of 45: sent
    ASSERT_TRUE(pump([&] { return sentCount(705) > sent; }));
    tapNode(d->skill(1)->button);  // 50: refused, but the last skill tapped
    EXPECT_EQ(towntest::notice(), "t245");
    CommonAnswer accepted;
    accepted.set_result(0);
    const size_t asked = sentCount(703), answers = heardOf(706);
    ASSERT_TRUE(server_.sendMessage(706, accepted));
    answered(706, answers);
    EXPECT_EQ(hub()->getCurrentGang()->PersonalContribute, 15u);
    EXPECT_EQ(textOf(d, "goldNum"), "15");
    ASSERT_TRUE(server_.sendMessage(706, accepted));  // the same answer again
    answered(706, answers + 1);
    flushed();
    EXPECT_EQ(hub()->getCurrentGang()->PersonalContribute, 15u);
    EXPECT_EQ(sentCount(703), asked + 1);
    server_.setSilent(false);
}

// A second training before the answer sends nothing, and the answer is charged the training that
// went out, not the skill tapped last; then the next training goes.
TEST_F(GangSkills, ASecondTrainingBeforeTheAnswerSendsNothing) {
    fightNS::GangSchoolDetailLayer* d = openSkills({{2, 3}, {3, 4}}, 100);
    ASSERT_NE(d, nullptr);
    server_.setSilent(true);
    const size_t sent = sentCount(705);
    tapNode(d->skill(0)->button);  // skill 2 at 30
    ASSERT_TRUE(pump([&] { return sentCount(705) > sent; }));
    tapNode(d->skill(1)->button);  // skill 3 at 28
    flushed();
    ASSERT_EQ(sentCount(705), sent + 1);
    CommonAnswer accepted;
    accepted.set_result(0);
    const size_t answers = heardOf(706);
    ASSERT_TRUE(server_.sendMessage(706, accepted));
    answered(706, answers);
    EXPECT_EQ(hub()->getCurrentGang()->PersonalContribute, 70u);
    EXPECT_EQ(textOf(d, "goldNum"), "70");
    tapNode(d->skill(1)->button);
    ASSERT_TRUE(pump([&] { return sentCount(705) > sent + 1; }));
    EXPECT_EQ(sentAt<GuildBoxingSkillUpgradeRequest>(705, sent + 1).skillid(), 3u);
    server_.setSilent(false);
}

// What becomes of a first training (skill 2 at 30) before a second (skill 3 at 28) is answered.
enum class FirstTraining { SendRefused, LostWithTheLink, AnswerRefused, HeldOverADrop };

struct TrainingCase {
    const char* name;
    FirstTraining first;
};

class GangSkillsQueue : public GangSkills, public ::testing::WithParamInterface<TrainingCase> {
protected:
    void SetUp() override {
        GangSkills::SetUp();
        wasInGame_ = fightNS::HeldRequests::instance().inGame();
        // A re-login an earlier test left under way would hold what the closed gate refuses.
        fightNS::HeldRequests::instance().dropAll("a test of its own");
    }
    void TearDown() override {
        fightNS::HeldRequests::instance().dropAll("the test ends");
        fightNS::HeldRequests::instance().setInGame(wasInGame_);
        tool_->m_loginGate.store(true);
        server_.setSilent(false);
        GangSkills::TearDown();
    }
    static void linkLost() {
        int lost = 1;
        TMessage::getInstance()->sendMsg(906, &lost);
    }
    // As the link does on a drop: each request out meets its fate (933), then 906.
    static void dropReported() {
        fightNS::HeldRequests::instance().setInGame(true);
        fightNS::HeldRequests::instance().onLinkLost({});
        linkLost();
    }
    void answer(uint32_t result) {
        const size_t before = heardOf(706);
        CommonAnswer a;
        a.set_result(result);
        ASSERT_TRUE(server_.sendMessage(706, a));
        answered(706, before);
    }
    // Taps the skill's train button and waits until the server has `count` trainings.
    void train(fightNS::GangSchoolDetailLayer* d, int skill, size_t count) {
        tapNode(d->skill(skill)->button);
        ASSERT_TRUE(pump([&] { return sentCount(705) >= count; })) << "no training " << count;
    }
    bool wasInGame_ = false;
};

// The answer to the second training costs its own price, whatever became of the first: a send
// the endpoint refused, one the link carried before it dropped, a refused answer, or the second
// held over the drop and sent again after the re-login.
TEST_P(GangSkillsQueue, TheSecondTrainingIsChargedItsOwnCost) {
    fightNS::GangSchoolDetailLayer* d = openSkills({{2, 3}, {3, 4}}, 45);
    ASSERT_NE(d, nullptr);
    server_.setSilent(true);
    fightNS::HeldRequests& held = fightNS::HeldRequests::instance();
    switch (GetParam().first) {
        case FirstTraining::SendRefused:
            tool_->m_loginGate.store(false);  // a new link not logged in: nothing goes out
            tapNode(d->skill(0)->button);
            tool_->m_loginGate.store(true);
            flushed();
            ASSERT_EQ(sentCount(705), 0u);
            train(d, 1, 1);
            break;
        case FirstTraining::LostWithTheLink:
            train(d, 0, 1);
            dropReported();
            held.resendAfterRelogin();  // the re-login kept nothing
            train(d, 1, 2);
            break;
        case FirstTraining::AnswerRefused:
            train(d, 0, 1);
            answer(3);
            EXPECT_EQ(textOf(d, "goldNum"), "45");
            train(d, 1, 2);
            break;
        case FirstTraining::HeldOverADrop:
            train(d, 0, 1);
            dropReported();
            tool_->m_loginGate.store(false);  // the new link waits for its login
            tapNode(d->skill(1)->button);
            ASSERT_EQ(held.kept().size(), 1u);
            linkLost();  // the connect failed
            tool_->m_loginGate.store(true);
            held.resendAfterRelogin();
            ASSERT_TRUE(pump([&] { return sentCount(705) >= 2; })) << "the held training was not sent again";
            break;
    }
    EXPECT_EQ(sentAt<GuildBoxingSkillUpgradeRequest>(705, sentCount(705) - 1).skillid(), 3u);
    answer(0);
    EXPECT_EQ(hub()->getCurrentGang()->PersonalContribute, 17u);
    EXPECT_EQ(textOf(d, "goldNum"), "17");
}

INSTANTIATE_TEST_SUITE_P(Trainings, GangSkillsQueue, ::testing::Values(
    TrainingCase{"sendRefused", FirstTraining::SendRefused},
    TrainingCase{"lostWithTheLink", FirstTraining::LostWithTheLink},
    TrainingCase{"answerRefused", FirstTraining::AnswerRefused},
    TrainingCase{"heldOverADrop", FirstTraining::HeldOverADrop}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GangSkills, ARefusedTrainingChangesNothing) {
    world_.results = {{706, 3}};
    fightNS::GangSchoolDetailLayer* d = openSkills({{2, 3}}, 500);
    ASSERT_NE(d, nullptr);
    const size_t asked = sentCount(703), answers = heardOf(706);
    tapNode(d->skill(0)->button);
    answered(706, answers);
    flushed();
    EXPECT_EQ(hub()->getCurrentGang()->PersonalContribute, 500u);
    EXPECT_EQ(textOf(d, "goldNum"), "500");
    EXPECT_EQ(sentCount(703), asked);
}

TEST_F(GangSkills, DamagedRowsHideOrStopASkillAndAWideIdCannotBeTrained) {
    // Skill 3 at level 40 has no row; skill 7 at 13 has no next row though its highest is 13;
    // skill 300 does not fit its button's tag.
    fightNS::GangSchoolDetailLayer* d = openSkills({{3, 40}, {7, 13}, {300, 1}});
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(part(d, "SkillName%d", 1)->isVisible());
    EXPECT_FALSE(d->skill(0)->button->isVisible());
    EXPECT_EQ(text(d, "Lv%d_1", 2), "Lv.13(t673)");
    EXPECT_FALSE(d->skill(1)->button->isEnabled());
    EXPECT_EQ(text(d, "Lv%d_2", 3), "Lv.2");
    EXPECT_FALSE(d->skill(2)->button->isEnabled());
}

TEST_F(GangSkills, ATouchDownOnCloseClosesIt) {
    fightNS::GangSchoolDetailLayer* d = openSkills({{2, 3}});
    ASSERT_NE(d, nullptr);
    const cocos2d::Vec2 close = centreOf(d->named("close"));
    began(close.x, close.y);
    frames(30);
    EXPECT_EQ(childOfKind<fightNS::GangSchoolDetailLayer>(hall_), nullptr);
    ended(close.x, close.y);
}

}  // namespace

namespace {

using namespace gangtest;

class GangBoxingBadAnswers : public GangSkills {};

TEST_F(GangBoxingBadAnswers, ShortLevelListsAndRepeatedIdsNeitherCrashNorReadPastTheLists) {
    fightNS::GangSchoolDetailLayer* d = openSkills({{2, 3}});
    ASSERT_NE(d, nullptr);
    // Halls: three ids, one level; the others read 0.
    GuildBoxingListAnswer halls;
    halls.set_result(0);
    for (uint32_t id : {11u, 12u, 13u}) halls.add_id(id);
    halls.add_lv(6);
    ServerTool::getInstance()->sendMsg(700, &halls);
    EXPECT_EQ(hub()->getCurrentGang()->SchoolLvMap[11], 6u);
    EXPECT_EQ(hub()->getCurrentGang()->SchoolLvMap[12], 0u);
    EXPECT_EQ(hall_->hall(2)->getID(), 13);
    // Skills: dozens listed, skill 3 many times (the last level wins), fewer levels than ids.
    GuildBoxingSkillListAnswer skills;
    skills.set_result(0);
    for (uint32_t i = 0; i < 40; ++i) {
        skills.add_id(i <= 28 && i % 2 == 0 ? 3 : 100 + i);
        if (i < 30) skills.add_lv(i == 28 ? 4 : 1);
    }
    ServerTool::getInstance()->sendMsg(704, &skills);
    frames(2);
    EXPECT_EQ(text(d, "SkillName%d", 1), "s3");
    EXPECT_EQ(text(d, "Lv%d_1", 1), "Lv.4");
}

}  // namespace
