#pragma once
#include <string>
#include <unordered_map>

namespace cocos2d {

class GLProgram;

// Programs by name. The standard programs are built the first time the cache is asked for,
// each under its GLProgram::SHADER_NAME_... name; the texture programs whose fragment shader
// carries the alpha marker also get a variant under the same name plus "for_android".
class GLProgramCache {
public:
    enum ProgramType {
        kPositionTextureColor,
        kPositionTextureColor_noMVP,
        kPositionTextureColorAlphaTest,
        kPositionTextureColorAlphaTestNoMV,
        kPositionColor,
        kPositionColor_noMVP,
        kPositionTexture,
        kPositionTexture_uColor,
        kPositionTextureA8Color,
        kPosition_uColor,
        kPositionLengthTexureColor,
        kLabelNormal,
        kLabelOutline,
        kMaxProgramType
    };

    static GLProgramCache* getInstance();
    static void destroyInstance();

    void loadDefaultGLPrograms();
    void loadDefaultGLProgram(GLProgram* program, int type, bool alphaVariant = false);
    void reloadDefaultGLPrograms();

    GLProgram* getGLProgram(const std::string& key) const;
    // Retains `program`; a program under the same key is released.
    void addGLProgram(GLProgram* program, const std::string& key);

private:
    GLProgramCache() = default;
    ~GLProgramCache();
    void loadOne(int type, const char* name, bool withVariant);

    std::unordered_map<std::string, GLProgram*> programs_;
};

}  // namespace cocos2d
