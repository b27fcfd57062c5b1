/*
 * Writes small font descriptions and a three-colour page into the test's folder, makes labels from
 * them and reads pixels back from the window. Because each character has its own colour, a pixel
 * tells both which glyph was drawn and where it landed. The tests go from placing and scaling to
 * descriptions that are incomplete or hold extreme numbers, then to labels built from layout data,
 * and end with page names that lead out of the data folders.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

#include "DrawingFixture.h"
#include "cocosbuilder/LayoutFiles.h"
#include "engine/Label.h"
#include "engine/cocosbuilder/CCBReader.h"
#include "engine/cocosbuilder/NodeLoaderLibrary.h"

using namespace cocos2d;

namespace {

// A page of three 8 x 8 cells: red, green, blue from the left.
testimages::Bytes threeCellPage() {
    testimages::Bytes px;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 24; ++x) {
            // Integer division picks the cell: x 0..7 gives 0, 8..15 gives 1 and 16..23 gives 2.
            const int cell = x / 8;
            px.insert(px.end(), {static_cast<unsigned char>(cell == 0 ? 255 : 0),
                                 static_cast<unsigned char>(cell == 1 ? 255 : 0),
                                 static_cast<unsigned char>(cell == 2 ? 255 : 0), 255});
        }
    return testimages::png(24, 8, 4, px);
}

class BitmapFontDrawTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // A skip or fatal failure in the base only leaves the base's SetUp, so it is checked here
        // before files are written.
        if (IsSkipped() || HasFatalFailure()) return;
        file("cells.png", threeCellPage());
        // "a" red and "b" green take their whole cell; "c" is the blue cell's left half, drawn
        // two points in and advancing eight.
        writeText("cells.fnt",
                  "info face=\"cells\" size=8\ncommon lineHeight=8 base=6 scaleW=24 scaleH=8 pages=1\n"
                  "page id=0 file=\"cells.png\"\nchars count=3\n"
                  "char id=97 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n"
                  "char id=98 x=8 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n"
                  "char id=99 x=16 y=0 width=4 height=8 xoffset=2 yoffset=0 xadvance=8 page=0\n");
    }
    void writeText(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a font is loaded from it.
        std::ofstream(dir_.path() + "/" + name, std::ios::trunc) << text;
    }
    // Each test names its own fonts: descriptions are kept per path for the process.
    std::string font(const std::string& name, const std::string& body) {
        // Supplies the line height and page; `body` only has to hold the character lines.
        writeText(name, "common lineHeight=8\npage id=0 file=\"cells.png\"\n" + body);
        return name;
    }
    // Puts the label's lower left corner at (10, 10), so a point p inside the text is read at
    // pixel 10 + p.
    Label* placed(Label* label) {
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(10, 10);
        scene_->addChild(label);
        return label;
    }
};

// "a" covers x 10..17 and "b" 18..25. The pen is then at 26, and the offset of 2 puts "c" at
// 28..31. The content width is the three advances, 24, although the last glyph's picture ends at
// 22.
TEST_F(BitmapFontDrawTest, GlyphsAreCutFromThePageAndPlacedByTheirOffsetAndAdvance) {
    Label* label = placed(Label::createWithBMFont("cells.fnt", "abc"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(24, 8));
    render();
    EXPECT_TRUE(colorNear(pixel(13, 13), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(21, 13), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(26, 13), 0, 0, 0));  // the two points before "c"
    EXPECT_TRUE(colorNear(pixel(29, 13), 0, 0, 255));
    EXPECT_TRUE(colorNear(pixel(31, 13), 0, 0, 255));
    EXPECT_TRUE(colorNear(pixel(33, 13), 0, 0, 0));  // "c" is four wide
    EXPECT_TRUE(colorNear(pixel(13, 19), 0, 0, 0));  // one line high
}

// Doubling the width makes each glyph 16 wide, so "a" ends and "b" starts at x = 26; halving the
// height leaves 4 points.
TEST_F(BitmapFontDrawTest, WidthAndHeightScaleApart) {
    Label* label = placed(Label::createWithBMFont("cells.fnt", "ab"));
    ASSERT_NE(label, nullptr);
    label->setScaleX(2.0f);
    label->setScaleY(0.5f);
    render();
    // "ab" now spans x 10..42 and y 10..14.
    EXPECT_TRUE(colorNear(pixel(24, 12), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(28, 12), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(40, 12), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(44, 12), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(13, 16), 0, 0, 0));
}

// The text is set before there is a bitmap font, and must be laid out again when one arrives. A
// failed change returns false and leaves path, size and drawing as they were.
TEST_F(BitmapFontDrawTest, ALabelTakesABitmapFontLaterAndKeepsItsOwnWhenTheNewOneFails) {
    Label* label = placed(Label::create());
    label->setString("ba");
    EXPECT_TRUE(label->setBMFontFilePath("cells.fnt"));
    EXPECT_EQ(label->getContentSize(), Size(16, 8));
    EXPECT_FALSE(label->setBMFontFilePath("missing.fnt"));
    EXPECT_EQ(label->getBMFontFilePath(), "cells.fnt");
    render();
    EXPECT_TRUE(colorNear(pixel(13, 13), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(21, 13), 255, 0, 0));
}

// The missing character takes no advance either: "b" starts at x = 18, directly after "a", and the
// width is 2 * 8.
TEST_F(BitmapFontDrawTest, CharactersTheFontLacksAreSkipped) {
    Label* label = placed(Label::createWithBMFont("cells.fnt", "a?b"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(16, 8));
    render();
    EXPECT_TRUE(colorNear(pixel(21, 13), 0, 255, 0));
}

// In order: no line height, no page line, a page picture that does not exist, a line height far
// beyond use, and no description at all. Each must give null instead of a label without a font.
TEST_F(BitmapFontDrawTest, DescriptionsWithoutALineHeightOrALoadablePageGiveNoFont) {
    writeText("noheight.fnt", "page id=0 file=\"cells.png\"\nchar id=97 x=0 y=0 width=8 height=8 xadvance=8\n");
    writeText("nopage.fnt", "common lineHeight=8\nchar id=97 x=0 y=0 width=8 height=8 xadvance=8\n");
    writeText("badpage.fnt", "common lineHeight=8\npage id=0 file=\"absent.png\"\n");
    writeText("tall.fnt", "common lineHeight=99999\npage id=0 file=\"cells.png\"\n");
    for (const char* name : {"noheight.fnt", "nopage.fnt", "badpage.fnt", "tall.fnt", "never-written.fnt"})
        EXPECT_EQ(Label::createWithBMFont(name, "a"), nullptr) << name;
}

// Rectangles, offsets or advances no page holds drop that character only.
TEST_F(BitmapFontDrawTest, OutlandishCharactersAreDroppedAndTheRestDrawn) {
    // 98 is wider than any page, the advance of 99 does not fit 32 bits, and the offset of 100 is
    // the lowest 32-bit value, which cannot be negated. Only "a" and "e" remain, so the size is 16
    // x 8 and "e" follows "a" in green.
    const std::string name =
        font("wild.fnt",
             "char id=97 x=0 y=0 width=8 height=8 xadvance=8\n"
             "char id=98 x=8 y=0 width=2000000000 height=8 xadvance=8\n"
             "char id=99 x=16 y=0 width=8 height=8 xadvance=99999999999\n"
             "char id=100 x=16 y=0 width=8 height=8 xoffset=-2147483648 xadvance=8\n"
             "char id=101 x=8 y=0 width=8 height=8 xadvance=8\n");
    Label* label = placed(Label::createWithBMFont(name, "abcde"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(16, 8));
    render();
    EXPECT_TRUE(colorNear(pixel(13, 13), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(21, 13), 0, 255, 0));
}

// The label itself is still created; only its drawing is left out.
TEST_F(BitmapFontDrawTest, TextWiderThanAnyPictureDrawsNothing) {
    Label* label = placed(Label::createWithBMFont("cells.fnt", std::string(600, 'a')));  // 4,800 points
    ASSERT_NE(label, nullptr);
    render();
    EXPECT_TRUE(colorNear(pixel(13, 13), 0, 0, 0));
}

TEST_F(BitmapFontDrawTest, LayoutLabelsReadTheirFontAndText) {
    ccbi::Document doc;
    doc.root = layoutNode("CCLabelBMFont", {ccbi::prop(ccbi::Type::FntFile, "fntFile", {}, {"cells.fnt"}),
                                            ccbi::prop(ccbi::Type::Text, "string", {}, {"ba"}),
                                            ccbi::prop(ccbi::Type::Position, "position", {30, 30, 0})});
    // The reader is needed only while the graph is built. It is released before the label is used,
    // so the label must not depend on it.
    auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    auto* label = dynamic_cast<Label*>(reader->readNodeGraphFromData(layoutData(doc), nullptr, Size(64, 64)));
    reader->release();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getBMFontFilePath(), "cells.fnt");
    EXPECT_EQ(label->getContentSize(), Size(16, 8));
    scene_->addChild(label);
    render();
    // Centred on (30, 30): "b" from x 22, "a" from x 30.
    EXPECT_TRUE(colorNear(pixel(25, 30), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(33, 30), 255, 0, 0));
}

// A font that fails to load costs the layout neither the node nor its text: the path stays empty
// and the string is kept.
TEST_F(BitmapFontDrawTest, ALayoutFontThatDoesNotLoadIsSkipped) {
    ccbi::Document doc;
    doc.root = layoutNode("CCLabelBMFont", {ccbi::prop(ccbi::Type::FntFile, "fntFile", {}, {"gone.fnt"}),
                                            ccbi::prop(ccbi::Type::Text, "string", {}, {"ab"})});
    auto* reader = new cocosbuilder::CCBReader(cocosbuilder::NodeLoaderLibrary::newDefaultNodeLoaderLibrary());
    auto* label = dynamic_cast<Label*>(reader->readNodeGraphFromData(layoutData(doc), nullptr, Size(64, 64)));
    reader->release();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getBMFontFilePath(), "");
    EXPECT_EQ(label->getString(), "ab");
}

// A page name that leaves the data folders gives no font, with a line naming the description
// and the page, though the picture it names exists.
TEST_F(BitmapFontDrawTest, APageNamedOutsideTheDataFoldersIsRefused) {
    ::mkdir((dir_.path() + "/x").c_str(), 0755);
    ::mkdir((dir_.path() + "/x/y").c_str(), 0755);
    file("outside.png", threeCellPage());
    struct Case { const char* name; std::string page; };
    // Seen from x/, all three names lead to the same picture. The second steps down into y first,
    // which is why that folder has to exist for the path to resolve.
    const Case cases[] = {{"parent", "../outside.png"},
                          {"parentMidway", "y/../../outside.png"},
                          {"absolute", dir_.path() + "/outside.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string fnt = std::string("x/") + c.name + ".fnt";
        writeText(fnt, "common lineHeight=8\npage id=0 file=\"" + c.page + "\"\n"
                       "char id=97 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n");
        ::testing::internal::CaptureStderr();
        Label* label = Label::createWithBMFont(fnt, "a");
        // Ends the capture before the checks, so their own failure messages reach the real stderr.
        const std::string logged = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(label, nullptr);
        EXPECT_NE(logged.find(fnt + ": file \"" + c.page + "\" lies outside the data folders"), std::string::npos)
            << logged;
    }
}

}  // namespace
