/*
 * Pins down the frame format by sealing packed frames, cutting them back out of a byte stream and
 * counting valid ones as a stream arrives in pieces. Expected bytes come from fixed hex vectors or
 * from a frame built by hand with a separate TEA, so the codec is not measured only against
 * itself. Sealing rewrites the buffer in place, which is why tests keep a plain copy or rebuild
 * the frame to compare. Tests that need a known key derive from FrameKeyed, which sets the shared
 * key before each test and reloads it afterwards.
 */
#include "comm/FrameCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "comm/FrameKey.h"
#include "comm/TeaCipher.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr const char* kTestKeyHex = "0123456789ABCDEFFEDCBA9876543210";
// The same key as the hex string, read as four big-endian words: the digits 01234567 become k[0].
// The codec gets the string and the reference gets these words, so the two must change together.
constexpr uint32_t kTestKey[4] = {0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u};

// A second TEA, written from the textbook form and working on bytes directly, so a mistake
// shared by the codec's encipher and decipher cannot cancel out.
void referenceEncipherBlock(uint8_t* p, const uint32_t k[4]) {
    uint32_t v0 = 0, v1 = 0;
    // Loads each half as a little-endian word by walking down from the highest byte: 1, 2, 3, 4
    // become 0x04030201. The header fields are big-endian, so the two orders must not be mixed.
    for (int i = 3; i >= 0; --i) v0 = (v0 << 8) | p[i];
    for (int i = 7; i >= 4; --i) v1 = (v1 << 8) | p[i];
    uint32_t sum = 0;
    for (int round = 0; round < 32; ++round) {
        sum += 0x9E3779B9u;
        v0 += ((v1 << 4) + k[0]) ^ (v1 + sum) ^ ((v1 >> 5) + k[1]);
        // Uses the v0 just changed by the line above; computing both halves from the old values
        // would give another cipher.
        v1 += ((v0 << 4) + k[2]) ^ (v0 + sum) ^ ((v0 >> 5) + k[3]);
    }
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v0 >> (8 * i));
    for (int i = 0; i < 4; ++i) p[4 + i] = static_cast<uint8_t>(v1 >> (8 * i));
}

// The frame as the rule says it leaves the sender, built by hand: big-endian header, then
// whole blocks from offset 2 enciphered by the reference TEA.
Bytes referenceFrame(uint16_t id, uint16_t seq, uint32_t crc, const Bytes& body) {
    // The length counts the whole frame including its own two bytes, so a 7-byte body gives 17,
    // sent as 00 11.
    const size_t len = 10 + body.size();
    Bytes f = {static_cast<uint8_t>(len >> 8), static_cast<uint8_t>(len),
               static_cast<uint8_t>(id >> 8),  static_cast<uint8_t>(id),
               static_cast<uint8_t>(seq >> 8), static_cast<uint8_t>(seq),
               static_cast<uint8_t>(crc >> 24), static_cast<uint8_t>(crc >> 16),
               static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc)};
    f.insert(f.end(), body.begin(), body.end());
    // A rest shorter than eight bytes stays plain. With len 17 only offsets 2 to 9 are enciphered,
    // because the next block would end at 18; bytes 10 to 16 are left as they were.
    for (size_t off = 2; off + 8 <= len; off += 8) referenceEncipherBlock(&f[off], kTestKey);
    return f;
}

// A frame as getByteFromProto leaves it: length and id in host order, then the body.
Bytes packedFrame(uint16_t id, const Bytes& body) {
    // Bytes 4 to 9 start as zero and are where sealing puts the sequence and the CRC.
    Bytes f(10, 0);
    // The cast holds only for bodies of up to 65,525 bytes; a longer one would wrap and the frame
    // would claim too short a length.
    const uint16_t len = static_cast<uint16_t>(10 + body.size());
    std::memcpy(&f[0], &len, 2);
    std::memcpy(&f[2], &id, 2);
    f.insert(f.end(), body.begin(), body.end());
    return f;
}

