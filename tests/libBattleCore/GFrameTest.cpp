/*
 * Checks the pooled sprite GFrame by setting it up through its own setters and config objects,
 * then reading back its state or the pixels it draws. Most tests take a frame from a local
 * ObjectPool, so they start from what getObject hands out: a blank texture and the shared normal
 * program state. The first test covers the reset between two uses; the later ones cover blend
 * names, the program states that configs install, the drawn result and the final dispose. Programs
 * and states are compared as pointers, because who shares a state matters as much as which shader
 * it runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "GFrame.h"
#include "GFrameConfigColorPercent.h"
#include "GFrameConfigNomal.h"
#include "GFrameConfigPureColor.h"
#include "comm/ObjectPool.h"
#include "engine/GLProgramCache.h"
#include "support/HeapChecked.h"
#include "engine/GLProgramState.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "support/BattleDrawingFixture.h"

namespace {

using cocos2d::BlendFunc;
using cocos2d::Color3B;
using fightNS::GFrame;

class GFrameTest : public BattleDrawingTest {
protected:
    // The texture cache is keyed by file path, so a name used twice within one cache's life gives
    // the texture loaded first, whatever bytes come with it. Pictures that differ need different
    // names.
    cocos2d::SpriteFrame* frameOf(const std::string& name, const testimages::Bytes& png) {
        cocos2d::Texture2D* t = director()->getTextureCache()->addImage(file(name, png));
        return cocos2d::SpriteFrame::createWithTexture(t, cocos2d::Rect(0, 0, t->getPixelsWide(), t->getPixelsHigh()));
    }
    // An opaque red 2 x 2 picture drawn 16 x 16 around (32, 32), in node colour blue.
    GFrame* redFrameOnStage(ObjectPool<GFrame>& pool) {
        GFrame* f = pool.getObject();
        f->setSpriteFrame(frameOf("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255)));
        f->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
        f->setScale(8);
        // With the anchor in the middle, 2 x 8 = 16 units are drawn each way, from 24 to 40. The
        // pixel (32, 32) that is read later lies well inside, away from filtered edges.
        f->setPosition(32, 32);
        f->setColor(Color3B(0, 0, 255));
        scene_->addChild(f);
        return f;
    }
    cocos2d::GLProgram* program(const char* name) { return cocos2d::GLProgramCache::getInstance()->getGLProgram(name); }
};

TEST_F(GFrameTest, TakenAgainAfterUseItIsBlankWhiteAndUnplaced) {
    SKIP_WHERE_OBJECTS_ARE_THE_HEAPS();
    ObjectPool<GFrame> pool;
    GFrame* f = pool.getObject();
    cocos2d::GLProgramState* normal = f->getGLProgramState();
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->getGLProgram(), program("SPRITE_DEFAULT"));
    EXPECT_EQ(f->getReferenceCount(), 1u);

    // Each property gets a value unlike the one expected after reuse, for example 4 x 4 against
    // the blank 2 x 2 and tag 7 against 0. One that the reset missed would therefore show up
    // below.
    f->setSpriteFrame(frameOf("red.png", testimages::solidPng(4, 4, 255, 0, 0, 255)));
    f->setColor(Color3B(10, 20, 30));
    f->setAnchorPoint(cocos2d::Vec2(0.5f, 0.5f));
    f->setScaleX(2);
    f->setScaleY(3);
    f->setRotation(45);
    f->setTag(7);
    f->setVisible(false);
    f->setOpacity(10);
    f->setBlendMode("add");
    fightNS::GFrameConfigColorPercent percent;
    percent.m_percent = 0.5f;
    f->setFrameConfig(percent);
    f->m_isUsed = true;
    scene_->addChild(f);
    // The frame is freed while still a child of the scene, so coming back without a parent is part
    // of the reset.
    pool.freeObject(f);

    GFrame* again = pool.getObject();
    // The rest only says something about resetting if this is the same object, hence an assertion
    // that stops the test.
    ASSERT_EQ(again, f);
    EXPECT_FALSE(again->m_isUsed);
    EXPECT_EQ(again->getParent(), nullptr);
    EXPECT_EQ(again->getTexture(), blankTexture_);
    EXPECT_EQ(again->getTextureRect().size, cocos2d::Size(2, 2));
    EXPECT_EQ(again->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(again->getAnchorPoint(), cocos2d::Vec2(0, 0));
    EXPECT_FLOAT_EQ(again->getScaleX(), 1);
    EXPECT_FLOAT_EQ(again->getScaleY(), 1);
    EXPECT_FLOAT_EQ(again->getRotation(), 0);
    // The reset value is 0, not the -1 (INVALID_TAG) that a new cocos2d node carries.
    EXPECT_EQ(again->getTag(), 0);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->getOpacity(), 255);
    EXPECT_EQ(again->getGLProgramState(), normal);  // the one shared state
    EXPECT_EQ(again->getBlendFunc(), BlendFunc::ALPHA_NON_PREMULTIPLIED);
}

struct BlendCase {
    // Passed to setBlendMode and also used as the test's name suffix, so it must be unique and
    // made of characters gtest accepts in names.
    const char* mode;
    unsigned src, dst;
};

class GFrameBlend : public GFrameTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(GFrameBlend, NamedModeSetsItsFactors) {
    ObjectPool<GFrame> pool;
    GFrame* f = pool.getObject();
    // The "normal" case runs here with no other mode set before it. Returning to it from another
    // mode is checked in the next test.
    f->setBlendMode(GetParam().mode);
    EXPECT_EQ(f->getBlendFunc().src, GetParam().src);
    EXPECT_EQ(f->getBlendFunc().dst, GetParam().dst);
}

// GL_ZERO 0, GL_ONE 1, GL_ONE_MINUS_SRC_COLOR 0x301, GL_SRC_ALPHA 0x302, GL_ONE_MINUS_SRC_ALPHA 0x303,
// GL_DST_COLOR 0x306.
INSTANTIATE_TEST_SUITE_P(Modes, GFrameBlend, ::testing::Values(
    BlendCase{"add", 0x302, 1},
    BlendCase{"subtract", 0, 0x301},
    BlendCase{"screen", 1, 0x301},
    BlendCase{"multiply", 0x306, 0x303},
    BlendCase{"erase", 0, 0x303},
    BlendCase{"normal", 0x302, 0x303}),  // the blank picture is made of straight-alpha bytes
    [](const auto& info) { return std::string(info.param.mode); });

TEST_F(GFrameTest, UnknownBlendNameChangesNothingAndNormalRestoresTheTexturesDefault) {
    ObjectPool<GFrame> pool;
    GFrame* f = pool.getObject();
    // A picture without alpha premultiplication blends (SRC_ALPHA, ONE_MINUS_SRC_ALPHA).
    f->setTexture(director()->getTextureCache()->addImage(file("rgb.png", testimages::png(2, 2, 3, testimages::Bytes(12, 200)))));
    const BlendFunc textureDefault = f->getBlendFunc();
    f->setBlendMode("screen");
    // Names are matched by case: had "Add" been taken as "add", the factors would be (0x302, 1)
    // instead of those "screen" left.
    f->setBlendMode("Add");
    f->setBlendMode("");
    EXPECT_EQ(f->getBlendFunc(), (BlendFunc{1, 0x301}));
    // Moves the factors away from the default first, so that "normal" has something to undo.
    f->setBlendMode("add");
    f->setBlendMode("normal");
    EXPECT_EQ(f->getBlendFunc(), textureDefault);
}

TEST_F(GFrameTest, FrameChangeKeepsTheConfiguredProgram) {
    ObjectPool<GFrame> pool;
    GFrame* f = pool.getObject();
    fightNS::GFrameConfigPureColor pure;
    f->setFrameConfig(pure);
    cocos2d::GLProgramState* state = f->getGLProgramState();
    ASSERT_EQ(state->getGLProgram(), program("COLOR_SPRITE"));
    // Another pixel format would make a plain sprite choose its program again.
    f->setSpriteFrame(frameOf("rgb.png", testimages::png(2, 2, 3, testimages::Bytes(12, 200))));
    // Comparing the state, not just its program, also catches a new state made for the same
    // program, which would have lost the uniform values held in the old one.
    EXPECT_EQ(f->getGLProgramState(), state);
}

TEST_F(GFrameTest, PercentAndPureColourStatesAreOwnAndTheNormalOneIsShared) {
    ObjectPool<GFrame> pool;
    GFrame *a = pool.getObject(), *b = pool.getObject();
    EXPECT_EQ(a->getGLProgramState(), b->getGLProgramState());
    fightNS::GFrameConfigColorPercent pa, pb;
    a->setFrameConfig(pa);
    b->setFrameConfig(pb);
    // A program state stores uniform values, so two frames sharing one could not show different
    // percentages.
    EXPECT_NE(a->getGLProgramState(), b->getGLProgramState());
    EXPECT_EQ(a->getGLProgram(), program("COLOR_PERCENT_SPRITE"));
    fightNS::GFrameConfigPureColor ca, cb;
    a->setFrameConfig(ca);
    b->setFrameConfig(cb);
    EXPECT_NE(a->getGLProgramState(), b->getGLProgramState());
    // The pure colour reaches the target at once once it has one.
    Color3B green(0, 255, 0);
    ca.setPureColor(green);
    EXPECT_EQ(a->getColor(), green);
}

TEST_F(GFrameTest, PureColourDrawsTheShapeInTheNodeColour) {
    ObjectPool<GFrame> pool;
    GFrame* f = pool.getObject();
    // A 16 x 16 picture, opaque only in its left half.
    testimages::Bytes pixels;
    // The clear half keeps red colour bytes and only its alpha is 0. If alpha were ignored, that
    // half would be painted too.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels.insert(pixels.end(), {255, 0, 0, static_cast<unsigned char>(x < 8 ? 255 : 0)});
    f->setSpriteFrame(frameOf("half.png", testimages::png(16, 16, 4, pixels)));
    // The anchor is still (0, 0), so this is the lower left corner. The opaque columns 0..7 land
    // on x 24..31, which holds the sample at 27, while 36 falls in the clear half.
    f->setPosition(24, 24);  // covers 24..39
    scene_->addChild(f);
    fightNS::GFrameConfigPureColor pure;
    // Written to the field while the config has no target yet; setFrameConfig has to carry it to
    // the node, whose own colour was never set here.
    pure.m_color = Color3B(0, 255, 0);
    f->setFrameConfig(pure);
    render();
    EXPECT_TRUE(colorNear(pixel(27, 32), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(36, 32), 0, 0, 0));  // clear part of the picture
    EXPECT_TRUE(colorNear(pixel(10, 10), 0, 0, 0));
}

struct PercentCase {
    const char* name;
    // Share of the node colour in the mix: 0 shows the texture alone, 1 the node colour alone. At
    // 0.5 red gives 255 x 0.5 = 127.5, expected as 128 within the tolerance of 3.
    float percent;
    int r, g, b;
};

class GFramePercent : public GFrameTest, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(GFramePercent, MixesTextureAndNodeColour) {
    ObjectPool<GFrame> pool;
    redFrameOnStage(pool);
    // The last child is the frame just added by the helper, which makes the cast valid.
    GFrame* f = static_cast<GFrame*>(scene_->getChildren().back());
    fightNS::GFrameConfigColorPercent percent;
    f->setFrameConfig(percent);
    // Set after the config was attached, so the new value must reach a state already in use.
    percent.setColorPercent(GetParam().percent);
    render();
    EXPECT_TRUE(colorNear(pixel(32, 32), GetParam().r, GetParam().g, GetParam().b, 3));
}

// Red texture, blue node colour.
INSTANTIATE_TEST_SUITE_P(Percents, GFramePercent, ::testing::Values(
    PercentCase{"texture", 0.0f, 255, 0, 0},
    PercentCase{"half", 0.5f, 128, 0, 128},
    PercentCase{"colour", 1.0f, 0, 0, 255}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GFrameTest, DisposeLeavesTheParentAndGivesUpItsReference) {
    auto* f = new GFrame();
    scene_->addChild(f);
    EXPECT_EQ(f->getReferenceCount(), 2u);
    // The count goes 1 from new, 2 with the scene, 3 with this one. dispose gives up the first
    // two, leaving 1, and the final release destroys the frame.
    f->retain();  // watch it after the pool's reference goes
    f->dispose();
    EXPECT_EQ(f->getParent(), nullptr);
    EXPECT_EQ(f->getReferenceCount(), 1u);
    f->release();
}

}  // namespace
