/*
 * Runs the engine's texture cache against small PNG and ETC files written into a fresh temporary
 * directory, which the fixture adds to the search paths so that tests can ask by short relative
 * names. Requests go to the director's cache. The tests then compare texture pointers, look keys
 * up and count entries to see what was loaded, shared, refused or dropped. The ETC tests follow a
 * colour picture to its separate alpha picture, and the parameterised suite at the end checks the
 * path rule that links the two.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "EngineFixture.h"
#include "TempDir.h"
#include "TestImages.h"
#include "engine/DataFiles.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

using namespace cocos2d;

namespace {

class TextureCacheTest : public EngineTest {
protected:
    // The two PNGs differ in width (2 and 4), so a mix-up between them shows. The ETC files share
    // the same bytes, so their names alone decide the pairing: fire has an extension and an alpha
    // partner, smoke has a partner but no extension, and lonely has no partner.
    void SetUp() override {
        EngineTest::SetUp();
        // The second argument puts the directory ahead of the existing search paths, so "a.png"
        // resolves here first.
        FileUtils::getInstance()->addSearchPath(dir_.path() + "/", true);
        testimages::writeFile(dir_.path() + "/a.png", testimages::solidPng(2, 2, 1, 2, 3, 255));
        testimages::writeFile(dir_.path() + "/b.png", testimages::solidPng(4, 2, 1, 2, 3, 255));
        const testimages::Bytes etc = testimages::pkm(4, 4, testimages::etcIndividualBlock(15, 0, 0, 15, 0, 0));
        ::mkdir((dir_.path() + "/fx").c_str(), 0755);
        testimages::writeFile(dir_.path() + "/fx/fire.pkm", etc);
        testimages::writeFile(dir_.path() + "/fx/fire_alpha.pkm", etc);
        testimages::writeFile(dir_.path() + "/fx/smoke", etc);
        testimages::writeFile(dir_.path() + "/fx/smoke_alpha.pkm", etc);
        testimages::writeFile(dir_.path() + "/fx/lonely.pkm", etc);
        cache_ = director()->getTextureCache();
    }
    void TearDown() override {
        // Dropping the singleton also drops the added search path, which would otherwise point
        // later tests at a deleted directory. dir_ is a member, so it lives until after this
        // method has returned.
        FileUtils::destroyInstance();
        EngineTest::TearDown();
    }
    TempDir dir_;
    // Borrowed from the director and not owned here. It must not be used once a test has destroyed
    // the director.
    TextureCache* cache_ = nullptr;
};

TEST_F(TextureCacheTest, SamePathGivesTheSameTextureAndKeyLookupFindsIt) {
    Texture2D* first = cache_->addImage("a.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache_->addImage("a.png"), first);
    // The relative name and the full path lead to one file, so they must share one entry rather
    // than load the picture twice.
    EXPECT_EQ(cache_->addImage(dir_.path() + "/a.png"), first);
    EXPECT_EQ(cache_->getTextureForKey("a.png"), first);
    EXPECT_EQ(first->getPixelsWide(), 2);
    EXPECT_EQ(first->getContentSize(), Size(2, 2));
    EXPECT_EQ(first->getPixelFormat(), Texture2D::PixelFormat::RGBA8888);
    EXPECT_NE(cache_->addImage("b.png"), first);
}

// A sheet packed into an atlas keeps its own picture name as a link to the atlas's picture:
// every name of the file, asked first or later, gives the one texture, and drops it.
TEST_F(TextureCacheTest, EveryNameOfOneFileGivesOneTexture) {
    ::mkdir((dir_.path() + "/sheets").c_str(), 0755);
    // A symlink target is resolved from the link's own directory, so "../a.png" inside sheets
    // means the a.png written by SetUp.
    ASSERT_EQ(::symlink("../a.png", (dir_.path() + "/sheets/own.png").c_str()), 0);
    ASSERT_EQ(::symlink("a.png", (dir_.path() + "/alias.png").c_str()), 0);
    Texture2D* byLink = cache_->addImage("sheets/own.png");
    ASSERT_NE(byLink, nullptr);
    EXPECT_EQ(cache_->addImage("a.png"), byLink);
    EXPECT_EQ(cache_->addImage("alias.png"), byLink);
    EXPECT_EQ(cache_->addImage("sheets/own.png"), byLink);
    EXPECT_EQ(cache_->getTextureForKey("alias.png"), byLink);
    EXPECT_EQ(cache_->getTextureForKey("a.png"), byLink);
    EXPECT_NE(cache_->addImage("b.png"), byLink);
    // Three names were asked for one file and count as one texture; b.png is the second.
    EXPECT_EQ(cache_->getTextureCount(), 2u);
    // The texture was first loaded as sheets/own.png and is removed under another alias. It must
    // then be gone under a.png too, which leaves just b.png.
    cache_->removeTextureForKey("alias.png");
    EXPECT_EQ(cache_->getTextureForKey("a.png"), nullptr);
    EXPECT_EQ(cache_->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, MissingOrBrokenFileGivesNullAndCachesNothing) {
    // The bytes begin like a PNG but end before any picture data, so the file is found and opened
    // but fails in decoding.
    testimages::writeFile(dir_.path() + "/broken.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0});
    EXPECT_EQ(cache_->addImage("nothing.png"), nullptr);
    EXPECT_EQ(cache_->addImage("broken.png"), nullptr);
    EXPECT_EQ(cache_->addImage(""), nullptr);
    EXPECT_EQ(cache_->getTextureCount(), 0u);
}

// A picture that failed is named once and not read again: asked for five times, one line, and
// mending the file afterwards changes nothing for this cache.
TEST_F(TextureCacheTest, AFailedPictureIsNamedOnceAndNotReadAgain) {
    struct Case { const char* name; bool present; };
    const Case cases[] = {{"damaged.png", true}, {"absent.png", false}};
    // The captured log covers six requests per name, five before the file is written anew and one
    // after. The second search starts just past the first hit, so any repetition fails, even
    // within a single line.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.present) testimages::writeFile(dir_.path() + "/" + c.name, {0x89, 'P', 'N', 'G', 0, 0, 0, 0, 1, 2, 3});
        ::testing::internal::CaptureStderr();
        for (int i = 0; i < 5; ++i) EXPECT_EQ(cache_->addImage(c.name), nullptr);
        // For the damaged case this replaces the bytes; for the absent case it creates the file.
        // The search paths stay the same in both, so the remembered failure must still answer.
        testimages::writeFile(dir_.path() + "/" + c.name, testimages::solidPng(2, 2, 1, 2, 3, 255));
        EXPECT_EQ(cache_->addImage(c.name), nullptr);
        const std::string log = ::testing::internal::GetCapturedStderr();
        const size_t first = log.find(c.name);
        ASSERT_NE(first, std::string::npos) << log;
        EXPECT_EQ(log.find(c.name, first + 1), std::string::npos) << log;
    }
    EXPECT_EQ(cache_->getTextureCount(), 0u);
}

// Absent is absent under the search paths it was looked for under: a later set of paths that
// holds the picture gives it (a test or scene with other folders came first).
TEST_F(TextureCacheTest, APictureAbsentUnderTheSearchPathsIsLookedForAgainOnceTheyChange) {
    // This directory is not on the search paths yet, so the first request has to fail although the
    // file already exists.
    TempDir other;
    testimages::writeFile(other.path() + "/elsewhere.png", testimages::solidPng(2, 2, 1, 2, 3, 255));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cache_->addImage("elsewhere.png"), nullptr);
    ::testing::internal::GetCapturedStderr();
    // Changing the search paths is what makes the remembered absence stale. Merely creating a file
    // under unchanged paths does not, as the test before this one shows.
    FileUtils::getInstance()->addSearchPath(other.path() + "/");
    EXPECT_NE(cache_->addImage("elsewhere.png"), nullptr);
}

// Each cache names a damaged picture once (a rebuilt director brings a new cache); the run's
// count of refused data files counts the file once.
TEST_F(TextureCacheTest, ADamagedPictureReadByTwoCachesIsCountedOnce) {
    testimages::writeFile(dir_.path() + "/recounted.png", {0x89, 'P', 'N', 'G', 0, 0, 0, 0, 1, 2, 3});
    // The count runs on across tests, so only the difference from this starting value means
    // anything.
    const int before = dataFaultCount();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(cache_->addImage("recounted.png"), nullptr);
    Director::destroyInstance();
    // cache_ still points at the old director's cache, so the second request has to fetch the
    // cache of the newly built director.
    EXPECT_EQ(director()->getTextureCache()->addImage("recounted.png"), nullptr);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(dataFaultCount(), before + 1);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsRetainedAndDropsUnreferenced) {
    Texture2D* kept = cache_->addImage("a.png");
    Texture2D* dropped = cache_->addImage("b.png");
    ASSERT_NE(dropped, nullptr);
    // The extra reference is what marks the texture as in use. Without it the cache would be the
    // only holder and the sweep would drop the texture, as it does after the release below.
    kept->retain();
    cache_->removeUnusedTextures();
    EXPECT_EQ(cache_->getTextureForKey("a.png"), kept);
    // Looked up by key only: the sweep has released this texture, so the pointer in dropped must
    // not be followed any more.
    EXPECT_EQ(cache_->getTextureForKey("b.png"), nullptr);
    kept->release();
    cache_->removeUnusedTextures();
    EXPECT_EQ(cache_->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, RemoveByTextureAndByKey) {
    Texture2D* a = cache_->addImage("a.png");
    cache_->addImage("b.png");
    cache_->removeTexture(a);
    EXPECT_EQ(cache_->getTextureForKey("a.png"), nullptr);
    cache_->removeTextureForKey("b.png");
    EXPECT_EQ(cache_->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, ImageUnderAKeyLikeTheTransparentStartUpImage) {
    unsigned char zeros[16];
    std::memset(zeros, 0, sizeof(zeros));
    Image* image = new Image();
    // 2 x 2 pixels at four bytes each make the 16 bytes passed in.
    ASSERT_TRUE(image->initWithRawData(zeros, 16, 2, 2, 8));
    // The key names no file here; it is only the label under which the texture is found again.
    Texture2D* texture = cache_->addImage(image, "/cc_2x2_Opacity_image");
    // The test gives up its own reference to the image, and the texture has to work without it.
    image->release();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache_->getTextureForKey("/cc_2x2_Opacity_image"), texture);
    SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, 2, 2));
    SpriteFrameCache::getInstance()->addSpriteFrame(frame, "/cc_2x2_Opacity_image");
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("/cc_2x2_Opacity_image"), frame);
    // The frame cache is a singleton too. Destroying it here keeps this frame, and the texture it
    // refers to, out of the following tests.
    SpriteFrameCache::destroyInstance();
}

TEST_F(TextureCacheTest, EtcPictureLoadsItsAlphaPictureOnceAndKeepsIt) {
    Texture2D* fire = cache_->addImage("fx/fire.pkm");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->getPixelFormat(), Texture2D::PixelFormat::ETC);
    Texture2D* alpha = fire->getAlphaTexture();
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(cache_->getTextureForKey("fx/fire_alpha.pkm"), alpha);
    // One request brought in two textures, the colour picture and its alpha picture. Asking again
    // below must neither add a third nor swap the alpha texture.
    EXPECT_EQ(cache_->getTextureCount(), 2u);
    EXPECT_EQ(cache_->addImage("fx/fire.pkm"), fire);
    EXPECT_EQ(fire->getAlphaTexture(), alpha);
    EXPECT_EQ(cache_->getTextureCount(), 2u);
    // The alpha texture is held by its texture as well as by the cache.
    EXPECT_EQ(alpha->getReferenceCount(), 2u);
}

// By the path rule the partner of fire_alpha.pkm would be fire_alpha_alpha.pkm, which SetUp does
// not write. The count of two also shows that loading an alpha picture does not pull in its colour
// picture.
TEST_F(TextureCacheTest, AlphaPictureAloneAttachesNothingAndPngNeverLooks) {
    EXPECT_EQ(cache_->addImage("fx/fire_alpha.pkm")->getAlphaTexture(), nullptr);
    EXPECT_EQ(cache_->addImage("a.png")->getAlphaTexture(), nullptr);
    EXPECT_EQ(cache_->getTextureCount(), 2u);
}

TEST_F(TextureCacheTest, EtcWithoutExtensionFindsItsAlphaAndMissingAlphaLeavesNone) {
    Texture2D* smoke = cache_->addImage("fx/smoke");
    ASSERT_NE(smoke, nullptr);
    EXPECT_EQ(smoke->getAlphaTexture(), cache_->getTextureForKey("fx/smoke_alpha.pkm"));
    // Needed beside the comparison above, which would also pass if both sides were null.
    EXPECT_NE(smoke->getAlphaTexture(), nullptr);
    EXPECT_EQ(cache_->addImage("fx/lonely.pkm")->getAlphaTexture(), nullptr);
}

struct AlphaPathCase {
    // Becomes the suffix of the generated test name, so it must be unique and use only letters,
    // digits and underscores.
    const char* name;
    const char* path;
    const char* alpha;
};

class AlphaPaths : public ::testing::TestWithParam<AlphaPathCase> {};

// The text from the last dot on is replaced by "_alpha.pkm", so "a/b.c.pkm" keeps "a/b.c" and
// becomes "a/b.c_alpha.pkm". With no dot the suffix is simply appended, even to an empty path. A
// dot in first place gives an empty result.
TEST_P(AlphaPaths, FollowTheLastDot) {
    TextureCache cache;
    EXPECT_EQ(cache.getAlphaUlr(GetParam().path), GetParam().alpha);
}

INSTANTIATE_TEST_SUITE_P(Paths, AlphaPaths,
                         ::testing::Values(AlphaPathCase{"extension", "effect/fire.pkm", "effect/fire_alpha.pkm"},
                                           AlphaPathCase{"noExtension", "a/b", "a/b_alpha.pkm"},
                                           AlphaPathCase{"twoDots", "a/b.c.pkm", "a/b.c_alpha.pkm"},
                                           AlphaPathCase{"empty", "", "_alpha.pkm"},
                                           AlphaPathCase{"dotFirst", ".pkm", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AlphaPathLog, DotFirstLogsTheError) {
    TextureCache cache;
    ::testing::internal::CaptureStderr();
    cache.getAlphaUlr(".pkm");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("get Alpha_PKM error"), std::string::npos);
}

}  // namespace
