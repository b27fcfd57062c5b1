// Labels' texts on shared page textures: many labels draw from one page in one call, a place is
// given back when its text changes size or its label goes, a text too large for a page still
// draws, and a label drawn from its place shows the pixels of a texture of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "DrawingFixture.h"
#include "EngineFixture.h"
#include "engine/AutoreleasePool.h"
#include "engine/Label.h"
#include "engine/LabelPages.h"
#include "engine/PoolManager.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

using namespace cocos2d;

namespace {

const char* const kFont = "DroidSansFallback.ttf";

Texture2D* pageOf(const Label* label, Rect* rect = nullptr) {
    Rect place;
    Texture2D* page = LabelPages::find(label, place);
    if (rect) *rect = place;
    return page;
}

// A label that is gone when released.
Label* ownLabel(const std::string& text) {
    auto* label = new Label();
    label->setTTFConfig(TTFConfig(kFont, 20));
    label->setString(text);
    return label;
}

// Drawing or not: the places are kept either way.
class LabelPlaces : public EngineTest {};

TEST_F(LabelPlaces, ATextOfAnotherSizeGivesItsPlaceBackAndOneOfItsSizeKeepsIt) {
    Label* label = Label::createWithTTF("12", kFont, 20);
    Rect first;
    Texture2D* page = pageOf(label, &first);
    ASSERT_NE(page, nullptr);
    const size_t places = LabelPages::placeCount();

    label->setString("34");  // digits are of one width: the new text goes where the old one is
    Rect same;
    EXPECT_EQ(pageOf(label, &same), page);
    EXPECT_TRUE(same == first);

    label->setString("123456789");
    Rect wider;
    Texture2D* widerPage = pageOf(label, &wider);
    ASSERT_NE(widerPage, nullptr);
    EXPECT_GT(wider.size.width, first.size.width);
    EXPECT_EQ(LabelPages::placeCount(), places);
    // The old place is taken again: by the wider text, or by the next text of the old size.
    Label* next = Label::createWithTTF("12", kFont, 20);
    Rect nextPlace;
    Texture2D* nextPage = pageOf(next, &nextPlace);
    const bool widerTookIt = widerPage == page && wider.origin == first.origin;
    const bool nextTookIt = nextPage == page && nextPlace == first;
    EXPECT_TRUE(widerTookIt || nextTookIt) << "old place at " << first.origin.x << ", " << first.origin.y;
    EXPECT_EQ(LabelPages::placeCount(), places + 1);
}

TEST_F(LabelPlaces, ADestroyedLabelsPlaceGoesToTheNextLabel) {
    Label* gone = ownLabel("going");
    Rect place;
    Texture2D* page = pageOf(gone, &place);
    ASSERT_NE(page, nullptr);
    const size_t places = LabelPages::placeCount();
    gone->release();
    EXPECT_EQ(LabelPages::placeCount(), places - 1);
    EXPECT_EQ(pageOf(gone), nullptr);

    Label* next = ownLabel("going");
    Rect nextPlace;
    EXPECT_EQ(pageOf(next, &nextPlace), page);
    EXPECT_TRUE(nextPlace == place);
    // An empty text holds no place either.
    next->setString("");
    EXPECT_EQ(pageOf(next), nullptr);
    EXPECT_EQ(LabelPages::placeCount(), places - 1);
    next->release();
}

TEST_F(LabelPlaces, PlacesNeverOverlapAndAFullPageOpensAnother) {
    // 300 labels of 100 x 90 pixels and more fill more than a page.
    const size_t placesBefore = LabelPages::placeCount();
    std::vector<Label*> labels;
    for (int i = 0; i < 300; ++i) {
        Label* label = Label::createWithTTF(std::to_string(i), kFont, 20, Size(100.0f + i % 7, 90));
        ASSERT_NE(pageOf(label), nullptr) << i;
        labels.push_back(label);
    }
    std::vector<Texture2D*> pages;
    for (size_t i = 0; i < labels.size(); ++i) {
        Rect a;
        Texture2D* pa = pageOf(labels[i], &a);
        if (std::find(pages.begin(), pages.end(), pa) == pages.end()) pages.push_back(pa);
        EXPECT_GE(a.getMinX(), 1);
        EXPECT_GE(a.getMinY(), 1);
        EXPECT_LE(a.getMaxX(), LabelPages::kPageSide - 1);
        EXPECT_LE(a.getMaxY(), LabelPages::kPageSide - 1);
        for (size_t j = 0; j < i; ++j) {
            Rect b;
            if (pageOf(labels[j], &b) != pa) continue;
            // Each with its ring of one pixel.
            const bool apart = a.getMaxX() + 1 <= b.getMinX() - 1 || b.getMaxX() + 1 <= a.getMinX() - 1 ||
                               a.getMaxY() + 1 <= b.getMinY() - 1 || b.getMaxY() + 1 <= a.getMinY() - 1;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    }
    EXPECT_GE(pages.size(), 4u);  // 2.9 million pixels with rings
    EXPECT_EQ(pages[0]->getPixelsWide(), LabelPages::kPageSide);
    // Once they are gone, their places are given back and no more than three empty pages stay.
    labels.clear();
    PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(LabelPages::placeCount(), placesBefore);
    // (Pages still holding a place of an earlier label are not counted on.)
    if (placesBefore == 0) { EXPECT_LE(LabelPages::pageCount(), 3u); }
}

class LabelPagesDrawTest : public DrawingTest {
protected:
    void writeText(const std::string& name, const std::string& text) {
        std::ofstream(dir_.path() + "/" + name, std::ios::trunc) << text;
    }
    static int lit(const Image* frame) {
        int count = 0;
        for (int y = 0; y < frame->getHeight(); ++y)
            for (int x = 0; x < frame->getWidth(); ++x)
                if (frame->pixelAt(x, y)[0] > 128) ++count;
        return count;
    }
};

TEST_F(LabelPagesDrawTest, ManyLabelsShareOnePageAndOneDrawCall) {
    std::vector<Label*> labels;
    for (int i = 0; i < 40; ++i) {
        Label* label = Label::createWithTTF("x" + std::to_string(i), kFont, 14);
        label->setPosition(8 + i % 5 * 12, 6 + i / 5 * 7);
        scene_->addChild(label);
        labels.push_back(label);
    }
    render();
    Texture2D* page = pageOf(labels[0]);
    ASSERT_NE(page, nullptr);
    for (Label* label : labels) EXPECT_EQ(pageOf(label), page);
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 1u);
    EXPECT_GT(lit(frame_), 100);
}

TEST_F(LabelPagesDrawTest, ATextLargerThanAPageDrawsFromATextureOfItsOwn) {
    Label* before = Label::createWithTTF("a", kFont, 20);
    Label* after = Label::createWithTTF("b", kFont, 20);
    // Wider than a page; its text at the left, inside the window.
    Label* large = Label::createWithTTF("WW", kFont, 30, Size(LabelPages::kPageSide + 200.0f, 40));
    large->setAnchorPoint(Vec2::ZERO);
    large->setPosition(2, 2);
    before->setPosition(10, 56);
    after->setPosition(30, 56);
    scene_->addChild(before);
    scene_->addChild(after);
    scene_->addChild(large);
    render();
    EXPECT_EQ(pageOf(large), nullptr);
    EXPECT_EQ(pageOf(before), pageOf(after));
    // The two small ones from their page, the large one from its own texture: two textures of
    // one call.
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 1u);
    int ink = 0;
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 64; ++x)
            if (pixel(x, y).r > 128) ++ink;
    EXPECT_GT(ink, 40);
}

