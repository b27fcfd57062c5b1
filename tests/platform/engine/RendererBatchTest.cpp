#include <gtest/gtest.h>

#include <algorithm>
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

// The engine's sprite stages, but with a second sampler read (to no effect): a program that
// takes no texture slots, so that each texture is a material of its own.
const char* kOneTextureVertex =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() { gl_Position = CC_PMatrix * a_position; v_fragmentColor = a_color; v_texCoord = a_texCoord; }\n";
const char* kOneTextureFragment =
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() { gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord) "
    "+ 0.0 * texture2D(CC_Texture1, v_texCoord); }\n";

// The sprite stages with a varying of the slot variant's name declared already: the program takes
// slots, but its slot variant does not compile.
const char* kClashingVertex =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nvarying float v_texSlot;\n"
    "void main() { gl_Position = CC_PMatrix * a_position; v_fragmentColor = a_color; v_texCoord = a_texCoord; "
    "v_texSlot = 0.0; }\n";
const char* kClashingFragment =
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nvarying float v_texSlot;\n"
    "void main() { gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord); }\n";

// Built once from the sources and kept for the whole program, as the cache keeps its own.
GLProgram* keptProgram(const char* vertex, const char* fragment) {
    GLProgram* program = GLProgram::createWithByteArrays(vertex, fragment);
    if (program) program->retain();
    return program;
}

GLProgram* clashingProgram() {
    static GLProgram* program = keptProgram(kClashingVertex, kClashingFragment);
    return program;
}

GLProgram* oneTextureProgram() {
    static GLProgram* program = keptProgram(kOneTextureVertex, kOneTextureFragment);
    return program;
}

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
    // Where each of its quads lies in the command's space (all at the origin unless placed),
    // and the command's transform to the world.
    Rect rect;
    float step = 0;  // quad i of the command i steps to the right of the first
    Mat4 transform;
};

Queued quad(unsigned texture = 1) {
    Queued q;
    q.texture = texture;
    return q;
}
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
// A 10 x 10 square with its lower left corner at (x, y).
Queued at(Queued q, float x, float y, float size = 10) {
    q.rect = Rect(x, y, size, size);
    return q;
}
Queued spread(Queued q, size_t quads, float step) {
    q.quads = quads;
    q.step = step;
    return q;
}
Queued moved(Queued q, float dx, float dy) {
    q.transform = Mat4::translation(dx, dy) * q.transform;
    return q;
}
// Turned counter-clockwise about the centre of its square.
Queued turned(Queued q, float degrees) {
    const float cx = q.rect.origin.x + q.rect.size.width / 2;
    const float cy = q.rect.origin.y + q.rect.size.height / 2;
    q.transform = Mat4::translation(cx, cy) * Mat4::rotationZ(degrees * 3.14159265f / 180) *
                  Mat4::translation(-cx, -cy) * q.transform;
    return q;
}

struct BatchCase {
    const char* name;
    std::vector<Queued> queue;
    // Counted by hand from the queue sorted by z (equal z in queue order): a quad command goes
    // into the newest open batch of its material when that has room and the command's box in
    // the world is more than a unit from the box of every command of the batches opened after
    // it; else it opens a batch. With `slots`, the commands' program takes texture slots: a
    // batch takes commands of up to four textures of its program and blend.
    size_t calls;
    bool slots = false;
};

const size_t kOneCall = Renderer::VBO_SIZE_QUADS;

// Texture 1 at the origin, `between` of texture 2 in a row apart from it and from one another
// (x 20 on, 20 apart) and one more of texture 2 above the row's start, so that their box
// spans the gap between; then texture 1 in that gap, apart from each of them.
std::vector<Queued> checkedAgainst(size_t between) {
    std::vector<Queued> queue = {at(quad(1), 0, 0)};
    for (size_t i = 0; i < between; ++i) queue.push_back(at(quad(2), 20.0f * static_cast<float>(i + 1), 0));
    queue.push_back(at(quad(2), 20, 40));
    queue.push_back(at(quad(1), 20, 20));
    return queue;
}

