/*
 * Builds the sprite shader programs in a drawing fixture and checks them in three ways: they link
 * and are shared through the program cache, they draw the expected pixels, and a failed build
 * names the file at fault. The fixture adds the sample data to the search path before init,
 * because the shaders are looked up by relative names. The failure tests write their own shader
 * files and read the log from stderr.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before going on without a drawing setup.
        if (IsSkipped() || HasFatalFailure()) return;
        const char* root = std::getenv("GAME_SOURCE_DIR");
        // Has to be fatal: building a std::string from a null pointer on the next line is
        // undefined.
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
        // A second lookup must return the same object, not another build of it.
        EXPECT_EQ(cocos2d::GLProgramCache::getInstance()->getGLProgram(name), p);
    }
    cocos2d::GLProgram* percent = cocos2d::GLProgramCache::getInstance()->getGLProgram("COLOR_PERCENT_SPRITE");
    // OpenGL reports -1 for a uniform that the linked program does not use; 0 is a valid location.
    EXPECT_GE(percent->getUniformLocation("colorpercent"), 0);
}

TEST_F(GLProgramCreatorTest, GreySpriteReadsBackAsItsLuminance) {
    cocos2d::Sprite* s = cocos2d::Sprite::create(file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255)));
    ASSERT_NE(s, nullptr);
    s->setGLProgram(cocos2d::GLProgramCache::getInstance()->getGLProgram("GRAY_SPRITE"));
    // The 2 x 2 image becomes 16 x 16 around its centre at (32, 32), covering 24 to 40 on both
    // axes. Pixel (32, 32) is therefore inside it and (2, 2) shows the background.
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
    // The image is pure red and the node colour pure blue, so multiplying the two would give
    // black. Blue on screen means the texture's own colour is not used.
    s->setColor(cocos2d::Color3B(0, 0, 255));
    s->setScale(8);
    s->setPosition(32, 32);
    scene_->addChild(s);
    render();
    EXPECT_TRUE(colorNear(pixel(32, 32), 0, 0, 255));
}

TEST_F(GLProgramCreatorTest, MissingShaderFileGivesAProgramThatDoesNotLink) {
    cocos2d::GLProgram* p = GLProgramCreator::createShader("shader/none.fsh", "shader/CommonVecter.v");
    // A failed build still returns an object, so callers have to ask isLinked and cannot rely on a
    // null check.
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isLinked());
}

struct ShaderFault {
    const char* name;
    const char* fragment;
    const char* vertex;
    // A part of the expected message, matched anywhere in the log. The compile cases stop after
    // the colon because the text that follows depends on the driver.
    std::string line;  // what the log names
};

class ShaderFaults : public GLProgramCreatorTest, public ::testing::WithParamInterface<ShaderFault> {};

// The file that failed is named with what is wrong with it, not the other file of the pair.
TEST_P(ShaderFaults, NameTheFileAndWhatIsWrong) {
    if (IsSkipped()) return;
    const ShaderFault& c = GetParam();
    file("empty.v", {});
    const std::string junk = "this is not GLSL";
    file("broken.v", testimages::Bytes(junk.begin(), junk.end()));
    ::testing::internal::CaptureStderr();
    // The call has to sit between starting and reading the stderr capture, since the message is
    // written while the program is being built.
    cocos2d::GLProgram* p = GLProgramCreator::createShader(c.fragment, c.vertex);
    const std::string log = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isLinked());
    EXPECT_NE(log.find(c.line), std::string::npos) << log;
    EXPECT_EQ(log.find("empty shader source"), std::string::npos) << log;
}

// The last case passes broken.v as the fragment shader, so the log must name the role the file was
// used in, whatever its extension.
INSTANTIATE_TEST_SUITE_P(
    Files, ShaderFaults,
    ::testing::Values(
        ShaderFault{"missingVertex", "shader/SpriteDefault.fsh", "shader/none.v",
                    "vertex shader shader/none.v is missing; the program of shader/SpriteDefault.fsh draws nothing"},
        ShaderFault{"emptyVertex", "shader/SpriteDefault.fsh", "empty.v", "vertex shader empty.v is empty;"},
        ShaderFault{"vertexDoesNotCompile", "shader/SpriteDefault.fsh", "broken.v", "vertex shader broken.v does not compile: "},
        ShaderFault{"missingFragment", "shader/none.fsh", "shader/CommonVecter.v",
                    "fragment shader shader/none.fsh is missing;"},
        ShaderFault{"fragmentDoesNotCompile", "broken.v", "shader/CommonVecter.v", "fragment shader broken.v does not compile: "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GLProgramCreatorTest, InitSaysWhetherAllFourBuilt) {
    if (IsSkipped()) return;
    EXPECT_TRUE(GLProgramCreator::allBuilt());
    // A vertex shader that stops compiling fails all four.
    const std::string junk = "this is not GLSL";
    // The folder has to exist before a file can be written into it.
    std::filesystem::create_directories(dir_.path() + "/shader");
    file("shader/CommonVecter.v", testimages::Bytes(junk.begin(), junk.end()));
    // The second init must replace the earlier good result, not keep it.
    GLProgramCreator::init();
    EXPECT_FALSE(GLProgramCreator::allBuilt());
}

}  // namespace