// A label at an inner place, between neighbours of other colours, drawn at a fractional position
// and scale gives the pixels of its own canvas drawn from a texture of its own: the ring
// repeats its edge where that texture's edge was clamped, and no neighbour's pixel is read.
struct PixelCase {
    const char* name;
    bool bitmap;  // the solid cells font, its colours running to every edge; else a TTF text
    float x, y, scaleX, scaleY;
};

class SamePixels : public LabelPagesDrawTest, public testing::WithParamInterface<PixelCase> {
protected:
    void SetUp() override {
        LabelPagesDrawTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Cells of 8 x 8: red, green, blue from the left.
        testimages::Bytes px;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 24; ++x)
                px.insert(px.end(), {static_cast<unsigned char>(x < 8 ? 255 : 0),
                                     static_cast<unsigned char>(x >= 8 && x < 16 ? 255 : 0),
                                     static_cast<unsigned char>(x >= 16 ? 255 : 0), 255});
        file("pagecells.png", testimages::png(24, 8, 4, px));
        writeText("pagecells.fnt",
                  "common lineHeight=8 base=6 scaleW=24 scaleH=8 pages=1\npage id=0 file=\"pagecells.png\"\n"
                  "char id=97 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n"
                  "char id=98 x=8 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n"
                  "char id=99 x=16 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 page=0\n");
    }
    Label* make(const char* text) {
        if (GetParam().bitmap) return Label::createWithBMFont("pagecells.fnt", text);
        // Wider than its box, so that it is cut at both sides.
        Label* label = Label::createWithTTF(text, kFont, 22, Size(14, 22), TextHAlignment::CENTER,
                                            TextVAlignment::CENTER);
        label->enableOutline(Color4B(255, 255, 0, 255), 3);
        return label;
    }
    // The frame with only `node` in the scene, at the case's place and scale.
    std::vector<unsigned char> drawn(Node* node) {
        scene_->removeAllChildren();
        node->setAnchorPoint(Vec2::ZERO);
        node->setPosition(GetParam().x, GetParam().y);
        node->setScale(GetParam().scaleX, GetParam().scaleY);
        scene_->addChild(node);
        render();
        if (frame_ == nullptr) return {};
        return std::vector<unsigned char>(frame_->getData(), frame_->getData() + frame_->getDataLen());
    }
};

