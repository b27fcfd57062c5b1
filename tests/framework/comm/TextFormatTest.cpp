/*
 * Checks two number and text formatters: one writes an int with thousands commas into a buffer the
 * caller hands in, the other formats printf-style text into a buffer it shares between calls. The
 * comma cases run from a table; the shared buffer and its length limit have a test each.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "comm/TextFormat.h"

namespace {

struct GroupCase {
    int value;
    const char* text;
};

class CommaGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(CommaGroups, WritesThreeDigitGroupsFromTheRight) {
    // The longest case, "-2,147,483,648" for INT_MIN, has 14 characters, so 15 bytes hold it with
    // its terminator.
    char out[15];
    EXPECT_EQ(fightNS::convert(out, GetParam().value), out);
    EXPECT_STREQ(out, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommaGroups,
                         ::testing::Values(GroupCase{0, "0"}, GroupCase{7, "7"}, GroupCase{999, "999"},
                                           GroupCase{1000, "1,000"}, GroupCase{-100, "-100"},
                                           GroupCase{-1234, "-1,234"}, GroupCase{100000, "100,000"},
                                           GroupCase{-999999, "-999,999"}, GroupCase{1234567, "1,234,567"},
                                           GroupCase{INT_MAX, "2,147,483,647"},
                                           GroupCase{INT_MIN, "-2,147,483,648"}));

TEST(ConcatChar, FormatsIntoOneSharedBuffer) {
    char* first = fightNS::concatChar("%s/%03d.png", "ui/icon", 7);
    EXPECT_STREQ(first, "ui/icon/007.png");
    char* second = fightNS::concatChar("%d%%", 50);
    EXPECT_EQ(second, first) << "one buffer, overwritten by the next call";
    EXPECT_STREQ(second, "50%");
}

TEST(ConcatChar, CutsTheTextAt511Characters) {
    const std::string longText(600, 'x');
    // Copying into a std::string keeps the text apart from the shared buffer.
    const std::string result = fightNS::concatChar("%s", longText.c_str());
    EXPECT_EQ(result, std::string(511, 'x'));
}

}  // namespace
