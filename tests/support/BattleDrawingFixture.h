#pragma once
#include <cstdlib>
#include <string>

#include "comm/GLProgramCreator.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "platform/engine/DrawingFixture.h"

// A drawing test with what the battle's pictures need from the start-up: the game's programs
// built from the sample shader files and the transparent 2 x 2 "/cc_2x2_Opacity_image" frame.
// Files written with file() or under dir() are found through the search paths.
class BattleDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr);
        cocos2d::FileUtils::getInstance()->addSearchPath(std::string(root) + "/tools/sample_data/files/", false);
        GLProgramCreator::init();
        static const unsigned char kClear[16] = {};
        auto* image = new cocos2d::Image();
        image->initWithRawData(kClear, sizeof(kClear), 2, 2, 8);
        blankTexture_ = director()->getTextureCache()->addImage(image, kBlank);
        image->release();
        ASSERT_NE(blankTexture_, nullptr);
        cocos2d::SpriteFrameCache::getInstance()->addSpriteFrame(
            cocos2d::SpriteFrame::createWithTexture(blankTexture_, cocos2d::Rect(0, 0, 2, 2)), kBlank);
    }

    const std::string& dir() const { return dir_.path(); }

    static constexpr const char* kBlank = "/cc_2x2_Opacity_image";
    cocos2d::Texture2D* blankTexture_ = nullptr;
};
