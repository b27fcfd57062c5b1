/*
 * Writes small table files to a test directory, loads them back and pins return codes, record
 * counts and the exact text printed. A parameterised suite varies the head of a small table to
 * reach the checks of the different versions; later tests take up record cutting, extra bytes,
 * names and unreadable files. LoadTemplateCfg allocates the array and leaves it to the caller,
 * while trl_specail_load fills a buffer the caller brings.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "TableTestSupport.h"
#include "inc/ResLoader.h"

using table_writer::RecordBytes;
using table_writer::TableFile;

namespace {

#pragma pack(push, 1)
struct Rec12 {
    int32_t id;
    int32_t a;
    int32_t b;
};
// Shorter than the 300-byte records of wide.bin, so loading into it has to drop the last 96 bytes
// of each; Rec400 is longer, so the file cannot fill it.
struct Rec204 {
    unsigned char bytes[204];
};
struct Rec400 {
    unsigned char bytes[400];
};
#pragma pack(pop)

RecordBytes rec12(int32_t id, int32_t a, int32_t b) { return RecordBytes(12).i32(0, id).i32(4, a).i32(8, b); }

// Record i holds i + 1, 10 * (i + 1) and 100 * (i + 1), the pattern ReturnCodeCountAndLine works
// out again. With 36 record bytes behind the head, the file has 92 bytes for versions 2 and 3, 132
// for 4, 168 for 5 and 176 for 6 to 8.
TableFile threeRecords(int version) {
    TableFile f = table_writer::simpleTable(12, {rec12(1, 10, 100), rec12(2, 20, 200), rec12(3, 30, 300)});
    f.version = version;
    return f;
}

// 305419896 is 0x12345678 in decimal, the value the wrongMagic case puts in the head.
const std::string kMagicLine = "error: TRES_FILE_MAGIC(1397052237) != pstHead->stResHead.iMagic(305419896)\n";

// The whole string is compared, so the run of spaces and the line ending count too. Four trailing
// bytes give 140 + 0 + 12 * 3 = 176 against a file of 180.
std::string v7Line(int off, int buff, int unit, int count, int size) {
    char line[256];
    snprintf(line, sizeof(line),
             "error: pstHead->stResHeadExt.iDataOffset(%d) + pstHead->stResHeadExt.iBuff(%d) + "
             "pstHead->stResHead.iUnit(%d) * pstHead->stResHead.iCount(%d)            != iData(%d)\r\n",
             off, buff, unit, count, size);
    return line;
}

// Versions 3 to 5 use a head size fixed by the version instead of an offset from the file. For
// version 3 with one byte too many, 56 + 12 * 3 = 92 is set against 93.
std::string fixedLine(int version, int headSize, int unit, int count, int size) {
    char line[256];
    snprintf(line, sizeof(line),
             "error: RES_HEAD_V%d_SIZE(%d) + pstHead->stResHead.iUnit(%d) * pstHead->stResHead.iCount(%d)"
             "            != iData(%d)\r\n",
             version, headSize, unit, count, size);
    return line;
}

std::string v6Line(int off, int unit, int count, int size) {
    char line[256];
    snprintf(line, sizeof(line),
             "error: pstHead->stResHeadExt.iDataOffset(%d) + pstHead->stResHead.iUnit(%d) * "
             "pstHead->stResHead.iCount(%d)            != iData(%d)\r\n",
             off, unit, count, size);
    return line;
}

struct LoadCase {
    const char* name;
    std::function<TableFile()> make;
    int loadResult;      // LoadTemplateCfg<Rec12>
    int count;           // records it hands over
    std::string output;  // exact printed text ("" = nothing)
};

// gtest finds this overload through the namespace of LoadCase and uses it to show a parameter;
// without it the output would be a dump of the struct's raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class LoaderCases : public TableDirTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoaderCases, ReturnCodeCountAndLine) {
    const LoadCase& c = GetParam();
    write("t.bin", c.make());
    Rec12* records = nullptr;
    // Neither 0 nor a real count, so a refused load that does not set count to 0 is noticed.
    int count = -1;
    testing::internal::CaptureStdout();
    const int rc = LoadTemplateCfg<Rec12>(path("t.bin").c_str(), &records, &count);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(rc, c.loadResult);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(out, c.output);
    // A zero return promises an array even for no records: v7Empty must give count 0 with a
    // non-null pointer.
    if (rc == 0) {
        ASSERT_NE(records, nullptr);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(records[i].id, i + 1);
            EXPECT_EQ(records[i].a, 10 * (i + 1));
            EXPECT_EQ(records[i].b, 100 * (i + 1));
        }
    }
    // The array belongs to the caller. If a refused load leaves the pointer null, delete[] does
    // nothing, so one line serves both outcomes.
    delete[] records;
}

// The tolerance differs by version. Version 7 accepts up to three bytes beyond 176, so 179 loads
// and 180 does not, and one byte less is refused; versions 3 to 6 are refused here for a
// difference of one or two bytes. The case names must be unique, because gtest builds the test
// names from them.
INSTANTIATE_TEST_SUITE_P(
    Heads, LoaderCases,
    ::testing::Values(
        LoadCase{"v7Exact", [] { return threeRecords(7); }, 0, 3, ""},
        LoadCase{"v7OneLonger", [] { auto f = threeRecords(7); f.trailing = {9}; return f; }, 0, 3, ""},
        LoadCase{"v7ThreeLonger", [] { auto f = threeRecords(7); f.trailing = {9, 9, 9}; return f; }, 0, 3, ""},
        LoadCase{"v7FourLonger", [] { auto f = threeRecords(7); f.trailing = {9, 9, 9, 9}; return f; }, -3, 0,
                 v7Line(140, 0, 12, 3, 180)},
        LoadCase{"v7OneShorter", [] { auto f = threeRecords(7); f.truncateTo = 175; return f; }, -3, 0,
                 v7Line(140, 0, 12, 3, 175)},
        LoadCase{"v7Empty", [] { return table_writer::simpleTable(12, {}); }, 0, 0, ""},
        LoadCase{"v3Exact", [] { return threeRecords(3); }, 0, 3, ""},
        LoadCase{"v3Longer", [] { auto f = threeRecords(3); f.trailing = {1}; return f; }, -3, 0,
                 fixedLine(3, 56, 12, 3, 93)},
        LoadCase{"v4Exact", [] { return threeRecords(4); }, 0, 3, ""},
        LoadCase{"v4Shorter", [] { auto f = threeRecords(4); f.truncateTo = 131; return f; }, -3, 0,
                 fixedLine(4, 96, 12, 3, 131)},
        LoadCase{"v5Exact", [] { return threeRecords(5); }, 0, 3, ""},
        LoadCase{"v5Longer", [] { auto f = threeRecords(5); f.trailing = {1, 2}; return f; }, -3, 0,
                 fixedLine(5, 132, 12, 3, 170)},
        LoadCase{"v6Exact", [] { return threeRecords(6); }, 0, 3, ""},
        LoadCase{"v6Longer", [] { auto f = threeRecords(6); f.trailing = {1}; return f; }, -3, 0,
                 v6Line(140, 12, 3, 177)},
        // Version 2 is not size-checked; its records begin at 56 whatever follows them.
        LoadCase{"v2UncheckedTail", [] { auto f = threeRecords(2); f.trailing = {7, 7, 7, 7, 7}; return f; }, 0, 3,
                 ""},
        LoadCase{"v8UncheckedTail", [] { auto f = threeRecords(8); f.trailing = {7}; return f; }, 0, 3, ""},
        // The head checks, one line each.
        LoadCase{"wrongMagic", [] { auto f = threeRecords(7); f.magic = 0x12345678; return f; }, -3, 0, kMagicLine},
        LoadCase{"zeroUnit", [] { auto f = threeRecords(2); f.unit = 0; f.count = 3; return f; }, -3, 0,
                 "error: pstHead->stResHead.iUnit(0) <= 0\n"},
        LoadCase{"negativeCount", [] { auto f = threeRecords(2); f.count = -5; return f; }, -3, 0,
                 "pstHead->stResHead.iCount(-5) < 0\n"},
        // Where the format checks nothing, or its 32-bit product wraps, the records must still
        // lie in the file: refused before any allocation.
        LoadCase{"v2CountPastFile", [] { auto f = threeRecords(2); f.count = 4; return f; }, -3, 0,
                 "error: data region of 48 bytes from offset 56 exceeds the file size 92\n"},
        LoadCase{"v8HugeCount", [] { auto f = threeRecords(8); f.count = 0x7FFFFFFF; return f; }, -3, 0,
                 "error: data region of 25769803764 bytes from offset 140 exceeds the file size 176\n"},
        LoadCase{"v3ProductWraps",
                 [] {
                     // 0x40000000 * 4 is 0 in 32 bits, so 56 + 0 equals the file size.
                     TableFile f;
                     // No record is added, so the file ends after its 56 head bytes while unit and
                     // count claim four records. The refusal has to come from the range check,
                     // which works with the full product, 4294967296.
                     f.version = 3;
                     f.unit = 0x40000000;
                     f.count = 4;
                     return f;
                 },
                 -3, 0, "error: data region of 4294967296 bytes from offset 56 exceeds the file size 56\n"},
        // A negative iBuff shortens the version-7 size check, but the records must still fit.
        LoadCase{"v7NegativeBuff",
                 [] {
                     auto f = threeRecords(7);
                     f.buff = -8;
                     // Makes the file size agree with the shortened sum, 140 - 8 + 36 = 168, so
                     // the first check passes. The records would really end at 140 + 36 = 176,
                     // eight bytes past the end.
                     f.truncateTo = 168;
                     return f;
                 },
                 -3, 0, "error: data region of 36 bytes from offset 140 exceeds the file size 168\n"},
        // Versions 6 and 8 do not count iBuff in their size checks: the head passes, and the
        // load fails as the buffer rule says, without a line.
        LoadCase{"v6BuffPastFile",
                 [] {
                     auto f = threeRecords(6);
                     // The checked sum stays 140 + 36 = 176 and matches the file, so the result is
                     // -6 from a later step and not -3.
                     f.buff = 1000;
                     return f;
                 },
                 -6, 0, ""},
        LoadCase{"v8BuffPastFile",
                 [] {
                     auto f = threeRecords(8);
                     f.buff = 4;
                     return f;
                 },
                 -6, 0, ""},
        LoadCase{"v7ExtraBytesRefusedByHolderLoad",
                 [] {
                     auto f = threeRecords(7);
                     // Here the extra bytes are in the file and the size check prints nothing, yet
                     // LoadTemplateCfg still refuses them; trl_specail_load is the call that can
                     // take them.
                     f.extra = {1, 2, 3, 4, 5};
                     return f;
                 },
                 -6, 0, ""},
        LoadCase{"v6OffsetBeyondFile",
                 [] {
                     auto f = threeRecords(6);
                     f.dataOffset = 4000;
                     // The head survives the cut, but the offset points far past the end; the sum
                     // 4000 + 36 = 4036 against 200 gives it away.
                     f.truncateTo = 200;
                     return f;
                 },
                 -3, 0, v6Line(4000, 12, 3, 200)}),
    [](const auto& info) { return std::string(info.param.name); });

class LoaderFiles : public TableDirTest {};

TEST_F(LoaderFiles, UnreadableFilesAreMinusTwoWithoutALine) {
    writeRaw("empty.bin", {});
    writeRaw("short.bin", std::vector<uint8_t>(55, 0));
    // Version 6 needs 136 head bytes; this file stops inside them.
    auto v6 = table_writer::plainBytes(threeRecords(6));
    // The cut comes before the enciphering because blocks are eight bytes: 135 bytes make sixteen
    // blocks and a plain tail of seven. Cutting afterwards would leave a broken block at the end
    // instead of a well-formed short file.
    v6.resize(135);
    table_writer::encipherInPlace(v6);
    writeRaw("shortv6.bin", v6);
    for (const char* name : {"missing.bin", "empty.bin", "short.bin", "shortv6.bin"}) {
        Rec12* records = nullptr;
        int count = -1;
        testing::internal::CaptureStdout();
        EXPECT_EQ(LoadTemplateCfg<Rec12>(path(name).c_str(), &records, &count), -2) << name;
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << name;
        EXPECT_EQ(count, 0) << name;
        EXPECT_EQ(records, nullptr) << name;
    }
}

TEST_F(LoaderFiles, NullArgumentsAreMinusEleven) {
    Rec12* records = nullptr;
    int count = 0;
    char buffer[64];
    tagTResHeadAll head;
    EXPECT_EQ(LoadTemplateCfg<Rec12>(nullptr, &records, &count), -11);
    EXPECT_EQ(trl_specail_load(nullptr, 64, 12, "x", nullptr, 1), -11);
    EXPECT_EQ(trl_specail_load(buffer, 64, 12, nullptr, nullptr, 1), -11);
    EXPECT_EQ(trl_read_resheadAll(nullptr, &head), -11);
    // No file named "x" is written here, so -11 rather than -2 shows that the arguments are
    // checked before the file is opened.
    EXPECT_EQ(trl_read_resheadAll("x", nullptr), -11);
    EXPECT_EQ(trl_read_reshead("x", nullptr), -11);
}

TEST_F(LoaderFiles, LongerFileRecordsAreCutAndShorterOnesRefused) {
    TableFile f;
    f.unit = 300;
    for (int r = 0; r < 3; ++r) {
        RecordBytes rec(300);
        // Byte i of record r is r * 7 + i, cut to eight bits. The second record therefore starts
        // with 7; stepping through the file by 204 instead of 300 would put 204 there.
        for (size_t i = 0; i < 300; ++i) rec.fill(i, 1, uint8_t(r * 7 + i));
        f.addRecord(rec);
    }
    write("wide.bin", f);
    Rec204* cut = nullptr;
    int count = 0;
    ASSERT_EQ(LoadTemplateCfg<Rec204>(path("wide.bin").c_str(), &cut, &count), 0);
    ASSERT_EQ(count, 3);
    for (int r = 0; r < 3; ++r)
        for (size_t i = 0; i < 204; ++i) ASSERT_EQ(cut[r].bytes[i], uint8_t(r * 7 + i)) << r << ":" << i;
    delete[] cut;

    Rec400* wide = nullptr;
    EXPECT_EQ(LoadTemplateCfg<Rec400>(path("wide.bin").c_str(), &wide, &count), -5);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(wide, nullptr);
}

TEST_F(LoaderFiles, PlainTailOfAnOddSizedFileIsCopiedAsItIs) {
    // 56 + 5 * 3 = 71 bytes: eight whole blocks, then 7 plain bytes inside the last record.
    TableFile f;
    f.version = 3;
    f.unit = 5;
    for (int r = 0; r < 3; ++r) f.addRecord(RecordBytes(5).fill(0, 5, uint8_t(0xA0 + r)));
    const auto stored = table_writer::fileBytes(f);
    ASSERT_EQ(stored.size(), 71u);
    const auto plain = table_writer::plainBytes(f);
    // Records start at 56, 61 and 66, so from byte 64 on the tail holds the last two bytes of the
    // second record and all of the third. The second record is thus pieced together from a
    // deciphered block and plain bytes.
    EXPECT_TRUE(std::equal(plain.begin() + 64, plain.end(), stored.begin() + 64));
    write("odd.bin", f);
    unsigned char buffer[15];
    // Success is the number of records here, not 0 as with LoadTemplateCfg.
    ASSERT_EQ(trl_specail_load(buffer, sizeof(buffer), 5, path("odd.bin").c_str(), nullptr, 1), 3);
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 5; ++i) EXPECT_EQ(buffer[r * 5 + i], 0xA0 + r) << r << ":" << i;
}

TEST_F(LoaderFiles, VersionTwoRecordsBeginAtFiftySix) {
    auto f = threeRecords(2);
    f.dataOffset = 500;  // not written for version 2; the head is 56 bytes
    write("v2.bin", f);
    tagTResHeadAll head;
    ASSERT_EQ(trl_read_resheadAll(path("v2.bin").c_str(), &head), 0);
    // The head read fills in the offset itself for this version; the 500 set above must not show
    // up.
    EXPECT_EQ(head.stResHeadExt.iDataOffset, 56);
    EXPECT_EQ(head.stResHead.iVersion, 2);
    Rec12 records[3];
    ASSERT_EQ(trl_specail_load(records, sizeof(records), 12, path("v2.bin").c_str(), nullptr, 1), 3);
    EXPECT_EQ(records[0].id, 1);
    EXPECT_EQ(records[2].b, 300);
}

TEST_F(LoaderFiles, VersionSixWithOffset136KeepsBuffZero) {
    // The first record sits over bytes 136 to 139, where a longer head keeps iBuff.
    auto f = table_writer::simpleTable(12, {rec12(0x11223344, 5, 6), rec12(2, 7, 8)});
    f.version = 6;
    // Puts the records directly behind 136 head bytes, so 0x11223344 lies at 136 to 139. Reading
    // those bytes as iBuff would give that number instead of the expected 0.
    f.dataOffset = 136;
    write("v6.bin", f);
    tagTResHeadAll head;
    ASSERT_EQ(trl_read_resheadAll(path("v6.bin").c_str(), &head), 0);
    EXPECT_EQ(head.stResHeadExt.iDataOffset, 136);
    EXPECT_EQ(head.stResHeadExt.iBuff, 0);
    Rec12* records = nullptr;
    int count = 0;
    ASSERT_EQ(LoadTemplateCfg<Rec12>(path("v6.bin").c_str(), &records, &count), 0);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(records[0].id, 0x11223344);
    EXPECT_EQ(records[1].b, 8);
    delete[] records;
}

TEST_F(LoaderFiles, SpecialLoadCopiesExtraBytesAndChecksItsBuffer) {
    auto f = threeRecords(7);
    f.extra = {0xE1, 0xE2, 0xE3};
    write("extra.bin", f);
    unsigned char buffer[12 * 3 + 3 + 4];
    std::memset(buffer, 0xCC, sizeof(buffer));
    // Records cut to 8 bytes, then the extra bytes right behind them.
    ASSERT_EQ(trl_specail_load(buffer, 8 * 3 + 3, 8, path("extra.bin").c_str(), nullptr, 1), 3);
    int32_t second[2];
    std::memcpy(second, buffer + 8, 8);
    EXPECT_EQ(second[0], 2);
    EXPECT_EQ(second[1], 20);
    EXPECT_EQ(buffer[24], 0xE1);
    EXPECT_EQ(buffer[26], 0xE3);
    EXPECT_EQ(buffer[27], 0xCC);  // nothing past what was asked
    EXPECT_EQ(trl_specail_load(buffer, 8 * 3 + 2, 8, path("extra.bin").c_str(), nullptr, 1), -6);
}

TEST_F(LoaderFiles, SpecialLoadRefusesExtraBytesTheFileLacks) {
    // A version-8 head naming 3 extra bytes that are not there: room enough, but nothing to copy.
    auto f = threeRecords(8);
    // Sets only the head field, whereas extra in the test before also supplied the bytes. The file
    // stays at 176 bytes while its head claims 179.
    f.buff = 3;
    write("noextra.bin", f);
    unsigned char buffer[12 * 3 + 3];
    std::memset(buffer, 0xCC, sizeof(buffer));
    testing::internal::CaptureStdout();
    EXPECT_EQ(trl_specail_load(buffer, sizeof(buffer), 12, path("noextra.bin").c_str(), nullptr, 1), -6);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // An untouched first byte means the refusal came before records were copied.
    EXPECT_EQ(buffer[0], 0xCC);
}

TEST_F(LoaderFiles, NameCheckOnlyWhenAsked) {
    auto f = threeRecords(7);
    f.name = "Chinese";
    write("named.bin", f);
    Rec12 records[3];
    const std::string p = path("named.bin");
    EXPECT_EQ(trl_specail_load(records, sizeof(records), 12, p.c_str(), "Chinese", 0), 3);
    // The wrong name begins with the right one, so a comparison that stops at the end of the
    // stored name would let it through. A last argument of 0 turns the check on; 1, or a null
    // name, skips it.
    EXPECT_EQ(trl_specail_load(records, sizeof(records), 12, p.c_str(), "Chinese2", 0), -7);
    EXPECT_EQ(trl_specail_load(records, sizeof(records), 12, p.c_str(), "Chinese2", 1), 3);
    EXPECT_EQ(trl_specail_load(records, sizeof(records), 12, p.c_str(), nullptr, 0), 3);
}

TEST_F(LoaderFiles, HeadReadCopiesTheFirst132Bytes) {
    auto f = threeRecords(7);
    f.name = "ItemAttrSet";
    write("h.bin", f);
    unsigned char out[140];
    std::memset(out, 0xCC, sizeof(out));
    ASSERT_EQ(trl_read_reshead(path("h.bin").c_str(), out), 0);
    tagTResHead head;
    std::memcpy(&head, out, sizeof(head));
    EXPECT_EQ(head.iMagic, 0x5345534D);
    EXPECT_EQ(head.iVersion, 7);
    EXPECT_EQ(head.iUnit, 12);
    EXPECT_EQ(head.iCount, 3);
    EXPECT_STREQ(head.szName, "ItemAttrSet");
    // The call takes no buffer size, so this byte guards the limit: 132 bytes are written and the
    // next one stays 0xCC.
    EXPECT_EQ(out[132], 0xCC);
}

TEST(LoaderHeadCheck, NullHeadStopsNamingIt) {
    EXPECT_DEATH(trl_check_head(nullptr, 0), "pstHead");
}

TEST(LoaderBlocks, DecodeLeavesTheTailAndShortBuffersAlone) {
    // Two whole blocks and a tail of five bytes, which stays plain in stored and must come through
    // the decode unchanged.
    std::vector<uint8_t> plain(21);
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = uint8_t(i * 13);
    std::vector<uint8_t> stored = plain;
    table_writer::encipherInPlace(stored);
    cocos2d::Data data;
    data.copy(stored.data(), ssize_t(stored.size()));
    decode_file_data(&data);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), data.getBytes()));

    const unsigned char seven[7] = {1, 2, 3, 4, 5, 6, 7};
    cocos2d::Data tiny;
    tiny.copy(seven, 7);
    decode_file_data(&tiny);
    EXPECT_EQ(std::memcmp(tiny.getBytes(), seven, 7), 0);
}

}  // namespace
