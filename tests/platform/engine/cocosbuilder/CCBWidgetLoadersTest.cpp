/*
 * Builds layouts in memory, reads them through CCBReader with the default loader library, and
 * checks that the properties reached the engine objects the loaders made. The WidgetLoaders
 * fixture reads one shared layout before each of its tests, and three of them pick its nodes by
 * position, so the order in the layout and the indices in the tests must change together. The last
 * WidgetLoaders test and the LabelLimits test each read a document of their own with a reader of
 * their own. Readers are made with new and given back with release().
 */
#include <gtest/gtest.h>

#include "LayoutFiles.h"
#include "engine/ControlButton.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/Scale9Sprite.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/TempDir.h"
#include "platform/engine/TestImages.h"

namespace {

using ccbi::prop;
using ccbi::Type;
using cocos2d::extension::Control;

// One node of each default class, each with the properties its loader knows.
class WidgetLoaders : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The insets of a nine-part sprite are measured inside its 30 x 30 picture.
        // Layouts name their files relative to the data folders.
        const std::string picture = "panel.png";
        // The picture must be on disk before the layout is read, because the nine-part sprite
        // names it as its frame. With the insets used below, its stretchable middle is 30 - 4 - 6
        // = 20 wide and 30 - 5 - 7 = 18 high.
        testimages::writeFile(dir_.path() + "/" + picture, testimages::solidPng(30, 30, 200, 200, 200, 255));
        // The second argument puts this folder at the front of the search order, so a panel.png in
        // another data folder is not found first.
        cocos2d::FileUtils::getInstance()->addSearchPath(dir_.path() + "/", true);
        ccbi::Document doc;
        // The position of a child here is the index its test passes to child(): 0 colour layer, 1
        // sprite, 2 nine-part sprite, 3 label, 4 menu, 5 button, 6 scroll view. A new node goes at
        // the end, and the count asserted below grows with it. The third number of the colour
        // layer's contentSize makes 50 x 50 a percentage of the parent. The number after the bar
        // in a button property picks the control state: 1 normal, 2 highlighted, 3 disabled.
        doc.root = layoutNode(
            "CCNode", {ccbi::contentSize(400, 200)},
            {layoutNode("CCLayerColor", {prop(Type::Color3, "color", {10, 20, 30}), prop(Type::Byte, "opacity", {128}),
                                         prop(Type::Blendmode, "blendFunc", {1, 1}), ccbi::contentSize(50, 50, 1)}),
             layoutNode("CCSprite", {prop(Type::Flip, "flip", {1, 0}), prop(Type::Color3, "color", {1, 2, 3})}),
             layoutNode("CCScale9Sprite",
                        {prop(Type::SpriteFrame, "spriteFrame", {}, {"", picture}),
                         prop(Type::Size, "preferedSize", {120, 40, 0}), prop(Type::Float, "insetLeft", {4}),
                         prop(Type::Float, "insetTop", {5}), prop(Type::Float, "insetRight", {6}),
                         prop(Type::Float, "insetBottom", {7})}),
             layoutNode("CCLabelTTF",
                        {prop(Type::FontTTF, "fontName", {}, {"DroidSansFallback.ttf"}),
                         prop(Type::FloatScale, "fontSize", {22, 0}), prop(Type::Text, "string", {}, {"Gold"}),
                         prop(Type::IntegerLabeled, "horizontalAlignment", {1}),
                         prop(Type::IntegerLabeled, "verticalAlignment", {2}),
                         prop(Type::Size, "dimensions", {100, 30, 0})}),
             layoutNode("CCMenu", {}, {layoutNode("CCMenuItemImage", {prop(Type::Check, "isEnabled", {0})})}),
             layoutNode("CCControlButton",
                        {prop(Type::String, "title|1", {}, {"Buy"}), prop(Type::String, "title|2", {}, {"Buy!"}),
                         prop(Type::FloatScale, "titleTTFSize|1", {18, 0}),
                         prop(Type::Color3, "titleColor|3", {90, 90, 90}), prop(Type::Size, "preferedSize", {80, 30, 0}),
                         prop(Type::Check, "zoomOnTouchDown", {0}), prop(Type::Point, "labelAnchorPoint", {0, 0.5}),
                         prop(Type::Check, "enabled", {0})}),
             layoutNode("CCScrollView",
                        {ccbi::contentSize(300, 150), prop(Type::IntegerLabeled, "direction", {1}),
                         prop(Type::Check, "clipsToBounds", {0}), prop(Type::Check, "bounces", {0})},
                        {layoutNode("CCNode", {prop(Type::Integer, "tag", {44})})})});
        // The fixture holds the reference that new gives and hands it back in TearDown.
        reader_ = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
        // There is no owner object here. The last argument is the size the root would measure
        // itself against; this root has an absolute size of 400 x 200, so 960 x 640 does not enter
        // the numbers checked.
        root_ = reader_->readNodeGraphFromData(layoutData(doc), nullptr, cocos2d::Size(960, 640));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use root_
        // without checking it again.
        ASSERT_NE(root_, nullptr) << reader_->getLastError();
        ASSERT_EQ(root_->getChildrenCount(), 7u);
    }
    void TearDown() override {
        // TearDown runs even when SetUp failed, so the reader may not have been made yet.
        if (reader_ != nullptr) reader_->release();
        // Ends the shared FileUtils together with the search path added in SetUp, so the path does
        // not carry over into the next test.
        cocos2d::FileUtils::destroyInstance();
        EngineTest::TearDown();
    }
    // Gives the k-th child of the root as a T. A node of another class records a failure and comes
    // back as null. A fatal assertion cannot stand in a function that returns a value, so callers
    // follow up with ASSERT_NE before they use the pointer. An index past the seventh child is not
    // checked.
    template <class T>
    T* child(size_t k) {
        auto* node = dynamic_cast<T*>(root_->getChildren().at(k));
        EXPECT_NE(node, nullptr) << "child " << k;
        return node;
    }

    // Lives as long as the fixture object, so the folder outlasts TearDown.
    TempDir dir_;
    cocosbuilder::CCBReader* reader_ = nullptr;
    // Borrowed from the read in SetUp; the fixture does not release it.
    cocos2d::Node* root_ = nullptr;
};

