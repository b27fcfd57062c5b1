#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "DrawingFixture.h"
#include "EngineFixture.h"
#include "engine/CustomCommand.h"
#include "engine/GLContext.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/QuadCommand.h"
#include "engine/Renderer.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace cocos2d;

namespace {

// Which program state a queued quad command draws with.
enum class State {
    Shared,       // the plain program's shared state
    OtherProgram, // the shared state of another program
    OwnBare,      // a state of its own of the plain program, with no uniforms
    OwnUniform,   // a state of its own of the plain program with a uniform
};

// One command in queue order: a quad command of a material, or a custom command.
struct Queued {
    bool custom = false;
    unsigned texture = 1;
    State state = State::Shared;
    bool additive = false;
    float z = 0;
    unsigned alphaTexture = 0;
    size_t quads = 1;
};

Queued quad(unsigned texture = 1) { return Queued{false, texture}; }
Queued custom(float z = 0) {
    Queued q;
    q.custom = true;
    q.z = z;
    return q;
}
Queued with(Queued q, State state) {
    q.state = state;
    return q;
}
Queued additive(Queued q) {
    q.additive = true;
    return q;
}
Queued atZ(Queued q, float z) {
    q.z = z;
    return q;
}
Queued withAlpha(Queued q, unsigned alphaTexture) {
    q.alphaTexture = alphaTexture;
    return q;
}
Queued ofQuads(Queued q, size_t quads) {
    q.quads = quads;
    return q;
}

struct BatchCase {
    const char* name;
    std::vector<Queued> queue;
    size_t calls;  // counted by hand from the queue sorted by z (equal z in queue order)
};

const size_t kOneCall = Renderer::VBO_SIZE_QUADS;

const std::vector<BatchCase>& batchCases() {
    static const std::vector<BatchCase> cases = {
        {"oneMaterial", {quad(), quad(), quad()}, 1},
        {"textureBreaks", {quad(1), quad(2), quad(1)}, 3},
        {"aRunPerTexture", {quad(1), quad(1), quad(2), quad(2)}, 2},
        {"programBreaks", {quad(), with(quad(), State::OtherProgram), quad()}, 3},
        {"blendBreaks", {quad(), additive(quad()), quad()}, 3},
        {"blendJoinsItsLike", {additive(quad()), additive(quad()), quad()}, 2},
        {"alphaTextureBreaks", {withAlpha(quad(), 9), quad(), withAlpha(quad(), 9)}, 3},
        {"customCommandBreaks", {quad(), custom(), quad()}, 2},
        {"customCommandsAtTheEnds", {custom(), quad(), quad(), custom()}, 1},
        // Sorted: 2@0, 1@1, 1@1.
        {"zOrderJoins", {atZ(quad(1), 1), quad(2), atZ(quad(1), 1)}, 2},
        // Sorted: 1@0, 2@0, 1@1.
        {"zOrderBreaks", {atZ(quad(1), 1), quad(1), quad(2)}, 3},
        // Sorted: quad, quad, custom.
        {"zOrderTakesACustomCommandFromBetween", {quad(), custom(1), quad()}, 1},
        {"aBareStateOfItsOwnJoinsTheShared", {quad(), with(quad(), State::OwnBare), quad()}, 1},
        {"ownUniformsNeverJoin", {with(quad(), State::OwnUniform), with(quad(), State::OwnUniform)}, 2},
        {"aCommandWithoutQuadsBreaksNothing", {quad(1), ofQuads(quad(2), 0), quad(1)}, 1},
        {"aFullCallEndsTheBatch", {ofQuads(quad(), kOneCall), quad()}, 2},
        {"aCommandLargerThanACallIsSliced", {ofQuads(quad(), kOneCall * 2 + 1)}, 3},
        {"aCommandThatDoesNotFitStartsACall", {quad(), ofQuads(quad(), kOneCall), quad()}, 3},
        {"theLastSliceGoesOnWithTheNext", {ofQuads(quad(), kOneCall + 1), quad()}, 2},
    };
    return cases;
}

// The renderer alone, fed commands by hand and counting with no GL call; the programs are
// linked, so two programs have two names.
class RendererBatching : public EngineTest, public ::testing::WithParamInterface<BatchCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!GLContext::getInstance()->isAvailable()) {
            if (std::getenv("GAME_NO_DRAWING")) GTEST_SKIP() << "drawing switched off";
            FAIL() << "no offscreen GL context";
        }
    }
};

