// The local game server's quest answers: accepting (92 -> 93) and handing in (94 -> 95) are
// answered from the world's quest list with the result a test sets. A hand-in, main or daily
// (241 -> 242), of a quest not finished is refused and pays nothing; a granted daily hand-in pays
// the quest's gold and takes it off the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LocalGameServer.h"
#include "QuestAcceptRequest.pb.h"
#include "QuestFinishRequest.pb.h"
#include "QuestListAnswer.pb.h"
#include "DailyQuestListAnswer.pb.h"
#include "PlayerAttrByIdAnswer.pb.h"
#include "FrameClient.h"

namespace {

// The partial form lets the request go out with just its id set.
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
    // Both results are set in each case, and the one that isn't being asked about has a different
    // value, so an answer that used the wrong one would show.
    uint32_t acceptResult;
    uint32_t finishResult;
    uint32_t expected;
};
class QuestAnswers : public QuestAnswersTest, public ::testing::WithParamInterface<QuestCase> {};

TEST_P(QuestAnswers, AnswerWithTheQuestListAndTheSetResult) {
    const QuestCase& c = GetParam();
    PlayerWorld w;
    // The quest's id and state come first; state 2 is a finished quest, so the hand-in cases
    // aren't refused for being unfinished.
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
    // The answer still lists the quest with state 2 in all four cases, the granted ones included.
    ASSERT_EQ(a.questentry_size(), 1);
    EXPECT_EQ(a.questentry(0).id(), 2001u);
    EXPECT_EQ(a.questentry(0).state(), 2u);
}

// In acceptDone the hand-in's 7 must not show and the answer is 0; in finishDone the accept's 7
// must not show either.
INSTANTIATE_TEST_SUITE_P(Quests, QuestAnswers,
                         ::testing::Values(QuestCase{"acceptDone", 92, 93, 0, 7, 0},
                                           QuestCase{"acceptRefused", 92, 93, 5, 0, 5},
                                           QuestCase{"finishDone", 94, 95, 7, 0, 0},
                                           QuestCase{"finishRefused", 94, 95, 0, 11, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

struct HandInCase {
    const char* name;
    uint16_t request;
    uint32_t quest;     // handed in
    // 0 is not accepted, 1 accepted and under way, 2 finished. For a quest that isn't in the list
    // it goes to the listed one, so a refusal can't come from that quest being unfinished.
    uint32_t state;     // the quest's state in the list
    uint32_t result;    // the answer's
    // Each case starts from 1000 gold: the main quest's 1005 makes 2005, the daily's 200 makes
    // 1200, and a refusal leaves 1000.
    uint32_t goldAfter;
    // Compared in the daily cases alone; the main ones leave it empty, as their answer carries the
    // main quest list instead.
    std::vector<uint32_t> dailyAfter;  // the daily list the answer carries
};
// GoogleTest finds this overload by the argument's type and prints the case's name on a failure in
// place of the struct's raw bytes.
void PrintTo(const HandInCase& c, std::ostream* os) { *os << c.name; }

class HandIns : public QuestAnswersTest, public ::testing::WithParamInterface<HandInCase> {};

TEST_P(HandIns, PayOnlyAFinishedQuest) {
    const HandInCase& c = GetParam();
    PlayerWorld w;
    w.attrs[37] = 1000;
    // The case's state goes to the list its request is about, and the quest in the other list is
    // always finished. A server that looked in the wrong list would then pay where it should
    // refuse.
    w.quests = {{1002, c.request == 94 ? c.state : 2, 0}};
    // 5002 is under way in every case and must stay listed, also when 5001 is handed in and taken
    // off.
    w.dailyQuests = {{5001, c.request == 241 ? c.state : 2, 5}, {5002, 1, 3}};
    server_.playerWorld().setWorld(w);
    const std::vector<Frame> frames = client_->ask(c.request, finish(c.quest));
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames[0].id, c.request + 1);
    if (c.request == 94) {
        QuestListAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.result(), c.result);
    } else {
        DailyQuestListAnswer a;
        ASSERT_TRUE(a.ParseFromString(frames[0].body));
        EXPECT_EQ(a.result(), c.result);
        std::vector<uint32_t> listed;
        for (const auto& q : a.quest()) listed.push_back(q.id());
        // The order is compared as well, so the daily quests that stay must keep their places.
        EXPECT_EQ(listed, c.dailyAfter);
    }
    EXPECT_EQ(server_.playerWorld().world().attrs[37], c.goldAfter);
    const std::vector<uint16_t> ids = idsOf(frames);
    // Both sides are truth values: a 48 among the frames must go with gold other than the 1000 at
    // the start, and its absence with gold unchanged.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), uint16_t{48}) > 0, c.goldAfter != 1000) << "the purse told only when it moved";
}

// The sample healer quest pays 1005 gold with its bundle; the sample daily 5001 200.
INSTANTIATE_TEST_SUITE_P(
    Quests, HandIns,
    ::testing::Values(HandInCase{"mainFinished", 94, 1002, 2, 0, 2005, {}},
                      HandInCase{"mainAccepted", 94, 1002, 1, PlayerWorld::kNotFinished, 1000, {}},
                      HandInCase{"mainNotAccepted", 94, 1002, 0, PlayerWorld::kNotFinished, 1000, {}},
                      HandInCase{"mainNotInTheList", 94, 1003, 2, PlayerWorld::kNotFinished, 1000, {}},
                      HandInCase{"dailyFinished", 241, 5001, 2, 0, 1200, {5002}},
                      HandInCase{"dailyUnderWay", 241, 5001, 1, PlayerWorld::kNotFinished, 1000, {5001, 5002}},
                      HandInCase{"dailyNotInTheList", 241, 5007, 2, PlayerWorld::kNotFinished, 1000, {5001, 5002}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
