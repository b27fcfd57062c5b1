// The local game server's daily rewards: the status, the sign-in and the login-day claim are
// each answered by the next id with the one record a test sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameClient.h"
#include "GetDailyRewardAnswer.pb.h"
#include "LocalGameServer.h"

namespace {

class DailyRewardAnswersTest : public LinkedServerTest {};

std::vector<uint32_t> listOf(const google::protobuf::RepeatedField<uint32_t>& f) { return {f.begin(), f.end()}; }

TEST_F(DailyRewardAnswersTest, EachRequestIsAnsweredWithTheSetRecord) {
    DailyRewardWorld w;
    w.result = 0;
    w.sign = 4;
    w.online = 6;
    w.signreceive = 1;
    w.onlinereceive = 7;
    w.itemid = {3001, 3002, 3003};
    w.itemnum = {1, 5, 2};
    w.viplist = {0, 2, 0};
    server_.dailyRewards().setWorld(w);
    const struct {
        uint16_t request, answer;
    } cases[] = {{210, 211}, {212, 213}, {214, 215}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        const std::vector<Frame> frames = client_->ask(c.request, "");
        ASSERT_EQ(idsOf(frames), (std::vector<uint16_t>{c.answer}));
        GetDailyRewardAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body)) << "every required field present";
        EXPECT_EQ(a.result(), 0u);
        EXPECT_EQ(a.sign(), 4u);
        EXPECT_EQ(a.online(), 6u);
        EXPECT_EQ(a.signreceive(), 1u);
        EXPECT_EQ(a.onlinereceive(), 7u);
        EXPECT_EQ(listOf(a.itemid()), (std::vector<uint32_t>{3001, 3002, 3003}));
        EXPECT_EQ(listOf(a.itemnum()), (std::vector<uint32_t>{1, 5, 2}));
        EXPECT_EQ(listOf(a.viplist()), (std::vector<uint32_t>{0, 2, 0}));
    }
    // The neighbours are not this area's.
    for (uint16_t other : {209, 211, 213, 215}) EXPECT_TRUE(client_->ask(other, "").empty()) << other;
}

TEST_F(DailyRewardAnswersTest, AFailingResultWithheldAnswersAndBadBodies) {
    DailyRewardWorld w;
    w.result = 9;
    server_.dailyRewards().setWorld(w);
    const std::vector<Frame> failed = client_->ask(212, "");
    ASSERT_EQ(idsOf(failed), (std::vector<uint16_t>{213}));
    GetDailyRewardAnswer a;
    ASSERT_TRUE(a.ParseFromString(failed[0].body));
    EXPECT_EQ(a.result(), 9u);
    EXPECT_EQ(a.itemid_size(), 0);

    server_.dailyRewards().setMode(210, AnswerMode::Withhold);
    EXPECT_TRUE(client_->ask(210, "").empty());
    EXPECT_EQ(idsOf(client_->ask(214, "")), (std::vector<uint16_t>{215})) << "only the withheld request is silent";
    // A length-delimited field cut short is no request.
    EXPECT_TRUE(client_->ask(214, std::string("\x0a\x05" "ab", 4)).empty());
    EXPECT_EQ(server_.receivedWithId(214).size(), 2u);
}

}  // namespace
