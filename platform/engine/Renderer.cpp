#include "engine/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/CustomCommand.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/GLStateCache.h"
#include "engine/QuadCommand.h"

namespace cocos2d {

Renderer::Renderer() {
    batchQuads_.reserve(256);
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
    batchQuads_.clear();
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

void Renderer::appendQuads(const QuadCommand* cmd, ssize_t first, ssize_t count) {
    if (!drawsGL()) {
        // Nothing reads the vertices when nothing is drawn; only their number counts.
        batchQuadCount_ += static_cast<size_t>(count);
        return;
    }
    const V3F_C4B_T2F_Quad* quads = cmd->getQuads() + first;
    const Mat4& mv = cmd->getModelView();
    if (mv.isIdentity()) {
        // Already in world space (a sprite moves its own quad once per change).
        batchQuads_.insert(batchQuads_.end(), quads, quads + count);
    } else {
        for (ssize_t i = 0; i < count; ++i) {
            V3F_C4B_T2F_Quad q = quads[i];
            q.tl.vertices = mv.transformPoint(q.tl.vertices);
            q.bl.vertices = mv.transformPoint(q.bl.vertices);
            q.tr.vertices = mv.transformPoint(q.tr.vertices);
            q.br.vertices = mv.transformPoint(q.br.vertices);
            batchQuads_.push_back(q);
        }
    }
    batchQuadCount_ = batchQuads_.size();
}

void Renderer::flushQuads() {
    if (!batchFirst_) return;
    const QuadCommand* first = batchFirst_;
    batchFirst_ = nullptr;
    if (batchQuadCount_ == 0) return;
    const size_t count = batchQuadCount_;
    ++drawnBatches_;
    drawnVertices_ += count * 4;
    if (drawsGL()) {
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
    batchQuads_.clear();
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

void Renderer::run() {
    drawnBatches_ = 0;
    drawnVertices_ = 0;
    sortQueue();
    if (drawsGL()) GL::invalidateStateCache();
    for (RenderCommand* command : queue_) {
        if (command->getType() == RenderCommand::Type::QUAD_COMMAND) {
            auto* quad = static_cast<QuadCommand*>(command);
            if (quad->getQuadCount() <= 0 || !quad->getQuads()) continue;
            const size_t quadCount = static_cast<size_t>(quad->getQuadCount());
            const bool joins = batchFirst_ && quad->getMaterialID() != QuadCommand::MATERIAL_ID_DO_NOT_BATCH &&
                               quad->getMaterialID() == batchFirst_->getMaterialID() &&
                               batchQuadCount_ + quadCount <= VBO_SIZE_QUADS;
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
                appendQuads(quad, static_cast<ssize_t>(done), static_cast<ssize_t>(slice));
                done += slice;
            }
        } else if (command->getType() == RenderCommand::Type::CUSTOM_COMMAND) {
            flushQuads();
            if (drawsGL()) {
                static_cast<CustomCommand*>(command)->execute();
                GL::invalidateStateCache();
            }
        }
    }
    flushQuads();
    clean();
}

}  // namespace cocos2d
