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

void Renderer::appendQuads(const QuadCommand* cmd) {
    const Mat4& mv = cmd->getModelView();
    const bool identity = mv.isIdentity();
    for (ssize_t i = 0; i < cmd->getQuadCount(); ++i) {
        V3F_C4B_T2F_Quad q = cmd->getQuads()[i];
        if (!identity) {
            q.tl.vertices = mv.transformPoint(q.tl.vertices);
            q.bl.vertices = mv.transformPoint(q.bl.vertices);
            q.tr.vertices = mv.transformPoint(q.tr.vertices);
            q.br.vertices = mv.transformPoint(q.br.vertices);
        }
        batchQuads_.push_back(q);
    }
}

void Renderer::flushQuads() {
    if (!batchFirst_) return;
    const QuadCommand* first = batchFirst_;
    batchFirst_ = nullptr;
    if (batchQuads_.empty()) return;
    const size_t count = batchQuads_.size();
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

void Renderer::run() {
    drawnBatches_ = 0;
    drawnVertices_ = 0;
    std::stable_sort(queue_.begin(), queue_.end(), [](const RenderCommand* a, const RenderCommand* b) {
        return a->getGlobalOrder() < b->getGlobalOrder();
    });
    if (drawsGL()) GL::invalidateStateCache();
    for (RenderCommand* command : queue_) {
        if (command->getType() == RenderCommand::Type::QUAD_COMMAND) {
            auto* quad = static_cast<QuadCommand*>(command);
            if (quad->getQuadCount() <= 0 || !quad->getQuads()) continue;
            const bool joins = batchFirst_ && quad->getMaterialID() != QuadCommand::MATERIAL_ID_DO_NOT_BATCH &&
                               quad->getMaterialID() == batchFirst_->getMaterialID() &&
                               batchQuads_.size() + static_cast<size_t>(quad->getQuadCount()) <= VBO_SIZE_QUADS;
            if (!joins) {
                flushQuads();
                batchFirst_ = quad;
            }
            // A command larger than one call is drawn in slices.
            if (static_cast<size_t>(quad->getQuadCount()) > VBO_SIZE_QUADS) {
                const Mat4& mv = quad->getModelView();
                for (ssize_t i = 0; i < quad->getQuadCount(); ++i) {
                    if (batchQuads_.size() == VBO_SIZE_QUADS) {
                        flushQuads();
                        batchFirst_ = quad;
                    }
                    V3F_C4B_T2F_Quad q = quad->getQuads()[i];
                    q.tl.vertices = mv.transformPoint(q.tl.vertices);
                    q.bl.vertices = mv.transformPoint(q.bl.vertices);
                    q.tr.vertices = mv.transformPoint(q.tr.vertices);
                    q.br.vertices = mv.transformPoint(q.br.vertices);
                    batchQuads_.push_back(q);
                }
            } else {
                appendQuads(quad);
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
