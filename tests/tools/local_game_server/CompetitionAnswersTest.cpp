// The local game server's fighting-capacity competition: the notice pushed from the world and
// the answers to the challenge taken and to the reward claimed, with the results a test sets.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "FightGetRewardAnswer.pb.h"
#include "FightInfoNotify.pb.h"
#include "FrameClient.h"
#include "LocalGameServer.h"

namespace {

// Sets a competition in the server's rank world and reads it back through the client, either as a
// notice the test pushes itself or as the answer to a request. The fixture's helper swaps only the
// competition inside the rank world. The last test joins both paths: a request changes the stored
// competition and the next notice shows whether it did.
class CompetitionAnswersTest : public LinkedServerTest {
protected:
    void competition(const RankWorld::Competition& c) {
        RankWorld w = server_.ranks().world();
        w.competition = c;
        server_.ranks().setWorld(w);
    }
};

TEST_F(CompetitionAnswersTest, TheNoticeCarriesTheWorldsCompetition) {
    RankWorld::Competition c;
    c.status = 1;
    c.fight_ts = 1700000123;
    c.playerid = 9001;
    c.fc = 4321;
    c.rewardid = 7;
    competition(c);
    // The server sends this notice only when told to, so the push must succeed before the client
    // waits for a frame.
    ASSERT_TRUE(server_.pushNotice(355));
    const Frame f = client_->next();
    ASSERT_EQ(f.id, 355u);
    FightInfoNotify n;
    ASSERT_TRUE(n.ParseFromString(f.body));
    EXPECT_EQ(n.result(), 0u);
    EXPECT_EQ(n.status(), 1u);
    EXPECT_EQ(n.fight_ts(), 1700000123u);
    EXPECT_EQ(n.playerid(), 9001u);
    EXPECT_EQ(n.fc(), 4321u);
    EXPECT_EQ(n.rewardid(), 7u);
}

TEST_F(CompetitionAnswersTest, TakingAndClaimingAreAnsweredWithTheResultsSet) {
    RankWorld::Competition c;
    c.rewardid = 3;
    c.answerResult = 0;
    // Differs from the challenge's result, so an answer that took the other request's setting
    // would be caught. Both answers share one message type and carry the same reward id.
    c.claimResult = 12;
    competition(c);
    const struct {
        uint16_t request, answer;
        uint32_t result;
    } cases[] = {{358, 359, 0}, {360, 361, 12}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.request);
        const std::vector<Frame> frames = client_->ask(k.request, "");
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{k.answer}));
        FightGetRewardAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.result(), k.result);
        EXPECT_EQ(a.rewardid(), 3u);
    }
}

TEST_F(CompetitionAnswersTest, ATakenChallengeStartsACompetitionEndingTheSetSecondsLater) {
    const struct {
        const char* name;
        // The start needs both a result of 0 and a number of seconds above 0. The second row fails
        // on the result, the third on the seconds.
        uint32_t answerResult, endsAfterTaken;
        bool starts;
    } cases[] = {{"taken", 0, 5, true}, {"refused", 3, 5, false}, {"notSet", 0, 0, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        RankWorld::Competition c;
        c.fight_ts = 1000;
        c.answerResult = k.answerResult;
        c.endsAfterTaken = k.endsAfterTaken;
        competition(c);
        // The clock is read on both sides of the request, so the check holds even if a second
        // passes while the server answers.
        const auto before = static_cast<uint32_t>(std::time(nullptr));
        ASSERT_EQ(idsOf(client_->ask(358, "")), (std::vector<uint16_t>{359}));
        const auto after = static_cast<uint32_t>(std::time(nullptr));
        ASSERT_TRUE(server_.pushNotice(355));
        FightInfoNotify n;
        ASSERT_TRUE(n.ParseFromString(client_->next().body));
        // Without a start the competition keeps the status 0 and the time 1000 it was given.
        if (!k.starts) {
            EXPECT_EQ(n.status(), 0u);
            EXPECT_EQ(n.fight_ts(), 1000u);
            continue;
        }
        EXPECT_EQ(n.status(), 1u);
        // Ten minutes from its start, it ends five seconds after the answer.
        EXPECT_GE(n.fight_ts() + 600, before + 5);
        // The stored time is the start, not the end, and so lies in the past: a challenge taken at
        // 10000 has to end at 10005, which puts the start at 10005 - 600 = 9405.
        EXPECT_LE(n.fight_ts() + 600, after + 5);
    }
}

}  // namespace
