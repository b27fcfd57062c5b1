// The rich-text label: how its markup becomes lines of labels and sprites, drawn for real.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "modules/common/RichTextNode.h"
#include "support/ScreenFixture.h"

namespace {

using fightNS::RichTextNode;

class RichText : public ScreenTest {
protected:
    // The picture is cleared to white, so that the default black text stands out and a search for
    // a text colour can't find the background instead.
    void SetUp() override {
        ScreenTest::SetUp();
        director()->setClearColor(cocos2d::Color4F(1, 1, 1, 1));
    }
    // The length goes in separately and counts bytes, not characters. The scene keeps the node, so
    // the returned pointer is good until the scene goes. Each call adds a new node at its own
    // place, which lets one test show two of them.
    RichTextNode* show(const std::string& markup, float x = 10, float y = 10) {
        RichTextNode* node = RichTextNode::create();
        node->setPosition(x, y);
        scene_->addChild(node);
        node->renderHtml(markup.c_str(), static_cast<int>(markup.size()));
        return node;
    }
    // The items of a line, in order.
    static std::vector<cocos2d::Node*> items(RichTextNode* node, size_t line) { return node->lines().at(line)->getChildren(); }
    // Gives null for an item that is not a label, such as a sprite. A line or item that doesn't
    // exist makes at() throw, so the test fails there and doesn't read past the end.
    static cocos2d::Label* label(RichTextNode* node, size_t line, size_t item) {
        return dynamic_cast<cocos2d::Label*>(items(node, line).at(item));
    }
    // Whether a pixel of about that colour lies in the node's box in the world.
    bool shows(cocos2d::Node* node, int r, int g, int b) const {
        // The box runs from the node's origin by its unscaled content size, so this suits the
        // unscaled nodes used here. It reads the last picture, so render() has to come first.
        const cocos2d::Vec2 lo = node->convertToWorldSpace(cocos2d::Vec2(0, 0));
        const cocos2d::Size s = node->getContentSize();
        // One matching pixel is enough. Glyphs have soft edges that mix with the white background,
        // hence the wide tolerance of 40.
        for (int y = static_cast<int>(lo.y); y < lo.y + s.height; ++y)
            for (int x = static_cast<int>(lo.x); x < lo.x + s.width; ++x)
                if (near(pixel(x, y), r, g, b, 40)) return true;
        return false;
    }
    // An independent measure: a plain label of the same text and font.
    static cocos2d::Size plainSize(const std::string& text, float size = 24) {
        // This label is measured without being added to the scene. Its default size of 24 is the
        // rich text's own default, so texts without attributes can be compared directly.
        cocos2d::Label* l = cocos2d::Label::createWithTTF(text, "DroidSansFallback.ttf", size);
        return l->getContentSize();
    }
};

// The text colour and the node's colour are separate and are multiplied when drawn. White as the
// node's colour leaves the black text colour unchanged.
TEST_F(RichText, DefaultFontIsTheFallbackFont24Black) {
    RichTextNode* node = show("<FONT>plain</FONT>");
    EXPECT_EQ(node->currentFont().face, "DroidSansFallback.ttf");
    EXPECT_FLOAT_EQ(node->currentFont().size, 24);
    cocos2d::Label* l = label(node, 0, 0);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTTFConfig().fontFilePath, "DroidSansFallback.ttf");
    EXPECT_FLOAT_EQ(l->getTTFConfig().fontSize, 24);
    EXPECT_EQ(l->getTextColor(), cocos2d::Color4B(0, 0, 0, 255));
    EXPECT_EQ(l->getColor(), cocos2d::Color3B(255, 255, 255));
    ASSERT_TRUE(render());
    EXPECT_TRUE(shows(l, 0, 0, 0));
}

// Lines are placed from the bottom up: the last one stands at y = 0 and the first one above it, by
// the second's height. The node is as wide as its widest line and as high as the sum of both.
TEST_F(RichText, BreakStacksTwoLinesTopFirst) {
    RichTextNode* node = show("<FONT>first</FONT><BR/><FONT>second</FONT>");
    ASSERT_EQ(node->lines().size(), 2u);
    const cocos2d::Size a = plainSize("first"), b = plainSize("second");
    EXPECT_FLOAT_EQ(node->getContentSize().height, a.height + b.height);
    EXPECT_FLOAT_EQ(node->getContentSize().width, std::max(a.width, b.width));
    EXPECT_FLOAT_EQ(node->lines()[1]->getPositionY(), 0);
    EXPECT_FLOAT_EQ(node->lines()[0]->getPositionY(), b.height);
    ASSERT_TRUE(render());
    EXPECT_TRUE(shows(node->lines()[0], 0, 0, 0));
    EXPECT_TRUE(shows(node->lines()[1], 0, 0, 0));
    savePicture("rich_text_two_lines");
}