// Texture 1 at the origin, then textures 2 on in their own places, then texture 1 apart from all.
std::vector<Queued> materialsApart(unsigned others) {
    std::vector<Queued> queue = {at(quad(1), 0, 0)};
    for (unsigned t = 2; t < others + 2; ++t) queue.push_back(at(quad(t), 20.0f * static_cast<float>(t), 0));
    queue.push_back(at(quad(1), 0, 40));
    return queue;
}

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
        // What may be drawn with an earlier batch of its material: squares x 0..10 and 20..30.
        {"aQuadApartFromTheLaterBatchJoinsTheEarlier", {at(quad(1), 0, 0), at(quad(2), 20, 0), at(quad(1), 40, 0)}, 2},
        {"aQuadOverTheLaterBatchStaysAfterIt", {at(quad(1), 0, 0), at(quad(2), 20, 0), at(quad(1), 25, 5)}, 3},
        {"overlappingItsOwnBatchIsNoBar", {at(quad(1), 0, 0), at(quad(2), 20, 0), at(quad(1), 5, 5)}, 2},
        {"touchingEdgesCountAsOverlap", {at(quad(1), 0, 0), at(quad(2), 20, 0), at(quad(1), 30, 0)}, 3},
        {"touchingCornersCountAsOverlap", {at(quad(1), 0, 0), at(quad(2), 20, 0), at(quad(1), 30, 10)}, 3},
        {"aGapOfAUnitCountsAsOverlap", {at(quad(1), 0, 0), at(quad(2), 20, 0), at(quad(1), 20, 11)}, 3},
        {"aGapOfMoreThanAUnitIsApart", {at(quad(1), 0, 0), at(quad(2), 20, 0), at(quad(1), 20, 11.5f)}, 2},
        {"everyLaterBatchIsInTheWay",
         {at(quad(1), 0, 0), at(quad(2), 20, 0), at(quad(3), 40, 0), at(quad(1), 45, 5)}, 4},
        {"aQuadPassesTwoLaterBatches",
         {at(quad(1), 0, 0), at(quad(2), 20, 0), at(quad(3), 40, 0), at(quad(1), 60, 0)}, 3},
        {"everyCommandOfALaterBatchIsInTheWay",
         {at(quad(1), 0, 0), at(quad(2), 20, 0), at(quad(2), 20, 40), at(quad(1), 25, 45)}, 3},
        {"aQuadPassesTheBatchAnOverlapOpened",
         {at(quad(1), 0, 0), at(quad(2), 20, 0), at(quad(1), 25, 5), at(quad(2), 60, 0)}, 3},
        // Squares x 40..50, 30..40, 20..30: the last on the later batch.
        {"everyQuadOfACommandIsInItsBox",
         {at(quad(1), 0, 0), at(quad(2), 20, 0), spread(at(quad(1), 40, 0), 3, -10)}, 3},
        {"aCommandOfQuadsApartJoins", {at(quad(1), 0, 0), at(quad(2), 20, 0), spread(at(quad(1), 40, 0), 3, 20)}, 2},
        // Squares x 60..70, 40..50, 20..30 of the later batch.
        {"everyQuadOfALaterCommandIsInTheWay",
         {at(quad(1), 0, 0), spread(at(quad(2), 60, 0), 3, -20), at(quad(1), 25, 5)}, 3},
        {"aCustomCommandBetweenDrawsTheOpenBatches",
         {at(quad(1), 0, 0), at(quad(2), 20, 0), custom(), at(quad(1), 40, 0)}, 3},
        {"aQuadWithUniformsOfItsOwnIsInTheWay",
         {at(quad(1), 0, 0), with(at(quad(2), 20, 0), State::OwnUniform), at(quad(1), 25, 5)}, 3},
        {"aQuadWithUniformsOfItsOwnIsPassed",
         {at(quad(1), 0, 0), with(at(quad(2), 20, 0), State::OwnUniform), at(quad(1), 40, 0)}, 2},
        // The box is where the transform takes the square: x 20..30 moved to 60..70, and back.
        {"aQuadMovedAwayFromTheLaterBatchJoins",
         {at(quad(1), 0, 0), at(quad(2), 20, 0), moved(at(quad(1), 20, 0), 40, 0)}, 2},
        {"aQuadMovedOntoTheLaterBatchStays",
         {at(quad(1), 0, 0), at(quad(2), 20, 0), moved(at(quad(1), 60, 0), -40, 0)}, 3},
        // Square x 32..42 is 2 from the later one; turned by 45 degrees it reaches x 29.9.
        {"anUnturnedQuadKeepsApart", {at(quad(1), 0, 0), at(quad(2), 20, 0), at(quad(1), 32, 0)}, 2},
        {"aTurnedQuadsBoxReachesTheLaterBatch",
         {at(quad(1), 0, 0), at(quad(2), 20, 0), turned(at(quad(1), 32, 0), 45)}, 3},
        {"aTurnedQuadApartJoins", {at(quad(1), 0, 0), at(quad(2), 20, 0), turned(at(quad(1), 40, 0), 45)}, 2},
        // An earlier batch takes no more than one call's worth.
        {"anEarlierBatchWithRoomForOneTakesOne",
         {ofQuads(at(quad(1), 0, 0), kOneCall - 1), at(quad(2), 20, 0), at(quad(1), 40, 0)}, 2},
        {"anEarlierBatchWithRoomForOneTakesNoTwo",
         {ofQuads(at(quad(1), 0, 0), kOneCall - 1), at(quad(2), 20, 0), ofQuads(at(quad(1), 40, 0), 2)}, 3},
        {"aFullEarlierBatchTakesNoMore",
         {ofQuads(at(quad(1), 0, 0), kOneCall), at(quad(2), 20, 0), at(quad(1), 40, 0)}, 3},
        {"theSlicesOfALargeCommandAreInTheWay",
         {at(quad(1), 0, 0), ofQuads(at(quad(2), 20, 0), kOneCall + 1), at(quad(1), 25, 5)}, 4},
        {"theSlicesOfALargeCommandArePassed",
         {at(quad(1), 0, 0), ofQuads(at(quad(2), 20, 0), kOneCall + 1), at(quad(1), 40, 0)}, 3},
        // What stays open: a few batches, checked against a few boxes.
        {"asManyMaterialsAsMayBeOpen", materialsApart(Renderer::MAX_OPEN_BATCHES - 1),
         Renderer::MAX_OPEN_BATCHES},
        {"oneMaterialMoreDrawsTheOldest", materialsApart(Renderer::MAX_OPEN_BATCHES),
         Renderer::MAX_OPEN_BATCHES + 2},
        {"asManyBoxesAsAreChecked", checkedAgainst(Renderer::MAX_CHECKED_PARTS - 1), 2},
        {"oneBoxMoreOpensABatch", checkedAgainst(Renderer::MAX_CHECKED_PARTS), 3},
        // Texture slots.
        {"texturesTakeSlotsOfOneCall", {quad(1), quad(2), quad(1), quad(3)}, 1, true},
        {"fourTexturesToACall", {quad(1), quad(2), quad(3), quad(4), quad(2), quad(1)}, 1, true},
        {"aFifthTextureOpensACall", {quad(1), quad(2), quad(3), quad(4), quad(5)}, 2, true},
        // The fifth, over the others, opens a batch; texture 1 after it joins that one.
        {"theNewestBatchWithRoomTakesIt", {quad(1), quad(2), quad(3), quad(4), quad(5), quad(1)}, 2, true},
        {"slotsKeepTheBlend", {quad(1), additive(quad(2)), quad(1)}, 3, true},
        {"slotsKeepTheProgram", {quad(1), with(quad(2), State::OtherProgram), quad(3)}, 3, true},
        {"anAlphaTextureTakesNoSlot", {quad(1), withAlpha(quad(2), 9), quad(1)}, 3, true},
        {"uniformsOfItsOwnTakeNoSlot", {quad(1), with(quad(2), State::OwnUniform), quad(3)}, 3, true},
        {"aBareStateOfItsOwnTakesASlot", {quad(1), with(quad(2), State::OwnBare)}, 1, true},
        // Taking a slot of an earlier batch is moving before the later ones: only where none is.
        {"aNewTexturePassesALaterBatchApart",
         {at(quad(1), 0, 0), additive(at(quad(2), 20, 0)), at(quad(3), 40, 0)}, 2, true},
        {"aNewTextureOverALaterBatchStaysAfterIt",
         {at(quad(1), 0, 0), additive(at(quad(2), 20, 0)), at(quad(3), 25, 5)}, 3, true},
        {"aCustomCommandStillDrawsTheSlottedBatch", {quad(1), quad(2), custom(), quad(3)}, 2, true},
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
    GLProgram* plain = c.slots ? programs->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP)
                               : oneTextureProgram();
    GLProgram* other = programs->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(plain->takesTextureSlots(), c.slots);
    ASSERT_NE(plain->getProgram(), other->getProgram());
    GLProgramState* shared = GLProgramState::getOrCreateWithGLProgram(plain);
    GLProgramState* otherShared = GLProgramState::getOrCreateWithGLProgram(other);

    size_t totalQuads = 0;
    for (const Queued& q : c.queue) totalQuads += q.custom ? 0 : q.quads;
    std::vector<V3F_C4B_T2F_Quad> quads(totalQuads + 1);
    size_t placed = 0;
    for (const Queued& q : c.queue) {
        if (q.custom) continue;
        const float x0 = q.rect.origin.x, y0 = q.rect.origin.y;
        const float x1 = x0 + q.rect.size.width, y1 = y0 + q.rect.size.height;
        for (size_t i = 0; i < q.quads; ++i, ++placed) {
            const float dx = q.step * static_cast<float>(i);
            quads[placed].bl.vertices = Vec3(x0 + dx, y0, 0);
            quads[placed].tl.vertices = Vec3(x0 + dx, y1, 0);
            quads[placed].br.vertices = Vec3(x1 + dx, y0, 0);
            quads[placed].tr.vertices = Vec3(x1 + dx, y1, 0);
        }
    }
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
                             quads.data() + next, static_cast<ssize_t>(q.quads), q.transform);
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