TEST_P(RendererBatching, CallsFollowTheMaterialRuns) {
    const BatchCase& c = GetParam();
    GLProgramCache* programs = GLProgramCache::getInstance();
    GLProgram* plain = programs->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    GLProgram* other = programs->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(plain->getProgram(), other->getProgram());
    GLProgramState* shared = GLProgramState::getOrCreateWithGLProgram(plain);
    GLProgramState* otherShared = GLProgramState::getOrCreateWithGLProgram(other);

    size_t totalQuads = 0;
    for (const Queued& q : c.queue) totalQuads += q.custom ? 0 : q.quads;
    std::vector<V3F_C4B_T2F_Quad> quads(totalQuads + 1);
    std::vector<QuadCommand> quadCommands(c.queue.size());
    std::vector<CustomCommand> customCommands(c.queue.size());
    int customRuns = 0;
    Renderer renderer;
    size_t next = 0;
    for (size_t i = 0; i < c.queue.size(); ++i) {
        const Queued& q = c.queue[i];
        if (q.custom) {
            customCommands[i].init(q.z);
            customCommands[i].func = [&customRuns] { ++customRuns; };
            renderer.addCommand(&customCommands[i]);
            continue;
        }
        GLProgramState* state = shared;
        if (q.state == State::OtherProgram) state = otherShared;
        if (q.state == State::OwnBare || q.state == State::OwnUniform) state = GLProgramState::create(plain);
        if (q.state == State::OwnUniform) state->setUniformFloat("u_tint", 0.5f);
        quadCommands[i].init(q.z, q.texture, state, q.additive ? BlendFunc::ADDITIVE : BlendFunc::ALPHA_PREMULTIPLIED,
                             quads.data() + next, static_cast<ssize_t>(q.quads), Mat4::IDENTITY);
        quadCommands[i].setAlphaTextureID(q.alphaTexture);
        renderer.addCommand(&quadCommands[i]);
        next += q.quads;
    }
    renderer.countWithoutDrawing();
    EXPECT_EQ(renderer.getDrawnBatches(), c.calls);
    EXPECT_EQ(renderer.getDrawnVertices(), totalQuads * 4);
    EXPECT_EQ(customRuns, 0);  // nothing drawn, nothing run
    EXPECT_EQ(renderer.getQueuedCommandCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Queues, RendererBatching, ::testing::ValuesIn(batchCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A sheet of two 4 x 4 pictures, red on the left and green on the right.
class SheetBatchDrawTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        testimages::Bytes pixels;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                pixels.insert(pixels.end(), {static_cast<unsigned char>(x < 4 ? 255 : 0),
                                             static_cast<unsigned char>(x < 4 ? 0 : 255), 0, 255});
        const std::string sheet = file("sheet.png", testimages::png(8, 4, 4, pixels));
        red_ = SpriteFrame::create(sheet, Rect(0, 0, 4, 4));
        green_ = SpriteFrame::create(sheet, Rect(4, 0, 4, 4));
        ASSERT_NE(red_, nullptr);
        ASSERT_NE(green_, nullptr);
    }
    // Twice its picture's size, its lower left corner at (x, y).
    Sprite* picture(SpriteFrame* frame, float x, float y) const {
        Sprite* s = Sprite::createWithSpriteFrame(frame);
        s->setAnchorPoint(Vec2::ZERO);
        s->setPosition(x, y);
        s->setScale(2);
        return s;
    }
    size_t calls() const { return director()->getRenderer()->getDrawnBatches(); }

    SpriteFrame* red_ = nullptr;
    SpriteFrame* green_ = nullptr;
};

// Drawn by nodes of different kinds in turn, the sheet's pictures take one call, and each quad
// is taken to the world by its own node's transform.
TEST_F(SheetBatchDrawTest, NodesOfOneSheetShareACallAndEachLandsWhereItsTransformSays) {
    Sprite* left = picture(red_, 2, 2);  // x 2..9, y 2..9
    ui::Scale9Sprite* panel = ui::Scale9Sprite::createWithSpriteFrame(green_);  // nine quads, x 20..39, y 2..13
    ASSERT_NE(panel, nullptr);
    panel->setPreferredSize(Size(20, 12));
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setPosition(20, 2);
    Node* turned = Node::create();  // turns the last picture a quarter clockwise about (50, 30)
    turned->setPosition(50, 30);
    turned->setRotation(90);
    turned->addChild(picture(green_, 0, 0));  // x 50..57, y 22..29 once turned
    scene_->addChild(left);
    scene_->addChild(panel);
    scene_->addChild(turned);
    render();

    EXPECT_EQ(calls(), 1u);
    EXPECT_EQ(director()->getRenderer()->getDrawnVertices(), (1 + 9 + 1) * 4u);
    EXPECT_TRUE(colorNear(pixel(5, 5), 255, 0, 0));
    EXPECT_TRUE(colorNear(pixel(11, 5), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(30, 8), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(21, 12), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(30, 15), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(53, 25), 0, 255, 0));
    EXPECT_TRUE(colorNear(pixel(53, 33), 0, 0, 0));  // where it stood before turning
    EXPECT_TRUE(colorNear(pixel(45, 25), 0, 0, 0));
}

// A sprite made without a picture shows nothing until it is given a rectangle: until then it
// parts no batch; after, its white square is drawn between the two pictures.
TEST_F(SheetBatchDrawTest, ASpriteWithNothingToShowPartsNoBatch) {
    Sprite* blank = Sprite::create();
    blank->setAnchorPoint(Vec2::ZERO);
    blank->setPosition(30, 30);
    scene_->addChild(picture(red_, 2, 2));
    scene_->addChild(blank);
    scene_->addChild(picture(red_, 12, 2));
    render();
    EXPECT_EQ(calls(), 1u);
    EXPECT_TRUE(colorNear(pixel(31, 31), 0, 0, 0));
    EXPECT_TRUE(colorNear(pixel(15, 5), 255, 0, 0));

    blank->setTextureRect(Rect(0, 0, 4, 4));
    render();
    EXPECT_EQ(calls(), 3u);
    EXPECT_TRUE(colorNear(pixel(31, 31), 255, 255, 255));
    EXPECT_TRUE(colorNear(pixel(15, 5), 255, 0, 0));
}

}  // namespace
