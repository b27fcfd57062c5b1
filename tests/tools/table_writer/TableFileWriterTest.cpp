/*
 * Checks the table writer's output byte by byte: its cipher, its head layouts and its fixed-width
 * text. The cipher test sets a key through FrameKey, then runs encipherInPlace and decipherInPlace
 * over buffers and compares words with fixed answers. The head tests build a table of one record,
 * flatten it with plainBytes and look for each field at the offset its version calls for.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TableFileWriter.h"
#include "comm/FrameKey.h"

namespace {

// Reads four bytes as a little-endian word, so 67 45 23 01 gives 0x01234567. The caller must keep
// at + 3 inside the buffer.
uint32_t word(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

class WriterKey : public ::testing::Test {
protected:
    // The key is set through static calls and outlives the test, so it is loaded afresh here.
    void TearDown() override { FrameKey::reload(); }
};

// Published TEA answers (32 rounds), worked independently of both cipher implementations.
TEST_F(WriterKey, EnciphersKnownTeaVectors) {
    ASSERT_TRUE(FrameKey::setFromHex("00000000000000000000000000000000"));
    std::vector<uint8_t> zero(8, 0);
    table_writer::encipherInPlace(zero);
    EXPECT_EQ(word(zero, 0), 0x41EA3A0Au);
    EXPECT_EQ(word(zero, 4), 0x94BAA940u);

    ASSERT_TRUE(FrameKey::setFromHex("00112233445566778899AABBCCDDEEFF"));
    std::vector<uint8_t> block = {0x67, 0x45, 0x23, 0x01, 0xEF, 0xCD, 0xAB, 0x89, 0x5A};
    table_writer::encipherInPlace(block);
    EXPECT_EQ(word(block, 0), 0x126C6B92u);
    EXPECT_EQ(word(block, 4), 0xC0653A3Eu);
    EXPECT_EQ(block[8], 0x5A);  // the tail stays plain
    table_writer::decipherInPlace(block);
    EXPECT_EQ(word(block, 0), 0x01234567u);
    EXPECT_EQ(word(block, 4), 0x89ABCDEFu);
}

struct HeadCase {
    int version;
    size_t headSize;
};

class WriterHeads : public ::testing::TestWithParam<HeadCase> {};

TEST_P(WriterHeads, FieldsAndRecordsWhereTheFormatPutsThem) {
    table_writer::TableFile f;
    f.version = GetParam().version;
    f.unit = 8;
    f.name = "MapSet";
    f.addRecord(table_writer::RecordBytes(8).i32(0, 77).i32(4, -2));
    const auto b = table_writer::plainBytes(f);
    ASSERT_EQ(b.size(), GetParam().headSize + 8);
    EXPECT_EQ(b[0], 'M');
    EXPECT_EQ(b[3], 'S');
    EXPECT_EQ(word(b, 0), 1397052237u);
    EXPECT_EQ(word(b, 4), uint32_t(f.version));
    EXPECT_EQ(word(b, 8), 8u);
    EXPECT_EQ(word(b, 12), 1u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[16])), "MapSet");
    // From version 6 the head is two words longer than version 5's 132 bytes, and the first of
    // them equals the head size, 140.
    if (f.version >= 6) {
        EXPECT_EQ(word(b, 132), 140u);
        EXPECT_EQ(word(b, 136), 0u);
    }
    EXPECT_EQ(word(b, GetParam().headSize), 77u);
    EXPECT_EQ(int32_t(word(b, GetParam().headSize + 4)), -2);
}

INSTANTIATE_TEST_SUITE_P(Versions, WriterHeads,
                         ::testing::Values(HeadCase{2, 56}, HeadCase{3, 56}, HeadCase{4, 96}, HeadCase{5, 132},
                                           HeadCase{6, 140}, HeadCase{7, 140}, HeadCase{9, 140}));

TEST(WriterText, FullWidthTextHasNoTerminator) {
    table_writer::RecordBytes r(10);
    // "abcd" fills its four bytes exactly; "x" is followed by zeros up to its field's width, which
    // replace the 0xFF fill.
    r.fill(0, 10, 0xFF).text(2, 4, "abcd").text(6, 4, "x");
    const std::vector<uint8_t> expected = {0xFF, 0xFF, 'a', 'b', 'c', 'd', 'x', 0, 0, 0};
    EXPECT_EQ(r.bytes(), expected);
}

}  // namespace