// A sprite made without a picture shows nothing until it is given a rectangle; after, its white
// square is drawn between the two pictures, under the second, which keeps its place after it:
// with the sprites' program each texture has a slot of one call, with one that takes no slots
// the white square parts the batch.
TEST_F(SheetBatchDrawTest, ASpriteWithNothingToShowPartsNoBatch) {
    red_->retain();  // past the first pass's frame, whose sprites held it
    for (const bool slots : {true, false}) {
        SCOPED_TRACE(slots ? "texture slots" : "one texture a call");
        scene_->removeAllChildren();
        Sprite* blank = Sprite::create();
        blank->setAnchorPoint(Vec2::ZERO);
        blank->setPosition(18, 8);  // x 18..21, y 8..11 once given its 4 x 4 rectangle
        Sprite* sprites[] = {picture(red_, 2, 2), blank, picture(red_, 12, 2)};  // the last x 12..19, y 2..9
        for (Sprite* s : sprites) {
            if (!slots) s->setGLProgramState(GLProgramState::getOrCreateWithGLProgram(oneTextureProgram()));
            scene_->addChild(s);
        }
        render();
        EXPECT_EQ(calls(), 1u);
        EXPECT_TRUE(colorNear(pixel(21, 11), 0, 0, 0));
        EXPECT_TRUE(colorNear(pixel(15, 5), 255, 0, 0));

        blank->setTextureRect(Rect(0, 0, 4, 4));
        render();
        EXPECT_EQ(calls(), slots ? 1u : 3u);
        EXPECT_TRUE(colorNear(pixel(21, 11), 255, 255, 255));
        EXPECT_TRUE(colorNear(pixel(18, 8), 255, 0, 0));
        EXPECT_TRUE(colorNear(pixel(15, 5), 255, 0, 0));
    }
    red_->release();
}

