// The local game server's quest answers: accepting (92 -> 93) and handing in (94 -> 95) are
// answered from the world's quest list with the result a test sets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LocalGameServer.h"
#include "QuestAcceptRequest.pb.h"
#include "QuestFinishRequest.pb.h"
#include "QuestListAnswer.pb.h"
#include "FrameClient.h"

namespace {

std::string accept(uint32_t id) {
    QuestAcceptRequest r;
    r.set_id(id);
    return r.SerializePartialAsString();
}
std::string finish(uint32_t id) {
    QuestFinishRequest r;
    r.set_id(id);
    return r.SerializePartialAsString();
}

class QuestAnswersTest : public LinkedServerTest {};

struct QuestCase {
    const char* name;
    uint16_t request;
    uint16_t answer;
    uint32_t acceptResult;
    uint32_t finishResult;
    uint32_t expected;
};
class QuestAnswers : public QuestAnswersTest, public ::testing::WithParamInterface<QuestCase> {};

TEST_P(QuestAnswers, AnswerWithTheQuestListAndTheSetResult) {
    const QuestCase& c = GetParam();
    PlayerWorld w;
    w.quests = {{2001, 2, 3}};
    w.questAcceptResult = c.acceptResult;
    w.questFinishResult = c.finishResult;
    server_.playerWorld().setWorld(w);
    const std::string body = c.request == 92 ? accept(2001) : finish(2001);
    const std::vector<Frame> frames = client_->ask(c.request, body);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, c.answer);
    QuestListAnswer a;
    ASSERT_TRUE(a.ParseFromString(frames[0].body));
    EXPECT_EQ(a.result(), c.expected);
    ASSERT_EQ(a.questentry_size(), 1);
    EXPECT_EQ(a.questentry(0).id(), 2001u);
    EXPECT_EQ(a.questentry(0).state(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Quests, QuestAnswers,
                         ::testing::Values(QuestCase{"acceptDone", 92, 93, 0, 7, 0},
                                           QuestCase{"acceptRefused", 92, 93, 5, 0, 5},
                                           QuestCase{"finishDone", 94, 95, 7, 0, 0},
                                           QuestCase{"finishRefused", 94, 95, 0, 11, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
