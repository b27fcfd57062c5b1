// Blend modes of effect entities, drawn for real: a red effect image over a grey backdrop.
#include <gtest/gtest.h>

#include <vector>

#include "AbstractKeyFrame.h"
#include "AnimationAct.h"
#include "BattleConfig.h"
#include "BattlePictureFixture.h"
#include "EntityEffect.h"
#include "FramePlayer.h"
#include "GFrame.h"
#include "IBattleInterface.h"
#include "ImageFrameInfo.h"
#include "RootInner.h"
#include "ToolDataWriter.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"

namespace {

// Makes a 16 by 16 opaque texture of one colour, four bytes a pixel. The texture cache keeps it
// under the key and the caller does not own it. The cache returns an existing texture for a known
// key, so each colour needs a key of its own.
cocos2d::Texture2D* solid(cocos2d::Director* director, const char* key, unsigned char r, unsigned char g,
                          unsigned char b) {
    std::vector<unsigned char> pixels(16 * 16 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = r;
        pixels[i + 1] = g;
        pixels[i + 2] = b;
        pixels[i + 3] = 255;
    }
    auto* image = new cocos2d::Image();
    image->initWithRawData(pixels.data(), static_cast<ssize_t>(pixels.size()), 16, 16, 8);
    cocos2d::Texture2D* texture = director->getTextureCache()->addImage(image, key);
    image->release();
    return texture;
}

// Plays one image of a one-key-frame act on an effect built by hand, without an entity manager.
// The manager pointer is shared by the whole process, so it is saved and put back.
class EffectBlend : public BattlePictureTest {
protected:
    void SetUp() override {
        BattlePictureTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        fightNS::BattleConfig::initConfig();
        saved_ = fightNS::IBattleInterface::entityManager;
        fightNS::IBattleInterface::entityManager = nullptr;
        backdrop_ = cocos2d::Sprite::createWithTexture(solid(director(), "blend_grey", 100, 100, 100));
        // Four times 16 is 64, so the backdrop centred on (32, 32) covers 0 to 64 both ways. The
        // effect's 16 by 16 image, placed at the same point, lies wholly over it.
        backdrop_->setScale(4);
        backdrop_->setPosition(32, 32);
        scene_->addChild(backdrop_);
        frame_ = cocos2d::SpriteFrame::createWithTexture(solid(director(), "blend_red", 100, 0, 0),
                                                         cocos2d::Rect(0, 0, 16, 16));
        // The frame comes autoreleased and must last until TearDown, which releases it.
        frame_->retain();
        data_ = tooldata_writer::act(1, "spark");
        tooldata_writer::addImage(data_, 1, "", 1, 30, {});
        act_ = new fightNS::AnimationAct();
        act_->init(data_);
        info_.m_spriteFrame = frame_;
        info_.m_anchorX = info_.m_anchorY = 0.5f;
        info_.m_layerIndex = 0;
        // The act's key frame now points at a member of this fixture, so TearDown empties the list
        // before it releases the act.
        act_->getKeyFrame(0)->m_images.push_back(&info_);
        effect_.init();
        effect_.getFramePlayer()->playTarget(act_);
        effect_.getFramePlayer()->setCurFrame(1);
        effect_.getHolder()->setPosition(32, 32);
        scene_->addChild(effect_.getHolder(), 1);
    }
    void TearDown() override {
        // act_ is still null when SetUp returned early, and then there is nothing here to undo.
        // Otherwise the effect is reset before the act it plays is released.
        if (act_ != nullptr) {
            act_->getKeyFrame(0)->m_images.clear();
            effect_.reset();
            act_->release();
            frame_->release();
            fightNS::IBattleInterface::entityManager = saved_;
        }
        BattlePictureTest::TearDown();
    }
    cocos2d::Color4B drawn() {
        // Each call draws the scene afresh and reads the centre point, where image and backdrop
        // overlap.
        render();
        return pixel(32, 32);
    }

    fightNS::EntityManager* saved_ = nullptr;
    cocos2d::Sprite* backdrop_ = nullptr;
    cocos2d::SpriteFrame* frame_ = nullptr;
    toolData::actionDataSet::ActSetD data_;
    fightNS::AnimationAct* act_ = nullptr;
    fightNS::ImageFrameInfo info_;
    fightNS::EntityEffect effect_;
};

// Adding red (100, 0, 0) to grey (100, 100, 100) gives (200, 100, 100), while normal drawing
// leaves the red alone. So red tells the two modes apart as 200 against 100, and green as 100
// against 0. A new mode is looked for only after the next onEnterFrame().
TEST_F(EffectBlend, AddDrawsOverTheBackdropAndNormalGivesTheDefaultBackOnTheNextStep) {
    effect_.onEnterFrame();
    const cocos2d::Color4B plain = drawn();
    EXPECT_NEAR(plain.r, 100, 3);  // the red image covers the grey
    EXPECT_NEAR(plain.g, 0, 3);

    effect_.setBlendMode("add");
    effect_.onEnterFrame();
    const cocos2d::Color4B added = drawn();
    EXPECT_NEAR(added.r, 200, 3);  // grey + red
    EXPECT_NEAR(added.g, 100, 3);

    fightNS::GFrame* image = effect_.getHolder()->m_root->getSpriteItem(0);
    ASSERT_NE(image, nullptr);
    image->setBlendMode("normal");  // something else changed it: the next step sets it again
    effect_.onEnterFrame();
    EXPECT_NEAR(drawn().r, 200, 3);

    effect_.setBlendMode("no such mode");  // keeps what the image has
    effect_.onEnterFrame();
    EXPECT_NEAR(drawn().r, 200, 3);

    effect_.setBlendMode("normal");
    effect_.onEnterFrame();
    const cocos2d::Color4B back = drawn();
    EXPECT_NEAR(back.r, 100, 3);
    EXPECT_NEAR(back.g, 0, 3);
}

// The mode set after stop() must not reach the image: red stays at 200, where normal drawing would
// give 100. The frame number stands still as well.
TEST_F(EffectBlend, AStoppedEffectKeepsItsBlend) {
    effect_.setBlendMode("add");
    effect_.onEnterFrame();
    effect_.stop();
    effect_.setBlendMode("normal");
    effect_.onEnterFrame();
    EXPECT_NEAR(drawn().r, 200, 3);
    EXPECT_EQ(effect_.getFramePlayer()->m_curFrame, 1);
}

}  // namespace
