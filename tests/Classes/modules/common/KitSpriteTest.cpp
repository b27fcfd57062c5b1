// Grey and round copies of sprites through a real render and read-back, and the rolling number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "inc/FModManager.h"
#include "inc/GameConfigData.h"
#include "inc/GameMusicTool.h"
#include "modules/common/AnimLabel.h"
#include "modules/common/SpriteImageEffects.h"
#include "support/ScreenFixture.h"

namespace {

// Channels lie in the byte order of the raw buffers: bandedSprite writes r, g, b, a per pixel and
// pixelsOf reads four bytes back in the same order.
struct Rgba {
    unsigned char r, g, b, a;
};

// An 8 x 6 sprite of four colour bands (top row first), made from raw pixels.
cocos2d::Sprite* bandedSprite() {
    // Each entry fills two columns over the full height, so columns 0-1 are the first colour and
    // columns 6-7 are fully transparent.
    const Rgba bands[] = {{200, 100, 50, 255}, {10, 250, 90, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}};
    std::vector<unsigned char> px;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) {
            const Rgba& c = bands[x / 2];
            px.insert(px.end(), {c.r, c.g, c.b, c.a});
        }
    auto* image = new cocos2d::Image();
    // Width 8, height 6 and 8 bits per channel; the buffer holds 8 x 6 x 4 = 192 bytes.
    image->initWithRawData(px.data(), static_cast<ssize_t>(px.size()), 8, 6, 8);
    auto* texture = new cocos2d::Texture2D();
    texture->initWithImage(image);
    // The texture has taken its pixels from the image, so the reference from `new` is given up
    // here; the texture's own goes the same way once the sprite holds it.
    image->release();
    cocos2d::Sprite* s = cocos2d::Sprite::createWithTexture(texture);
    texture->release();
    return s;
}

// The copy's pixels, read back through another render.
std::vector<Rgba> pixelsOf(cocos2d::Sprite* sprite) {
    const cocos2d::Size size = sprite->getContentSize();
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    cocos2d::RenderTexture* rt = cocos2d::RenderTexture::create(w, h);
    const cocos2d::Vec2 at = sprite->getPosition();
    // Centred on a canvas of its own size, the sprite fills it exactly, so canvas pixel (x, y) is
    // sprite pixel (x, y). The old position is put back after the render, leaving the caller's
    // sprite where it was.
    sprite->setPosition(size.width / 2, size.height / 2);
    // Cleared to transparent, so an alpha of 0 in the result means that the sprite drew nothing
    // there.
    rt->beginWithClear(0, 0, 0, 0);
    sprite->visit(cocos2d::Director::getInstance()->getRenderer(), cocos2d::Mat4::IDENTITY, 0);
    rt->end();
    sprite->setPosition(at);
    // The flip puts the top row first, which is the order the tests index by: row * width +
    // column.
    cocos2d::Image* image = rt->newImage(true);
    std::vector<Rgba> out;
    // A failed read-back gives an empty list, which the callers' check for 48 pixels stops before
    // anything is indexed.
    if (!image) return out;
    const unsigned char* d = image->getData();
    for (int i = 0; i < w * h; ++i) out.push_back({d[4 * i], d[4 * i + 1], d[4 * i + 2], d[4 * i + 3]});
    image->release();
    return out;
}

class SpriteCopyTest : public ScreenTest {};

TEST_F(SpriteCopyTest, GreyWeighsTheChannelsAndKeepsAlpha) {
    if (!drawing()) GTEST_SKIP() << "drawing switched off";
    cocos2d::Sprite* source = bandedSprite();
    // A place away from the origin shows that copying leaves the source where it was, still under
    // its parent, and that the copy takes the same position.
    source->setPosition(300, 200);
    scene_->addChild(source);
    cocos2d::Sprite* grey = fightNS::MakeSpiteGray(source);
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(source->getPosition(), cocos2d::Vec2(300, 200));
    EXPECT_EQ(source->getParent(), scene_);
    EXPECT_EQ(grey->getPosition(), cocos2d::Vec2(300, 200));
    const std::vector<Rgba> px = pixelsOf(grey);
    ASSERT_EQ(px.size(), 48u);
    // int(0.1 x 200 + 0.6 x 100 + 0.3 x 50) = 95; int(1 + 150 + 27) = 178; 255; transparent.
    const int greys[] = {95, 178, 255};
    for (int band = 0; band < 3; ++band) {
        // Row 2, first column of each band: indices 16, 18 and 20.
        const Rgba& p = px[static_cast<size_t>(2 * 8 + band * 2)];
        // One step of tolerance allows for rounding on the way through the render, while the three
        // channels must still equal each other exactly.
        EXPECT_NEAR(p.r, greys[band], 1) << band;
        EXPECT_EQ(p.r, p.g);
        EXPECT_EQ(p.g, p.b);
        EXPECT_EQ(p.a, 255);
    }
    // Column 7 lies in the transparent band, which must not turn into opaque black.
    EXPECT_EQ(px[2 * 8 + 7].a, 0);
}

