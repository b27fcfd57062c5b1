// The command history's direction: of the direction entries the one put in last by input time,
// the newest of those that share a millisecond.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComboData.h"

namespace {

using fightNS::COMMAND_DIR;
using fightNS::COMMAND_KEY;

struct Entry {
    int id, type;
    uint64_t inputTime;
};

struct DirCase {
    const char* name;
    std::vector<Entry> entries;  // oldest first
    int dir;                     // -1: none
};

class HistoryDirection : public ::testing::TestWithParam<DirCase> {};

TEST_P(HistoryDirection, IsTheEntryOfTheLatestInputTimeAndTheNewestOfATie) {
    fightNS::ComboData history;
    for (const Entry& e : GetParam().entries) history.addCommand(e.id, e.type, e.inputTime, e.inputTime);
    const fightNS::CommandInfo* found = history.getDirCommand();
    EXPECT_EQ(found != nullptr ? found->id : -1, GetParam().dir);
}

INSTANTIATE_TEST_SUITE_P(Histories, HistoryDirection, ::testing::Values(
    DirCase{"none", {{0x10000, COMMAND_KEY, 500}}, -1},
    DirCase{"oneMillisecondTwoDirectionsNewerWins", {{2, COMMAND_DIR, 500}, {6, COMMAND_DIR, 500}}, 6},
    DirCase{"tieBehindAKeyNewerWins", {{2, COMMAND_DIR, 500}, {4, COMMAND_DIR, 500}, {0x10000, COMMAND_KEY, 500}}, 4},
    DirCase{"laterInputBeforeInTheList", {{4, COMMAND_DIR, 700}, {0, COMMAND_DIR, 650}}, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
