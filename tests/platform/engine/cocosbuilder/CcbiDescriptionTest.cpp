/*
 * Checks ccbi::parseDescription, which turns a JSON text into a layout document. A good
 * description makes the whole trip: parsed, written to bytes by layoutData, read by CCBReader and
 * compared with the values in the text. Bad descriptions must be refused with a fitting reason in
 * the error string.
 */
#include <gtest/gtest.h>

#include <string>

#include "CcbiDescription.h"
#include "LayoutFiles.h"
#include "engine/Layer.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "platform/engine/EngineFixture.h"

namespace {

// The sequence has id 3 although it is the first in its list, so an id mistaken for an index would
// show. The negative tag checks that the sign survives. The 1 that ends the position measures it
// from the parent's top left corner.
const char* kDescription = R"({
  "sequences": [ { "name": "open", "id": 3, "duration": 0.5, "chained": -1 } ],
  "autoPlay": -1,
  "root": {
    "class": "CCLayer",
    "properties": [ { "name": "contentSize", "type": "Size", "value": [200, 100, 0] },
                    { "name": "isTouchEnabled", "type": "Check", "value": true } ],
    "children": [
      { "class": "CCNode", "member": "title",
        "properties": [ { "name": "position", "type": "Position", "value": [10, 20, 1] },
                        { "name": "tag", "type": "Integer", "value": -4 } ],
        "animations": [ { "sequence": 3, "tracks": [ { "name": "rotation", "type": "Degrees",
            "keyframes": [ { "time": 0, "easing": 1, "value": 0 }, { "time": 0.5, "value": 90 } ] } ] } ] }
    ]
  }
})";

class LayoutDescription : public EngineTest {};

TEST_F(LayoutDescription, DescriptionReadsBackAsTheLayoutItDescribes) {
    ccbi::Document doc;
    std::string error;
    ASSERT_TRUE(ccbi::parseDescription(kDescription, doc, error)) << error;
    auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    cocos2d::Node* root = reader->readNodeGraphFromData(layoutData(doc), nullptr, cocos2d::Size(960, 640));
    ASSERT_NE(root, nullptr) << reader->getLastError();
    auto* layer = dynamic_cast<cocos2d::Layer*>(root);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_EQ(root->getContentSize(), cocos2d::Size(200, 100));
    cocos2d::Node* title = root->getChildren().at(0);
    EXPECT_EQ(title->getTag(), -4);
    // The parent is 100 high and the engine counts y upwards from the bottom, so 100 - 20 = 80.
    EXPECT_FLOAT_EQ(title->getPositionY(), 80);  // 20 below the parent's top
    EXPECT_EQ(reader->getAnimationManager()->getSequenceId("open"), 3);
    EXPECT_FLOAT_EQ(reader->getAnimationManager()->getSequenceDuration("open"), 0.5f);
    reader->release();
}

// The reason is a fragment looked for inside the error, so the words around it may change. The
// name becomes part of the test's name and may hold only letters, digits and underscores.
struct BadDescription {
    const char* name;
    const char* json;
    const char* reason;
};

// Parsing alone needs no engine, hence no EngineTest here.
class BadDescriptions : public ::testing::TestWithParam<BadDescription> {};

TEST_P(BadDescriptions, RefusedWithAReason) {
    ccbi::Document doc;
    std::string error;
    EXPECT_FALSE(ccbi::parseDescription(GetParam().json, doc, error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// The cases go from the outside in: the text, the root, a property's type, its value. Each one is
// sound up to the single thing it gets wrong, so the reason expected is the first that can arise.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BadDescriptions,
    ::testing::Values(
        BadDescription{"notJson", "{ nope", "not a JSON object"},
        BadDescription{"noRoot", "{}", "no root node"},
        BadDescription{"unknownType", R"({"root":{"properties":[{"name":"a","type":"Colour","value":1}]}})",
                       "unknown property type"},
        BadDescription{"noValue", R"({"root":{"properties":[{"name":"a","type":"Float"}]}})", "has no value"},
        BadDescription{"objectValue", R"({"root":{"properties":[{"name":"a","type":"Float","value":{}}]}})",
                       "not a number, bool or string"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