// Draws nothing; the custom command it queues makes the renderer draw what was queued before.
class Barrier : public Node {
public:
    static Barrier* create() {
        auto* barrier = new Barrier();
        barrier->autorelease();
        return barrier;
    }
    void draw(Renderer* renderer, const Mat4&, uint32_t) override {
        command_.init(getGlobalZOrder());
        renderer->addCommand(&command_);
    }

private:
    CustomCommand command_;
};

// Squares of three textures, each a material of its own, see-through so that the order of any
// two on one pixel shows.
class InterleavedDrawTest : public DrawingTest {
protected:
    enum Colour { Red, Green, Blue };
    // The sprites' own program, one that takes no texture slots, or one whose slot variant
    // does not build.
    enum class Program { Slots, OneTexture, NoVariant };
    struct Piece {
        Colour colour;
        float x, y;  // centre
        float size;
        float degrees = 0;
    };

    void SetUp() override {
        DrawingTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        files_[Red] = file("red.png", testimages::solidPng(4, 4, 255, 0, 0, 255));
        files_[Green] = file("green.png", testimages::solidPng(4, 4, 0, 255, 0, 255));
        files_[Blue] = file("blue.png", testimages::solidPng(4, 4, 0, 0, 255, 255));
    }

    // The pieces in tree order, a barrier after each one when `inQueueOrder`, so that each is
    // drawn alone and in turn, with the program. The frame's bytes.
    std::vector<unsigned char> draw(const std::vector<Piece>& pieces, bool inQueueOrder, Program program) {
        scene_->removeAllChildren();
        for (const Piece& p : pieces) {
            Sprite* s = Sprite::create(files_[p.colour]);
            EXPECT_NE(s, nullptr);
            if (!s) return {};
            s->setScale(p.size / 4);
            s->setPosition(p.x, p.y);
            s->setRotation(p.degrees);
            s->setOpacity(160);
            if (program != Program::Slots)
                s->setGLProgramState(GLProgramState::getOrCreateWithGLProgram(
                    program == Program::OneTexture ? oneTextureProgram() : clashingProgram()));
            scene_->addChild(s);
            if (inQueueOrder) scene_->addChild(Barrier::create());
        }
        render();
        if (HasFatalFailure()) return {};
        return std::vector<unsigned char>(frame_->getData(), frame_->getData() + frame_->getDataLen());
    }
    size_t calls() const { return director()->getRenderer()->getDrawnBatches(); }

