#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "comm/GLProgramCreator.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Sprite.h"
#include "platform/engine/DrawingFixture.h"

namespace {

class GLProgramCreatorTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        const char* root = std::getenv("GAME_SOURCE_DIR");
        ASSERT_NE(root, nullptr);
        cocos2d::FileUtils::getInstance()->addSearchPath(std::string(root) + "/tools/sample_data/files/", false);
        GLProgramCreator::init();
    }
};

TEST_F(GLProgramCreatorTest, FourProgramsBuildAndOneObjectServesEveryAsker) {
    for (const char* name : {"SPRITE_DEFAULT", "COLOR_SPRITE", "GRAY_SPRITE", "COLOR_PERCENT_SPRITE"}) {
        cocos2d::GLProgram* p = cocos2d::GLProgramCache::getInstance()->getGLProgram(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_TRUE(p->isLinked()) << name << ": " << p->getErrorLog();
        EXPECT_EQ(cocos2d::GLProgramCache::getInstance()->getGLProgram(name), p);
    }
    cocos2d::GLProgram* percent = cocos2d::GLProgramCache::getInstance()->getGLProgram("COLOR_PERCENT_SPRITE");
    EXPECT_GE(percent->getUniformLocation("colorpercent"), 0);
}

TEST_F(GLProgramCreatorTest, GreySpriteReadsBackAsItsLuminance) {
    cocos2d::Sprite* s = cocos2d::Sprite::create(file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255)));
    ASSERT_NE(s, nullptr);
    s->setGLProgram(cocos2d::GLProgramCache::getInstance()->getGLProgram("GRAY_SPRITE"));
    s->setScale(8);
    s->setPosition(32, 32);
    scene_->addChild(s);
    render();
    // 0.299 * 255 on every channel.
    EXPECT_TRUE(colorNear(pixel(32, 32), 76, 76, 76));
    EXPECT_TRUE(colorNear(pixel(2, 2), 0, 0, 0));
}

TEST_F(GLProgramCreatorTest, PureColourFillsTheShapeWithTheNodeColour) {
    cocos2d::Sprite* s = cocos2d::Sprite::create(file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255)));
    ASSERT_NE(s, nullptr);
    s->setGLProgram(cocos2d::GLProgramCache::getInstance()->getGLProgram("COLOR_SPRITE"));
    s->setColor(cocos2d::Color3B(0, 0, 255));
    s->setScale(8);
    s->setPosition(32, 32);
    scene_->addChild(s);
    render();
    EXPECT_TRUE(colorNear(pixel(32, 32), 0, 0, 255));
}

TEST_F(GLProgramCreatorTest, MissingShaderFileGivesAProgramThatDoesNotLink) {
    cocos2d::GLProgram* p = GLProgramCreator::createShader("shader/none.fsh", "shader/CommonVecter.v");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isLinked());
}

}  // namespace