TEST_F(WidgetLoaders, ColourLayerAndSprite) {
    auto* layer = child<cocos2d::LayerColor>(0);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), cocos2d::Color3B(10, 20, 30));
    EXPECT_EQ(layer->getOpacity(), 128);
    EXPECT_EQ(layer->getBlendFunc(), (cocos2d::BlendFunc{1, 1}));
    EXPECT_EQ(layer->getContentSize(), cocos2d::Size(200, 100));  // half of the parent's 400 x 200

    auto* sprite = child<cocos2d::Sprite>(1);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isFlippedX());
    // The flip pair is x, then y. With {1, 0} the two answers differ, so swapped axes would show.
    EXPECT_FALSE(sprite->isFlippedY());
    EXPECT_EQ(sprite->getColor(), cocos2d::Color3B(1, 2, 3));
}

TEST_F(WidgetLoaders, NinePartSpriteAndLabel) {
    auto* s9 = child<cocos2d::ui::Scale9Sprite>(2);
    ASSERT_NE(s9, nullptr);
    EXPECT_EQ(s9->getPreferredSize(), cocos2d::Size(120, 40));
    // The four insets are all different, so a loader that mixed up two sides would fail here.
    EXPECT_FLOAT_EQ(s9->getInsetLeft(), 4);
    EXPECT_FLOAT_EQ(s9->getInsetTop(), 5);
    EXPECT_FLOAT_EQ(s9->getInsetRight(), 6);
    EXPECT_FLOAT_EQ(s9->getInsetBottom(), 7);

    auto* label = child<cocos2d::Label>(3);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Gold");
    // The layout gives 1 across and 2 down. The two scales differ: 1 is CENTER in both, while 2 is
    // RIGHT across but BOTTOM down, so swapped properties would give RIGHT and CENTER.
    EXPECT_EQ(label->getHorizontalAlignment(), cocos2d::TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), cocos2d::TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getDimensions(), cocos2d::Size(100, 30));
}