Bytes patternBody(size_t n) {
    Bytes b(n);
    // The factor 7 is odd, so the values repeat only after 256 bytes. Neighbouring bytes and
    // blocks differ, and a body shifted by a few bytes does not compare equal.
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 7 + 3);
    return b;
}

Bytes fromHex(const std::string& hex) {
    Bytes out;
    // Takes two digits at a time; an empty string gives no bytes and an odd last digit is dropped.
    // std::stoul throws if a pair does not start with a hex digit.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return out;
}

class FrameKeyed : public ::testing::Test {
protected:
    // The key is set through a static call and outlives the fixture, hence the reload in TearDown.
    // If setting it fails, the fatal assertion keeps the test body from running under another key.
    void SetUp() override { ASSERT_TRUE(FrameKey::setFromHex(kTestKeyHex)); }
    void TearDown() override { FrameKey::reload(); }
};

TEST(Crc, MatchesTheIeeeCheckValueAndIsZeroForNothing) {
    const char* check = "123456789";
    EXPECT_EQ(crc32_long(check, 9), 0xCBF43926u);
    // A null pointer is allowed when the length is zero. The result 0 is also what the CRC field
    // of a heartbeat holds.
    EXPECT_EQ(crc32_long(nullptr, 0), 0u);
}

TEST(Tea, ReferenceAndCipherAgreeOnThePublishedZeroVector) {
    const uint32_t zeroKey[4] = {0, 0, 0, 0};
    uint32_t block[2] = {0, 0};
    tea_encipher(block, zeroKey);
    EXPECT_EQ(block[0], 0x41EA3A0Au);
    EXPECT_EQ(block[1], 0x94BAA940u);
    tea_decipher(block, zeroKey);
    EXPECT_EQ(block[0], 0u);
    EXPECT_EQ(block[1], 0u);
}

TEST_F(FrameKeyed, OneBlockUnderTheFrameKeyMatchesTheReference) {
    uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    uint32_t block[2] = {0x04030201u, 0x08070605u};
    referenceEncipherBlock(bytes, kTestKey);
    sg_encrypt(block);
    // Only the top byte needs the cast: a uint8_t is promoted to int, and a value of 0x80 or more
    // shifted by 24 would not fit in a signed 32-bit int.
    EXPECT_EQ(block[0], bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24));
    EXPECT_EQ(block[1], bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (static_cast<uint32_t>(bytes[7]) << 24));
    sg_decrypt(block);
    EXPECT_EQ(block[0], 0x04030201u);
    EXPECT_EQ(block[1], 0x08070605u);
}

// Vectors computed outside this code base (a short script of the same rules).
struct FixedVector { const char* name; uint16_t id; uint16_t seq; const char* bodyHex; const char* frameHex; };

class FixedFrames : public FrameKeyed, public ::testing::WithParamInterface<FixedVector> {};

TEST_P(FixedFrames, SealGivesTheExactBytes) {
    const FixedVector& v = GetParam();
    Bytes f = packedFrame(v.id, fromHex(v.bodyHex));
    // Sealing takes no size argument; it reads the length from the first two bytes in host order
    // and returns it.
    ASSERT_EQ(FrameCodec::sealFrame(f.data(), v.seq), f.size());
    EXPECT_EQ(f, fromHex(v.frameHex));
}

