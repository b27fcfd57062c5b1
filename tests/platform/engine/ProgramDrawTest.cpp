/*
 * Renders small scenes and reads pixels back, to check that uniforms and alpha textures really
 * reach the screen. One group draws red sprites through a custom program whose uniform shifts them
 * towards the node's colour. The other loads ETC pictures, whose opacity comes from the red
 * channel of a second texture, and checks that sprites and batch nodes pick the matching program
 * variant. A white background makes see-through parts visible there. Positions are chosen so that
 * the sampled pixels lie well inside each half of a picture.
 */
#include <gtest/gtest.h>

#include "DrawingFixture.h"
#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"
#include "engine/ShaderSources.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

using namespace cocos2d;

namespace {

// Mixes the texture colour towards the node colour by "colorpercent".
const char* kPercentFragment =
    "#ifdef GL_ES\nprecision lowp float;\n#endif\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nuniform float colorpercent;\n"
    "void main() { vec4 c = texture2D(CC_Texture0, v_texCoord);\n"
    "  gl_FragColor = vec4(mix(c.rgb, v_fragmentColor.rgb, colorpercent) * c.a, c.a); }\n";

// Gives its tests sprites that share a custom program but have a state, and so uniform values, of
// their own.
class ProgramDrawTest : public DrawingTest {
protected:
    // The picture is red and the node colour blue, so percent 0 draws red and percent 1 blue.
    // Scaled by 8, the 2 x 2 picture covers 16 x 16 pixels around (x, 32).
    Sprite* tintedSprite(GLProgram* program, float percent, float x) {
        Sprite* s = Sprite::create(file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255)));
        s->setColor(Color3B(0, 0, 255));
        // A new state for every sprite; with the program's shared state, the last percent set
        // would apply to all of them.
        GLProgramState* state = GLProgramState::create(program);
        state->setUniformFloat("colorpercent", percent);
        s->setGLProgramState(state);
        s->setScale(8);
        s->setPosition(x, 32);
        scene_->addChild(s);
        return s;
    }
};

TEST_F(ProgramDrawTest, FloatUniformOfACustomProgramChangesTheDrawnColour) {
    GLProgram* program = GLProgram::createWithByteArrays(ccPositionTextureColor_noMVP_vert, kPercentFragment);
    ASSERT_NE(program, nullptr);
    // GL gives -1 for a uniform that the linked program does not have.
    EXPECT_GE(program->getUniformLocation("colorpercent"), 0);
    Sprite* s = tintedSprite(program, 0, 32);
    render();
    EXPECT_TRUE(colorNear(pixel(32, 32), 255, 0, 0));
    // Changes the value in place after a drawn frame; the next frame must pick it up without a new
    // state or program.
    s->getGLProgramState()->setUniformFloat("colorpercent", 1);
    render();
    EXPECT_TRUE(colorNear(pixel(32, 32), 0, 0, 255));
    s->getGLProgramState()->setUniformFloat("colorpercent", 0.5f);
    render();
    // Half way from red to blue is 127.5 in both channels.
    EXPECT_TRUE(colorNear(pixel(32, 32), 128, 0, 128));
}

TEST_F(ProgramDrawTest, SpritesWithTheirOwnUniformsDrawApartInOneFrame) {
    GLProgram* program = GLProgram::createWithByteArrays(ccPositionTextureColor_noMVP_vert, kPercentFragment);
    ASSERT_NE(program, nullptr);
    tintedSprite(program, 0, 12);
    // Covers x 44 to 60, clear of the first sprite at 4 to 20.
    tintedSprite(program, 1, 52);
    render();
    EXPECT_TRUE(colorNear(pixel(12, 32), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(52, 32), 0, 0, 255));
    // Program and texture are the same for both, so it is their own uniforms that keep them apart.
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 2u);
}

TEST_F(ProgramDrawTest, BrokenFragmentSourceOrEmptySourceGivesNoProgram) {
    EXPECT_EQ(GLProgram::createWithByteArrays(ccPositionTextureColor_noMVP_vert, "void main() { oops }"), nullptr);
    EXPECT_EQ(GLProgram::createWithByteArrays(ccPositionTextureColor_noMVP_vert, ""), nullptr);
    // The factory gives back only null on failure. Initialising by hand keeps the object, so its
    // error log can be read before it is released.
    GLProgram* p = new GLProgram();
    EXPECT_FALSE(p->initWithByteArrays(ccPositionTextureColor_noMVP_vert, "void main() { oops }"));
    EXPECT_FALSE(p->getErrorLog().empty());
    p->release();
}

// ETC pictures: 4x4 red, and an alpha picture whose left half is (nearly) 0 and right half 255.
class EtcAlphaDrawTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so this one
        // has to stop by itself.
        if (IsSkipped() || HasFatalFailure()) return;
        file("fire.pkm", testimages::pkm(4, 4, testimages::etcIndividualBlock(15, 0, 0, 15, 0, 0)));
        // Written before any test loads fire.pkm, because the alpha picture is looked up when the
        // main one is loaded.
        file("fire_alpha.pkm", testimages::pkm(4, 4, testimages::etcIndividualBlock(0, 0, 0, 15, 15, 15)));
    }
};

