/*
 * Follows shader programs from their source text to the number of draw calls they cost. The first
 * tests cover text replacement, the programs held by the cache and the states that carry uniform
 * values. Next come quad commands, whose material id decides whether neighbours can share a call.
 * The remaining tests run whole frames with drawing turned off and read the renderer's counters,
 * so they check sorting and batching without looking at a pixel. A batch there is a run of
 * neighbours with equal materials in the sorted order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DrawingFixture.h"
#include "EngineFixture.h"
#include "engine/Director.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/QuadCommand.h"
#include "engine/Renderer.h"
#include "engine/ShaderSources.h"
#include "engine/Sprite.h"

using namespace cocos2d;

namespace {

// One replacement: every "from" in the text becomes "to", and the result must equal "expected".
struct ReplaceCase {
    const char* name;
    const char* text;
    const char* from;
    const char* to;
    const char* expected;
};

class StringReplace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(StringReplace, ReplacesEveryOccurrenceWithoutRescanning) {
    const ReplaceCase& c = GetParam();
    EXPECT_EQ(__stringReplace(c.text, c.from, c.to), c.expected);
}

// The case insertedHoldsFrom puts in text that itself contains the searched text. A search that
// went over its own insertions would keep finding "a" and never finish; going on behind them gives
// "aaaa".
INSTANTIATE_TEST_SUITE_P(Texts, StringReplace,
                         ::testing::Values(ReplaceCase{"none", "abc", "x", "y", "abc"},
                                           ReplaceCase{"two", "a[M]b[M]", "[M]", "-", "a-b-"},
                                           ReplaceCase{"insertedHoldsFrom", "aa", "a", "aa", "aaaa"},
                                           ReplaceCase{"removed", "x[M]y", "[M]", "", "xy"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Builds both programs from the same two sources, so the last argument alone makes the difference.
TEST(ProgramSources, AlphaVariantSamplesUnitOneAndPlainOneDropsTheMarker) {
    GLProgram* variant = new GLProgram();
    GLProgram* plain = new GLProgram();
    variant->initWithByteArrays(ccPositionTextureColor_noMVP_vert, ccPositionTextureColor_noMVP_frag, true);
    plain->initWithByteArrays(ccPositionTextureColor_noMVP_vert, ccPositionTextureColor_noMVP_frag, false);
    const std::string step = "vec4 alp = texture2D(CC_Texture1, v_texCoord);\n\tcol.a=alp.r;\n";
    // Pins the exact text with its whitespace: 46 characters, a newline and a tab, 12 more, and a
    // final newline.
    EXPECT_EQ(step.size(), 61u);
    EXPECT_NE(variant->getFragmentSource().find(step), std::string::npos);
    EXPECT_EQ(plain->getFragmentSource().find("CC_Texture1"), std::string::npos);
    EXPECT_EQ(plain->getFragmentSource().find("[COMMON_EXCUSE]"), std::string::npos);
    // Made with new and never autoreleased, so the test gives up its own references.
    variant->release();
    plain->release();
}

TEST(ProgramCache, StandardProgramsAndTheirAlphaVariantsAreRegistered) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    const char* withVariant[] = {"ShaderPositionTextureColor", "ShaderPositionTextureColor_noMVP",
                                 "ShaderPositionTextureColorAlphaTest", "ShaderPositionTextureColorAlphaTest_NoMV",
                                 "ShaderPositionTexture", "ShaderPositionTexture_uColor",
                                 "ShaderPositionTextureA8Color", "ShaderPositionLengthTextureColor"};
    for (const char* name : withVariant) {
        SCOPED_TRACE(name);
        ASSERT_NE(cache->getGLProgram(name), nullptr);
        ASSERT_NE(cache->getGLProgram(std::string(name) + "for_android"), nullptr);
        // The variant must be a program of its own and not a second name for the plain one.
        EXPECT_NE(cache->getGLProgram(name), cache->getGLProgram(std::string(name) + "for_android"));
        EXPECT_TRUE(cache->getGLProgram(name)->isLinked());
    }
    // These have no alpha variant. Asking for one must give null and not fall back to the plain
    // program.
    for (const char* name : {"ShaderPositionColor", "ShaderPosition_uColor", "ShaderLabelNormal"}) {
        EXPECT_NE(cache->getGLProgram(name), nullptr) << name;
        EXPECT_EQ(cache->getGLProgram(std::string(name) + "for_android"), nullptr) << name;
    }
    EXPECT_EQ(cache->getGLProgram("NoSuchProgram"), nullptr);
}

TEST(ProgramState, SharedStateIsOnePerProgramAndCreatedStatesAreOwn) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram("ShaderPositionTextureColor_noMVP");
    GLProgramState* shared = GLProgramState::getOrCreateWithGLProgram(program);
    // Lookup by name and lookup by program must end at the same shared object.
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("ShaderPositionTextureColor_noMVP"), shared);
    GLProgramState* own = GLProgramState::create(program);
    EXPECT_NE(own, shared);
    own->setUniformFloat("colorpercent", 0.25f);
    EXPECT_EQ(own->getUniformCount(), 1u);
    EXPECT_FLOAT_EQ(own->getUniformFloat("colorpercent"), 0.25f);
    // A value set on the private state must not leak into the shared one, which other users of the
    // program draw with.
    EXPECT_EQ(shared->getUniformCount(), 0u);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("NoSuchProgram"), nullptr);
}

// Compares the material ids of four commands that differ from the first in one respect at a time,
// or in ones that should not matter.
TEST(QuadCommandMaterial, EqualMaterialsShareAnIdAndOwnUniformsNeverBatch) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram("ShaderPositionTextureColor_noMVP");
    GLProgramState* shared = GLProgramState::getOrCreateWithGLProgram(program);
    V3F_C4B_T2F_Quad quad;
    QuadCommand a, b, c, d;
    a.init(0, 7, shared, BlendFunc::ALPHA_PREMULTIPLIED, &quad, 1, Mat4::IDENTITY);
    // Differs from the first in global order and matrix. Neither is part of the material, so the
    // id has to be the same.
    b.init(3, 7, shared, BlendFunc::ALPHA_PREMULTIPLIED, &quad, 1, Mat4::translation(5, 5));
    // Same program state and texture; the blend function alone must give another id.
    c.init(0, 7, shared, BlendFunc::ADDITIVE, &quad, 1, Mat4::IDENTITY);
    GLProgramState* own = GLProgramState::create(program);
    // Setting a uniform is what takes this state out of batching, even though its program is the
    // shared one.
    own->setUniformFloat("u", 1);
    d.init(0, 7, own, BlendFunc::ALPHA_PREMULTIPLIED, &quad, 1, Mat4::IDENTITY);
    EXPECT_EQ(a.getMaterialID(), b.getMaterialID());
    EXPECT_NE(a.getMaterialID(), c.getMaterialID());
    EXPECT_EQ(d.getMaterialID(), QuadCommand::MATERIAL_ID_DO_NOT_BATCH);
    EXPECT_EQ(a.getAlphaTextureID(), 0u);
}

// A white square: a sprite made without a picture draws its white texture over the rectangle
// given (none, and it draws nothing).
Sprite* square() {
    Sprite* s = Sprite::create();
    s->setTextureRect(Rect(0, 0, 2, 2));
    return s;
}

class HeadlessBatching : public EngineTest {};

TEST_F(HeadlessBatching, WithDrawingOffFramesStillBatchAndCount) {
    director()->setDrawingEnabled(false);
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    for (int i = 0; i < 10; ++i) scene->addChild(square());
    Sprite* tinted = square();
    // Uses the program the sprite already has, so the uniform is the only thing that sets it
    // apart.
    GLProgramState* own = GLProgramState::create(tinted->getGLProgram());
    own->setUniformFloat("colorpercent", 1);
    tinted->setGLProgramState(own);
    scene->addChild(tinted);
    // Has the same material as the first ten but cannot join them, because the tinted sprite is
    // drawn in between and the order must hold.
    scene->addChild(square());
    frames(1);
    // Ten shared, the tinted one alone, then the last one in a call of its own.
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 3u);
    // Twelve sprites of four vertices each.
    EXPECT_EQ(director()->getRenderer()->getDrawnVertices(), 48u);
}

TEST_F(HeadlessBatching, GlobalZOrderDrawsAfterLowerOnesWhateverTheTree) {
    director()->setDrawingEnabled(false);
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    Sprite* a = square();
    Sprite* b = square();
    Sprite* c = square();
    b->setBlendFunc(BlendFunc::ADDITIVE);
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(c);
    frames(1);
    // The additive sprite sits between two plain ones and splits them into separate calls.
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 3u);  // a | b | c
    // Global z outranks the tree order, so b moves behind c and the two plain sprites become
    // neighbours.
    b->setGlobalZOrder(1);
    frames(1);
    EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), 2u);  // a c | b
}

// Two materials, plain (P) and additive (A); equal global z keeps the tree order, so the
// calls are counted by hand from the sorted order.
TEST_F(HeadlessBatching, EqualGlobalZKeepsTheTreeOrderAfterSorting) {
    // One tree of sprites, listed in the order they are added, with the number of calls expected
    // once they are sorted.
    struct Case {
        const char* name;
        std::vector<std::pair<bool, float>> sprites;  // additive?, global z
        size_t calls;
    };
    std::vector<Case> cases = {
        // Sorted: A0 P0 | P1 A1 -> A, P P, A.
        {"two levels", {{false, 1}, {true, 0}, {true, 1}, {false, 0}}, 3},
        // Sorted: P0 P0 P0 A1 A1 -> one call each material.
        {"one material a level", {{true, 1}, {false, 0}, {true, 1}, {false, 0}, {false, 0}}, 2},
        // Already in order: A0 A0 P0 P2 A2 -> A A, P P, A.
        {"in order", {{true, 0}, {true, 0}, {false, 0}, {false, 2}, {true, 2}}, 3},
        // Sorted: P-1 A-1 | A0 A0 P0 -> P, A A A, P.
        {"below zero", {{true, 0}, {false, -1}, {true, 0}, {true, -1}, {false, 0}}, 3},
    };
    // Forty, beyond what a sort handles by insertion alone: sprite i at z i % 2, additive when
    // i % 4 is 2 or 3. Each level, kept in tree order, alternates P A P A: 20 + 20 calls.
    Case forty{"forty", {}, 40};
    // Sprites 0, 2, 4 and 6 sit at z 0 as P A P A, and 1, 3, 5 and 7 at z 1 likewise. Level 0 ends
    // with the additive sprite 38 and level 1 begins with the plain sprite 1, so no call is saved
    // at the border. A sort that mixed up equal z would bring like materials together and lower
    // the count.
    for (int i = 0; i < 40; ++i) forty.sprites.push_back({i % 4 >= 2, static_cast<float>(i % 2)});
    cases.push_back(forty);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case a fresh start, which is why drawing is turned off again right after it.
        reset();
        director()->setDrawingEnabled(false);
        Scene* scene = Scene::create();
        director()->runWithScene(scene);
        for (const auto& [additive, z] : c.sprites) {
            Sprite* s = square();
            if (additive) s->setBlendFunc(BlendFunc::ADDITIVE);
            s->setGlobalZOrder(z);
            scene->addChild(s);
        }
        frames(1);
        EXPECT_EQ(director()->getRenderer()->getDrawnBatches(), c.calls);
    }
}

}  // namespace
