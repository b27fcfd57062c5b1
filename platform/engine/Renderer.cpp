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

Renderer::Renderer() = default;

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
    batchQuadCount_ = 0;
    batchFirst_ = nullptr;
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

void Renderer::appendQuads(const QuadCommand* cmd, size_t first, size_t count) {
    if (!drawing_) {
        // Nothing reads the vertices when nothing is drawn; only their number counts.
        batchQuadCount_ += count;
        return;
    }
    // The buffer holds one call's worth from the first drawn batch on, so appending is a copy.
    if (batchQuads_.size() < VBO_SIZE_QUADS) batchQuads_.resize(VBO_SIZE_QUADS);
    const V3F_C4B_T2F_Quad* quads = cmd->getQuads() + first;
    V3F_C4B_T2F_Quad* out = batchQuads_.data() + batchQuadCount_;
    if (cmd->isInWorld()) {
        // Already in world space (a sprite moves its own quad once per change).
        std::memcpy(out, quads, count * sizeof(V3F_C4B_T2F_Quad));
    } else {
        const Mat4& mv = cmd->getModelView();
        for (size_t i = 0; i < count; ++i) {
            out[i] = quads[i];
            out[i].tl.vertices = mv.transformPoint(quads[i].tl.vertices);
            out[i].bl.vertices = mv.transformPoint(quads[i].bl.vertices);
            out[i].tr.vertices = mv.transformPoint(quads[i].tr.vertices);
            out[i].br.vertices = mv.transformPoint(quads[i].br.vertices);
        }
    }
    batchQuadCount_ += count;
}

void Renderer::flushQuads() {
    if (!batchFirst_) return;
    const QuadCommand* first = batchFirst_;
    batchFirst_ = nullptr;
    if (batchQuadCount_ == 0) return;
    const size_t count = batchQuadCount_;
    ++drawnBatches_;
    drawnVertices_ += count * 4;
    if (drawing_) {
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
    batchQuadCount_ = 0;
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

void Renderer::queueQuads(const QuadCommand* quad) {
    if (quad->getQuadCount() <= 0 || !quad->getQuads()) return;
    const auto quadCount = static_cast<size_t>(quad->getQuadCount());
    const bool joins = batchFirst_ && quad->batchesWith(*batchFirst_) && batchQuadCount_ + quadCount <= VBO_SIZE_QUADS;
    if (!joins) {
        flushQuads();
        batchFirst_ = quad;
    }
    // A command larger than one call is drawn in slices.
    for (size_t done = 0; done < quadCount;) {
        if (batchQuadCount_ == VBO_SIZE_QUADS) {
            flushQuads();
            batchFirst_ = quad;
        }
        const size_t slice = std::min(quadCount - done, VBO_SIZE_QUADS - batchQuadCount_);
        appendQuads(quad, done, slice);
        done += slice;
    }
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
        } else if (command->getType() == RenderCommand::Type::CUSTOM_COMMAND) {
            flushQuads();
            if (drawing_) {
                static_cast<CustomCommand*>(command)->execute();
                GL::invalidateStateCache();
            }
        }
    }
    flushQuads();
    clean();
}

}  // namespace cocos2d
