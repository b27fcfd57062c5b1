/*
 * Draws clipped sprites and text into the window and judges them by the pixels read back. The
 * clipping tests use solid colours, so exact positions can be checked. The text tests depend on
 * the shapes in a font and therefore count coloured pixels, compare sizes with one another or look
 * at where the ink begins and ends. The last test only measures labels and draws nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "DrawingFixture.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"

using namespace cocos2d;

namespace {

class ClippingDrawTest : public DrawingTest {
protected:
    // A red 32 x 32 square centred at (32, 32) under a clipping node whose stencil is a
    // 8 x 8 square centred at (20, 32): only x 16..23 of the red may show.
    ClippingNode* clipRed(bool inverted) {
        Sprite* stencil = Sprite::create(file("mask.png", testimages::solidPng(2, 2, 255, 255, 255, 255)));
        // 2 pixels times 4 give the 8-point stencil. The red sprite's 2 times 16 give 32, so red
        // spans 16..47 on both axes.
        stencil->setScale(4);
        stencil->setPosition(20, 32);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(inverted);
        Sprite* red = Sprite::create(file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255)));
        red->setScale(16);
        red->setPosition(32, 32);
        clip->addChild(red);
        scene_->addChild(clip);
        return clip;
    }
};

// (30, 32) and (45, 40) lie inside the red square but outside the stencil, so black there comes
// from clipping and not from an empty scene.
TEST_F(ClippingDrawTest, ChildShowsOnlyInsideTheStencil) {
    clipRed(false);
    render();
    EXPECT_TRUE(colorNear(pixel(18, 32), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(30, 32), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(45, 40), 0, 0, 0));
    // The stencil itself never reaches the colour buffer.
    EXPECT_TRUE(colorNear(pixel(18, 30), 255, 0, 0));
}

// The same two points as above swap their colours.
TEST_F(ClippingDrawTest, InvertedClippingShowsOnlyOutsideTheStencil) {
    clipRed(true);
    render();
    EXPECT_TRUE(colorNear(pixel(18, 32), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(30, 32), 255, 0, 0));
}

// The green square starts at x = 50, outside both the stencil and the red square. It would vanish
// if the stencil test stayed on after the clipping node.
TEST_F(ClippingDrawTest, DrawingAfterTheClippingNodeIsNotClipped) {
    clipRed(false);
    LayerColor* green = LayerColor::create(Color4B(0, 255, 0, 255), 8, 8);
    green->setPosition(50, 50);
    scene_->addChild(green);
    render();
    EXPECT_TRUE(colorNear(pixel(53, 53), 0, 255, 0));
}

class LabelDrawTest : public DrawingTest {};


// Glyph edges are blended, so only clearly yellow pixels count. The exact number depends on the
// font, hence a lower limit for the inside, while outside the box not one is allowed.
TEST_F(LabelDrawTest, TextDrawsPixelsInItsColourInsideItsBox) {
    Label* label = Label::createWithTTF("Hi", "DroidSansFallback.ttf", 24);
    ASSERT_NE(label, nullptr);
    label->setTextColor(Color4B(255, 255, 0, 255));
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(4, 4);
    scene_->addChild(label);
    render();
    const Size size = label->getContentSize();
    ASSERT_GT(size.width, 0);
    ASSERT_GT(size.height, 0);
    int lit = 0, outside = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Color4B p = pixel(x, y);
            const bool inBox = x >= 4 && y >= 4 && x < 4 + size.width && y < 4 + size.height;
            // The conditional yields the counter itself, so the increment applies to whichever one
            // it picked.
            if (p.r > 128 && p.g > 128 && p.b < 40) ++(inBox ? lit : outside);
        }
    EXPECT_GT(lit, 20);
    EXPECT_EQ(outside, 0);
}

// An outline of 2 adds 2 on the left and 2 on the right, hence 4 in width.
TEST_F(LabelDrawTest, WideLetterIsWiderThanNarrowOneAndOutlineAddsToBoth) {
    Label* w = Label::createWithTTF("W", "DroidSansFallback.ttf", 25);
    Label* i = Label::createWithTTF("i", "DroidSansFallback.ttf", 25);
    ASSERT_NE(w, nullptr);
    ASSERT_NE(i, nullptr);
    EXPECT_GT(w->getContentSize().width, i->getContentSize().width);
    const float plain = w->getContentSize().width;
    w->enableOutline(Color4B(0, 0, 255, 255), 2);
    EXPECT_FLOAT_EQ(w->getContentSize().width, plain + 4);
}

// Both colours must be found: the outline may not cover the letter, nor the letter hide the
// outline.
TEST_F(LabelDrawTest, OutlineDrawsInItsColourAroundTheText) {
    Label* label = Label::createWithTTF("I", "DroidSansFallback.ttf", 40);
    ASSERT_NE(label, nullptr);
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->enableOutline(Color4B(0, 0, 255, 255), 3);
    label->setPosition(32, 32);
    scene_->addChild(label);
    render();
    int blue = 0, white = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const Color4B p = pixel(x, y);
            if (p.b > 200 && p.r < 60) ++blue;
            if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
        }
    EXPECT_GT(blue, 10);
    EXPECT_GT(white, 10);
}

// Only an explicit newline has a known line count. For the wrapped text the count depends on
// letter widths, so the test asks for at least two lines and none wider than 60.
TEST_F(LabelDrawTest, LinesBreakAtNewlinesAndAtTheMaximumWidth) {
    Label* one = Label::createWithTTF("ab", "DroidSansFallback.ttf", 20);
    Label* two = Label::createWithTTF("ab\nab", "DroidSansFallback.ttf", 20);
    EXPECT_EQ(one->getLineCount(), 1);
    EXPECT_EQ(two->getLineCount(), 2);
    EXPECT_FLOAT_EQ(two->getContentSize().height, 2 * one->getContentSize().height);
    Label* wrapped = Label::createWithTTF(TTFConfig("DroidSansFallback.ttf", 20), "aaaa bbbb cccc",
                                          TextHAlignment::LEFT, 60);
    EXPECT_GE(wrapped->getLineCount(), 2);
    EXPECT_LE(wrapped->getContentSize().width, 60);
}

TEST_F(LabelDrawTest, AlignmentPlacesTheTextInsideFixedDimensions) {
    auto inkColumns = [this](TextHAlignment alignment) {
        // Drops the label of the previous call, so each measurement sees one letter only.
        scene_->removeAllChildren();
        Label* label = Label::createWithTTF("i", "DroidSansFallback.ttf", 20, Size(60, 30), alignment);
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(2, 2);  // the box covers x 2..61
        scene_->addChild(label);
        render();
        // Starting values outside the window: with no ink found, last stays below first, which the
        // ASSERT_GE on the left result notices.
        int first = 64, last = -1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (pixel(x, y).r > 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::make_pair(first, last);
    };
    const auto left = inkColumns(TextHAlignment::LEFT);
    const auto centre = inkColumns(TextHAlignment::CENTER);
    const auto right = inkColumns(TextHAlignment::RIGHT);
    ASSERT_GE(left.second, left.first);
    // The box runs from 2 to 61 with its middle near 32, so columns 20 and 44 split it into a
    // left, a middle and a right zone.
    EXPECT_LT(left.second, 20);
    EXPECT_GT(centre.first, 20);
    EXPECT_LT(centre.second, 44);
    EXPECT_GT(right.first, 44);
    EXPECT_LE(right.second, 61);
}

// The text is three bytes of UTF-8 but one character, so the length must be 1. The width shows
// that a real glyph was found although the named font does not exist.
TEST_F(LabelDrawTest, MissingFontFallsBackToTheCjkFont) {
    Label* label = Label::createWithSystemFont("\xe4\xb8\xad", "NoSuchFont.ttf", 25);  // a CJK character
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getContentSize().width, 10);
    EXPECT_EQ(label->getStringLength(), 1);
}

}  // namespace

// "aa bbbbbb" wrapped at the width of "aa bbbb": by words the second line is the whole
// "bbbbbb"; breaking without spaces fills the first line up to the width.
TEST(LabelWrap, BreakingWithoutSpacesFillsTheLineToTheWidth) {
    Label* probe = Label::createWithTTF("aa bbbb", "DroidSansFallback.ttf", 20);
    // One point of slack keeps rounding from pushing the fourth "b" to the next line.
    const float width = probe->getContentSize().width + 1;
    Label* words = Label::createWithTTF("aa bbbbbb", "DroidSansFallback.ttf", 20);
    words->setMaxLineWidth(width);
    Label* chars = Label::createWithTTF("aa bbbbbb", "DroidSansFallback.ttf", 20);
    chars->setMaxLineWidth(width);
    chars->setLineBreakWithoutSpace(true);
    ASSERT_EQ(words->getLineCount(), 2);
    ASSERT_EQ(chars->getLineCount(), 2);
    Label* word = Label::createWithTTF("bbbbbb", "DroidSansFallback.ttf", 20);
    // By words the lines are "aa" and "bbbbbb", and the second is the wider. Without spaces they
    // are "aa bbbb" and "bb", and the first is.
    EXPECT_FLOAT_EQ(words->getContentSize().width, word->getContentSize().width);
    EXPECT_FLOAT_EQ(chars->getContentSize().width, probe->getContentSize().width);
    EXPECT_TRUE(chars->isLineBreakWithoutSpace());
}
