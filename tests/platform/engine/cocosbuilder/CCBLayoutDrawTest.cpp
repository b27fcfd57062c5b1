#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "LayoutFiles.h"
#include "engine/TextureCache.h"
#include "engine/cocosbuilder/CCBAnimationManager.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"
#include "platform/engine/DrawingFixture.h"

namespace {

using ccbi::prop;
using ccbi::Type;

class LayoutDrawTest : public DrawingTest {};

// In the 64 x 64 window: a red 32 x 32 colour layer at the bottom left, a blue 16 x 16 one
// placed 16 below the top-left corner (so x 0..15, y 48..63), and a 2 x 2 green picture scaled
// 8 times with its centre at (48, 24) (so x 40..55, y 16..31), read from a layout file.
TEST_F(LayoutDrawTest, LayoutDrawsWhereItsPropertiesSay) {
    file("green.png", testimages::solidPng(2, 2, 0, 255, 0, 255));
    ccbi::Document doc;
    doc.root = layoutNode(
        "CCLayer", {ccbi::contentSize(100, 100, 1)},
        {layoutNode("CCLayerColor", {ccbi::contentSize(32, 32), prop(Type::Color3, "color", {255, 0, 0}),
                                     prop(Type::Byte, "opacity", {255})}),
         layoutNode("CCLayerColor", {ccbi::contentSize(16, 16), ccbi::position(0, 16, 1),
                                     prop(Type::Color3, "color", {0, 0, 255}), prop(Type::Byte, "opacity", {255})}),
         layoutNode("CCSprite", {prop(Type::SpriteFrame, "displayFrame", {}, {"", "green.png"}), ccbi::position(48, 24),
                                 ccbi::anchorPoint(0.5f, 0.5f), ccbi::scale(8, 8)})});
    auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    cocos2d::Node* root = reader->readNodeGraphFromData(layoutData(doc), nullptr, cocos2d::Size(64, 64));
    reader->release();
    ASSERT_NE(root, nullptr);
    scene_->addChild(root);
    render();

    EXPECT_TRUE(colorNear(pixel(1, 1), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(31, 31), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(33, 5), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(2, 50), 0, 0, 255));
    EXPECT_TRUE(colorNear(pixel(15, 62), 0, 0, 255));
    EXPECT_TRUE(colorNear(pixel(17, 56), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(41, 17), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(54, 30), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(48, 33), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(38, 24), 0, 0, 0));
}

// A sprite whose timeline shows a red picture and, from 0.5 s on, a green one.
TEST_F(LayoutDrawTest, DisplayFrameKeyframeSwapsThePicture) {
    file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255));
    file("green.png", testimages::solidPng(2, 2, 0, 255, 0, 255));
    ccbi::Node sprite = layoutNode("CCSprite", {prop(Type::SpriteFrame, "displayFrame", {}, {"", "red.png"}),
                                                ccbi::position(32, 32), ccbi::anchorPoint(0.5f, 0.5f), ccbi::scale(8, 8)});
    sprite.animated = {{0, {{"displayFrame", Type::SpriteFrame,
                             {{0, 0, prop(Type::SpriteFrame, "", {}, {"", "red.png"})},
                              {0.5f, 0, prop(Type::SpriteFrame, "", {}, {"", "green.png"})}}}}}};
    ccbi::Document doc;
    doc.sequences = {{"blink", 0, 1.0f, -1}};
    doc.autoPlaySequenceId = 0;
    doc.root = layoutNode("CCNode", {}, {sprite});
    auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    cocos2d::Node* root = reader->readNodeGraphFromData(layoutData(doc), nullptr, cocos2d::Size(64, 64));
    reader->release();
    ASSERT_NE(root, nullptr);
    scene_->addChild(root);
    render();
    EXPECT_TRUE(colorNear(pixel(32, 32), 255, 0, 0));
    frames(30);  // half a second
    render();
    EXPECT_TRUE(colorNear(pixel(32, 32), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(20, 20), 0, 0, 0));
}

// A layout's file names stay in the data folders: a picture named with a ".." segment or an
// absolute name, as a property or as a keyframe, is skipped with a line and never opened, though
// the file exists; the rest of the layout is read.
TEST_F(LayoutDrawTest, FileNamesOutsideTheDataFoldersAreSkipped) {
    file("green.png", testimages::solidPng(2, 2, 0, 255, 0, 255));
    ::mkdir((dir_.path() + "/sub").c_str(), 0755);
    struct Case { const char* name; std::string picture; bool keyframe; };
    const Case cases[] = {{"parent", "sub/../green.png", false},
                          {"absolute", dir_.path() + "/green.png", false},
                          {"keyframe", "sub/../green.png", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ccbi::Node sprite = layoutNode("CCSprite", {ccbi::position(7, 9)});
        if (c.keyframe) {
            sprite.animated = {{0, {{"displayFrame", Type::SpriteFrame,
                                     {{0, 0, prop(Type::SpriteFrame, "", {}, {"", c.picture})}}}}}};
        } else {
            sprite.properties.push_back(prop(Type::SpriteFrame, "displayFrame", {}, {"", c.picture}));
        }
        ccbi::Document doc;
        doc.sequences = {{"open", 0, 0.5f, -1}};
        doc.autoPlaySequenceId = 0;
        doc.root = layoutNode("CCNode", {}, {sprite});
        auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
        ::testing::internal::CaptureStderr();
        cocos2d::Node* root = reader->readNodeGraphFromData(layoutData(doc), nullptr, cocos2d::Size(64, 64), "outside.ccbi");
        if (root != nullptr) scene_->addChild(root);
        frames(2);
        const std::string log = ::testing::internal::GetCapturedStderr();
        reader->release();
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->getChildrenCount(), 1u);
        EXPECT_EQ(root->getChildren().at(0)->getPosition(), cocos2d::Vec2(7, 9));
        EXPECT_EQ(director()->getTextureCache()->getTextureForKey(dir_.path() + "/green.png"), nullptr);
        EXPECT_NE(log.find("outside.ccbi: file \"" + c.picture + "\" lies outside the data folders"), std::string::npos)
            << log;
        root->removeFromParent();
    }
}

}  // namespace
