// Name rules, UTF-8 walking, hexadecimal colours and Base64 of the kit's utilities.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "modules/common/Base64Decode.h"
#include "modules/common/HexToColor.h"
#include "modules/common/Utf8Text.h"
#include "support/TableRows.h"

namespace {

// Two CJK characters (three bytes each) and "ab".
const char kName[] = "\xe4\xb8\xad\xe6\x96\x87" "ab";

// Probes both ends of each lead-byte range. Continuation bytes (0x80 to 0xbf) and 0xfe and 0xff
// count as 1, so a walk that lands on a malformed byte still moves forward.
TEST(Utf8Text, LengthTableByFirstByte) {
    const struct {
        int byte, length;
    } cases[] = {{0x00, 1}, {0x41, 1}, {0x7f, 1}, {0x80, 1}, {0xbf, 1}, {0xc0, 2}, {0xdf, 2}, {0xe0, 3},
                 {0xef, 3}, {0xf0, 4}, {0xf7, 4}, {0xf8, 5}, {0xfb, 5}, {0xfc, 6}, {0xfd, 6}, {0xfe, 1}, {0xff, 1}};
    for (const auto& c : cases) EXPECT_EQ(getUtf8CharLength(static_cast<unsigned char>(c.byte)), c.length) << c.byte;
}

TEST(Utf8Text, CountsAndCutsCharacters) {
    EXPECT_EQ(getUtf8Length(kName), 4);
    // A CJK character weighs 2 here and an ASCII letter 1: 2 + 2 + 1 + 1 = 6, against 4 characters
    // above.
    EXPECT_EQ(getNameLength(kName), 6);
    EXPECT_EQ(getUtf8Length("\xe4\xb8"), 1);  // cut off at the end: one character
    char one[8];
    // Copies one character with its terminator and returns the place after it, so calls can be
    // chained to walk a text.
    EXPECT_EQ(nextUtfString(one, kName), kName + 3);
    EXPECT_STREQ(one, "\xe4\xb8\xad");

    const char three[] = "\xe4\xb8\xad" "b" "\xe6\x96\x87";
    // The text has characters 0 to 2, so a start of 3 is past the end and gives null rather than
    // an empty string.
    EXPECT_EQ(subUtfString(three, 3, 10), nullptr);
    // An end past the text is cut to its length. The result is allocated with malloc's family, so
    // the caller must free it.
    char* tail = subUtfString(three, 1, 10);
    ASSERT_NE(tail, nullptr);
    EXPECT_STREQ(tail, "b\xe6\x96\x87");
    std::free(tail);
    // The last argument is an end index, not a count: an end before the start gives an empty
    // string, which still has to be freed.
    char* none = subUtfString(three, 2, 1);
    ASSERT_NE(none, nullptr);
    EXPECT_STREQ(none, "");
    std::free(none);
}

TEST(Utf8Text, TrimsLeadingSpacesInPlace) {
    // A writable array, since the text is shifted within its own buffer and the same pointer comes
    // back.
    char lead[] = "  ab";
    EXPECT_EQ(trimString(lead), lead);
    EXPECT_STREQ(lead, "ab");
    char spaces[] = "   ";
    // With nothing but spaces the buffer stays as it was and the result reads as a single space,
    // so callers must use the returned pointer and not their argument.
    EXPECT_STREQ(trimString(spaces), " ");
    EXPECT_STREQ(spaces, "   ");
    char plain[] = "a b";
    EXPECT_EQ(trimString(plain), plain);
    EXPECT_EQ(trimString(nullptr), nullptr);
}

TEST(Utf8Text, NameRulesRefuseSignsAndDirtyWords) {
    tagDirtyWords bad = tableRow<tagDirtyWords>(1);
    std::strcpy(bad.word, "\xe5\x9d\x8f");  // one CJK character
    // The table holds this row while `words` lives, so the refusal of the bad word below does not
    // depend on loaded data.
    TableRows<tagDirtyWords> words(fightNS::GameConfigData::getInstance()->m_DirtyWords, {bad});
    // An empty name passes, so a caller that needs some text has to check for that itself.
    EXPECT_TRUE(checkNameValid(""));
    EXPECT_TRUE(checkNameValid(kName));
    EXPECT_FALSE(checkNameValid("a.b"));
    EXPECT_FALSE(checkNameValid("a b"));
    // The word is found anywhere inside the name, not just as the whole of it.
    EXPECT_FALSE(checkNameValid("x\xe5\x9d\x8fy"));
    // Each sign stands alone after a harmless letter, so a refusal can be due to that sign only.
    for (char c : std::string(" %&*$#@()!`~^{}[]-?.,;:/\\<>'\"")) {
        const char name[] = {'a', c, '\0'};
        EXPECT_FALSE(checkNameValid(name)) << c;
    }
    EXPECT_TRUE(checkNameValid("a_b+c=d"));
}

TEST(HexColour, NumbersAndColours) {
    // The minus adds nothing and upper case is accepted: 1 x 16 + 10 = 26.
    EXPECT_EQ(fightNS::hexCharToNumber("-1A"), 26u);
    EXPECT_EQ(fightNS::hexCharToNumber(""), 0u);
    EXPECT_EQ(fightNS::hexCharToNumber("ff"), 255u);
    EXPECT_EQ(fightNS::hexCharToNumber("1z"), 16u);  // an unknown sign counts as 0
    // Each digit shifts the 32-bit value by four bits, so the leading 1 of nine digits drops out.
    EXPECT_EQ(fightNS::hexCharToNumber("123456789"), 0x23456789u);  // the last eight places
    const cocos2d::Color3B orange = fightNS::hexCharToColor3B("ff8000");
    EXPECT_EQ(orange.r, 255);
    EXPECT_EQ(orange.g, 128);
    EXPECT_EQ(orange.b, 0);
    // Three digits are not read as a short form of white; the result is black.
    const cocos2d::Color3B black = fightNS::hexCharToColor3B("fff");
    EXPECT_EQ(black.r + black.g + black.b, 0);
}

// `length` is handed over separately from `text`, so a case can stop the decoder before the text
// ends. A `written` of 0 stands for refused input as well as for empty input.
struct Base64Case {
    const char* name;
    const char* text;
    int length;
    int written;
    std::vector<unsigned char> bytes;
};

class Base64 : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64, DecodesGroupsOfFour) {
    const Base64Case& c = GetParam();
    // Three bytes per whole group, one for the terminator, then eight guard bytes of '#'. For
    // "QUJD" that is 3 + 1 + 8 = 12.
    std::vector<char> out(3 * (std::strlen(c.text) / 4) + 1 + 8, '#');
    EXPECT_EQ(sg_base64_decode(c.text, c.length, out.data()), c.written);
    EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + c.written), c.bytes);
    // The terminator is written even when nothing was decoded, so the output is a valid empty
    // string after a refusal.
    EXPECT_EQ(out[static_cast<size_t>(c.written)], '\0');
    EXPECT_EQ(out[3 * (std::strlen(c.text) / 4) + 1], '#');  // nothing past the room it may use
}

// Padding ends its group but not the text: "QQ==QUJD" gives 1 + 3 = 4 bytes. Input shorter than a
// group, a foreign sign or a pad in the third place only gives 0. The case names become test
// names, so they must be unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(Texts, Base64,
                         ::testing::Values(Base64Case{"full", "QUJD", 4, 3, {'A', 'B', 'C'}},
                                           Base64Case{"twoPads", "QQ==", 4, 1, {'A'}},
                                           Base64Case{"onePad", "QUI=", 4, 2, {'A', 'B'}},
                                           Base64Case{"padThenMore", "QQ==QUJD", 8, 4, {'A', 'A', 'B', 'C'}},
                                           Base64Case{"short", "QUI", 3, 0, {}}, Base64Case{"empty", "", 0, 0, {}},
                                           Base64Case{"badSign", "QU*D", 4, 0, {}},
                                           Base64Case{"highByte", "QU\xc3" "D", 4, 0, {}},
                                           Base64Case{"padInThirdOnly", "QQ=D", 4, 0, {}},
                                           Base64Case{"lengthEndsEarly", "QUJDQUJD", 4, 3, {'A', 'B', 'C'}},
                                           Base64Case{"lengthInsideAGroup", "QUJD", 2, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
