// The achievement cache: what each list (217) or collect (219) answer leaves in it, and its
// two questions.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "AchievementListAnswer.pb.h"
#include "game/AchievementData.h"
#include "game/ServerTool.h"

namespace {

using fightNS::AchievementData;

struct Entry {
    uint32_t id, state, process;
};

// Builds the three parallel lists of the message, where index i of data, state and process
// describes one achievement. Lists made here are equally long; a test that needs uneven ones adds
// to them afterwards.
AchievementListAnswer answerOf(uint32_t result, const std::vector<Entry>& entries) {
    AchievementListAnswer a;
    a.set_result(result);
    a.set_id(0);
    for (const Entry& e : entries) {
        a.add_data(e.id);
        a.add_state(e.state);
        a.add_process(e.process);
    }
    return a;
}

// Fetches the cache first so that it exists before the message goes out. The tests read the cache
// straight after this call, so they rely on sendMsg having handled the message by the time it
// returns.
void deliver(int id, AchievementListAnswer a) {
    AchievementData::getInstance();
    ServerTool::getInstance()->sendMsg(id, &a);
}

class AchievementCache : public ::testing::Test {
protected:
    // The cache is a singleton that outlives the test, and an empty list answer replaces whatever
    // the test left in it.
    void TearDown() override { deliver(217, answerOf(0, {})); }
    static AchievementData* cache() { return AchievementData::getInstance(); }
};

struct QuestionCase {
    const char* name;
    int id;
    bool finished, had;
};

class AchievementQuestions : public AchievementCache, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(AchievementQuestions, StateOneIsFinishedStateThreeAlsoHadOthersNeither) {
    const QuestionCase& c = GetParam();
    // One entry for each state from 0 to 4; id 10 is left out on purpose for the "absent" case.
    deliver(217, answerOf(0, {{5, 1, 10}, {6, 2, 4}, {7, 3, 10}, {8, 0, 0}, {9, 4, 1}}));
    EXPECT_EQ(cache()->isFinishThisId(c.id), c.finished);
    EXPECT_EQ(cache()->isHaveThisId(c.id), c.had);
}

INSTANTIATE_TEST_SUITE_P(States, AchievementQuestions,
                         ::testing::Values(QuestionCase{"finishedNotCollected", 5, true, false},
                                           QuestionCase{"stateTwo", 6, false, false},
                                           QuestionCase{"collected", 7, true, true},
                                           QuestionCase{"stateZero", 8, false, false},
                                           QuestionCase{"stateFour", 9, false, false},
                                           QuestionCase{"absent", 10, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AchievementCache, TheListsHoldTheAnswerInItsOrder) {
    deliver(217, answerOf(0, {{31, 1, 12}, {32, 2, 3}}));
    EXPECT_EQ(cache()->achieveIds(), (std::vector<int>{31, 32}));
    EXPECT_EQ(cache()->achieveStates(), (std::vector<int>{1, 2}));
    EXPECT_EQ(cache()->achieveProcess(), (std::vector<int>{12, 3}));
    // The collect answer replaces the whole list too.
    deliver(219, answerOf(0, {{32, 3, 3}}));
    EXPECT_EQ(cache()->achieveIds(), (std::vector<int>{32}));
    EXPECT_TRUE(cache()->isHaveThisId(32));
    EXPECT_FALSE(cache()->isFinishThisId(31));
}

TEST_F(AchievementCache, ARefusedAnswerEmptiesIt) {
    for (int answer : {217, 219}) {
        SCOPED_TRACE(answer);
        // Fills the cache again in each round, because the refused answer of the round before has
        // emptied it.
        deliver(217, answerOf(0, {{5, 3, 1}}));
        ASSERT_TRUE(cache()->isFinishThisId(5));
        // The refused answer carries the same entry that is already cached, so the checks below
        // fail if either the old list or the refused one is kept.
        deliver(answer, answerOf(4, {{5, 3, 1}}));
        EXPECT_TRUE(cache()->achieveIds().empty());
        EXPECT_FALSE(cache()->isFinishThisId(5));
        EXPECT_FALSE(cache()->isHaveThisId(5));
    }
}

// The first entry for id 5 has state 2, which passes neither question, so a search that stopped at
// the first matching id would answer false.
TEST_F(AchievementCache, AnIdListedTwiceIsFoundAtAPassingEntry) {
    deliver(217, answerOf(0, {{5, 2, 0}, {5, 3, 10}}));
    EXPECT_TRUE(cache()->isFinishThisId(5));
    EXPECT_TRUE(cache()->isHaveThisId(5));
}

TEST_F(AchievementCache, UnevenListsPairToTheShortest) {
    // After the additions there are four ids, three states and two progress values, so two entries
    // remain. Id 3 has state 3 and would count as finished if its missing progress were ignored.
    AchievementListAnswer a = answerOf(0, {{1, 1, 5}, {2, 3, 6}});
    a.add_data(3);
    a.add_data(4);
    a.add_state(3);
    deliver(217, a);
    EXPECT_EQ(cache()->achieveIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(cache()->achieveStates().size(), 2u);
    EXPECT_EQ(cache()->achieveProcess().size(), 2u);
    EXPECT_FALSE(cache()->isFinishThisId(3)) << "no progress for it";

    AchievementListAnswer big = answerOf(0, {});
    for (uint32_t i = 0; i < 1000; ++i) {
        big.add_data(i + 1);
        // States cycle through 0 to 3. Id 1000 comes from i = 999, and 999 % 4 is 3, so the last
        // entry must read as collected.
        big.add_state(i % 4);
        big.add_process(i);
    }
    deliver(217, big);
    EXPECT_EQ(cache()->achieveIds().size(), 1000u);
    EXPECT_TRUE(cache()->isHaveThisId(1000)) << "entry 999: state 3";
}

}  // namespace
