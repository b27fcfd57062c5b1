#include "engine/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "engine/CustomCommand.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/GLStateCache.h"
#include "engine/QuadCommand.h"

namespace cocos2d {

Renderer::Renderer() {
    for (size_t i = 0; i < MAX_OPEN_BATCHES; ++i) order_[i] = i;
}

Renderer::~Renderer() {
    if (GL::isDrawing()) {
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (ibo_) glDeleteBuffers(1, &ibo_);
    }
}

void Renderer::addCommand(RenderCommand* command) {
    if (command) queue_.push_back(command);
}

void Renderer::clean() {
    queue_.clear();
    for (size_t i = 0; i < openCount_; ++i) {
        Batch& batch = batches_[order_[i]];
        batch.material = nullptr;
        batch.quadCount = 0;
        batch.boxedParts = 0;
        batch.parts.clear();
    }
    openCount_ = 0;
}

void Renderer::clear() {
    if (!GL::isDrawing()) return;
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::setupBuffers() {
    if (vbo_ || !GL::isDrawing()) return;
    std::vector<GLushort> indices(VBO_SIZE_QUADS * 6);
    for (size_t i = 0; i < VBO_SIZE_QUADS; ++i) {
        const auto base = static_cast<GLushort>(i * 4);
        GLushort* q = &indices[i * 6];
        q[0] = base;
        q[1] = static_cast<GLushort>(base + 1);
        q[2] = static_cast<GLushort>(base + 2);
        q[3] = static_cast<GLushort>(base + 3);
        q[4] = static_cast<GLushort>(base + 2);
        q[5] = static_cast<GLushort>(base + 1);
    }
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(VBO_SIZE_QUADS * sizeof(V3F_C4B_T2F_Quad)), nullptr,
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
}

namespace {
// Boxes nearer than this (world units) count as overlapping: touching quads may share a pixel
// centre on their common edge, and snapping the vertices to the rasteriser's sub-pixel grid
// moves an edge by up to 1/32 pixel (the least precision GLES allows). A gap above a unit stays
// open down to a sixteenth of a pixel per unit.
constexpr float kApart = 1.0f;
}  // namespace

void Renderer::drawBatch(Batch& batch) {
    const QuadCommand* first = batch.material;
    const size_t count = batch.quadCount;
    batch.material = nullptr;
    batch.quadCount = 0;
    batch.boxedParts = 0;
    if (count == 0) {
        batch.parts.clear();
        return;
    }
    ++drawnBatches_;
    drawnVertices_ += count * 4;
    if (!drawing_) {
        batch.parts.clear();
        return;
    }
    // The buffer holds one call's worth from the first drawn batch on.
    if (batchQuads_.size() < VBO_SIZE_QUADS) batchQuads_.resize(VBO_SIZE_QUADS);
    V3F_C4B_T2F_Quad* out = batchQuads_.data();
    for (const Part& part : batch.parts) {
        const V3F_C4B_T2F_Quad* quads = part.command->getQuads() + part.first;
        if (part.command->isInWorld()) {
            // Already in world space (a sprite moves its own quad once per change).
            std::memcpy(out, quads, part.count * sizeof(V3F_C4B_T2F_Quad));
        } else {
            const Mat4& mv = part.command->getModelView();
            for (size_t i = 0; i < part.count; ++i) {
                out[i] = quads[i];
                out[i].tl.vertices = mv.transformPoint(quads[i].tl.vertices);
                out[i].bl.vertices = mv.transformPoint(quads[i].bl.vertices);
                out[i].tr.vertices = mv.transformPoint(quads[i].tr.vertices);
                out[i].br.vertices = mv.transformPoint(quads[i].br.vertices);
            }
        }
        out += part.count;
    }
    batch.parts.clear();
    setupBuffers();
    // The quads are in world space already, so the program sees an identity model-view.
    GL::bindTexture2D(first->getTextureID());
    if (first->getAlphaTextureID()) GL::bindTexture2DN(1, first->getAlphaTextureID());
    GL::blendFunc(first->getBlendType().src, first->getBlendType().dst);
    if (GLProgramState* state = first->getGLProgramState()) state->apply(Mat4::IDENTITY);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(V3F_C4B_T2F_Quad)),
                    batchQuads_.data());
    GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    const GLsizei stride = sizeof(V3F_C4B_T2F);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, vertices)));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, colors)));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(V3F_C4B_T2F, texCoords)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Renderer::flushOldest() {
    if (openCount_ == 0) return;
    const size_t oldest = order_[0];
    drawBatch(batches_[oldest]);
    for (size_t i = 1; i < openCount_; ++i) order_[i - 1] = order_[i];
    order_[--openCount_] = oldest;
}

