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

static_assert((Renderer::MAX_OPEN_BATCHES & (Renderer::MAX_OPEN_BATCHES - 1)) == 0, "a ring of a power of two");

Renderer::Renderer() = default;

Renderer::~Renderer() {
    if (GL::isDrawing()) {
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (ibo_) glDeleteBuffers(1, &ibo_);
        if (slotVbo_) glDeleteBuffers(1, &slotVbo_);
    }
}

void Renderer::addCommand(RenderCommand* command) {
    if (command) queue_.push_back(command);
}

void Renderer::clean() {
    queue_.clear();
    for (size_t i = 0; i < openCount_; ++i) {
        Batch& batch = open(i);
        batch.material = nullptr;
        batch.quadCount = 0;
        batch.boxedParts = 0;
        batch.textureCount = 0;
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
    glGenBuffers(1, &slotVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, slotVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(VBO_SIZE_QUADS * 4 * sizeof(float)), nullptr, GL_DYNAMIC_DRAW);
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
// moves an edge by up to 1/32 pixel (the least precision GLES allows). A gap of more than a unit
// stays open after the snap while a unit is at least a sixteenth of a pixel.
constexpr float kApart = 1.0f;
}  // namespace

int Renderer::Batch::slotFor(unsigned texture) const {
    static_assert(sizeof(textures) / sizeof(textures[0]) == GLProgram::TEXTURE_SLOTS, "a texture for each slot");
    for (unsigned i = 0; i < textureCount; ++i)
        if (textures[i] == texture) return static_cast<int>(i);
    return textureCount < GLProgram::TEXTURE_SLOTS ? static_cast<int>(textureCount) : -1;
}

void Renderer::drawQuads(size_t first, size_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(first * 6 * sizeof(GLushort)));
}

void Renderer::drawBatch(Batch& batch) {
    const QuadCommand* first = batch.material;
    const size_t count = batch.quadCount;
    const unsigned textureCount = batch.textureCount;
    batch.material = nullptr;
    batch.quadCount = 0;
    batch.boxedParts = 0;
    batch.textureCount = 0;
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
    setupBuffers();
    GLProgramState* state = first->getGLProgramState();
    GLProgram* slotted = textureCount > 1 && state ? state->getGLProgram()->getTextureSlotVariant() : nullptr;
    if (slotted) {
        if (batchSlots_.size() < VBO_SIZE_QUADS * 4) batchSlots_.resize(VBO_SIZE_QUADS * 4);
        float* slot = batchSlots_.data();
        for (const Part& part : batch.parts) {
            std::fill(slot, slot + part.count * 4, static_cast<float>(part.slot));
            slot += part.count * 4;
        }
        for (unsigned i = 0; i < textureCount; ++i) GL::bindTexture2DN(i, batch.textures[i]);
    } else {
        GL::bindTexture2D(first->getTextureID());
        if (first->getAlphaTextureID()) GL::bindTexture2DN(1, first->getAlphaTextureID());
    }
    GL::blendFunc(first->getBlendType().src, first->getBlendType().dst);
    // The quads are in world space already, so the program sees an identity model-view.
    if (slotted) {
        slotted->use();
        slotted->setUniformsForBuiltins(Mat4::IDENTITY);
    } else if (state) {
        state->apply(Mat4::IDENTITY);
    }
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
    if (slotted) {
        glBindBuffer(GL_ARRAY_BUFFER, slotVbo_);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(count * 4 * sizeof(float)), batchSlots_.data());
        glEnableVertexAttribArray(GLProgram::VERTEX_ATTRIB_TEX_SLOT);
        glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_SLOT, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
        drawQuads(0, count);
        glDisableVertexAttribArray(GLProgram::VERTEX_ATTRIB_TEX_SLOT);
    } else if (textureCount > 1) {
        // No variant to draw with: each run of one texture takes a call, in the batch's order.
        size_t done = 0;
        for (size_t i = 0; i < batch.parts.size();) {
            const unsigned slot = batch.parts[i].slot;
            size_t run = 0;
            for (; i < batch.parts.size() && batch.parts[i].slot == slot; ++i) run += batch.parts[i].count;
            if (done > 0) ++drawnBatches_;
            GL::bindTexture2D(batch.textures[slot]);
            drawQuads(done, run);
            done += run;
        }
    } else {
        drawQuads(0, count);
    }
    batch.parts.clear();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Renderer::flushOldest() {
    if (openCount_ == 0) return;
    drawBatch(open(0));
    firstOpen_ = slotOf(1);
    --openCount_;
}

void Renderer::flushAll() {
    for (size_t i = 0; i < openCount_; ++i) drawBatch(open(i));
    openCount_ = 0;
}

Renderer::Batch& Renderer::openBatch(const QuadCommand* material) {
    if (openCount_ == MAX_OPEN_BATCHES) flushOldest();
    const size_t slot = slotOf(openCount_++);
    materialIDs_[slot] = material->getMaterialID();
    slotFamilies_[slot] = material->getSlotFamily();
    Batch& batch = batches_[slot];
    batch.material = material;
    batch.textures[0] = material->getTextureID();
    batch.textureCount = 1;
    return batch;
}

void Renderer::addPart(Batch& batch, const QuadCommand* cmd, size_t first, size_t count, unsigned slot) {
    // Filled in place: a Part built aside and copied in stalls on the copy.
    Part& part = batch.parts.emplace_back();
    part.command = cmd;
    part.first = static_cast<uint32_t>(first);
    part.count = static_cast<uint32_t>(count);
    part.slot = slot;
    if (slot == batch.textureCount) batch.textures[batch.textureCount++] = cmd->getTextureID();
    batch.quadCount += count;
}