TEST_P(SamePixels, ALabelOnAPageDrawsAsFromATextureOfItsOwn) {
    // Neighbours on the same shelf at both sides, of other colours.
    Label* left = make(GetParam().bitmap ? "bbb" : "I");
    Label* label = make(GetParam().bitmap ? "abc" : "W");
    Label* right = make(GetParam().bitmap ? "bbb" : "I");
    ASSERT_NE(label, nullptr);
    // Kept over the frames, which empty the autorelease pool.
    for (Node* node : {static_cast<Node*>(left), static_cast<Node*>(label), static_cast<Node*>(right)}) node->retain();
    Rect place;
    ASSERT_NE(pageOf(label, &place), nullptr);
    Rect beside;
    ASSERT_EQ(pageOf(left, &beside), pageOf(label));
    const Size size = label->getContentSize();
    ASSERT_TRUE(place.size == size);

    // Its own canvas: the label at a whole pixel, one texel a pixel, over clear.
    RenderTexture* target = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    ASSERT_NE(target, nullptr);
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(0, 0);
    target->beginWithClear(0, 0, 0, 0);
    label->visit(director()->getRenderer(), Mat4::IDENTITY, 0);
    target->end();
    Image* canvas = target->newImage(true);
    ASSERT_NE(canvas, nullptr);
    Image own;
    ASSERT_TRUE(own.initWithRawData(canvas->getData(), canvas->getDataLen(), canvas->getWidth(), canvas->getHeight(),
                                    8, true));
    canvas->release();
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithImage(&own));
    Sprite* alone = Sprite::createWithTexture(texture);
    alone->retain();
    texture->release();
    // Ink at the left and right edges, where a sample past the edge reads the ring.
    int leftInk = 0, rightInk = 0;
    for (int y = 0; y < own.getHeight(); ++y) {
        leftInk += own.pixelAt(0, y)[3] > 0;
        rightInk += own.pixelAt(own.getWidth() - 1, y)[3] > 0;
    }
    EXPECT_GT(leftInk, 2);
    EXPECT_GT(rightInk, 2);

    const std::vector<unsigned char> fromPage = drawn(label);
    const std::vector<unsigned char> fromOwn = drawn(alone);
    ASSERT_FALSE(fromPage.empty());
    ASSERT_EQ(fromPage.size(), fromOwn.size());
    int differing = 0, first = -1;
    for (size_t i = 0; i < fromPage.size(); i += 4)
        if (std::memcmp(&fromPage[i], &fromOwn[i], 4) != 0) {
            if (first < 0) first = static_cast<int>(i / 4);
            ++differing;
        }
    EXPECT_EQ(differing, 0) << "first at x " << first % 64 << ", y from the top " << first / 64;
    for (Node* node : {static_cast<Node*>(left), static_cast<Node*>(label), static_cast<Node*>(right),
                       static_cast<Node*>(alone)})
        node->release();
}

INSTANTIATE_TEST_SUITE_P(Cases, SamePixels,
                         testing::Values(PixelCase{"BitmapAtAFraction", true, 10.37f, 20.61f, 1.73f, 2.29f},
                                         PixelCase{"BitmapShrunk", true, 3.5f, 7.25f, 0.61f, 0.83f},
                                         PixelCase{"OutlinedTextAtAFraction", false, 5.43f, 9.18f, 1.37f, 1.21f}),
                         [](const testing::TestParamInfo<PixelCase>& info) { return info.param.name; });

}  // namespace
