#pragma once
#include <string>
#include <unordered_map>

#include "engine/Mat4.h"
#include "engine/Ref.h"

namespace cocos2d {

// Replaces every occurrence of `from` in `text` by `to`, scanning on after each inserted text.
std::string __stringReplace(const std::string& text, const std::string& from, const std::string& to);

// A linked GL program from a vertex and a fragment source. Both sources get the common header
// in front (the engine's matrices CC_PMatrix, CC_MVMatrix, CC_MVPMatrix, the samplers
// CC_Texture0..3 and the clock uniforms), and the attributes a_position, a_color and a_texCoord
// are bound to 0, 1 and 2 before linking. A source that does not compile is logged with the
// compiler's message and the program draws nothing. Headless, sources are kept, not compiled.
class GLProgram : public Ref {
public:
    enum { VERTEX_ATTRIB_POSITION = 0, VERTEX_ATTRIB_COLOR = 1, VERTEX_ATTRIB_TEX_COORD = 2, VERTEX_ATTRIB_TEX_SLOT = 3 };
    // Textures one call of a program's slot variant can sample (units 0 to 3).
    static constexpr int TEXTURE_SLOTS = 4;

    static const char* SHADER_NAME_POSITION_TEXTURE_COLOR;
    static const char* SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST;
    static const char* SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV;
    static const char* SHADER_NAME_POSITION_COLOR;
    static const char* SHADER_NAME_POSITION_COLOR_NO_MVP;
    static const char* SHADER_NAME_POSITION_TEXTURE;
    static const char* SHADER_NAME_POSITION_TEXTURE_U_COLOR;
    static const char* SHADER_NAME_POSITION_TEXTURE_A8_COLOR;
    static const char* SHADER_NAME_POSITION_U_COLOR;
    static const char* SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR;
    static const char* SHADER_NAME_LABEL_NORMAL;
    static const char* SHADER_NAME_LABEL_OUTLINE;
    // Suffix of the variants that take the alpha from a second texture on unit 1.
    static const char* SHADER_FOR_ANDROID;

    static const char* UNIFORM_NAME_P_MATRIX;
    static const char* UNIFORM_NAME_MV_MATRIX;
    static const char* UNIFORM_NAME_MVP_MATRIX;
    static const char* UNIFORM_NAME_SAMPLER0;
    static const char* UNIFORM_NAME_SAMPLER1;
    static const char* UNIFORM_NAME_ALPHA_TEST_VALUE;
    static const char* ATTRIBUTE_NAME_POSITION;
    static const char* ATTRIBUTE_NAME_COLOR;
    static const char* ATTRIBUTE_NAME_TEX_COORD;
    static const char* ATTRIBUTE_NAME_TEX_SLOT;

    // Compiled, linked and with its uniforms updated; null when compiling or linking fails.
    static GLProgram* createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);
    static GLProgram* createWithFilenames(const std::string& vShaderFilename, const std::string& fShaderFilename);

    GLProgram() = default;
    ~GLProgram() override;

    // Compiles both shaders and attaches them. With `alphaVariant` every "[COMMON_EXCUSE]" of
    // the fragment source becomes a sample of CC_Texture1 whose red channel is the alpha;
    // without it the marker is removed. False when a source is missing or does not compile.
    bool initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray, bool alphaVariant = false);
    bool initWithFilenames(const std::string& vShaderFilename, const std::string& fShaderFilename);
    bool link();
    // Looks up the built-in uniforms and points the samplers at units 0 to 3.
    void updateUniforms();
    void use();
    // Sets CC_PMatrix from the director's projection, CC_MVMatrix and CC_MVPMatrix from it.
    void setUniformsForBuiltins();
    void setUniformsForBuiltins(const Mat4& modelView);

    void bindAttribLocation(const std::string& attributeName, unsigned int index) const;
    int getAttribLocation(const std::string& attributeName) const;
    // -1 when the program has no active uniform of that name.
    int getUniformLocation(const std::string& name) const;
    // For uniforms of the linked program; no call for location -1.
    void setUniformLocationWith1i(int location, int i1);
    void setUniformLocationWith1f(int location, float f1);
    void setUniformLocationWith2f(int location, float f1, float f2);
    void setUniformLocationWith3f(int location, float f1, float f2, float f3);
    void setUniformLocationWith4f(int location, float f1, float f2, float f3, float f4);
    void setUniformLocationWithMatrix4fv(int location, const float* matrixArray, unsigned int numberOfMatrices);

    unsigned int getProgram() const { return program_; }
    bool isLinked() const { return linked_; }
    // The compile or link message of the last failure ("" when none).
    const std::string& getErrorLog() const { return errorLog_; }
    // Which part failed last, so a caller can name the file behind it.
    enum class Fault { None, EmptySource, VertexCompile, FragmentCompile, Link };
    Fault getFault() const { return fault_; }
    // The fragment source as compiled (after the marker step), for inspection.
    const std::string& getFragmentSource() const { return fragmentSource_; }

    // Whether quads of up to TEXTURE_SLOTS textures can share a call of this program: its
    // fragment stage samples CC_Texture0 alone, by texture2D, and its vertex stage has a main.
    // Decided from the sources, so a renderer counting without GL batches as one drawing does.
    bool takesTextureSlots() const { return takesSlots_; }
    // The same program sampling CC_Texture<slot> where it sampled CC_Texture0, the slot the
    // vertex attribute a_texSlot; built on first use. Null when the program takes no slots or
    // the variant does not build.
    GLProgram* getTextureSlotVariant();

private:
    bool compileShader(unsigned int* shader, unsigned int type, const std::string& source);

    unsigned int program_ = 0;
    unsigned int vertShader_ = 0;
    unsigned int fragShader_ = 0;
    bool compiled_ = false;
    bool linked_ = false;
    std::string errorLog_;
    Fault fault_ = Fault::None;
    std::string vertexSource_;
    std::string fragmentSource_;
    int builtinP_ = -1;
    int builtinMV_ = -1;
    int builtinMVP_ = -1;
    std::unordered_map<std::string, int> uniformLocations_;
    bool takesSlots_ = false;
    bool slotVariantTried_ = false;
    GLProgram* slotVariant_ = nullptr;
};

}  // namespace cocos2d
