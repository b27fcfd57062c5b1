/*
 * Feeds damaged or missing layout files to the reader and the bare parser and checks that no node
 * comes back and that an error text is left. The engine-level tests write a good sample, then
 * spoil it by cutting, appending or overwriting bytes, and read it through one shared helper. The
 * parser-level tests need no engine: they append hand-written node bytes to a fixed header. Where
 * a test looks for a phrase in the error, it shows that the input was refused for the intended
 * reason and not for another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutFiles.h"
#include "engine/cocosbuilder/CCBDocument.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "platform/engine/EngineFixture.h"

namespace {

using ccbi::Type;

// Holds a timeline, a text and a track with two keyframes, so that the truncation test also cuts
// through those parts. The child is copied into the root, so its track has to be set before the
// root is built.
ccbi::Document sampleLayout() {
    ccbi::Document doc;
    doc.sequences = {{"open", 0, 0.5f, -1}};
    ccbi::Node child = layoutNode("CCNode", {ccbi::position(1, 2), ccbi::prop(Type::Text, "string", {}, {"abc"})});
    ccbi::Track track{"scale", Type::ScaleLock, {{0, 1, ccbi::prop(Type::ScaleLock, "", {1, 1, 0})},
                                                 {0.5f, 1, ccbi::prop(Type::ScaleLock, "", {2, 2, 0})}}};
    child.animated = {{0, {track}}};
    doc.root = layoutNode("CCNode", {ccbi::contentSize(10, 10)}, {child});
    return doc;
}

class LayoutRefusal : public EngineTest {
protected:
    cocos2d::Node* readBytes(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
        cocos2d::Data data;
        data.copy(bytes.data(), static_cast<ssize_t>(bytes.size()));
        auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
        cocos2d::Node* node = reader->readNodeGraphFromData(data, nullptr, cocos2d::Size(960, 640), "test.ccbi");
        if (error != nullptr) *error = reader->getLastError();
        reader->release();
        return node;
    }
};

TEST_F(LayoutRefusal, EveryTruncationIsRefused) {
    const std::vector<uint8_t> whole = ccbi::writeCcbi(sampleLayout());
    // The uncut file must load first; otherwise the refusals below could come from the sample
    // itself and would say nothing about truncation.
    ASSERT_NE(readBytes(whole), nullptr);
    for (size_t n = 0; n < whole.size(); ++n) {
        std::string error;
        EXPECT_EQ(readBytes(std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(n)), &error), nullptr)
            << "length " << n;
        EXPECT_FALSE(error.empty()) << "length " << n;
    }
}

TEST_F(LayoutRefusal, BytesAfterTheRootAreRefused) {
    std::vector<uint8_t> bytes = ccbi::writeCcbi(sampleLayout());
    // The tree before this byte is complete, so a reader that stopped at the end of the root
    // without looking for leftovers would accept the file.
    bytes.push_back(0);
    std::string error;
    EXPECT_EQ(readBytes(bytes, &error), nullptr);
    EXPECT_NE(error.find("after the root"), std::string::npos) << error;
}

struct Damage {
    const char* name;
    size_t offset;
    std::vector<uint8_t> values;  // written from `offset` on
    const char* reason;
};

class LayoutDamage : public LayoutRefusal, public ::testing::WithParamInterface<Damage> {};

// Offsets into the sample: "ibcc" 0-3, version 4, script flag 5, string count 6.
TEST_P(LayoutDamage, RefusedWithItsReason) {
    const Damage& d = GetParam();
    std::vector<uint8_t> bytes = ccbi::writeCcbi(sampleLayout());
    // Overwrites in place, so the length stays the same. The index is not checked: offset plus the
    // number of values must stay within the sample.
    for (size_t k = 0; k < d.values.size(); ++k) bytes[d.offset + k] = d.values[k];
    std::string error;
    EXPECT_EQ(readBytes(bytes, &error), nullptr);
    EXPECT_NE(error.find(d.reason), std::string::npos) << error;
}

// The huge count is a two-byte variable-length number: 0xFF 0x7F gives 127 + 127 * 128 = 16383
// strings, more than the sample has bytes.
INSTANTIATE_TEST_SUITE_P(Header, LayoutDamage,
                         ::testing::Values(Damage{"magic", 0, {'x'}, "not a layout file"},
                                           Damage{"version", 4, {4}, "unsupported version"},
                                           Damage{"scriptControlled", 5, {1}, "script-controlled"},
                                           Damage{"hugeStringCount", 6, {0xFF, 0x7F}, "count larger than the file"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutRefusal, UnknownClassIsRefusedBeforeAnyNodeIsMade) {
    ccbi::Document doc = sampleLayout();
    // The file stays well formed, so the class name is the one thing left to refuse.
    doc.root.children[0].className = "NoSuchClass";
    std::string error;
    EXPECT_EQ(readBytes(ccbi::writeCcbi(doc), &error), nullptr);
    EXPECT_NE(error.find("NoSuchClass"), std::string::npos) << error;
}

TEST_F(LayoutRefusal, MissingFileIsRefused) {
    auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    EXPECT_EQ(reader->readNodeGraphFromFile("no/such/layout.ccbi", nullptr, cocos2d::Size(10, 10)), nullptr);
    EXPECT_FALSE(reader->getLastError().empty());
    reader->release();
}

// Parser-level refusals built byte by byte: each names what is wrong.
struct RawCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
};

class RawLayouts : public ::testing::TestWithParam<RawCase> {};

TEST_P(RawLayouts, Refused) {
    const RawCase& c = GetParam();
    cocosbuilder::CCBDocument doc;
    std::string error;
    EXPECT_FALSE(cocosbuilder::parseCCBDocument(c.bytes.data(), c.bytes.size(), doc, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(doc.root, nullptr);
}

// Header "ibcc", version 5, no script; one string "CCNode"; no sequences; autoplay -1 (zig-zag 1).
std::vector<uint8_t> head() {
    return {'i', 'b', 'c', 'c', 5, 0, 1, 0, 6, 'C', 'C', 'N', 'o', 'd', 'e', 0, 1};
}
std::vector<uint8_t> with(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each case spoils one value. With one string in the header, index 0 is the last valid one, so a
// class index of 1 is outside. The too long integer has five bytes with the continuation bit 0x80
// set and then a sixth, more than a 32-bit value can need.
INSTANTIATE_TEST_SUITE_P(
    Parser, RawLayouts,
    ::testing::Values(
        RawCase{"empty", {}, "not a layout file"},
        RawCase{"stringIndexOutside", with(head(), {1, 0, 0, 0, 0, 0}), "string index outside"},
        RawCase{"unknownPropertyType", with(head(), {0, 0, 0, 1, 0, 99, 0, 0}), "unknown property type"},
        RawCase{"nestedLayoutFile", with(head(), {0, 0, 0, 1, 0, 23, 0, 0, 0}), "unsupported property type"},
        RawCase{"unknownEasing", with(head(), {0, 0, 1, 0, 1, 0, 5, 1, 0, 0, 0, 0, 9}), "unknown easing"},
        RawCase{"integerTooLong", with(head(), {0, 0, 0, 1, 0, 6, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}),
                "integer too"},
        RawCase{"customOfWrongType", with(head(), {0, 0, 0, 0, 1, 5, 0, 0, 0, 0, 0, 0, 0}),
                "custom property of an unsupported type"}),
    [](const auto& info) { return std::string(info.param.name); });

// A chain of 65 nested nodes is deeper than any layout needs.
TEST(RawLayoutDepth, NestingDeeperThan64IsRefused) {
    std::vector<uint8_t> bytes = head();
    // Each group is a node without properties that announces one child. The bytes also end too
    // early, so the phrase checked below is what tells the depth limit from a plain truncation.
    for (int k = 0; k < 65; ++k) bytes.insert(bytes.end(), {0, 0, 0, 0, 0, 1});
    cocosbuilder::CCBDocument doc;
    std::string error;
    EXPECT_FALSE(cocosbuilder::parseCCBDocument(bytes.data(), bytes.size(), doc, error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

}  // namespace
