#pragma once
#include <map>
#include <string>

#include "engine/Mat4.h"
#include "engine/Ref.h"

namespace cocos2d {

class GLProgram;
class Texture2D;

// A program together with values for its own uniforms. One state per program is shared by
// everyone who asks for it by program (getOrCreate...); `create` gives a private state whose
// uniforms its holder may set freely. Values are kept by uniform name and sent when the state
// is applied; a name the program does not use is ignored there.
class GLProgramState : public Ref {
public:
    static GLProgramState* create(GLProgram* glprogram);
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* glprogram);
    // Null (with a log line) when the program cache has no such name.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& glProgramName);

    ~GLProgramState() override;

    // Uses the program, sets the built-in matrices from `modelView`, then the own uniforms.
    void apply(const Mat4& modelView);
    void applyGLProgram(const Mat4& modelView);
    void applyUniforms();

    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, float x, float y);
    void setUniformVec3(const std::string& name, float x, float y, float z);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    void setUniformMat4(const std::string& name, const Mat4& value);
    // The texture is bound to its own unit (1, 2, ... in order of first use) when applied.
    void setUniformTexture(const std::string& name, Texture2D* texture);
    void setUniformTexture(const std::string& name, unsigned int textureId);

    // How many own uniforms have values; a state with any is never batched with another.
    size_t getUniformCount() const { return uniforms_.size(); }
    // The float value set under `name`, or `fallback`.
    float getUniformFloat(const std::string& name, float fallback = 0) const;
    bool hasUniform(const std::string& name) const { return uniforms_.count(name) != 0; }

    GLProgram* getGLProgram() const { return glprogram_; }
    void setGLProgram(GLProgram* glprogram);

private:
    enum class Kind { Int, Float, Vec2, Vec3, Vec4, Mat4, Texture };
    struct UniformValue {
        Kind kind = Kind::Float;
        float f[16] = {};
        int i = 0;
        unsigned int texture = 0;
        int unit = 0;
    };
    explicit GLProgramState(GLProgram* glprogram);
    UniformValue& slot(const std::string& name, Kind kind);

    GLProgram* glprogram_ = nullptr;
    std::map<std::string, UniformValue> uniforms_;
    int nextTextureUnit_ = 1;
};

}  // namespace cocos2d
