/*
 * Checks the text and constant tables in two ways: that record fields sit at the expected byte
 * offsets, and that the helper rules built on them give the expected results. Rows are built as
 * raw bytes, written to a file in the test's temporary directory, loaded into a holder of the
 * store and read back by id or in file order. The plain tests load the tables they need
 * themselves. The parameterised ones share a set of rows loaded in SetUp, and compare a short
 * string made from the rule's result with one worked out by hand.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "TableTestSupport.h"
#include "inc/GameConfigData.h"
#include "inc/tables/TextConstantRecords.h"

using fightNS::GameConfigData;
using table_writer::RecordBytes;
using table_writer::TableFile;

namespace {

// Fixtures are written field by field at the file format's offsets, then read back through
// the store's holders and the record fields.
class TextConstantTables : public TableDirTest {
protected:
    // `unit` is the record size in bytes and has to match the size given to each RecordBytes in
    // `rows`. The file is written under the test directory but loaded by its relative path, so
    // this also depends on the search path set in SetUp. A failed assertion leaves this helper
    // only; the calling test carries on, which is why callers check a row for null before they
    // read it.
    template <typename Holder>
    void load(Holder& holder, const char* file, int32_t unit, std::initializer_list<RecordBytes> rows) {
        write(std::string("excelData/") + file + ".bin", table_writer::simpleTable(unit, rows));
        ASSERT_EQ(holder.loadData((std::string("excelData/") + file + ".bin").c_str()), 0) << file;
    }
    GameConfigData store_;
};

std::string repeated(char c, size_t n) { return std::string(n, c); }

// A text of exactly 150 characters fills the field and leaves no room for a closing zero. Code
// that reads such a field must stop at the field's size, as strnlen and the sized std::string do
// here; a plain C string read would run on past the field.
TEST_F(TextConstantTables, ChineseTextOfFullWidthHasNoTerminator) {
    // The last character differs from the rest, so losing or overwriting the 150th byte makes the
    // comparison fail.
    const std::string full = repeated('x', 149) + "y";
    load(store_.m_Chinese, "Chinese", 154,
         {RecordBytes(154).i32(0, 514).text(4, 150, "%s left before the boss opens"),
          RecordBytes(154).i32(0, 545).text(4, 150, full), RecordBytes(154).i32(0, 546).text(4, 150, "")});
    ASSERT_NE(store_.m_Chinese.getDataById(514), nullptr);
    EXPECT_STREQ(store_.m_Chinese.getDataById(514)->text, "%s left before the boss opens");
    const tagChinese* fullRow = store_.m_Chinese.getDataById(545);
    ASSERT_NE(fullRow, nullptr);
    EXPECT_EQ(strnlen(fullRow->text, sizeof(fullRow->text)), 150u);
    EXPECT_EQ(std::string(fullRow->text, 150), full);
    EXPECT_EQ(store_.m_Chinese.getDataById(546)->text[0], '\0');
    // An id that is not in the table gives a null pointer, not a neighbouring row.
    EXPECT_EQ(store_.m_Chinese.getDataById(547), nullptr);
}

TEST_F(TextConstantTables, NoticeTemplateAndColours) {
    // The count is at 154 and the colour ids follow from 158 in steps of four. Entry 1 is
    // therefore at 162 and entry 7, the last one, at 158 + 4 x 7 = 186, which ends the 190-byte
    // record.
    load(store_.m_NoticeTextSet, "NoticeTextSet", 190,
         {RecordBytes(190).i32(0, 31).text(4, 150, "%s won %s").i32(154, 1).i32(158, 4).i32(162, 9).i32(186, 77)});
    // Red is stored as 0x1FF and blue as -1 to show that a colour field can hold more than a byte.
    // The low eight bits are what count: both give 255.
    load(store_.m_ColorSet, "ColorSet", 16,
         {RecordBytes(16).i32(0, 4).i32(4, 0x1FF).i32(8, 0x80).i32(12, -1)});
    const tagNoticeText* n = store_.m_NoticeTextSet.getDataById(31);
    ASSERT_NE(n, nullptr);
    EXPECT_STREQ(n->text, "%s won %s");
    // The unary plus makes a temporary copy of the value. EXPECT_EQ takes its arguments by
    // reference, and this field starts at offset 154, which is not a multiple of four.
    EXPECT_EQ(+n->colorCount, 1);
    EXPECT_EQ(+n->colorIds[0], 4);
    EXPECT_EQ(+n->colorIds[1], 9);
    EXPECT_EQ(+n->colorIds[7], 77);
    // Follows the link from a notice to its colour: entry 0 holds id 4, which is the key of the
    // colour row loaded above.
    const tagColorSet* c = store_.m_ColorSet.getDataById(n->colorIds[0]);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->red & 0xFF, 255);
    EXPECT_EQ(+c->green, 0x80);
    EXPECT_EQ(c->blue & 0xFF, 255);
    EXPECT_EQ(store_.m_ColorSet.getDataById(9), nullptr);
}

TEST_F(TextConstantTables, DirtyWordsInFileOrder) {
    // The ids are written as 2 then 1, so the checks on getData() fail if loading sorts the rows
    // by id. The second word fills all 50 bytes and has no terminator, hence the sized read below.
    load(store_.m_DirtyWords, "DirtyWords", 54,
         {RecordBytes(54).i32(0, 2).text(4, 50, "badword"), RecordBytes(54).i32(0, 1).text(4, 50, repeated('z', 50))});
    ASSERT_EQ(store_.m_DirtyWords.getCount(), 2);
    EXPECT_STREQ(store_.m_DirtyWords.getData()[0].word, "badword");
    EXPECT_EQ(store_.m_DirtyWords.getData()[0].id, 2);
    EXPECT_EQ(std::string(store_.m_DirtyWords.getData()[1].word, 50), repeated('z', 50));
}

TEST_F(TextConstantTables, FormulaConstantsReadAsIntegersAndFloats) {
    RecordBytes row1(60);
    row1.i32(0, 1);
    // Slot k starts at offset 4 x k and gets 100 + k, so a slot read from the wrong place shows up
    // as the wrong number: slot 7 is at 28 and must read 107.
    for (int k = 1; k <= 14; ++k) row1.i32(4 * k, 100 + k);
    load(store_.m_FormulaConstant, "FormulaConstant", 60,
         {row1, RecordBytes(60).i32(0, 18).f32(8, 1.5f).i32(12, 3), RecordBytes(60).i32(0, 39).f32(8, 0.25f)});
    const tagFormulaConstantSet* f = store_.m_FormulaConstant.getDataById(1);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(+f->value1, 101);
    EXPECT_EQ(+f->value7, 107);
    EXPECT_EQ(+f->value14, 114);
    for (int k = 1; k <= 14; ++k) EXPECT_EQ(f->value(k), 100 + k) << k;
    // The slots are numbered 1 to 14. An index on either side of that range must give 0 instead of
    // reading the id or the bytes after the record.
    EXPECT_EQ(f->value(0), 0);
    EXPECT_EQ(f->value(15), 0);
    // The same four bytes can be read as an integer or as a float, and the caller has to know
    // which one the row holds. Slot 2 is at offset 8, where 1.5 was written as a float, while slot
    // 3 of the same row is an integer.
    EXPECT_FLOAT_EQ(store_.m_FormulaConstant.getDataById(18)->floatValue(2), 1.5f);
    EXPECT_EQ(store_.m_FormulaConstant.getDataById(18)->value3, 3);
    EXPECT_FLOAT_EQ(store_.m_FormulaConstant.getDataById(39)->floatValue(2), 0.25f);
}

TEST_F(TextConstantTables, InterfaceFunctions) {
    // The name takes bytes 4 to 33, so the integers start at 34 and run in steps of four up to 62.
    // Each has a different value, so two swapped fields cannot pass.
    load(store_.m_UISet, "UISet", 66,
         {RecordBytes(66)
              .i32(0, 12)
              .text(4, 30, "Friends")
              .i32(34, 3)
              .i32(38, 1)
              .i32(42, 5)
              .i32(46, 10)
              .i32(50, 1001)
              .i32(54, 2)
              .i32(58, 7)
              .i32(62, -1)});
    const tagUISet* u = store_.m_UISet.getDataById(12);
    ASSERT_NE(u, nullptr);
    EXPECT_STREQ(u->name, "Friends");
    EXPECT_EQ(+u->kind, 3);
    EXPECT_EQ(+u->announce, 1);
    EXPECT_EQ(+u->order, 5);
    EXPECT_EQ(+u->openLevel, 10);
    EXPECT_EQ(+u->openQuest, 1001);
    EXPECT_EQ(+u->previewOrder, 2);
    EXPECT_EQ(+u->openDays, 7);
    EXPECT_EQ(static_cast<uint32_t>(u->openVip), 0xFFFFFFFFu);  // compared unsigned by its readers
}

TEST_F(TextConstantTables, HelpPagesAndLoadingTips) {
    // 1500 characters fill the content field from 54 to the end of the 1554-byte record, so the
    // page has no terminator and is compared with an explicit length.
    const std::string page = repeated('p', 1499) + "!";
    load(store_.m_HelpDescSet, "HelpDescSet", 1554, {RecordBytes(1554).i32(0, 3).text(4, 50, "Gems").text(54, 1500, page)});
    // Bytes 4 to 7 are filled with 0xEE in the first row to prove that the tip starts at 8. If the
    // text were read from 4, those bytes would appear in front of "Tip one".
    load(store_.m_LoadingTipsSet, "LoadingTipsSet", 158,
         {RecordBytes(158).i32(0, 1).fill(4, 4, 0xEE).text(8, 150, "Tip one"),
          RecordBytes(158).i32(0, 2).text(8, 150, "Tip two")});
    const tagHelpDescSet* h = store_.m_HelpDescSet.getDataById(3);
    ASSERT_NE(h, nullptr);
    EXPECT_STREQ(h->title, "Gems");
    EXPECT_EQ(std::string(h->content, 1500), page);
    EXPECT_STREQ(store_.m_LoadingTipsSet.getDataById(1)->text, "Tip one");
    EXPECT_STREQ(store_.m_LoadingTipsSet.getDataById(2)->text, "Tip two");
    EXPECT_EQ(store_.m_LoadingTipsSet.getCount(), 2);
    EXPECT_EQ(store_.m_LoadingTipsSet.getDataById(3), nullptr);
}

TEST_F(TextConstantTables, MusicEventsAndAttributeCaptions) {
    // The first row has id 0, which must be found like any other key and not be taken for an empty
    // row.
    load(store_.m_MusicResSet, "MusicResSet", 136,
         {RecordBytes(136).i32(0, 0).text(4, 128, "event:/ui/click").i32(132, 0),
          RecordBytes(136).i32(0, 100).text(4, 128, "event:/music/city").i32(132, 1)});
    load(store_.m_TipAttribute, "TipAttribute", 304,
         {RecordBytes(304).i32(0, 2).text(4, 100, "Attack").text(104, 100, "+").text(204, 100, "%")});
    EXPECT_STREQ(store_.m_MusicResSet.getDataById(0)->event, "event:/ui/click");
    EXPECT_EQ(store_.m_MusicResSet.getDataById(0)->isMusic, 0);
    EXPECT_EQ(store_.m_MusicResSet.getDataById(100)->isMusic, 1);
    const tagTipAttribute* t = store_.m_TipAttribute.getDataById(2);
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->name, "Attack");
    EXPECT_STREQ(t->prefix, "+");
    EXPECT_STREQ(t->suffix, "%");
}

TEST_F(TextConstantTables, RenamePricesKeyedByLowestLevel) {
    load(store_.m_RenameSet, "RenameSet", 12,
         {RecordBytes(12).i32(0, 1).i32(4, 50).i32(8, 100), RecordBytes(12).i32(0, 40).i32(4, 80).i32(8, 200)});
    ASSERT_EQ(store_.m_RenameSet.getCount(), 2);
    EXPECT_EQ(store_.m_RenameSet.getDataById(40)->maxLevel, 80);
    EXPECT_EQ(store_.m_RenameSet.getDataById(40)->diamonds, 200);
    EXPECT_EQ(store_.m_RenameSet.getData()[0].diamonds, 100);
    // Lookup by id is exact. Level 50 lies inside the row that runs from 40 to 80, yet no row has
    // 50 as its key, so finding the price for a level needs the range search in renameRowFor.
    EXPECT_EQ(store_.m_RenameSet.getDataById(50), nullptr);
}

TEST_F(TextConstantTables, MailTemplatesHostNamesAndHeldTables) {
    load(store_.m_SendMailSet, "SendMailSet", 274,
         {RecordBytes(274).i32(0, 8).text(4, 70, "Arena reward").text(74, 200, "You ranked %s.")});
    // The whole body after the id is filled with one value and the last byte is checked: index 99
    // of a block that starts at 4 is byte 103, the end of the 104-byte record. The server row does
    // the same with index 311 and byte 315.
    load(store_.m_ErrorCode, "ErrorCode", 104, {RecordBytes(104).i32(0, 36).fill(4, 100, 0x41)});
    load(store_.m_ServerSet, "ServerSet", 316, {RecordBytes(316).i32(0, 1).fill(4, 312, 0x42)});
    load(store_.m_DNSSet, "DNSSet", 204,
         {RecordBytes(204).i32(0, 1).text(4, 100, "servers.example.test").text(104, 100, "192.0.2.7")});
    EXPECT_STREQ(store_.m_SendMailSet.getDataById(8)->title, "Arena reward");
    EXPECT_STREQ(store_.m_SendMailSet.getDataById(8)->content, "You ranked %s.");
    EXPECT_EQ(store_.m_ErrorCode.getDataById(36)->reserved4[99], 0x41);
    EXPECT_EQ(store_.m_ServerSet.getDataById(1)->reserved4[311], 0x42);
    EXPECT_STREQ(store_.m_DNSSet.getDataById(1)->host, "servers.example.test");
    EXPECT_STREQ(store_.m_DNSSet.getDataById(1)->ip, "192.0.2.7");
}

// The reading rules of these tables, each case worked out from the rule by hand.
struct RuleCase {
    const char* name;
    // Kept as a function and not as a ready string, because the cases are built before any fixture
    // has loaded its tables. It runs in the test body with that test's store.
    std::function<std::string(GameConfigData&)> actual;
    std::string expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. It makes a failure show the case name.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class TextConstantRules : public TextConstantTables, public ::testing::WithParamInterface<RuleCase> {
protected:
    void SetUp() override {
        // Has to run first: it creates the directory into which the loads below write.
        TextConstantTables::SetUp();
        // The ranges 1 to 50 and 40 to 80 overlap, and nothing covers 81 to 89, which gives the
        // cases both a level with two matches and a level with none.
        load(store_.m_RenameSet, "RenameSet", 12,
             {RecordBytes(12).i32(0, 1).i32(4, 50).i32(8, 100), RecordBytes(12).i32(0, 40).i32(4, 80).i32(8, 200),
              RecordBytes(12).i32(0, 90).i32(4, 99).i32(8, 300)});
        load(store_.m_TipAttribute, "TipAttribute", 304,
             {RecordBytes(304).i32(0, 2).text(4, 100, "Crit").text(104, 100, "+").text(204, 100, "%"),
              RecordBytes(304).i32(0, 3).text(4, 100, "Attack")});
        // Row 31 has two marks but a colour count of 1, row 32 has a count of 9 for eight entries,
        // and row 33 has no mark at all.
        load(store_.m_NoticeTextSet, "NoticeTextSet", 190,
             {RecordBytes(190).i32(0, 31).text(4, 150, "Hail %s, winner of %s!").i32(154, 1).i32(158, 4).i32(162, 9),
              RecordBytes(190).i32(0, 32).text(4, 150, "%s%s").i32(154, 9).i32(158, 4).i32(162, 5),
              RecordBytes(190).i32(0, 33).text(4, 150, "No parameters")});
        // In these rows 46 is the level, 50 the quest, 58 the days and 62 the VIP level. Row 12 is
        // the friends entry, which also depends on the friends service.
        load(store_.m_UISet, "UISet", 66,
             {RecordBytes(66).i32(0, 20).i32(46, 10).i32(50, 0).i32(58, 7).i32(62, 3),
              RecordBytes(66).i32(0, 21).i32(46, 10).i32(50, 500).i32(58, 0).i32(62, 3),
              RecordBytes(66).i32(0, 12).i32(46, 1).i32(58, 0).i32(62, 0),
              RecordBytes(66).i32(0, 22).i32(46, -1).i32(58, 0).i32(62, 0)});
    }
};

std::string renamePrice(GameConfigData& s, int level) {
    const tagRenameSet* r = fightNS::renameRowFor(s.m_RenameSet, level);
    return r != nullptr ? std::to_string(r->diamonds) : "none";
}

// Writes a parameter as [text:colour] and fixed text as <text>, so the expected strings show where
// the template was cut and which colour was chosen. The row is dereferenced unchecked, so `id`
// must be one that SetUp loads.
std::string pieces(GameConfigData& s, int id, const std::vector<std::string>& parameters) {
    std::string out;
    for (const fightNS::NoticePiece& p : fightNS::noticePieces(*s.m_NoticeTextSet.getDataById(id), parameters)) {
        out += p.parameter ? "[" + p.text + ":" + std::to_string(p.colorId) + "]" : "<" + p.text + ">";
    }
    return out;
}

// The row pointer is passed on unchecked on purpose: for an id that is not loaded it is null, and
// isUiOpen must answer "shut".
std::string opens(GameConfigData& s, int id, int level, int vip, int days, bool friends = false,
                  bool questAccepted = true) {
    fightNS::UiOpenFacts f;
    f.roleLevel = level;
    f.vipLevel = vip;
    f.daysSinceCreated = days;
    f.friendsServiceOn = friends;
    // Gives the same answer for whatever quest id it is asked about, so a case controls the result
    // but does not check which id was passed.
    f.mainQuestAccepted = [questAccepted](int) { return questAccepted; };
    return fightNS::isUiOpen(s.m_UISet.getDataById(id), f) ? "open" : "shut";
}

TEST_P(TextConstantRules, ReadAsTheScreensShowThem) { EXPECT_EQ(GetParam().actual(store_), GetParam().expected); }

// A tip value counts in hundredths when its row has a suffix: 1234 shows as 12%, while the row
// without one shows 1234. The percent form keeps two decimals, so 5 becomes 0.05. The function at
// the end takes the test name from the case, so names must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, TextConstantRules,
    ::testing::Values(
        // (1, 50, 100) and (40, 80, 200): at 45 both hold, the later row wins.
        RuleCase{"renameLaterRowWins", [](GameConfigData& s) { return renamePrice(s, 45); }, "200"},
        RuleCase{"renameFirstRowAlone", [](GameConfigData& s) { return renamePrice(s, 39); }, "100"},
        RuleCase{"renameUpperBoundHeld", [](GameConfigData& s) { return renamePrice(s, 80); }, "200"},
        RuleCase{"renameInAGap", [](GameConfigData& s) { return renamePrice(s, 85); }, "none"},
        RuleCase{"tipValueWithSuffix",
                 [](GameConfigData& s) { return fightNS::tipAttributeValueText(*s.m_TipAttribute.getDataById(2), 1234); }, "12%"},
        RuleCase{"tipValueWithoutSuffix",
                 [](GameConfigData& s) { return fightNS::tipAttributeValueText(*s.m_TipAttribute.getDataById(3), 1234); }, "1234"},
        RuleCase{"tipPercent",
                 [](GameConfigData& s) { return fightNS::tipAttributePercentText(*s.m_TipAttribute.getDataById(2), 1234); },
                 "+12.34%"},
        RuleCase{"tipPercentWithoutPrefixOrSuffix",
                 [](GameConfigData& s) { return fightNS::tipAttributePercentText(*s.m_TipAttribute.getDataById(3), 5); },
                 "0.05"},
        // Two "%s", colorCount 1: the first parameter in colour 4, the second in the label's.
        RuleCase{"noticeColourCount", [](GameConfigData& s) { return pieces(s, 31, {"Ann", "the cup"}); },
                 "<Hail >[Ann:4]<, winner of >[the cup:0]<!>"},
        RuleCase{"noticeEmptyParameterSkipped", [](GameConfigData& s) { return pieces(s, 31, {"", "the cup"}); },
                 "<Hail ><, winner of >[the cup:0]<!>"},
        RuleCase{"noticeMissingParameter", [](GameConfigData& s) { return pieces(s, 31, {"Ann"}); },
                 "<Hail >[Ann:4]<, winner of ><!>"},
        // A colour count past the eight entries reads only the entries.
        RuleCase{"noticeOnlyParameters", [](GameConfigData& s) { return pieces(s, 32, {"a", "b"}); }, "[a:4][b:5]"},
        RuleCase{"noticeWithoutMarks", [](GameConfigData& s) { return pieces(s, 33, {"x"}); }, "<No parameters>"},
        // openLevel 10, openVip 3, openDays 7.
        RuleCase{"uiVipOpensAtOnce", [](GameConfigData& s) { return opens(s, 20, 10, 3, 0); }, "open"},
        RuleCase{"uiNoVipWaitsSevenDays", [](GameConfigData& s) { return opens(s, 20, 10, 0, 6); }, "shut"},
        RuleCase{"uiNoVipOpensOnTheSeventhDay", [](GameConfigData& s) { return opens(s, 20, 10, 0, 7); }, "open"},
        RuleCase{"uiLevelStillNeeded", [](GameConfigData& s) { return opens(s, 20, 9, 3, 30); }, "shut"},
        RuleCase{"uiZeroDaysOpenWithLevelAndQuest", [](GameConfigData& s) { return opens(s, 21, 10, 0, 0); }, "open"},
        RuleCase{"uiQuestNotAccepted", [](GameConfigData& s) { return opens(s, 21, 10, 0, 0, false, false); }, "shut"},
        RuleCase{"uiFriendsNeedTheService", [](GameConfigData& s) { return opens(s, 12, 5, 0, 0); }, "shut"},
        RuleCase{"uiFriendsWithTheService", [](GameConfigData& s) { return opens(s, 12, 5, 0, 0, true); }, "open"},
        // openLevel -1 is the largest level when compared unsigned.
        RuleCase{"uiLevelComparedUnsigned", [](GameConfigData& s) { return opens(s, 22, 200, 0, 0); }, "shut"},
        RuleCase{"uiMissingRow", [](GameConfigData& s) { return opens(s, 99, 200, 20, 100); }, "shut"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
