// The forbidden-word check and filter over the table store's word rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/DirtyWordsManage.h"
#include "support/TableRows.h"

using fightNS::DirtyWordsManage;

namespace {

// Ids run from 1 in the order given, so a word's place in the list is its row order, on which the
// filter's result depends.
std::vector<tagDirtyWords> wordRows(const std::vector<std::string>& words) {
    std::vector<tagDirtyWords> rows;
    int id = 1;
    for (const std::string& w : words) {
        tagDirtyWords r = tableRow<tagDirtyWords>(id++);
        // The copy stops at the field's size. A word that fills the field gets no terminating
        // zero, so a reader has to stop at the field's end as well as at a zero.
        std::memcpy(r.word, w.data(), w.size() < sizeof(r.word) ? w.size() : sizeof(r.word));
        rows.push_back(r);
    }
    return rows;
}

struct FilterCase {
    const char* name;
    std::vector<std::string> words;
    const char* text;
    const char* filtered;
    bool includes;
};

class WordFilter : public ::testing::TestWithParam<FilterCase> {};

}  // namespace

TEST_P(WordFilter, ReplacesEveryOccurrenceInRowOrder) {
    const FilterCase& c = GetParam();
    TableRows<tagDirtyWords> rows(fightNS::GameConfigData::getInstance()->m_DirtyWords, wordRows(c.words));
    std::string text = c.text;
    // The check has to come before the filter, which rewrites this same string: afterwards
    // "xxabyyabcd" is "xx*yy**" and holds no listed word.
    EXPECT_EQ(DirtyWordsManage::isIncludeDirtyWords(text), c.includes);
    EXPECT_EQ(DirtyWordsManage::checkTheStrAndChange(text), c.filtered);
    EXPECT_EQ(text, c.filtered);  // changed in place too
}

// Each row is applied to the text the rows before it left: with "b" and then "a*c", "abc" becomes
// "a*c" and then "*". An empty word matches at the start and puts in a single star, even in an
// empty text.
INSTANTIATE_TEST_SUITE_P(Words, WordFilter, ::testing::Values(
    FilterCase{"secondOccurrenceGoesToo", {"ab", "cd"}, "xxabyyabcd", "xx*yy**", true},
    FilterCase{"emptyWordPrefixesOnce", {""}, "hello", "*hello", true},
    FilterCase{"emptyWordOnEmptyText", {""}, "", "*", true},
    FilterCase{"caseSensitive", {"ab"}, "AB", "AB", false},
    FilterCase{"replacementJoinsALaterWord", {"b", "a*c"}, "abc", "*", true},
    FilterCase{"wordLongerThanText", {"abcdef"}, "abc", "abc", false},
    FilterCase{"utf8BytesMatchAsBytes", {"\xE5\x9D\x8F"}, "x\xE5\x9D\x8Fy\xE5\x9D\x8F", "x*y*", true},
    FilterCase{"fullFiftyByteWordWithoutTerminator", {std::string(50, 'w')}, "", "", false},
    FilterCase{"noWords", {}, "anything", "anything", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordFilterFiftyBytes, AWordFillingItsFieldIsReadWhole) {
    const std::string word(50, 'w');
    TableRows<tagDirtyWords> rows(fightNS::GameConfigData::getInstance()->m_DirtyWords, wordRows({word}));
    std::string text = "<" + word + ">";
    EXPECT_TRUE(DirtyWordsManage::isIncludeDirtyWords(text));
    EXPECT_EQ(DirtyWordsManage::checkTheStrAndChange(text), "<*>");
    // One byte short of the stored word. This would be found if the reader dropped the field's
    // last byte.
    std::string shorter = std::string(49, 'w');
    EXPECT_FALSE(DirtyWordsManage::isIncludeDirtyWords(shorter));
}
