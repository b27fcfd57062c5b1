#pragma once
#include <cstddef>
#include <cstdint>
#include <sys/types.h>
#include <vector>

#include "engine/Types.h"
#include "engine/VertexTypes.h"

namespace cocos2d {

class RenderCommand;
class QuadCommand;

// Collects the commands queued during a visit and draws them at the end of the frame, in
// order of global z (stable). Quads of quad commands of one material are moved to the world on
// the CPU (unless their command's transform is the identity: already there) and drawn with one
// glDrawElements: a run of consecutive commands, and also a command that matches a batch opened
// earlier and still open, when its box in the world is more than a unit from the box of every
// command of the batches opened after that one (drawing it before them then changes no pixel).
// A batch of a program that takes texture slots also takes quads of other textures of the same
// program and blend, up to four textures a call, each quad sampling its own.
// Open batches are drawn in the order they were opened; any other command draws them all
// first, then runs. What stays open is bounded, so that a frame costs in step with its commands.
// The counters (quad draw calls and their vertices) describe the last render and are kept even when drawing is off, so tests and
// benchmarks can see the batching without a GPU.
class Renderer {
public:
    // Quads one draw call can take (16-bit indices).
    static constexpr size_t VBO_SIZE_QUADS = 10922;
    // Batches open at once (a power of two); opening one more draws the oldest.
    static constexpr size_t MAX_OPEN_BATCHES = 32;
    // Boxes a command is checked against to join an earlier batch; past that it opens a batch.
    static constexpr size_t MAX_CHECKED_PARTS = 128;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The command must stay alive until render() has run.
    void addCommand(RenderCommand* command);
    // Draws and empties the queue.
    void render();
    // Batches and counts like render() but issues no GL call (no view, drawing off).
    void countWithoutDrawing();
    // Empties the queue without drawing.
    void clean();

    void setClearColor(const Color4F& color) { clearColor_ = color; }
    const Color4F& getClearColor() const { return clearColor_; }
    // Clears colour, depth and stencil of the current framebuffer.
    void clear();

    size_t getDrawnBatches() const { return drawnBatches_; }
    size_t getDrawnVertices() const { return drawnVertices_; }
    size_t getQueuedCommandCount() const { return queue_.size(); }

private:
    // An axis-aligned box in the world.
    struct Box {
        float minX;
        float minY;
        float maxX;
        float maxY;
    };
    // Quads [first, first + count) of a command, drawn in a batch.
    struct Part {
        const QuadCommand* command;
        uint32_t first;  // a command's quads fit memory, far below 2^32
        uint32_t count;
        Box box;  // known once boxed
        unsigned slot;  // which of the batch's textures it samples
    };
    struct Batch {
        const QuadCommand* material = nullptr;  // its first command
        size_t quadCount = 0;
        std::vector<Part> parts;
        // The boxes of parts [0, boxedParts) and their union.
        size_t boxedParts = 0;
        Box box{};
        // The textures its parts sample, the first command's first.
        unsigned textures[4] = {};
        unsigned textureCount = 0;
        // The slot of `texture`, or the next one when it is new and there is room; -1 when full.
        int slotFor(unsigned texture) const;
    };

    void setupBuffers();
    // Where the command's quads go: a batch of its material when one may take them, else a new one.
    void queueQuads(const QuadCommand* quad);
    // The newest open batch of the command's material when it has room for `count` quads and no
    // quad of a later batch is near the command's box; -1 when there is none. `box` is the
    // command's when `boxKnown` comes back true.
    ptrdiff_t joinableBatch(const QuadCommand* quad, size_t count, Box& box, bool& boxKnown);
    // Open batch `index`, 0 the oldest.
    Batch& open(size_t index) { return batches_[slotOf(index)]; }
    size_t slotOf(size_t index) const { return (firstOpen_ + index) % MAX_OPEN_BATCHES; }
    // Open batch `index`, boxed up to its last part.
    const Batch& boxed(size_t index);
    // `box` for the batch's first part without one.
    void boxNextPart(Batch& batch, const Box& box);
    Box boxOf(const QuadCommand* cmd, size_t first, size_t count) const;
    // Whether the two boxes are far enough apart that no pixel can be in both.
    static bool apart(const Box& a, const Box& b);
    // A new batch after the open ones, drawing the oldest when all are in use.
    Batch& openBatch(const QuadCommand* material);
    void addPart(Batch& batch, const QuadCommand* cmd, size_t first, size_t count, unsigned slot = 0);
    // Draws the oldest open batch.
    void flushOldest();
    // Draws every open batch, oldest first.
    void flushAll();
    void drawBatch(Batch& batch);
    // Draws quads [first, first + count) of the call's buffer, uploaded already.
    void drawQuads(size_t first, size_t count);
    void sortQueue();
    void run();
    bool drawsGL() const;

    std::vector<RenderCommand*> queue_;
    // One call's worth of quads, from the first drawn batch on: the batch drawn, in the world.
    std::vector<V3F_C4B_T2F_Quad> batchQuads_;
    // The texture slot of each vertex of batchQuads_, for a call of several textures.
    std::vector<float> batchSlots_;
    struct SortKey {
        float order;
        size_t position;
        RenderCommand* command;
    };
    std::vector<SortKey> sortKeys_;
    // A ring of the open batches from firstOpen_ on, oldest first; each keeps its parts'
    // storage from frame to frame.
    Batch batches_[MAX_OPEN_BATCHES];
    // The material of each open batch's first command, by slot: the scan for a batch to join.
    uint32_t materialIDs_[MAX_OPEN_BATCHES] = {};
    uint32_t slotFamilies_[MAX_OPEN_BATCHES] = {};
    size_t firstOpen_ = 0;
    size_t openCount_ = 0;
    unsigned int vbo_ = 0;
    unsigned int ibo_ = 0;
    unsigned int slotVbo_ = 0;
    Color4F clearColor_{0, 0, 0, 1};
    size_t drawnBatches_ = 0;
    size_t drawnVertices_ = 0;
    bool countOnly_ = false;
    bool drawing_ = false;  // drawsGL() for the render under way
};

}  // namespace cocos2d
