// Server text patterns filled with our own values only: hostile patterns never read a value
// that was not given and never grow past the buffer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RedGiftNotify.pb.h"
#include "ServerTextFormat.h"

namespace {

// The capacity includes room for a terminator, so the expected text has at most capacity - 1
// bytes.
struct PatternCase {
    const char* name;
    std::string pattern;
    std::vector<std::string> values;
    size_t capacity;
    std::string expected;
};

class FillPattern : public ::testing::TestWithParam<PatternCase> {};

TEST_P(FillPattern, FillsOnlyWithTheGivenValues) {
    const PatternCase& c = GetParam();
    const std::string out = fillPattern(c.pattern, c.values, c.capacity);
    EXPECT_EQ(out, c.expected);
    // The output must be strictly shorter than the buffer. A capacity of 0 would make that
    // impossible, so the bound becomes 1 and only an empty text passes.
    EXPECT_LT(out.size(), c.capacity == 0 ? 1 : c.capacity);
}

// Conversions without a value vanish while the literal text around them stays: five placeholders
// and one value leave "a" and four spaces. Sequences that are not accepted as conversions, such as
// %n and %*d, are copied unchanged. Cutting respects UTF-8: with a capacity of 7, six bytes fit,
// but "ab" plus two three-byte characters needs eight, so the second character is dropped whole
// and five bytes remain.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FillPattern,
    ::testing::Values(
        PatternCase{"OneNumber", "Recharge %d diamonds", {"98"}, 512, "Recharge 98 diamonds"},
        PatternCase{"TwoValuesInOrder", "Day %d: %u gold", {"3", "500"}, 512, "Day 3: 500 gold"},
        PatternCase{"MorePlaceholdersThanValues", "%s %s %s %d %x", {"a"}, 512, "a    "},
        PatternCase{"NoValuesAtAll", "%s-%d-%n", {}, 512, "--%n"},
        PatternCase{"EmptyValues", "[%s][%s]", {"", ""}, 512, "[][]"},
        PatternCase{"PercentSign", "100%% sure %d%%", {"7"}, 512, "100% sure 7%"},
        PatternCase{"TrailingPercent", "odd %", {"x"}, 512, "odd %"},
        PatternCase{"StarWidthIsNotAConversion", "%*d", {"5"}, 512, "%*d"},
        PatternCase{"WidthAndZeroPad", "%02d:%02d", {"5", "30"}, 512, "05:30"},
        PatternCase{"LeftJustified", "[%-4s]", {"ab"}, 512, "[ab  ]"},
        PatternCase{"PrecisionCutsAString", "%.2s", {"abcdef"}, 512, "ab"},
        PatternCase{"LengthModifiers", "%lld %hu %zu", {"1", "2", "3"}, 512, "1 2 3"},
        PatternCase{"ExtraValuesIgnored", "%d", {"1", "2"}, 512, "1"},
        PatternCase{"CutToTheBuffer", "%s", {std::string(600, 'x')}, 255, std::string(254, 'x')},
        PatternCase{"HugeWidthCutToTheBuffer", "%99999d", {"1"}, 16, std::string(15, ' ')},
        PatternCase{"CutBeforeABrokenCharacter", "ab%s", {"\xE4\xB8\xAD\xE6\x96\x87"}, 7, "ab\xE4\xB8\xAD"},
        PatternCase{"NoRoomAtAll", "%s", {"abc"}, 0, ""},
        PatternCase{"RoomForTheTerminatorOnly", "abc", {}, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Has no capacity because these cases run without a length limit.
struct KeptCase {
    const char* name;
    std::string pattern;
    std::vector<std::string> values;
    std::string expected;
};

class FillPatternKeepingUnfilled : public ::testing::TestWithParam<KeptCase> {};

// Addresses and table texts are filled in steps: what has no value yet stays for the next step.
TEST_P(FillPatternKeepingUnfilled, LeavesConversionsBeyondTheValuesAsTheyStand) {
    const KeptCase& c = GetParam();
    // Kept writes an unfilled conversion back with its flags, so "%02d" survives intact for a
    // later call. The default mode used by the cases above would remove it.
    EXPECT_EQ(fillPattern(c.pattern, c.values, kUnboundedText, UnfilledConversion::Kept), c.expected);
}

// An inserted value is not scanned again: the "%s" inside "&k=%s" comes out as plain text and
// consumes no value. "%%" collapses even in this mode, so the result no longer shows which percent
// signs were escaped.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FillPatternKeepingUnfilled,
    ::testing::Values(
        KeptCase{"SecondSlotStays", "x=%s&y=%d", {"1"}, "x=1&y=%d"},
        KeptCase{"FlagsOfAKeptSlotStay", "%d and %02d", {"7"}, "7 and %02d"},
        KeptCase{"AValueIsNeverReadAsAPattern", "a?tag=%d%s", {"3", "&k=%s"}, "a?tag=3&k=%s"},
        KeptCase{"PercentSignStillCollapses", "100%% of %s", {"%d"}, "100% of %d"},
        KeptCase{"NoValuesKeepsAll", "%s-%d", {}, "%s-%d"},
        KeptCase{"PaddedValueAsInTheChat", "%03d left", {"9"}, "009 left"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RedGiftCase {
    const char* name;
    std::vector<std::string> argv;
    std::string expected;
};

class RedGiftText : public ::testing::TestWithParam<RedGiftCase> {};

TEST_P(RedGiftText, FillsTheNoticeWithItsArguments) {
    RedGiftNotify notice;
    // The order of the arguments decides which placeholder each one fills.
    for (const std::string& a : GetParam().argv) notice.add_argv(a);
    EXPECT_EQ(redGiftChatText("%s sends %s to %s", notice), GetParam().expected);
}

// No arguments behave like a single empty string, and missing ones leave gaps, so the fixed words
// of the pattern remain. Four arguments are not cut down to the three placeholders; they make the
// whole text empty.
INSTANTIATE_TEST_SUITE_P(Notices, RedGiftText,
                         ::testing::Values(RedGiftCase{"NoArgumentIsOneEmptyString", {}, " sends  to "},
                                           RedGiftCase{"One", {"Ann"}, "Ann sends  to "},
                                           RedGiftCase{"Three", {"Ann", "gold", "all"}, "Ann sends gold to all"},
                                           RedGiftCase{"FourLeaveTheTextEmpty", {"a", "b", "c", "d"}, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RedGiftText, NeverLongerThanTheChatBuffer) {
    // The three values add up to 401 bytes, more than the buffer holds, so the text is cut to one
    // byte below the capacity. The first value must still be complete.
    const std::string text = redGiftChatText("%s%s%s", {std::string(200, 'a'), std::string(200, 'b'), "c"});
    EXPECT_EQ(text.size(), kRedGiftTextCapacity - 1);
    EXPECT_EQ(text.substr(0, 200), std::string(200, 'a'));
}

// Only zeros behind the decimal point may go: 2.0 loses its point as well, while 10 keeps its
// zero. The inputs are exact in binary, so float rounding does not affect the expected texts.
TEST(MultiplierText, DropsTrailingZerosAndPoint) {
    EXPECT_EQ(multiplierText(1.5f), "1.5");
    EXPECT_EQ(multiplierText(2.0f), "2");
    EXPECT_EQ(multiplierText(1.25f), "1.25");
    EXPECT_EQ(multiplierText(10.0f), "10");
    EXPECT_EQ(multiplierText(0.5f), "0.5");
}

}  // namespace
