#pragma once
#include <cstdint>
#include <sys/types.h>

#include "engine/BlendFunc.h"
#include "engine/Mat4.h"
#include "engine/RenderCommand.h"
#include "engine/VertexTypes.h"

namespace cocos2d {

class GLProgramState;

// Textured quads in the owner's space with the transform that takes them to the world. The
// renderer draws quad commands of equal material (program, texture, alpha texture, blend) in
// one call, whatever nodes queued them, when they come in a run or nothing drawn between them
// is where they are; a program state with uniforms of its own never shares a call. The quads
// must stay valid until the frame is rendered.
class QuadCommand : public RenderCommand {
public:
    static constexpr uint32_t MATERIAL_ID_DO_NOT_BATCH = 0;

    QuadCommand() { type_ = Type::QUAD_COMMAND; }
    void init(float globalOrder, unsigned int textureID, GLProgramState* glProgramState, const BlendFunc& blendType,
              V3F_C4B_T2F_Quad* quads, ssize_t quadCount, const Mat4& mv);

    // Binds the texture to unit 0 (and the alpha texture, when set, to unit 1), sets the blend
    // function and applies the program state.
    void useMaterial() const;

    uint32_t getMaterialID() const { return materialID_; }
    // Whether the two draw in one call: equal program, texture, alpha texture and blend, and
    // neither with uniforms of its own. Two states of one program without uniforms apply alike.
    bool batchesWith(const QuadCommand& other) const {
        return materialID_ != MATERIAL_ID_DO_NOT_BATCH && materialID_ == other.materialID_ &&
               textureID_ == other.textureID_ && alphaTextureID_ == other.alphaTextureID_ &&
               keyProgram_ == other.keyProgram_ && blendType_ == other.blendType_;
    }
    // Quads of programs that take texture slots, drawn with the same program and blend and
    // neither with uniforms or an alpha texture of its own, can share a call whatever their
    // textures: the slot family is 0 for any other.
    uint32_t getSlotFamily() const { return slotFamily_; }
    bool sharesCallWith(const QuadCommand& other) const {
        return slotFamily_ != 0 && slotFamily_ == other.slotFamily_ && program_ == other.program_ &&
               keyProgram_ == other.keyProgram_ && blendType_ == other.blendType_ && alphaTextureID_ == 0 &&
               other.alphaTextureID_ == 0;
    }
    unsigned int getTextureID() const { return textureID_; }
    // A second texture whose red channel is the alpha; 0 when none. init leaves it alone.
    unsigned int getAlphaTextureID() const { return alphaTextureID_; }
    void setAlphaTextureID(unsigned int name) { alphaTextureID_ = name; }
    V3F_C4B_T2F_Quad* getQuads() const { return quads_; }
    ssize_t getQuadCount() const { return quadCount_; }
    GLProgramState* getGLProgramState() const { return glProgramState_; }
    const BlendFunc& getBlendType() const { return blendType_; }
    const Mat4& getModelView() const { return mv_; }
    // The quads are in the world already (the model-view is the identity).
    bool isInWorld() const { return inWorld_; }

private:
    void generateMaterialID();

    uint32_t materialID_ = MATERIAL_ID_DO_NOT_BATCH;
    uint32_t slotFamily_ = 0;
    const void* program_ = nullptr;  // the GLProgram, told apart even where GL names are not
    unsigned int textureID_ = 0;
    unsigned int alphaTextureID_ = 0;
    GLProgramState* glProgramState_ = nullptr;
    BlendFunc blendType_ = BlendFunc::DISABLE;
    V3F_C4B_T2F_Quad* quads_ = nullptr;
    ssize_t quadCount_ = 0;
    Mat4 mv_;
    bool inWorld_ = false;
    // What the material hash was made from, besides texture, blend and state.
    bool materialKnown_ = false;
    size_t keyUniforms_ = 0;
    unsigned int keyProgram_ = 0;
};

}  // namespace cocos2d
