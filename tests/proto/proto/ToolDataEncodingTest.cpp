#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "ERoleSetD.pb.h"
#include "HitRectProperSetD.pb.h"
#include "RadiusModleSetD.pb.h"
#include "RectangleD.pb.h"

namespace {

// Little-endian bytes of a float, written out by hand so the encoder is not under test.
std::string f32(float v) {
    unsigned char b[4];
    std::memcpy(b, &v, 4);
    return std::string(reinterpret_cast<char*>(b), 4);
}

struct WireCase {
    const char* name;
    std::string bytes;
    std::function<bool(const std::string&)> check;
};

template <class M>
std::function<bool(const std::string&)> parsedAs(std::function<bool(const M&)> pred) {
    return [pred](const std::string& bytes) {
        M m;
        return m.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) && pred(m);
    };
}

class HandEncoded : public ::testing::TestWithParam<WireCase> {};

TEST_P(HandEncoded, ReadsBackIntoTheRightGetters) { EXPECT_TRUE(GetParam().check(GetParam().bytes)); }

using flash::geom::RectangleD;
using toolData::ERoleSetD;
using toolData::actionDataSet::HitRectProperSetD;
using toolData::particleData::particleSystem::RadiusModleSetD;

INSTANTIATE_TEST_SUITE_P(
    ToolData, HandEncoded,
    ::testing::Values(
        // Declaration order is height, width, x, y: fields 1 to 4.
        WireCase{"rectangleFieldOrder",
                 "\x0d" + f32(1) + "\x15" + f32(2) + "\x1d" + f32(3) + "\x25" + f32(4),
                 parsedAs<RectangleD>([](const RectangleD& r) {
                     return r.height() == 1 && r.width() == 2 && r.x() == 3 && r.y() == 4;
                 })},
        WireCase{"rectangleWidthOnly", "\x15" + f32(7),
                 parsedAs<RectangleD>([](const RectangleD& r) {
                     return r.width() == 7 && r.x() == 0 && r.y() == 0 && r.height() == 0;
                 })},
        // ax is field 1, airax field 10, hitedsound field 33 (tag 0x8a 0x02).
        WireCase{"hitPropertyOutOfOrder",
                 "\x0d" + f32(1.5f) + "\x55" + f32(2.5f) + std::string("\x8a\x02\x03" "bam", 6),
                 parsedAs<HitRectProperSetD>([](const HitRectProperSetD& h) {
                     return h.ax() == 1.5f && h.airax() == 2.5f && h.hitedsound() == "bam";
                 })},
        // weight is field 16: the two-byte tag 0x80 0x01, then 300 as the varint 0xac 0x02.
        WireCase{"roleWeightTwoByteTag", std::string("\x80\x01\xac\x02", 4),
                 parsedAs<ERoleSetD>([](const ERoleSetD& r) { return r.weight() == 300; })},
        WireCase{"radiusModeFields5To8",
                 "\x2d" + f32(5) + "\x35" + f32(6) + "\x3d" + f32(7) + "\x45" + f32(8),
                 parsedAs<RadiusModleSetD>([](const RadiusModleSetD& m) {
                     return m.startrangle() == 5 && m.startranglevar() == 6 && m.startradius() == 7 &&
                            m.startradiusvar() == 8 && m.endradius() == 0;
                 })},
        // Same singular field twice: the last one wins.
        WireCase{"lastScalarWins", std::string("\x80\x01\x01\x80\x01\x02", 6),
                 parsedAs<ERoleSetD>([](const ERoleSetD& r) { return r.weight() == 2; })},
        // An undeclared field (99, varint) and a float field sent as a varint are skipped.
        WireCase{"unknownAndMistypedSkipped", std::string("\x98\x06\x05", 3) + "\x08\x09" + "\x15" + f32(4),
                 parsedAs<RectangleD>([](const RectangleD& r) { return r.height() == 0 && r.width() == 4; })},
        // -1 as int32 takes ten bytes on the wire.
        WireCase{"negativeInt32TenBytes", std::string("\x80\x01\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 12),
                 parsedAs<ERoleSetD>([](const ERoleSetD& r) { return r.weight() == -1; })},
        WireCase{"emptyBufferIsDefaults", std::string(),
                 parsedAs<ERoleSetD>([](const ERoleSetD& r) {
                     return r.weight() == 0 && r.acts_size() == 0 && r.filename().empty();
                 })}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToolDataParse, TruncatedLengthDelimitedFieldFails) {
    // filename (field 5) claims 10 bytes and holds 3.
    std::string bytes("\x2a\x0a" "abc", 5);
    ERoleSetD role;
    EXPECT_FALSE(role.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
}

TEST(ToolDataParse, ListsKeepFileOrderAcrossInterleavedFields) {
    ERoleSetD role;
    // acts idx 1, weight, acts idx 2, acts idx 3 (ActSetD.idx is field 22: tag 0xb0 0x01).
    std::string act1("\x0a\x03\xb0\x01\x01", 5), act2("\x0a\x03\xb0\x01\x02", 5), act3("\x0a\x03\xb0\x01\x03", 5);
    std::string bytes = act1 + std::string("\x80\x01\x05", 3) + act2 + act3;
    ASSERT_TRUE(role.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    ASSERT_EQ(role.acts_size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(role.acts(i).idx(), i + 1);
    EXPECT_EQ(role.weight(), 5);
}

TEST(ToolDataParse, RepeatedEmbeddedMessageIsMerged) {
    // A singular embedded message that occurs twice is merged: FrameImageSetD.textureinfo
    // (field 12) written once with width, then with height.
    toolData::actionDataSet::ActSetD act;
    // frameimageset (21, tag 0xaa 0x01) holding textureinfo twice: {width 5} then {height 6}.
    std::string tex1("\x62\x02\x40\x05", 4), tex2("\x62\x02\x10\x06", 4);
    std::string image = tex1 + tex2;
    std::string bytes = std::string("\xaa\x01", 2) + static_cast<char>(image.size()) + image;
    ASSERT_TRUE(act.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
    ASSERT_EQ(act.frameimageset_size(), 1);
    EXPECT_EQ(act.frameimageset(0).textureinfo().width(), 5);
    EXPECT_EQ(act.frameimageset(0).textureinfo().height(), 6);
}

}  // namespace