TEST_F(EtcAlphaDrawTest, AlphaComesFromTheRedChannelOfTheAlphaTexture) {
    director()->setClearColor(Color4F(1, 1, 1, 1));
    Sprite* s = Sprite::create("fire.pkm");
    ASSERT_NE(s, nullptr);
    // The test names only fire.pkm; the alpha picture has to be found from that name.
    ASSERT_NE(s->getTexture()->getAlphaTexture(), nullptr);
    EXPECT_EQ(s->getGLProgram(), GLProgramCache::getInstance()->getGLProgram(
                                     std::string(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP) +
                                     GLProgram::SHADER_FOR_ANDROID));
    s->setScale(8);  // x 16..47; the alpha picture's left half covers 16..31
    s->setPosition(32, 32);
    scene_->addChild(s);
    render();
    // Green and blue are 0 in the picture, so what shows is the background: 255 * 253 / 255 = 253.
    EXPECT_TRUE(colorNear(pixel(20, 32), 253, 253, 253, 3));  // alpha 2/255: the white shows
    EXPECT_TRUE(colorNear(pixel(44, 32), 255, 0, 0));
}

// Batch nodes start from a different standard program than single sprites, so its alpha variant is
// tested separately.
TEST_F(EtcAlphaDrawTest, BatchNodeOfAnEtcTextureDrawsWithTheVariantOfTheMvpProgram) {
    director()->setClearColor(Color4F(1, 1, 1, 1));
    SpriteBatchNode* batch = SpriteBatchNode::create("fire.pkm");
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getGLProgram(), GLProgramCache::getInstance()->getGLProgram(
                                         std::string(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR) +
                                         GLProgram::SHADER_FOR_ANDROID));
    // Children of a batch node must use the batch's own texture, so it is taken from there.
    Sprite* s = Sprite::createWithTexture(batch->getTexture());
    s->setScale(8);
    s->setPosition(32, 32);
    batch->addChild(s);
    scene_->addChild(batch);
    render();
    EXPECT_TRUE(colorNear(pixel(20, 32), 253, 253, 253, 3));
    EXPECT_TRUE(colorNear(pixel(44, 32), 255, 0, 0));
}

TEST_F(EtcAlphaDrawTest, MvpVariantMultipliesTheVertexColourWithUnitZeroUnderUnitOnesRedAsAlpha) {
    director()->setClearColor(Color4F(1, 1, 1, 1));
    // A white picture leaves the vertex colour as it is when multiplied, so the pixel shows that
    // colour directly.
    file("white.pkm", testimages::pkm(4, 4, testimages::etcIndividualBlock(15, 15, 15, 15, 15, 15)));
    file("white_alpha.pkm", testimages::pkm(4, 4, testimages::etcIndividualBlock(0, 0, 0, 15, 15, 15)));
    SpriteBatchNode* batch = SpriteBatchNode::create("white.pkm");
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(batch->getTexture()->getAlphaTexture(), nullptr);
    Sprite* s = Sprite::createWithTexture(batch->getTexture());
    // Three different channel values, so a swapped or dropped channel would show.
    s->setColor(Color3B(0, 128, 255));
    s->setScale(8);
    s->setPosition(32, 32);
    batch->addChild(s);
    scene_->addChild(batch);
    render();
    EXPECT_TRUE(colorNear(pixel(44, 32), 0, 128, 255, 3));    // alpha 255: the vertex colour
    EXPECT_TRUE(colorNear(pixel(20, 32), 253, 253, 253, 3));  // alpha 2/255: the white shows
}

// Takes one sprite from PNG to ETC, on to another ETC picture and back to PNG, checking the
// program after every change of frame.
TEST_F(EtcAlphaDrawTest, FrameChangeFromPngToEtcSwitchesToTheVariantProgramAndBack) {
    const std::string plainName = GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    GLProgramCache* programs = GLProgramCache::getInstance();
    Sprite* s = Sprite::create(file("red.png", testimages::solidPng(2, 2, 255, 0, 0, 255)));
    EXPECT_EQ(s->getGLProgram(), programs->getGLProgram(plainName));
    TextureCache* cache = director()->getTextureCache();
    Texture2D* etc = cache->addImage("fire.pkm");
    s->setSpriteFrame(SpriteFrame::createWithTexture(etc, Rect(0, 0, 4, 4)));
    EXPECT_EQ(s->getGLProgram(), programs->getGLProgram(plainName + GLProgram::SHADER_FOR_ANDROID));
    // No alpha picture is written for this one, yet the variant program is still expected after
    // the change.
    file("ice.pkm", testimages::pkm(4, 4, testimages::etcIndividualBlock(0, 0, 15, 0, 0, 15)));
    s->setSpriteFrame(SpriteFrame::createWithTexture(cache->addImage("ice.pkm"), Rect(0, 0, 4, 4)));
    EXPECT_EQ(s->getGLProgram(), programs->getGLProgram(plainName + GLProgram::SHADER_FOR_ANDROID));
    s->setSpriteFrame(SpriteFrame::createWithTexture(cache->addImage("red.png"), Rect(0, 0, 2, 2)));
    // Going back to a PNG must also undo the switch, or the sprite would go on drawing with a
    // program that samples a second texture.
    EXPECT_EQ(s->getGLProgram(), programs->getGLProgram(plainName));
}

}  // namespace
