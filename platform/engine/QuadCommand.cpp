/*
 * Fills a quad command and reduces its material to hashes, so that commands can be compared for
 * sharing a draw call. init stores geometry and transform every time but hashes again only when
 * part of the material key changes. The alpha texture is outside the hash, and the header's
 * comparisons check it separately.
 */
#include "engine/QuadCommand.h"

#include <cstring>

#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/GLStateCache.h"

namespace cocos2d {
namespace {
// FNV-1a over the material's fields; 0 is kept for "do not batch".
uint32_t hashMaterial(const void* data, size_t size) {
    uint32_t h = 2166136261u;
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 16777619u;
    }
    return h == QuadCommand::MATERIAL_ID_DO_NOT_BATCH ? 1u : h;
}
}  // namespace

void QuadCommand::init(float globalOrder, unsigned int textureID, GLProgramState* glProgramState,
                       const BlendFunc& blendType, V3F_C4B_T2F_Quad* quads, ssize_t quadCount, const Mat4& mv) {
    globalOrder_ = globalOrder;
    quadCount_ = quadCount;
    quads_ = quads;
    mv_ = mv;
    // The address test spares comparing the matrix when the shared identity is passed.
    inWorld_ = &mv == &Mat4::IDENTITY || mv.isIdentity();
    // Read anew on each call, since the same state pointer may have gained uniforms or a different
    // program name.
    const size_t uniforms = glProgramState ? glProgramState->getUniformCount() : 0;
    const unsigned int program = glProgramState ? glProgramState->getGLProgram()->getProgram() : 0;
    // A command queued every frame with the same material keeps its hash.
    if (materialKnown_ && textureID_ == textureID && blendType_ == blendType && glProgramState_ == glProgramState &&
        keyUniforms_ == uniforms && keyProgram_ == program)
        return;
    textureID_ = textureID;
    blendType_ = blendType;
    glProgramState_ = glProgramState;
    keyUniforms_ = uniforms;
    keyProgram_ = program;
    materialKnown_ = true;
    generateMaterialID();
}

void QuadCommand::generateMaterialID() {
    slotFamily_ = 0;
    program_ = glProgramState_ ? glProgramState_->getGLProgram() : nullptr;
    if (!glProgramState_ || keyUniforms_ > 0) {
        materialID_ = MATERIAL_ID_DO_NOT_BATCH;
        return;
    }
    // Not the state itself: a state without uniforms of its own applies only its program.
    struct {
        unsigned int program;
        unsigned int texture;
        unsigned int src;
        unsigned int dst;
    } key;
    // The key is hashed as raw bytes, so any padding must be zero too.
    std::memset(&key, 0, sizeof(key));
    key.program = keyProgram_;
    key.texture = textureID_;
    key.src = blendType_.src;
    key.dst = blendType_.dst;
    materialID_ = hashMaterial(&key, sizeof(key));
    if (glProgramState_->getGLProgram()->takesTextureSlots()) {
        // With the texture zeroed, commands that differ only in texture get the same family.
        key.texture = 0;
        slotFamily_ = hashMaterial(&key, sizeof(key));
    }
}

void QuadCommand::useMaterial() const {
    GL::bindTexture2D(textureID_);
    // Unit 1 keeps its binding when there is no alpha texture.
    if (alphaTextureID_ != 0) GL::bindTexture2DN(1, alphaTextureID_);
    GL::blendFunc(blendType_.src, blendType_.dst);
    if (glProgramState_) glProgramState_->apply(mv_);
}

}  // namespace cocos2d