namespace {
// Widens [lo, hi] to take a quad's four values: min and max of the four first, so that each
// quad adds one step to the chain of the running bounds, not four.
inline void widen(float& lo, float& hi, float a, float b, float c, float d) {
    lo = std::min(lo, std::min(std::min(a, b), std::min(c, d)));
    hi = std::max(hi, std::max(std::max(a, b), std::max(c, d)));
}
}  // namespace

Renderer::Box Renderer::boxOf(const QuadCommand* cmd, size_t first, size_t count) const {
    const V3F_C4B_T2F_Quad* quads = cmd->getQuads() + first;
    Box box{quads[0].tl.vertices.x, quads[0].tl.vertices.y, quads[0].tl.vertices.x, quads[0].tl.vertices.y};
    float minZ = quads[0].tl.vertices.z;
    float maxZ = minZ;
    const bool inWorld = cmd->isInWorld();
    for (size_t i = 0; i < count; ++i) {
        const V3F_C4B_T2F_Quad& q = quads[i];
        widen(box.minX, box.maxX, q.tl.vertices.x, q.bl.vertices.x, q.tr.vertices.x, q.br.vertices.x);
        widen(box.minY, box.maxY, q.tl.vertices.y, q.bl.vertices.y, q.tr.vertices.y, q.br.vertices.y);
        if (!inWorld) widen(minZ, maxZ, q.tl.vertices.z, q.bl.vertices.z, q.tr.vertices.z, q.br.vertices.z);
    }
    if (inWorld) return box;
    // The corners of the box in the command's space hold its quads' corners in the world (the
    // four of its face when the quads are flat, as nearly all are).
    const Mat4& mv = cmd->getModelView();
    const Vec3 p0 = mv.transformPoint(Vec3(box.minX, box.minY, minZ));
    Box world{p0.x, p0.y, p0.x, p0.y};
    const int corners = minZ == maxZ ? 4 : 8;
    for (int corner = 1; corner < corners; ++corner) {
        const Vec3 p = mv.transformPoint(Vec3((corner & 1) ? box.maxX : box.minX, (corner & 2) ? box.maxY : box.minY,
                                              (corner & 4) ? maxZ : minZ));
        world.minX = std::min(world.minX, p.x);
        world.minY = std::min(world.minY, p.y);
        world.maxX = std::max(world.maxX, p.x);
        world.maxY = std::max(world.maxY, p.y);
    }
    return world;
}

// False for a NaN too, so that such a box keeps its place.
bool Renderer::apart(const Box& a, const Box& b) {
    return a.minX > b.maxX + kApart || b.minX > a.maxX + kApart || a.minY > b.maxY + kApart ||
           b.minY > a.maxY + kApart;
}

void Renderer::boxNextPart(Batch& batch, const Box& box) {
    batch.parts[batch.boxedParts].box = box;
    if (batch.boxedParts++ == 0) {
        batch.box = box;
        return;
    }
    batch.box.minX = std::min(batch.box.minX, box.minX);
    batch.box.minY = std::min(batch.box.minY, box.minY);
    batch.box.maxX = std::max(batch.box.maxX, box.maxX);
    batch.box.maxY = std::max(batch.box.maxY, box.maxY);
}

const Renderer::Batch& Renderer::boxed(size_t index) {
    Batch& batch = open(index);
    while (batch.boxedParts < batch.parts.size()) {
        const Part& part = batch.parts[batch.boxedParts];
        boxNextPart(batch, boxOf(part.command, part.first, part.count));
    }
    return batch;
}

ptrdiff_t Renderer::joinableBatch(const QuadCommand* quad, size_t count, Box& box, bool& boxKnown) {
    const uint32_t material = quad->getMaterialID();
    if (material == QuadCommand::MATERIAL_ID_DO_NOT_BATCH) return -1;
    const uint32_t family = quad->getSlotFamily();
    const auto takes = [&](size_t slot) {
        const Batch& batch = batches_[slot];
        if (materialIDs_[slot] == material && quad->batchesWith(*batch.material)) return true;
        return family != 0 && slotFamilies_[slot] == family && quad->sharesCallWith(*batch.material) &&
               batch.slotFor(quad->getTextureID()) >= 0;
    };
    size_t index = openCount_;
    while (index > 0 && !takes(slotOf(index - 1))) --index;
    if (index == 0) return -1;
    const size_t target = index - 1;
    if (open(target).quadCount + count > VBO_SIZE_QUADS) return -1;
    if (target + 1 == openCount_) return static_cast<ptrdiff_t>(target);
    // Drawn with the earlier batch, it goes before the later ones: only where none of theirs is.
    box = boxOf(quad, 0, count);
    boxKnown = true;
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
        Box box;
        bool boxKnown = false;
        const ptrdiff_t joins = joinableBatch(quad, quadCount, box, boxKnown);
        Batch& batch = joins >= 0 ? open(static_cast<size_t>(joins)) : openBatch(quad);
        addPart(batch, quad, 0, quadCount, static_cast<unsigned>(batch.slotFor(quad->getTextureID())));
        // Boxed once: kept when the parts before it are boxed too.
        if (boxKnown && batch.boxedParts + 1 == batch.parts.size()) boxNextPart(batch, box);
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