TEST_F(SpriteCopyTest, RoundCopyClearsOutsideTheCircle) {
    if (!drawing()) GTEST_SKIP() << "drawing switched off";
    cocos2d::Sprite* source = bandedSprite();
    cocos2d::Sprite* round = fightNS::MakeSpiteCircle(source);
    ASSERT_NE(round, nullptr);
    const std::vector<Rgba> px = pixelsOf(round);
    ASSERT_EQ(px.size(), 48u);
    // r = 4 around (4, 4), rows from the image's top: (2, 0) gives 4 + 16 > 16 and goes,
    // (4, 0) gives 16 and stays, (1, 4) gives 9 and stays, (0, 1) gives 25 and goes.
    auto alphaAt = [&](int x, int y) { return px[static_cast<size_t>(y * 8 + x)].a; };
    // (0, 0) gives 16 + 16 = 32 > 16. The columns probed here are all opaque in the source, so an
    // alpha of 0 can only come from the circle.
    EXPECT_EQ(alphaAt(0, 0), 0);
    EXPECT_EQ(alphaAt(2, 0), 0);
    // A pixel exactly on the radius is kept; a comparison that also cleared equal distances would
    // fail here.
    EXPECT_EQ(alphaAt(4, 0), 255);
    EXPECT_EQ(alphaAt(1, 4), 255);
    EXPECT_EQ(alphaAt(0, 1), 0);
    EXPECT_EQ(px[static_cast<size_t>(0 * 8 + 4)].r, 255);  // colour kept
}

class RollingNumberTest : public ScreenTest {
protected:
    // Loads the sound table and common effects so that a tick can be counted, and empties the
    // music slots, which are static and outlive a test. The journal is cleared last, so ticks()
    // starts from zero.
    void SetUp() override {
        ScreenTest::SetUp();
        auto* store = fightNS::GameConfigData::getInstance();
        ASSERT_EQ(store->m_MusicResSet.loadData((build_ + "/sample_data/excelData/MusicResSet.bin").c_str()), 0);
        fightNS::GameMusicTool::loadCommonEffect();
        fightNS::GameMusicTool::effectOpen = true;
        for (auto& slot : fightNS::GameMusicTool::MusicVec) slot = nullptr;
        label_ = cocos2d::Label::create();
        scene_->addChild(label_);
        FModManager::getInstance()->getEventSystem()->journal().clear();
    }
    int ticks() { return FModManager::getInstance()->getEventSystem()->journal().count("start", "fx/tick"); }

    // Frames of 0.02 s until the label stops changing, noting each text and when it came.
    std::vector<std::pair<std::string, int>> run(fightNS::AnimLabel& a) {
        std::vector<std::pair<std::string, int>> seen;
        // Taken after playNum has run, so a text that playNum sets at once is not noted; only
        // changes made during the frames are.
        std::string last = label_->getString();
        // All 400 frames run, 8 s in total, so a stray change after the final text would be noted
        // too. Frames are numbered from 1.
        for (int i = 1; i <= 400; ++i) {
            frame(0.02f);
            if (label_->getString() != last) {
                last = label_->getString();
                seen.push_back({last, i});
            }
        }
        (void)a;
        return seen;
    }
    cocos2d::Label* label_ = nullptr;
};

TEST_F(RollingNumberTest, CountsUpInTenStepsThenShowsTheTarget) {
    fightNS::AnimLabel a;
    a.setLabel(label_);
    // From 0 to 100 in ten steps gives "+10" to "+100"; with false as the last argument the bare
    // "100" follows as an eleventh text.
    a.playNum(0, 100, 10, false);
    const auto seen = run(a);
    ASSERT_EQ(seen.size(), 11u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)].first, "+" + std::to_string(10 * (i + 1)));
    EXPECT_EQ(seen[10].first, "100");
    // More than 0.03 s gather between steps: two frames of 0.02 s each.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].second - seen[i - 1].second, 2);
    // Eleven texts but ten ticks: each counting step sounds, the closing switch to the bare target
    // does not.
    EXPECT_EQ(ticks(), 10);
}

TEST_F(RollingNumberTest, SmallRangesCountInSteps) {
    fightNS::AnimLabel a;
    a.setLabel(label_);
    // A range of 5 cannot fill ten steps of whole numbers, so it counts by 1 and ends after five.
    // With true the plus sign stays, so no further text follows "+5".
    a.playNum(0, 5, 10, true);
    const auto seen = run(a);
    ASSERT_EQ(seen.size(), 5u);  // the last step already reads "+5"
    EXPECT_EQ(seen[0].first, "+1");
    EXPECT_EQ(seen[4].first, "+5");
    EXPECT_EQ(ticks(), 5);
}

TEST_F(RollingNumberTest, EqualEndsShowThePlusAtOnce) {
    fightNS::AnimLabel a;
    a.setLabel(label_);
    a.playNum(7, 7, 3, false);
    // Set inside playNum, before any frame has run, and with the plus although the last argument
    // is false.
    EXPECT_EQ(label_->getString(), "+7");
    // No bare "7" comes later, unlike the closing text of a real count.
    EXPECT_TRUE(run(a).empty());
}

}  // namespace