    std::string files_[3];

    // The frame drawn as the renderer batches it is the frame drawn in queue order, and has
    // something to show.
    void expectQueueOrderPixels(const std::vector<Piece>& pieces, size_t batchedCalls, Program program) {
        SCOPED_TRACE(program == Program::Slots ? "texture slots"
                     : program == Program::OneTexture ? "one texture a call" : "no slot variant");
        if (program == Program::NoVariant) {
            ASSERT_TRUE(clashingProgram()->takesTextureSlots());
            ASSERT_EQ(clashingProgram()->getTextureSlotVariant(), nullptr);
        }
        const std::vector<unsigned char> batched = draw(pieces, false, program);
        EXPECT_EQ(calls(), batchedCalls);
        const std::vector<unsigned char> inOrder = draw(pieces, true, program);
        EXPECT_EQ(calls(), pieces.size());
        ASSERT_EQ(batched.size(), inOrder.size());
        ASSERT_EQ(batched.size(), 64u * 64u * 4u);
        size_t differing = 0, shown = 0;
        for (size_t i = 0; i < batched.size(); i += 4) {
            if (!std::equal(&batched[i], &batched[i] + 4, &inOrder[i])) {
                if (differing++ == 0)
                    ADD_FAILURE() << "pixel " << (i / 4) % 64 << ", " << 63 - (i / 4) / 64 << " differs";
            }
            if (inOrder[i] || inOrder[i + 1] || inOrder[i + 2]) ++shown;
        }
        EXPECT_EQ(differing, 0u);
        EXPECT_GT(shown, 300u);
    }
};

// Six cells of an icon (red, x 2..9 in the first) and a label over its corner (green, x 7..12),
// then a red square over the first label (x 10..17), a green one turned 45 degrees whose
// corner reaches into that (x 16.2 on, at y 14; x 19.5 on unturned), and a blue square with a
// red one over its lower edge. Taking no texture slots, the cells' icons and labels take a call
// each and each of the four after them must stay after what it covers: 6 calls for 16 squares.
// With slots, the three textures share one call; when the program's slot variant does not
// build, that batch is drawn a call for each run of one texture, here every square.
TEST_F(InterleavedDrawTest, CellsDrawnWithTheirMaterialsBatchedShowTheQueueOrderPixels) {
    std::vector<Piece> pieces;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            pieces.push_back({Red, 6.0f + 20 * c, 6.0f + 20 * r, 8});
            pieces.push_back({Green, 10.0f + 20 * c, 10.0f + 20 * r, 6});
        }
    pieces.push_back({Red, 14, 14, 8});
    pieces.push_back({Green, 27.5f, 14, 16, 45});
    pieces.push_back({Blue, 50, 50, 10});
    pieces.push_back({Red, 50, 44, 8});
    expectQueueOrderPixels(pieces, 6, Program::OneTexture);
    expectQueueOrderPixels(pieces, 1, Program::Slots);
    expectQueueOrderPixels(pieces, pieces.size(), Program::NoVariant);
}

// The same squares piled, each over the one before: nothing may move, so each takes a call of
// its own, or a slot of one call.
TEST_F(InterleavedDrawTest, PiledSquaresAreDrawnInQueueOrder) {
    std::vector<Piece> pieces;
    const float sizes[] = {8, 6};
    for (int i = 0; i < 12; ++i)
        pieces.push_back({i % 2 ? Green : Red, 8.0f + 3 * i, 8.0f + 3 * i, sizes[i % 2]});
    pieces.push_back({Red, 44, 44, 8});
    pieces.push_back({Green, 47, 47, 16, 45});
    expectQueueOrderPixels(pieces, pieces.size(), Program::OneTexture);
    expectQueueOrderPixels(pieces, 1, Program::Slots);
    expectQueueOrderPixels(pieces, pieces.size(), Program::NoVariant);
}
}  // namespace