void Renderer::flushAll() {
    for (size_t i = 0; i < openCount_; ++i) drawBatch(batches_[order_[i]]);
    openCount_ = 0;
}

Renderer::Batch& Renderer::openBatch(const QuadCommand* material) {
    if (openCount_ == MAX_OPEN_BATCHES) flushOldest();
    Batch& batch = batches_[order_[openCount_++]];
    batch.material = material;
    return batch;
}

void Renderer::addPart(Batch& batch, const QuadCommand* cmd, size_t first, size_t count) {
    batch.parts.push_back(Part{cmd, first, count, Box{}});
    batch.quadCount += count;
}

Renderer::Box Renderer::boxOf(const QuadCommand* cmd, size_t first, size_t count) const {
    const V3F_C4B_T2F_Quad* quads = cmd->getQuads() + first;
    Vec3 lo = quads[0].tl.vertices;
    Vec3 hi = lo;
    const auto take = [&lo, &hi](const Vec3& v) {
        lo.x = std::min(lo.x, v.x);
        lo.y = std::min(lo.y, v.y);
        lo.z = std::min(lo.z, v.z);
        hi.x = std::max(hi.x, v.x);
        hi.y = std::max(hi.y, v.y);
        hi.z = std::max(hi.z, v.z);
    };
    for (size_t i = 0; i < count; ++i) {
        take(quads[i].tl.vertices);
        take(quads[i].bl.vertices);
        take(quads[i].tr.vertices);
        take(quads[i].br.vertices);
    }
    if (cmd->isInWorld()) return Box{lo.x, lo.y, hi.x, hi.y};
    // The corners of the box in the command's space hold its quads' corners in the world.
    const Mat4& mv = cmd->getModelView();
    const Vec3 p0 = mv.transformPoint(lo);
    Box box{p0.x, p0.y, p0.x, p0.y};
    for (int corner = 1; corner < 8; ++corner) {
        const Vec3 p = mv.transformPoint(
            Vec3((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z));
        box.minX = std::min(box.minX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxX = std::max(box.maxX, p.x);
        box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

// False for a NaN too, so that such a box keeps its place.
bool Renderer::apart(const Box& a, const Box& b) {
    return a.minX > b.maxX + kApart || b.minX > a.maxX + kApart || a.minY > b.maxY + kApart ||
           b.minY > a.maxY + kApart;
}

const Renderer::Batch& Renderer::boxed(size_t index) {
    Batch& batch = batches_[order_[index]];
    for (; batch.boxedParts < batch.parts.size(); ++batch.boxedParts) {
        Part& part = batch.parts[batch.boxedParts];
        part.box = boxOf(part.command, part.first, part.count);
        if (batch.boxedParts == 0) {
            batch.box = part.box;
        } else {
            batch.box.minX = std::min(batch.box.minX, part.box.minX);
            batch.box.minY = std::min(batch.box.minY, part.box.minY);
            batch.box.maxX = std::max(batch.box.maxX, part.box.maxX);
            batch.box.maxY = std::max(batch.box.maxY, part.box.maxY);
        }
    }
    return batch;
}

ptrdiff_t Renderer::joinableBatch(const QuadCommand* quad, size_t count) {
    if (quad->getMaterialID() == QuadCommand::MATERIAL_ID_DO_NOT_BATCH) return -1;
    size_t index = openCount_;
    while (index > 0 && !quad->batchesWith(*batches_[order_[index - 1]].material)) --index;
    if (index == 0) return -1;
    const size_t target = index - 1;
    if (batches_[order_[target]].quadCount + count > VBO_SIZE_QUADS) return -1;
    if (target + 1 == openCount_) return static_cast<ptrdiff_t>(target);
    // Drawn with the earlier batch, it goes before the later ones: only where none of theirs is.
    const Box box = boxOf(quad, 0, count);
    size_t checked = 0;
    for (size_t later = target + 1; later < openCount_; ++later) {
        const Batch& batch = boxed(later);
        if (apart(box, batch.box)) continue;
        for (const Part& part : batch.parts) {
            if (++checked > MAX_CHECKED_PARTS || !apart(box, part.box)) return -1;
        }
    }
    return static_cast<ptrdiff_t>(target);
}

void Renderer::queueQuads(const QuadCommand* quad) {
    if (quad->getQuadCount() <= 0 || !quad->getQuads()) return;
    const auto quadCount = static_cast<size_t>(quad->getQuadCount());
    if (quadCount <= VBO_SIZE_QUADS) {
        const ptrdiff_t joins = joinableBatch(quad, quadCount);
        addPart(joins >= 0 ? batches_[order_[joins]] : openBatch(quad), quad, 0, quadCount);
        return;
    }
    // A command larger than one call is drawn in slices, each a batch of its own; the last
    // goes on with what comes next.
    for (size_t done = 0; done < quadCount;) {
        const size_t slice = std::min(quadCount - done, VBO_SIZE_QUADS);
        addPart(openBatch(quad), quad, done, slice);
        done += slice;
    }
}

bool Renderer::drawsGL() const {
    return !countOnly_ && GL::isDrawing();
}

void Renderer::render() {
    countOnly_ = false;
    run();
}

void Renderer::countWithoutDrawing() {
    countOnly_ = true;
    run();
    countOnly_ = false;
}

void Renderer::sortQueue() {
    const auto lower = [](const RenderCommand* a, const RenderCommand* b) {
        return a->getGlobalOrder() < b->getGlobalOrder();
    };
    // Most frames queue everything at one global z: nothing to move.
    if (std::is_sorted(queue_.begin(), queue_.end(), lower)) return;
    // Stable by the queue position; std::sort needs no buffer of its own, unlike stable_sort.
    sortKeys_.clear();
    for (size_t i = 0; i < queue_.size(); ++i) sortKeys_.push_back({queue_[i]->getGlobalOrder(), i, queue_[i]});
    std::sort(sortKeys_.begin(), sortKeys_.end(), [](const SortKey& a, const SortKey& b) {
        return a.order < b.order || (!(b.order < a.order) && a.position < b.position);
    });
    for (size_t i = 0; i < queue_.size(); ++i) queue_[i] = sortKeys_[i].command;
}

void Renderer::run() {
    drawnBatches_ = 0;
    drawnVertices_ = 0;
    sortQueue();
    drawing_ = drawsGL();
    if (drawing_) GL::invalidateStateCache();
    for (RenderCommand* command : queue_) {
        if (command->getType() == RenderCommand::Type::QUAD_COMMAND) {
            queueQuads(static_cast<const QuadCommand*>(command));
            continue;
        }
        // Whatever it changes (clipping, stencil, target), the quads before it are drawn first.
        flushAll();
        if (command->getType() == RenderCommand::Type::CUSTOM_COMMAND) {
            if (drawing_) {
                static_cast<CustomCommand*>(command)->execute();
                GL::invalidateStateCache();
            }
        }
    }
    flushAll();
    clean();
}

}  // namespace cocos2d
