/*
 * Writes one property of each tested type into a layout, reads it back and compares what the
 * reader hands to the node loader with what was written. A probe loader, registered under the
 * class name of the root, stores the properties and applies none, so the decoded values can be
 * checked apart from node behaviour. The probe is reached through the library that the reader
 * uses, so its records are inspected before the reader is released. A last test checks that
 * properties of another platform are filtered out.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "LayoutFiles.h"
#include "engine/Node.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "platform/engine/EngineFixture.h"

namespace {

using cocosbuilder::CCBProperty;

// Notes every property the reader hands over, by name, instead of applying it.
class ProbeLoader : public cocosbuilder::NodeLoader {
public:
    // Filled during the read. A name that came twice would keep its last value, so the tests use
    // distinct names within a layout.
    std::map<std::string, CCBProperty> seen;
    void onHandleProperty(cocos2d::Node*, cocos2d::Node*, const CCBProperty& p, cocosbuilder::CCBReader*) override {
        seen[p.name] = p;
    }
};

// The expected parts of a decoded property: floats, integers, kind and strings. An empty list
// means that part is not compared, while the kind is compared in each case.
struct Expected {
    std::vector<float> f;
    std::vector<int> i;
    int kind;
    std::vector<std::string> s;
};

// The name serves twice, as the property's name in the file and as the suffix of the test's name,
// so it must be unique and made of letters, digits or underscores. Numbers are doubles, which hold
// each 32-bit integer exactly.
struct RoundTripCase {
    const char* name;
    ccbi::Type type;
    std::vector<double> n;
    std::vector<std::string> s;
    Expected want;
};

class PropertyRoundTrip : public EngineTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(PropertyRoundTrip, ValueComesBackAsWritten) {
    const RoundTripCase& c = GetParam();
    ccbi::Document doc;
    doc.root = layoutNode("Probe", {ccbi::prop(c.type, c.name, c.n, c.s)});

    auto* probe = new ProbeLoader();
    auto* library = cocosbuilder::NodeLoaderLibrary::library();
    library->registerNodeLoader("Probe", probe);
    // Gives up the test's own reference once the probe is registered. The pointer is still used
    // below, which relies on the library keeping the probe alive.
    probe->release();
    auto* reader = new cocosbuilder::CCBReader(library);
    ASSERT_NE(reader->readNodeGraphFromData(layoutData(doc), nullptr, cocos2d::Size(960, 640)), nullptr)
        << reader->getLastError();

    // Must come before the lookup: operator[] would insert a default property for a missing name
    // and hide that nothing was handed over.
    ASSERT_EQ(probe->seen.count(c.name), 1u);
    const CCBProperty& got = probe->seen[c.name];
    // The writer and the reader have separate enums, so the numeric values are compared; they have
    // to agree for the file format to work.
    EXPECT_EQ(static_cast<int>(got.type), static_cast<int>(c.type));
    for (size_t k = 0; k < c.want.f.size(); ++k) EXPECT_FLOAT_EQ(got.f[k], c.want.f[k]) << "float " << k;
    for (size_t k = 0; k < c.want.i.size(); ++k) EXPECT_EQ(got.i[k], c.want.i[k]) << "int " << k;
    EXPECT_EQ(got.kind, c.want.kind);
    for (size_t k = 0; k < c.want.s.size(); ++k) EXPECT_EQ(got.s[k], c.want.s[k]) << "string " << k;
    reader->release();
}

using T = ccbi::Type;
// Some written numbers come back as the kind and not as a value: Position {12.5, -3.25, 2} yields
// the floats 12.5 and -3.25 with kind 2, and BlockCCControl {2, 32} yields kind 2 with the integer
// 32. IntegerMin is expected as -2147483647 - 1 because 2147483648 does not fit in an int, so the
// limit cannot be written as one int literal.
INSTANTIATE_TEST_SUITE_P(
    EveryType, PropertyRoundTrip,
    ::testing::Values(
        RoundTripCase{"Position", T::Position, {12.5, -3.25, 2}, {}, {{12.5f, -3.25f}, {}, 2, {}}},
        RoundTripCase{"Size", T::Size, {100, 50.5, 1}, {}, {{100, 50.5f}, {}, 1, {}}},
        RoundTripCase{"Point", T::Point, {0.5, 0.25}, {}, {{0.5f, 0.25f}, {}, 0, {}}},
        RoundTripCase{"PointLock", T::PointLock, {1, 0}, {}, {{1, 0}, {}, 0, {}}},
        RoundTripCase{"ScaleLock", T::ScaleLock, {1.5, 2, 1}, {}, {{1.5f, 2}, {}, 1, {}}},
        RoundTripCase{"Degrees", T::Degrees, {-45.5}, {}, {{-45.5f}, {}, 0, {}}},
        RoundTripCase{"Integer", T::Integer, {-123456}, {}, {{}, {-123456}, 0, {}}},
        RoundTripCase{"IntegerMax", T::Integer, {2147483647}, {}, {{}, {2147483647}, 0, {}}},
        RoundTripCase{"IntegerMin", T::Integer, {-2147483648.0}, {}, {{}, {-2147483647 - 1}, 0, {}}},
        RoundTripCase{"Float", T::Float, {3.75}, {}, {{3.75f}, {}, 0, {}}},
        RoundTripCase{"FloatVar", T::FloatVar, {10, 2.5}, {}, {{10, 2.5f}, {}, 0, {}}},
        RoundTripCase{"CheckOn", T::Check, {1}, {}, {{}, {1}, 0, {}}},
        RoundTripCase{"CheckOff", T::Check, {0}, {}, {{}, {0}, 0, {}}},
        RoundTripCase{"SpriteFrame", T::SpriteFrame, {}, {"ui.plist", "btn.png"}, {{}, {}, 0, {"ui.plist", "btn.png"}}},
        RoundTripCase{"Texture", T::Texture, {}, {"bg.png"}, {{}, {}, 0, {"bg.png"}}},
        RoundTripCase{"Byte", T::Byte, {200}, {}, {{}, {200}, 0, {}}},
        RoundTripCase{"Color3", T::Color3, {255, 128, 7}, {}, {{}, {255, 128, 7}, 0, {}}},
        RoundTripCase{"Color4FVar", T::Color4FVar, {0.5, 0.25, 1, 0.75, 0, 0.125, 0.5, 1}, {},
                      {{0.5f, 0.25f, 1, 0.75f, 0, 0.125f, 0.5f, 1}, {}, 0, {}}},
        RoundTripCase{"Flip", T::Flip, {1, 0}, {}, {{}, {1, 0}, 0, {}}},
        RoundTripCase{"Blendmode", T::Blendmode, {770, 771}, {}, {{}, {770, 771}, 0, {}}},
        RoundTripCase{"FntFile", T::FntFile, {}, {"num.fnt"}, {{}, {}, 0, {"num.fnt"}}},
        RoundTripCase{"Text", T::Text, {}, {"\xe4\xbd\xa0\xe5\xa5\xbd world"}, {{}, {}, 0, {"\xe4\xbd\xa0\xe5\xa5\xbd world"}}},
        RoundTripCase{"EmptyText", T::Text, {}, {""}, {{}, {}, 0, {""}}},
        RoundTripCase{"FontTTF", T::FontTTF, {}, {"DroidSansFallback.ttf"}, {{}, {}, 0, {"DroidSansFallback.ttf"}}},
        RoundTripCase{"IntegerLabeled", T::IntegerLabeled, {3}, {}, {{}, {3}, 0, {}}},
        RoundTripCase{"Block", T::Block, {1}, {"onClose"}, {{}, {}, 1, {"onClose"}}},
        RoundTripCase{"String", T::String, {}, {"hello"}, {{}, {}, 0, {"hello"}}},
        RoundTripCase{"BlockCCControl", T::BlockCCControl, {2, 32}, {"onBuy"}, {{}, {32}, 2, {"onBuy"}}},
        RoundTripCase{"FloatScale", T::FloatScale, {0.75, 1}, {}, {{0.75f}, {}, 1, {}}},
        RoundTripCase{"FloatXY", T::FloatXY, {4, -8}, {}, {{4, -8}, {}, 0, {}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A property marked for another platform is read over and not handed to the loader.
class LayoutPlatform : public EngineTest {};

// The skipped property is written first, so receiving "mine" also shows that the reader stepped
// over the whole value of "other" and did not lose its place.
TEST_F(LayoutPlatform, PropertyOfAnotherPlatformIsSkipped) {
    ccbi::Prop other = ccbi::prop(ccbi::Type::Float, "other", {1});
    other.platform = 2;
    ccbi::Prop mine = ccbi::prop(ccbi::Type::Float, "mine", {2});
    mine.platform = 1;
    ccbi::Document doc;
    doc.root = layoutNode("Probe", {other, mine});
    auto* probe = new ProbeLoader();
    auto* library = cocosbuilder::NodeLoaderLibrary::library();
    library->registerNodeLoader("Probe", probe);
    probe->release();
    auto* reader = new cocosbuilder::CCBReader(library);
    ASSERT_NE(reader->readNodeGraphFromData(layoutData(doc), nullptr, cocos2d::Size(960, 640)), nullptr);
    EXPECT_EQ(probe->seen.count("other"), 0u);
    EXPECT_EQ(probe->seen.count("mine"), 1u);
    reader->release();
}

}  // namespace
