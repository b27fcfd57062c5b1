/*
 * Reads small layouts built in memory and checks the node tree that results: positions and sizes
 * worked out from their kind, plain properties, child order, member assignment and custom
 * properties. Each test fills a document, passes it through the fixture's read helper and inspects
 * the returned root. The fixture keeps the reader until the test is torn down. Expected positions
 * depend on the parent's content size, while the root's own size depends on the 400 x 300 size
 * given to the read.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LayoutFiles.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Value.h"
#include "engine/cocosbuilder/CCBMemberVariableAssigner.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "platform/engine/EngineFixture.h"

namespace {

using ccbi::Type;

class LayoutBuild : public EngineTest {
protected:
    // Call it at most once per test: reader_ holds a single reader, and TearDown releases just
    // that one. Owner and assigner are optional, and only the member test passes them.
    cocos2d::Node* read(const ccbi::Document& doc, cocos2d::Ref* owner = nullptr,
                        cocosbuilder::CCBMemberVariableAssigner* assigner = nullptr) {
        reader_ = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary(), assigner);
        return reader_->readNodeGraphFromData(layoutData(doc), owner, cocos2d::Size(400, 300));
    }
    // The reader goes before the engine is shut down by the base class. The null check covers a
    // test that ends before it has read anything.
    void TearDown() override {
        if (reader_ != nullptr) reader_->release();
        EngineTest::TearDown();
    }
    cocosbuilder::CCBReader* reader_ = nullptr;
};

// The kind number selects how x and y are measured; the want fields hold the resulting position
// from the parent's bottom-left corner.
struct PlaceCase {
    const char* name;
    int kind;
    float x, y;
    float wantX, wantY;
};

class PositionKinds : public LayoutBuild, public ::testing::WithParamInterface<PlaceCase> {};

// Positions are measured in the parent's 200 x 100 box (the root's is 400 x 300).
TEST_P(PositionKinds, MeasuredAgainstTheParent) {
    const PlaceCase& c = GetParam();
    ccbi::Document doc;
    // The child is the node under test because its parent's box differs from the size given to the
    // read. Measuring against 400 x 300 by mistake would give topLeft a y of 280 and not 80.
    doc.root = layoutNode("CCNode", {ccbi::contentSize(200, 100)},
                          {layoutNode("CCNode", {ccbi::position(c.x, c.y, c.kind)})});
    cocos2d::Node* root = read(doc);
    ASSERT_NE(root, nullptr);
    cocos2d::Node* child = root->getChildren().at(0);
    EXPECT_FLOAT_EQ(child->getPositionX(), c.wantX);
    EXPECT_FLOAT_EQ(child->getPositionY(), c.wantY);
}

// For the offset (10, 20) in the 200 x 100 box, the top kinds give y = 100 - 20 = 80 and the right
// kinds x = 200 - 10 = 190. Percent takes 25% of 200 and 50% of 100, which is 50 both times.
INSTANTIATE_TEST_SUITE_P(Kinds, PositionKinds,
                         ::testing::Values(PlaceCase{"bottomLeft", 0, 10, 20, 10, 20},
                                           PlaceCase{"topLeft", 1, 10, 20, 10, 80},
                                           PlaceCase{"topRight", 2, 10, 20, 190, 80},
                                           PlaceCase{"bottomRight", 3, 10, 20, 190, 20},
                                           PlaceCase{"percent", 4, 25, 50, 50, 50},
                                           PlaceCase{"resolutionScaled", 5, 10, 20, 10, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SizeCase {
    const char* name;
    int kind;
    float w, h;
    float wantW, wantH;
};

class SizeKinds : public LayoutBuild, public ::testing::WithParamInterface<SizeCase> {};

// The root's sizes are measured against the parent size of the read, 400 x 300.
TEST_P(SizeKinds, MeasuredAgainstTheParentSize) {
    const SizeCase& c = GetParam();
    ccbi::Document doc;
    doc.root = layoutNode("CCNode", {ccbi::contentSize(c.w, c.h, c.kind)});
    cocos2d::Node* root = read(doc);
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->getContentSize().width, c.wantW);
    EXPECT_FLOAT_EQ(root->getContentSize().height, c.wantH);
}

// Percent gives 50% of 400 = 200 and 10% of 300 = 30. The parentLess kind subtracts: 400 - 100 =
// 300 and 300 - 50 = 250. The two mixed kinds apply the percentage to one side and keep the other
// as written, so widthPercent turns (25, 40) into (100, 40).
INSTANTIATE_TEST_SUITE_P(Kinds, SizeKinds,
                         ::testing::Values(SizeCase{"absolute", 0, 30, 40, 30, 40},
                                           SizeCase{"percent", 1, 50, 10, 200, 30},
                                           SizeCase{"parentLess", 2, 100, 50, 300, 250},
                                           SizeCase{"widthPercent", 3, 25, 40, 100, 40},
                                           SizeCase{"heightPercent", 4, 30, 50, 30, 150},
                                           SizeCase{"resolutionScaled", 5, 30, 40, 30, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutBuild, NodePropertiesAndChildOrder) {
    ccbi::Document doc;
    doc.root = layoutNode(
        "CCLayer", {ccbi::prop(Type::Check, "isTouchEnabled", {1})},
        {layoutNode("CCNode", {ccbi::anchorPoint(0.5f, 1), ccbi::scale(2, 3), ccbi::prop(Type::Degrees, "rotation", {30}),
                               ccbi::prop(Type::Check, "visible", {0}), ccbi::prop(Type::Integer, "tag", {77})}),
         layoutNode("CCNode", {ccbi::prop(Type::Integer, "tag", {78})})});
    cocos2d::Node* root = read(doc);
    ASSERT_NE(root, nullptr);
    // The cast shows that the class name in the file chose the node's type; a plain node would
    // give null here.
    auto* layer = dynamic_cast<cocos2d::Layer*>(root);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isTouchEnabled());
    ASSERT_EQ(root->getChildrenCount(), 2u);
    // The tags 77 and 78 tell the two children apart, so these checks also fix that children keep
    // the order of the file.
    cocos2d::Node* a = root->getChildren()[0];
    EXPECT_EQ(a->getTag(), 77);
    EXPECT_EQ(root->getChildren()[1]->getTag(), 78);
    EXPECT_FLOAT_EQ(a->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(a->getAnchorPoint().y, 1);
    EXPECT_FLOAT_EQ(a->getScaleX(), 2);
    EXPECT_FLOAT_EQ(a->getScaleY(), 3);
    EXPECT_FLOAT_EQ(a->getRotation(), 30);
    EXPECT_FALSE(a->isVisible());
}

// Takes every member and custom property offered; refuses nothing.
class RecordingAssigner : public cocos2d::Ref, public cocosbuilder::CCBMemberVariableAssigner {
public:
    // The pointers are borrowed, not retained, so they may be used only while the nodes and the
    // owner live. The name is copied, so it does not depend on the caller's buffer.
    struct Member {
        cocos2d::Ref* target;
        std::string name;
        cocos2d::Node* node;
    };
    std::vector<Member> members;
    // Keyed by name alone, without the target: a second property of the same name would replace
    // the first.
    std::map<std::string, cocos2d::Value> custom;
    bool onAssignCCBMemberVariable(cocos2d::Ref* target, const char* name, cocos2d::Node* node) override {
        members.push_back({target, name, node});
        return true;
    }
    bool onAssignCCBCustomProperty(cocos2d::Ref*, const char* name, const cocos2d::Value& value) override {
        custom[name] = value;
        return true;
    }
};

TEST_F(LayoutBuild, MembersGoToTheirTargetAndCustomPropertiesBecomeValues) {
    ccbi::Node toRoot = layoutNode("CCNode", {ccbi::prop(Type::Integer, "tag", {1})});
    // Type 1 hands the node to the layout's root and type 2 to the owner passed to the read, as
    // the target checks below show.
    toRoot.assignType = 1;
    toRoot.memberName = "title";
    ccbi::Node toOwner = layoutNode("CCNode", {ccbi::prop(Type::Integer, "tag", {2})});
    toOwner.assignType = 2;
    toOwner.memberName = "closeButton";
    ccbi::Document doc;
    doc.root = layoutNode("CCNode", {}, {toRoot, toOwner});
    doc.root.custom = {ccbi::prop(Type::Integer, "count", {-7}), ccbi::prop(Type::Float, "speed", {1.5}),
                       ccbi::prop(Type::Check, "modal", {1}), ccbi::prop(Type::String, "title", {}, {"Bag"})};

    RecordingAssigner assigner;
    cocos2d::Ref owner;
    cocos2d::Node* root = read(doc, &owner, &assigner);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(assigner.members.size(), 2u);
    EXPECT_EQ(assigner.members[0].target, root);
    EXPECT_EQ(assigner.members[0].name, "title");
    EXPECT_EQ(assigner.members[0].node->getTag(), 1);
    EXPECT_EQ(assigner.members[1].target, &owner);
    EXPECT_EQ(assigner.members[1].name, "closeButton");
    EXPECT_EQ(assigner.members[1].node->getTag(), 2);

    // Looking up a name that was not offered inserts an empty Value, so a missing property shows
    // up as a failed comparison. The expected Values are made from an int, a float, a bool and a
    // string in turn.
    EXPECT_EQ(assigner.custom["count"], cocos2d::Value(-7));
    EXPECT_EQ(assigner.custom["speed"], cocos2d::Value(1.5f));
    EXPECT_EQ(assigner.custom["modal"], cocos2d::Value(true));
    EXPECT_EQ(assigner.custom["title"], cocos2d::Value("Bag"));
}

TEST_F(LayoutBuild, UnknownPropertyIsSkippedAndTheRestApplied) {
    ccbi::Document doc;
    // The unknown property stands first on purpose: the tag can be 5 only if reading went on
    // correctly past it.
    doc.root = layoutNode("CCNode", {ccbi::prop(Type::Float, "noSuchThing", {1}), ccbi::prop(Type::Integer, "tag", {5})});
    cocos2d::Node* root = read(doc);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getTag(), 5);
}

}  // namespace