// The line feeds and the carriage return are removed with nothing put in their place, so the words
// run together in a single label. Only a BR tag starts a new line.
TEST_F(RichText, LineFeedsInTextStayOnOneLine) {
    RichTextNode* node = show("<FONT>one\ntwo\r\nthree</FONT>");
    ASSERT_EQ(node->lines().size(), 1u);
    ASSERT_EQ(items(node, 0).size(), 1u);
    EXPECT_EQ(label(node, 0, 0)->getString(), "onetwothree");
    EXPECT_FLOAT_EQ(node->getContentSize().height, plainSize("onetwothree").height);
}

// The inner tag gives a colour but no size, so it keeps the 40 of the tag around it. When it
// closes, red returns, and when the outer tag closes, the default does. The markup mixes upper and
// lower case, both in tags and in hex digits.
TEST_F(RichText, NestedFontInheritsAndTheOuterFontComesBack) {
    RichTextNode* node = show(
        "<FONT COLOR=\"FF0000\" SIZE=\"40\" OPACITY=\"255\">RRRR<font color=\"00ff00\">GGGG</font>RRRR</FONT><FONT>KKKK</FONT>");
    ASSERT_EQ(items(node, 0).size(), 4u);
    cocos2d::Label* outer = label(node, 0, 0);
    cocos2d::Label* inner = label(node, 0, 1);
    cocos2d::Label* after = label(node, 0, 2);
    cocos2d::Label* plain = label(node, 0, 3);
    EXPECT_FLOAT_EQ(inner->getTTFConfig().fontSize, 40);
    EXPECT_EQ(inner->getTextColor(), cocos2d::Color4B(0, 255, 0, 255));
    EXPECT_EQ(after->getTextColor(), cocos2d::Color4B(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(after->getTTFConfig().fontSize, 40);
    EXPECT_FLOAT_EQ(plain->getTTFConfig().fontSize, 24);
    // Items follow each other without a gap: each starts where the one before it ends.
    EXPECT_FLOAT_EQ(inner->getPositionX(), outer->getContentSize().width);
    EXPECT_EQ(node->currentFont().size, 24);
    ASSERT_TRUE(render());
    EXPECT_TRUE(shows(outer, 255, 0, 0));
    // The checks for absent colours show that a colour doesn't spill into the neighbouring label,
    // which the labels' attributes alone would not prove.
    EXPECT_FALSE(shows(outer, 0, 255, 0));
    EXPECT_TRUE(shows(inner, 0, 255, 0));
    EXPECT_FALSE(shows(inner, 255, 0, 0));
    EXPECT_TRUE(shows(after, 255, 0, 0));
    EXPECT_TRUE(shows(plain, 0, 0, 0));
    EXPECT_FALSE(shows(plain, 255, 0, 0));
    savePicture("rich_text_nested_fonts");
}

struct BlankCase {
    const char* name;
    const char* markup;
};
class RichTextBlank : public RichText, public ::testing::WithParamInterface<BlankCase> {};

// HEIGTH is the spelling that the markup uses. The tag adds no visible item but gives its line a
// size of 1 x 40, and tag and attribute names are matched in any case.
TEST_P(RichTextBlank, GivesALineOneWideAndFortyHigh) {
    RichTextNode* node = show(GetParam().markup);
    ASSERT_EQ(node->lines().size(), 1u);
    EXPECT_EQ(node->lines()[0]->getContentSize(), cocos2d::Size(1, 40));
    EXPECT_EQ(node->getContentSize(), cocos2d::Size(1, 40));
}

INSTANTIATE_TEST_SUITE_P(AnyCase, RichTextBlank,
                         ::testing::Values(BlankCase{"upper", "<BLANK HEIGTH=\"40\"/>"},
                                           BlankCase{"lower", "<blank heigth=\"40\"/>"},
                                           BlankCase{"mixed", "<Blank Heigth=\"40\"/>"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Five tags give three items: the image whose frame isn't found and the IMG without a SRC add
// neither a sprite nor a gap.
TEST_F(RichText, ImageFromTheCommonSheetsIsDrawnAndAMissingOneAddsNothing) {
    RichTextNode* node = show("<FONT>ab</FONT><IMG SRC=\"BelkorVoca.png\" OPACITY=\"257\"/><img src=\"no_such_frame.png\"/><FONT>cd</FONT><IMG/>");
    ASSERT_EQ(node->lines().size(), 1u);
    ASSERT_EQ(items(node, 0).size(), 3u);
    auto* sprite = dynamic_cast<cocos2d::Sprite*>(items(node, 0)[1]);
    ASSERT_NE(sprite, nullptr);
    // Only the low byte of the opacity counts: 257 - 256 = 1.
    EXPECT_EQ(sprite->getOpacity(), 1);
    const float ab = plainSize("ab").width;
    EXPECT_FLOAT_EQ(sprite->getPositionX(), ab);
    // The sprite is 24 wide, so the second text starts 24 after the end of the first.
    EXPECT_FLOAT_EQ(label(node, 0, 2)->getPositionX(), ab + 24);

    // The first sprite is almost transparent at opacity 1, so the colour is read from a second one
    // without the attribute, placed away from the text.
    RichTextNode* opaque = show("<IMG SRC=\"BelkorVoca.png\"/>", 300, 300);
    ASSERT_TRUE(render());
    const cocos2d::Vec2 at = opaque->convertToWorldSpace(cocos2d::Vec2(12, 12));
    EXPECT_TRUE(near(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), 101, 1, 1));
    savePicture("rich_text_image");
}

struct ColourCase {
    const char* name;
    const char* attributes;
    cocos2d::Color4B expected;
};
class RichTextColour : public RichText, public ::testing::WithParamInterface<ColourCase> {};

// The tag's attributes end up in the label's text colour, with the opacity as its fourth part.
TEST_P(RichTextColour, ColourAndOpacityAttributes) {
    RichTextNode* node = show(std::string("<FONT ") + GetParam().attributes + ">x</FONT>");
    EXPECT_EQ(label(node, 0, 0)->getTextColor(), GetParam().expected);
}

// A colour needs exactly six hex digits, and any other length gives black: "FFF" is not widened to
// white. The opacity keeps its low byte, so 300 becomes 300 - 256 = 44 and 256 becomes 0, which is
// fully transparent.
INSTANTIATE_TEST_SUITE_P(
    Font, RichTextColour,
    ::testing::Values(ColourCase{"sixDigits", "COLOR=\"1a2B3c\"", {0x1a, 0x2b, 0x3c, 255}},
                      ColourCase{"threeDigitsIsBlack", "COLOR=\"FFF\"", {0, 0, 0, 255}},
                      ColourCase{"sevenDigitsIsBlack", "COLOR=\"FFFFFF0\"", {0, 0, 0, 255}},
                      ColourCase{"opacityLowByte", "COLOR=\"FFFFFF\" OPACITY=\"300\"", {255, 255, 255, 44}},
                      ColourCase{"opacity256IsZero", "OPACITY=\"256\"", {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither the FONT nor the BR is closed, so the markup is refused as a whole and "open" isn't
// shown either. The node still has its one line, empty and of size zero.
TEST_F(RichText, UnparsableMarkupRendersNothing) {
    RichTextNode* node = show("<FONT>open <BR> never closed");
    ASSERT_EQ(node->lines().size(), 1u);
    EXPECT_TRUE(items(node, 0).empty());
    EXPECT_EQ(node->getContentSize(), cocos2d::Size(0, 0));
}

// The node keeps its lines between calls, and new items go to the end of the last one: "dle"
// starts where "mid" ends and the line grows by its width.
TEST_F(RichText, ASecondRenderAppendsToTheCurrentLine) {
    RichTextNode* node = show("<FONT>left</FONT><BR/><FONT>mid</FONT>");
    // 16 is the exact length: 6 for the opening tag, 3 for the text and 7 for the closing tag.
    node->renderHtml("<FONT>dle</FONT>", 16);
    ASSERT_EQ(node->lines().size(), 2u);
    ASSERT_EQ(items(node, 1).size(), 2u);
    EXPECT_FLOAT_EQ(label(node, 1, 1)->getPositionX(), plainSize("mid").width);
    EXPECT_FLOAT_EQ(node->lines()[1]->getContentSize().width, plainSize("mid").width + plainSize("dle").width);
}

// The BR inside the unknown tag is skipped as well, so the text stays on one line. The comment at
// the end adds nothing.
TEST_F(RichText, UnknownTagsAreSkippedWithTheirChildren) {
    RichTextNode* node = show("<FONT>a</FONT><B>hidden<BR/>still hidden</B><FONT>c</FONT><!-- note -->");
    ASSERT_EQ(node->lines().size(), 1u);
    ASSERT_EQ(items(node, 0).size(), 2u);
    EXPECT_EQ(label(node, 0, 1)->getString(), "c");
}

// Level i holds the text i. Levels 1 to 32 give a label each and the deeper ones are skipped with
// their text, so 32 labels and "end" make 33. That "end" appears shows that the text after the
// deep nesting is still read.
TEST_F(RichText, FontNestsAtMost32Deep) {
    std::string markup;
    for (int i = 1; i <= 40; ++i) markup += "<FONT>" + std::to_string(i);
    for (int i = 0; i < 40; ++i) markup += "</FONT>";
    RichTextNode* node = show(markup + "<FONT>end</FONT>");
    ASSERT_EQ(items(node, 0).size(), 33u);
    EXPECT_EQ(label(node, 0, 31)->getString(), "32");
    EXPECT_EQ(label(node, 0, 32)->getString(), "end");
}

// The unnamed namespace keeps this struct apart from the one of the same name in the reward
// popup's tests.
struct SizeCase {
    const char* name;
    const char* size;
    float expected;
};
class RichTextSize : public RichText, public ::testing::WithParamInterface<SizeCase> {};

// The outer tag sets 30, which differs from the default of 24. A refused size must therefore fall
// back to the size around it and not to the default. Both ends of the range, 1 and 512, are
// accepted.
TEST_P(RichTextSize, SizeOutsideOneTo512KeepsTheCurrentSize) {
    RichTextNode* node = show(std::string("<FONT SIZE=\"30\"><FONT SIZE=\"") + GetParam().size + "\">x</FONT></FONT>");
    EXPECT_FLOAT_EQ(label(node, 0, 0)->getTTFConfig().fontSize, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Font, RichTextSize,
                         ::testing::Values(SizeCase{"one", "1", 1}, SizeCase{"max", "512", 512}, SizeCase{"zero", "0", 30},
                                           SizeCase{"above", "513", 30}, SizeCase{"negative", "-5", 30},
                                           SizeCase{"notANumber", "big", 30}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FaceCase {
    const char* name;
    const char* face;
    const char* expected;
};
class RichTextFace : public RichText, public ::testing::WithParamInterface<FaceCase> {};

// A face that is refused leaves the current font in place, which here is the default one. The
// label's path tells which file was really chosen.
TEST_P(RichTextFace, OnlyABareTtfNameFoundOnTheSearchPaths) {
    RichTextNode* node = show(std::string("<FONT FACE=\"") + GetParam().face + "\">x</FONT>");
    EXPECT_EQ(label(node, 0, 0)->getTTFConfig().fontFilePath, GetParam().expected);
}

// The refused faces have different reasons: a leading path, a step to the parent folder, a
// subfolder, a name that isn't found, and a name without the .ttf ending.
INSTANTIATE_TEST_SUITE_P(
    Font, RichTextFace,
    ::testing::Values(FaceCase{"bareName", "DroidSansFallback.ttf", "DroidSansFallback.ttf"},
                      FaceCase{"absolute", "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf", "DroidSansFallback.ttf"},
                      FaceCase{"parent", "../DroidSansFallback.ttf", "DroidSansFallback.ttf"},
                      FaceCase{"folder", "ui/DroidSansFallback.ttf", "DroidSansFallback.ttf"},
                      FaceCase{"missing", "NoSuchFont.ttf", "DroidSansFallback.ttf"},
                      FaceCase{"notTtf", "gameConfig.json", "DroidSansFallback.ttf"}),
    [](const auto& info) { return std::string(info.param.name); });

// Four hundred texts of 200 letters, each followed by a BR. The last BR opens one more line that
// stays empty, hence 401.
TEST_F(RichText, AHugeTextIsLaidOutWithoutACrash) {
    std::string markup;
    for (int i = 0; i < 400; ++i) markup += "<FONT COLOR=\"112233\">" + std::string(200, 'w') + "</FONT><BR/>";
    RichTextNode* node = show(markup);
    EXPECT_EQ(node->lines().size(), 401u);
    EXPECT_GT(node->getContentSize().height, 0);
    // The result is ignored, as only getting through the drawing matters here.
    render();
}

}  // namespace