// In sevenByteTail the frame is 17 bytes long, so the hex ends in the plain body 01 to 07 after a
// single enciphered block. The 8-byte body of loginAnswer fills its second block exactly and
// leaves nothing plain.
INSTANTIATE_TEST_SUITE_P(Frames, FixedFrames, ::testing::Values(
    FixedVector{"heartbeat", 0, 0x0102, "", "000a84863d2c8ee93dbb"},
    FixedVector{"loginAnswer", 2, 7, "0800102a1a024142", "00123e3fe818c45b74bebbe3f02acca171a3"},
    FixedVector{"sevenByteTail", 1, 3, "01020304050607", "00116e6f578293e5a96201020304050607"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameKeyed, HeartbeatIsTheSealedHeaderOnlyFrame) {
    uint8_t hb[10];
    FrameCodec::buildHeartbeat(hb, 0x0102);
    EXPECT_EQ(Bytes(hb, hb + 10), fromHex("000a84863d2c8ee93dbb"));
}

// For each case blocks * 8 + clearTail must equal frameLength - 2: a length of 75 gives 73 = 9 * 8
// + 1.
struct BlockCase { const char* name; size_t frameLength; size_t blocks; size_t clearTail; };

class FrameBlocks : public FrameKeyed, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(FrameBlocks, EnciphersWholeBlocksFromTheSecondByte) {
    const BlockCase& c = GetParam();
    // frameLength must be at least 10, or this unsigned subtraction wraps to a huge body size.
    const Bytes body = patternBody(c.frameLength - 10);
    Bytes f = packedFrame(0x1234, body);
    // Holds the whole packed frame, not just the body, so the offsets used on it below are frame
    // offsets.
    const Bytes plainBody = f;
    ASSERT_EQ(FrameCodec::sealFrame(f.data(), 0x5678), c.frameLength);

    const uint32_t crc = body.empty() ? 0 : crc32_long(body.data(), body.size());
    EXPECT_EQ(f, referenceFrame(0x1234, 0x5678, crc, body));
    EXPECT_EQ(f[0], c.frameLength >> 8);                       // length stays clear
    EXPECT_EQ(f[1], c.frameLength & 0xFF);
    EXPECT_EQ((c.frameLength - 2) / 8, c.blocks);
    for (size_t i = c.frameLength - c.clearTail; i < c.frameLength; ++i) EXPECT_EQ(f[i], plainBody[i]) << i;
    // Checks the other side of the boundary: the last enciphered byte must have changed. For
    // length 75 that is offset 73, while offset 74 is still plain.
    if (c.clearTail < c.frameLength - 2) {
        EXPECT_NE(f[c.frameLength - c.clearTail - 1], plainBody[c.frameLength - c.clearTail - 1]);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameBlocks, ::testing::Values(
    BlockCase{"heartbeat", 10, 1, 0},
    BlockCase{"oneBlockAndTail", 17, 1, 7},
    BlockCase{"twoBlocks", 18, 2, 0},
    BlockCase{"eightBlocksSideBySideAndOne", 75, 9, 1},
    BlockCase{"largestSent", 40960, 5119, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameKeyed, HeaderIsBigEndianUnderLittleEndianBlockWords) {
    uint8_t hb[10];
    FrameCodec::buildHeartbeat(hb, 0x0102);
    // Undo the block with the raw TEA on little-endian words: the bytes below must appear.
    uint32_t block[2];
    block[0] = hb[2] | (hb[3] << 8) | (hb[4] << 16) | (static_cast<uint32_t>(hb[5]) << 24);
    block[1] = hb[6] | (hb[7] << 8) | (hb[8] << 16) | (static_cast<uint32_t>(hb[9]) << 24);
    tea_decipher(block, kTestKey);
    EXPECT_EQ(block[0], 0x02010000u);   // id 00 00, sequence 01 02
    EXPECT_EQ(block[1], 0u);            // CRC of the empty body
    EXPECT_EQ(hb[0], 0x00);
    EXPECT_EQ(hb[1], 0x0A);
}

TEST_F(FrameKeyed, CutGivesBackWhatWasSealed) {
    const Bytes body = patternBody(100);
    // 815 is 0x032F, with two different bytes, so an id returned in the wrong byte order would
    // show. 65535 is the highest sequence number the field can hold.
    Bytes stream = packedFrame(815, body);
    FrameCodec::sealFrame(stream.data(), 65535);
    Bytes second = packedFrame(0, {});
    FrameCodec::sealFrame(second.data(), 9);
    stream.insert(stream.end(), second.begin(), second.end());

    FrameCodec::CutFrame cut;
    ASSERT_EQ(FrameCodec::cutFrame(stream.data(), stream.size(), cut), FrameCodec::Cut::Frame);
    EXPECT_EQ(cut.length, 110u);
    EXPECT_EQ(cut.id, 815);
    EXPECT_EQ(cut.seq, 65535);
    EXPECT_EQ(Bytes(cut.body, cut.body + cut.bodyLength), body);

    FrameCodec::CutFrame next;
    // The reported length is the step to the next frame: 110 bytes on, the heartbeat must start
    // exactly there.
    ASSERT_EQ(FrameCodec::cutFrame(stream.data() + cut.length, stream.size() - cut.length, next),
              FrameCodec::Cut::Frame);
    EXPECT_EQ(next.id, 0);
    EXPECT_EQ(next.seq, 9);
    EXPECT_EQ(next.bodyLength, 0u);
}

struct FlipCase { const char* name; size_t offset; };

class FlippedByte : public FrameKeyed, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlippedByte, FailsTheCrcCheck) {
    Bytes f = packedFrame(4, patternBody(30));   // 40 bytes: blocks up to 33, clear tail 34..39
    FrameCodec::sealFrame(f.data(), 1);
    // In an enciphered block one flipped bit garbles all eight bytes once deciphered. Offset 7
    // lies in the block at 2 to 9, which holds id, sequence and CRC; offset 38 is in the plain
    // tail, where just that one bit changes.
    f[GetParam().offset] ^= 0x01;
    FrameCodec::CutFrame cut;
    EXPECT_EQ(FrameCodec::cutFrame(f.data(), f.size(), cut), FrameCodec::Cut::Damaged);
    EXPECT_EQ(cut.length, 40u);                  // the caller still knows what to drop
}

INSTANTIATE_TEST_SUITE_P(Frames, FlippedByte, ::testing::Values(
    FlipCase{"firstBodyByte", 10}, FlipCase{"enciphered", 21}, FlipCase{"clearTail", 38}, FlipCase{"crcField", 7}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShortCase { const char* name; Bytes bytes; FrameCodec::Cut expected; };

// Needs no key, since each of these inputs is decided by its length field and the number of bytes
// present, before anything is deciphered.
class ShortInput : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortInput, IsRefusedWithoutTouchingTheBuffer) {
    Bytes b = GetParam().bytes;
    const Bytes before = b;
    FrameCodec::CutFrame cut;
    EXPECT_EQ(FrameCodec::cutFrame(b.data(), b.size(), cut), GetParam().expected);
    EXPECT_EQ(b, before);
}

// A length below 10 is Broken however many bytes follow, as lengthNine shows with 11 present. From
// 10 up to 0xFFFF it is legal, so a buffer that is still too short gives NeedMore: 0x14 asks for
// 20 bytes and 13 are there.
INSTANTIATE_TEST_SUITE_P(Frames, ShortInput, ::testing::Values(
    ShortCase{"empty", {}, FrameCodec::Cut::NeedMore},
    ShortCase{"oneByte", {0x00}, FrameCodec::Cut::NeedMore},
    ShortCase{"lengthZero", {0x00, 0x00, 1, 2, 3, 4, 5, 6, 7, 8}, FrameCodec::Cut::Broken},
    ShortCase{"lengthNine", {0x00, 0x09, 1, 2, 3, 4, 5, 6, 7, 8, 9}, FrameCodec::Cut::Broken},
    ShortCase{"headerNotYetWhole", {0x00, 0x0A, 1, 2, 3}, FrameCodec::Cut::NeedMore},
    ShortCase{"bodyNotYetWhole", {0x00, 0x14, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, FrameCodec::Cut::NeedMore},
    ShortCase{"longestLength", {0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8}, FrameCodec::Cut::NeedMore}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Seal, RefusesALengthBelowTheHeader) {
    Bytes f(10, 0);
    const uint16_t len = 9;
    std::memcpy(&f[0], &len, 2);
    const Bytes before = f;
    // Zero is the failure result; no valid frame can return it because the shortest is 10 bytes.
    EXPECT_EQ(FrameCodec::sealFrame(f.data(), 1), 0u);
    EXPECT_EQ(f, before);
}

TEST_F(FrameKeyed, AFrameOfTheLargestLengthIsAccepted) {
    Bytes f = packedFrame(3, patternBody(65535 - 10));
    ASSERT_EQ(FrameCodec::sealFrame(f.data(), 2), 65535u);
    FrameCodec::CutFrame cut;
    ASSERT_EQ(FrameCodec::cutFrame(f.data(), f.size(), cut), FrameCodec::Cut::Frame);
    EXPECT_EQ(cut.bodyLength, 65525u);
}

// The socket thread's watch on a stream fed in pieces of `piece` bytes: it counts the frames
// that came whole with a matching CRC, whatever the cut of the reads.
struct WatchCase {
    const char* name;
    std::vector<std::string> parts;  // "good" 100-byte body, "beat" heartbeat, "bad" damaged, "short" length 9
    size_t piece;
    size_t held;  // bytes at the end that never arrive
    int expected;
};

class WatchedStream : public FrameKeyed, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(WatchedStream, CountsOnlyWholeValidFrames) {
    Bytes stream;
    for (const std::string& part : GetParam().parts) {
        Bytes f;
        if (part == "short") {
            // Nine is below the header size, so the watch can no longer tell where the next frame
            // starts.
            f = {0x00, 0x09, 1, 2, 3, 4, 5, 6, 7};
        } else {
            f = packedFrame(part == "beat" ? 0 : 25, part == "beat" ? Bytes{} : patternBody(100));
            FrameCodec::sealFrame(f.data(), 3);
            // Offset 50 is in the body, so the length stays right and the watch can step over this
            // frame to the next one.
            if (part == "bad") f[50] ^= 0x40;
        }
        stream.insert(stream.end(), f.begin(), f.end());
    }
    FrameCodec::StreamWatch watch;
    int valid = 0;
    stream.resize(stream.size() - GetParam().held);
    // A piece of 0 would never advance this loop; the last piece is cut to what is left.
    for (size_t at = 0; at < stream.size(); at += GetParam().piece) {
        const size_t n = std::min(GetParam().piece, stream.size() - at);
        valid += watch.feed(stream.data() + at, n);
    }
    EXPECT_EQ(valid, GetParam().expected);
}

// In cutInsideTheLength the heartbeat takes 10 bytes, so a read of 11 ends between the two length
// bytes of the next frame. A damaged frame costs only itself, while a short length ends the
// counting until a reset.
INSTANTIATE_TEST_SUITE_P(Streams, WatchedStream, ::testing::Values(
    WatchCase{"twoFramesByteByByte", {"good", "good"}, 1, 0, 2},
    WatchCase{"twoFramesInOneRead", {"good", "beat"}, 512, 0, 2},
    WatchCase{"cutInsideTheLength", {"beat", "good"}, 11, 0, 2},
    WatchCase{"damagedBetweenGood", {"good", "bad", "good"}, 7, 0, 2},
    WatchCase{"onlyDamaged", {"bad", "bad"}, 64, 0, 0},
    WatchCase{"nothingCountsAfterAShortLength", {"good", "short", "good", "beat"}, 3, 0, 1},
    WatchCase{"lastByteNotYetIn", {"good", "good"}, 64, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameKeyed, AWatchStartsAgainAfterReset) {
    FrameCodec::StreamWatch watch;
    const Bytes broken = {0x00, 0x03};
    EXPECT_EQ(watch.feed(broken.data(), broken.size()), 0);
    Bytes f = packedFrame(0, {});
    FrameCodec::sealFrame(f.data(), 1);
    // The frame is whole and valid, yet it counts for nothing because the earlier length of 3 has
    // already broken the watch.
    EXPECT_EQ(watch.feed(f.data(), f.size()), 0);
    watch.reset();
    // The reset must also forget the bytes taken in before it; otherwise these four would not be
    // read as the start of a frame.
    EXPECT_EQ(watch.feed(f.data(), 4), 0);
    EXPECT_EQ(watch.feed(f.data() + 4, f.size() - 4), 1);
}

}  // namespace
