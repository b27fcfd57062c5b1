#pragma once
#include <cstddef>
#include <sys/types.h>
#include <vector>

#include "engine/Types.h"
#include "engine/VertexTypes.h"

namespace cocos2d {

class RenderCommand;
class QuadCommand;

// Collects the commands queued during a visit and draws them at the end of the frame, in
// order of global z (stable). Quads of consecutive quad commands of one material are moved to
// the world on the CPU (unless their command's transform is the identity: already there) and
// drawn with one glDrawElements; custom commands run in between.
// The counters (quad draw calls and their vertices) describe the last render and are kept even when drawing is off, so tests and
// benchmarks can see the batching without a GPU.
class Renderer {
public:
    // Quads one draw call can take (16-bit indices).
    static constexpr size_t VBO_SIZE_QUADS = 10922;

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
    void setupBuffers();
    void flushQuads();
    // The command's quads into the current batch, or a new one when its material differs.
    void queueQuads(const QuadCommand* quad);
    // Quads [first, first + count) of the command, which fit the current batch.
    void appendQuads(const QuadCommand* cmd, size_t first, size_t count);
    void sortQueue();
    void run();
    bool drawsGL() const;

    std::vector<RenderCommand*> queue_;
    // One call's worth of quads, from the first drawn batch on.
    std::vector<V3F_C4B_T2F_Quad> batchQuads_;
    // Quads in the current batch; batchQuads_ holds them only when they are drawn.
    size_t batchQuadCount_ = 0;
    struct SortKey {
        float order;
        size_t position;
        RenderCommand* command;
    };
    std::vector<SortKey> sortKeys_;
    const QuadCommand* batchFirst_ = nullptr;
    unsigned int vbo_ = 0;
    unsigned int ibo_ = 0;
    Color4F clearColor_{0, 0, 0, 1};
    size_t drawnBatches_ = 0;
    size_t drawnVertices_ = 0;
    bool countOnly_ = false;
    bool drawing_ = false;  // drawsGL() for the render under way
};

}  // namespace cocos2d
