/*
 * Checks how CBuffer grows, keeps and drops its bytes. Real buffers are filled through WriteData
 * and emptied through RemoveData and ResetData, while sizes near the top of an int go straight to
 * the static grownCapacity, which needs no storage of that size.
 */
#include "inc/Buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct GrowCase {
    const char* name;
    int capacity;
    int filled;
    int appended;
    int expectedCapacity;  // worked from the rule: c + n when c < n, else 2c, only when short
};

class BufferGrowth : public ::testing::TestWithParam<GrowCase> {};

// The first write fits the starting capacity, so only the second can cause growth. The alphabet
// run followed by Z's shows up lost, moved or overwritten bytes.
TEST_P(BufferGrowth, GrowsByTheRuleAndKeepsTheBytes) {
    const GrowCase& c = GetParam();
    CBuffer buffer(c.capacity);
    std::string expected;
    for (int i = 0; i < c.filled; ++i) expected.push_back(static_cast<char>('a' + i % 26));
    ASSERT_EQ(buffer.WriteData(expected.data(), c.filled), 1);
    std::string more(c.appended, 'Z');
    ASSERT_EQ(buffer.WriteData(more.data(), c.appended), 1);
    expected += more;
    EXPECT_EQ(buffer.GetCapacity(), c.expectedCapacity);
    ASSERT_EQ(buffer.GetDataLen(), static_cast<int>(expected.size()));
    EXPECT_EQ(std::string(buffer.GetData(), buffer.GetDataLen()), expected);
}

// 500 + 13 is one byte more than 512, so the capacity doubles to 1024. Where the capacity is
// smaller than the append the two are added: 512 + 600 = 1112 and 16 + 40 = 56.
INSTANTIATE_TEST_SUITE_P(Rule, BufferGrowth, ::testing::Values(
    GrowCase{"fitsExactly", 512, 500, 12, 512},
    GrowCase{"doubles", 512, 500, 13, 1024},
    GrowCase{"capacityBelowAppend", 512, 0, 600, 1112},
    GrowCase{"fullThenLarge", 16, 16, 40, 56},
    GrowCase{"fullThenEqual", 16, 16, 16, 32}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Buffer, RemoveDataTakesFromTheFront) {
    // Ten bytes go into a capacity of 8, so the removal works on storage that has already grown.
    CBuffer buffer(8);
    buffer.WriteData("abcdefghij", 10);
    buffer.RemoveData(3);
    EXPECT_EQ(std::string(buffer.GetData(), buffer.GetDataLen()), "defghij");
    buffer.RemoveData(7);
    EXPECT_EQ(buffer.GetDataLen(), 0);
    const int capacity = buffer.GetCapacity();
    buffer.WriteData("xy", 2);
    buffer.ResetData();
    EXPECT_EQ(buffer.GetDataLen(), 0);
    EXPECT_EQ(buffer.GetCapacity(), capacity);
}

TEST(Buffer, RefusesNullSourceAndMissingStorage) {
    // A capacity of 0 leaves the buffer without storage, and a write to it returns 0 instead of
    // growing it.
    CBuffer none(0);
    EXPECT_EQ(none.GetData(), nullptr);
    EXPECT_EQ(none.WriteData("abc", 3), 0);
    CBuffer buffer(4);
    EXPECT_EQ(buffer.WriteData(nullptr, 3), 0);
    EXPECT_EQ(buffer.GetDataLen(), 0);
}

TEST(BufferDeathTest, RemovingMoreThanHeldStops) {
    CBuffer buffer(4);
    buffer.WriteData("ab", 2);
    // The statement runs in a child process, and the pattern must match what that process prints
    // as it dies.
    EXPECT_DEATH(buffer.RemoveData(3), "libs/framework/inc/Buffer");
}

// Growth near the top of an int: held at INT_MAX while the bytes still fit, refused once the
// length itself cannot be said.
struct LimitCase {
    const char* name;
    int capacity;
    int length;
    int appended;
    int expected;
};

class BufferGrowthLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BufferGrowthLimit, NeverWrapsAround) {
    const LimitCase& c = GetParam();
    EXPECT_EQ(CBuffer::grownCapacity(c.capacity, c.length, c.appended), c.expected);
}

// Doubling 1500000000 would pass INT_MAX, but the needed length of 1500000001 fits, so the
// capacity is held at the top. 2147483000 + 647 is INT_MAX exactly and is still allowed;
// 2000000000 + 200000000 is beyond it and gives -1.
INSTANTIATE_TEST_SUITE_P(Limits, BufferGrowthLimit, ::testing::Values(
    LimitCase{"ordinaryDoubling", 512, 500, 13, 1024},
    LimitCase{"doublingPastTheTopIsHeld", 1500000000, 1500000000, 1, 2147483647},
    LimitCase{"sumPastTheTopIsHeld", 100, 0, 2147483600, 2147483647},
    LimitCase{"lengthExactlyAtTheTop", 2147483000, 2147483000, 647, 2147483647},
    LimitCase{"lengthPastTheTopIsRefused", 2000000000, 2000000000, 200000000, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