TEST_F(WidgetLoaders, MenuItemButtonAndScrollView) {
    auto* menu = child<cocos2d::Menu>(4);
    ASSERT_NE(menu, nullptr);
    // The item is a child of the menu, one level below the root's children, so child() cannot
    // fetch it.
    auto* item = dynamic_cast<cocos2d::MenuItemImage*>(menu->getChildren().at(0));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());

    auto* button = child<cocos2d::extension::ControlButton>(5);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(Control::State::NORMAL), "Buy");
    // The two titles differ by one mark, which shows that each state keeps its own text.
    EXPECT_EQ(button->getTitleForState(Control::State::HIGH_LIGHTED), "Buy!");
    EXPECT_FLOAT_EQ(button->getTitleTTFSizeForState(Control::State::NORMAL), 18);
    EXPECT_EQ(button->getTitleColorForState(Control::State::DISABLED), cocos2d::Color3B(90, 90, 90));
    EXPECT_EQ(button->getPreferredSize(), cocos2d::Size(80, 30));
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_FLOAT_EQ(button->getLabelAnchorPoint().x, 0);
    EXPECT_FALSE(button->isEnabled());

    auto* scroll = child<cocos2d::extension::ScrollView>(6);
    ASSERT_NE(scroll, nullptr);
    // On a scroll view the layout's contentSize sets the visible window. getContentSize() answers
    // for the container instead, as the next test shows.
    EXPECT_EQ(scroll->getViewSize(), cocos2d::Size(300, 150));
    EXPECT_EQ(scroll->getDirection(), cocos2d::extension::ScrollView::Direction::VERTICAL);
    EXPECT_FALSE(scroll->isClippingToBounds());
    EXPECT_FALSE(scroll->isBounceable());
    ASSERT_NE(scroll->getContainer(), nullptr);
    EXPECT_NE(scroll->getContainer()->getChildByTag(44), nullptr);  // children go into the container
}

// With childIsContainer on, the first child replaces the container the scroll view made for
// itself, and the child after it lands inside that new container. Two children are needed to see
// both effects; their tags 45 and 46 tell them apart.
TEST_F(WidgetLoaders, AScrollViewMayTakeItsFirstChildAsItsContainer) {
    ccbi::Document doc;
    doc.root = layoutNode("CCScrollView", {ccbi::contentSize(300, 150), prop(Type::Check, "childIsContainer", {1})},
                          {layoutNode("CCNode", {prop(Type::Integer, "tag", {45}), ccbi::contentSize(300, 400)}),
                           layoutNode("CCNode", {prop(Type::Integer, "tag", {46})})});
    auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    auto* scroll = dynamic_cast<cocos2d::extension::ScrollView*>(
        reader->readNodeGraphFromData(layoutData(doc), nullptr, cocos2d::Size(960, 640)));
    ASSERT_NE(scroll, nullptr) << reader->getLastError();
    ASSERT_NE(scroll->getContainer(), nullptr);
    EXPECT_EQ(scroll->getContainer()->getTag(), 45);
    // The new container must hang under the scroll view itself, not merely be remembered by it.
    EXPECT_EQ(scroll->getContainer()->getParent(), scroll);
    // This is the size of the container, 300 x 400, and not the 300 x 150 window given to the
    // scroll view.
    EXPECT_EQ(scroll->getContentSize(), cocos2d::Size(300, 400));
    EXPECT_NE(scroll->getContainer()->getChildByTag(46), nullptr);  // later children go into it
    EXPECT_EQ(scroll->getChildrenCount(), 1u);                     // the default container went
    reader->release();
}

}  // namespace

namespace {

// Kept apart from WidgetLoaders because it needs neither the picture nor the shared layout.
class LabelLimits : public EngineTest {};

// Sizes no picture could hold are skipped; the label keeps what it had.
TEST_F(LabelLimits, OutlandishFontSizeAndDimensionsAreSkipped) {
    // Each bad value fails for its own reason: a huge font size, a width of 100000, a negative
    // width. The dimensions come twice so that both ends of the range are tried in one read. The
    // string stands last, so it arrives only if the reader steps over the refused values and stays
    // in place in the data.
    ccbi::Document doc;
    doc.root = layoutNode("CCLabelTTF", {prop(Type::FloatScale, "fontSize", {1e9, 0}),
                                         prop(Type::Size, "dimensions", {100000, 10, 0}),
                                         prop(Type::Size, "dimensions", {-5, 10, 0}), prop(Type::Text, "string", {}, {"x"})});
    auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    auto* label = dynamic_cast<cocos2d::Label*>(reader->readNodeGraphFromData(layoutData(doc), nullptr, cocos2d::Size(960, 640)));
    ASSERT_NE(label, nullptr);
    // Compared with a freshly built TTFConfig rather than a number, so the test follows the
    // engine's default.
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, cocos2d::TTFConfig().fontSize);
    EXPECT_EQ(label->getDimensions(), cocos2d::Size(0, 0));
    EXPECT_EQ(label->getString(), "x");
    reader->release();
}

}  // namespace
