/*
 * Builds the standard shader programs on first access and hands them out by name from one shared
 * map. A type is turned into a pair of sources, compiled and linked, then stored under its name,
 * with a second alpha variant where asked for. The map owns one reference per entry, taken when a
 * program is added and given back when it is replaced or the cache is destroyed. Lookups lend the
 * pointer without a retain, so a caller that keeps a program retains it.
 */
#include "engine/GLProgramCache.h"

#include "engine/GLProgram.h"
#include "engine/Log.h"
#include "engine/ShaderSources.h"

namespace cocos2d {
namespace {
// Null until getInstance first runs and again after destroyInstance, so a later getInstance builds
// the whole set anew.
GLProgramCache* g_programCache = nullptr;

// An entry sets both pointers or neither, because loadDefaultGLProgram tests vert alone before it
// uses the pair.
struct ProgramSource {
    const char* vert;
    const char* frag;
};

// Types may share a stage: the two alpha test types use one fragment source and differ in their
// vertex source.
ProgramSource sourceOf(int type) {
    switch (type) {
        case GLProgramCache::kPositionTextureColor:
            return {ccPositionTextureColor_vert, ccPositionTextureColor_frag};
        case GLProgramCache::kPositionTextureColor_noMVP:
            return {ccPositionTextureColor_noMVP_vert, ccPositionTextureColor_noMVP_frag};
        case GLProgramCache::kPositionTextureColorAlphaTest:
            return {ccPositionTextureColor_vert, ccPositionTextureColorAlphaTest_frag};
        case GLProgramCache::kPositionTextureColorAlphaTestNoMV:
            return {ccPositionTextureColor_noMVP_vert, ccPositionTextureColorAlphaTest_frag};
        case GLProgramCache::kPositionColor:
            return {ccPositionColor_vert, ccPositionColor_frag};
        case GLProgramCache::kPositionColor_noMVP:
            return {ccPositionColor_noMVP_vert, ccPositionColor_frag};
        case GLProgramCache::kPositionTexture:
            return {ccPositionTexture_vert, ccPositionTexture_frag};
        case GLProgramCache::kPositionTexture_uColor:
            return {ccPositionTexture_uColor_vert, ccPositionTexture_uColor_frag};
        case GLProgramCache::kPositionTextureA8Color:
            return {ccPositionTextureA8Color_vert, ccPositionTextureA8Color_frag};
        case GLProgramCache::kPosition_uColor:
            return {ccPosition_uColor_vert, ccPosition_uColor_frag};
        case GLProgramCache::kPositionLengthTexureColor:
            return {ccPositionColorLengthTexture_vert, ccPositionColorLengthTexture_frag};
        case GLProgramCache::kLabelNormal:
        case GLProgramCache::kLabelOutline:
            // Labels are rasterised with their colours and outline baked in.
            return {ccPositionTextureColor_noMVP_vert, ccPositionTextureColor_noMVP_frag};
        default:
            return {nullptr, nullptr};
    }
}
}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
    if (!g_programCache) {
        // The pointer is set before the programs load, so a getInstance call made during loading
        // finds this object instead of starting a second load.
        g_programCache = new GLProgramCache();
        g_programCache->loadDefaultGLPrograms();
    }
    return g_programCache;
}

void GLProgramCache::destroyInstance() {
    delete g_programCache;
    g_programCache = nullptr;
}

GLProgramCache::~GLProgramCache() {
    // A program that a GLProgramState still retains survives this release.
    for (auto& entry : programs_) entry.second->release();
}

void GLProgramCache::loadDefaultGLProgram(GLProgram* program, int type, bool alphaVariant) {
    const ProgramSource source = sourceOf(type);
    // A type without sources leaves the program untouched and logs nothing.
    if (!source.vert || !program) return;
    // The order matters: linking is skipped when compiling fails, and the uniform lookups need a
    // linked program.
    if (program->initWithByteArrays(source.vert, source.frag, alphaVariant) && program->link())
        program->updateUniforms();
    else
        log("GLProgramCache: standard program %d did not build", type);
}

// The program is stored even when its build failed, so a non-null lookup does not prove that it
// can draw; isLinked tells.
void GLProgramCache::loadOne(int type, const char* name, bool withVariant) {
    auto* program = new GLProgram();
    loadDefaultGLProgram(program, type, false);
    addGLProgram(program, name);
    // addGLProgram took its own reference, so the one from new is given up here and the map stays
    // as owner.
    program->release();
    if (!withVariant) return;
    auto* variant = new GLProgram();
    loadDefaultGLProgram(variant, type, true);
    addGLProgram(variant, std::string(name) + GLProgram::SHADER_FOR_ANDROID);
    variant->release();
}

// Thirteen calls, eight of them with a variant, build 21 programs. The label programs have no
// variant, so a label name with the suffix finds nothing.
void GLProgramCache::loadDefaultGLPrograms() {
    loadOne(kPositionTextureColor, GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, true);
    loadOne(kPositionTextureColor_noMVP, GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, true);
    loadOne(kPositionTextureColorAlphaTest, GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST, true);
    loadOne(kPositionTextureColorAlphaTestNoMV, GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST_NO_MV, true);
    loadOne(kPositionColor, GLProgram::SHADER_NAME_POSITION_COLOR, false);
    loadOne(kPositionColor_noMVP, GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP, false);
    loadOne(kPositionTexture, GLProgram::SHADER_NAME_POSITION_TEXTURE, true);
    loadOne(kPositionTexture_uColor, GLProgram::SHADER_NAME_POSITION_TEXTURE_U_COLOR, true);
    loadOne(kPositionTextureA8Color, GLProgram::SHADER_NAME_POSITION_TEXTURE_A8_COLOR, true);
    loadOne(kPosition_uColor, GLProgram::SHADER_NAME_POSITION_U_COLOR, false);
    loadOne(kPositionLengthTexureColor, GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR, true);
    loadOne(kLabelNormal, GLProgram::SHADER_NAME_LABEL_NORMAL, false);
    loadOne(kLabelOutline, GLProgram::SHADER_NAME_LABEL_OUTLINE, false);
}

// Puts newly built objects under the same names. Pointers fetched earlier are not updated: a
// GLProgramState stays on its old program until setGLProgram is called.
void GLProgramCache::reloadDefaultGLPrograms() {
    loadDefaultGLPrograms();
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
    auto it = programs_.find(key);
    return it == programs_.end() ? nullptr : it->second;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    // Retaining before the release below keeps a program alive when it is added again under its
    // own key: a count of 1 goes to 2 and back to 1, never to 0.
    program->retain();
    auto it = programs_.find(key);
    if (it != programs_.end()) {
        it->second->release();
        it->second = program;
    } else {
        programs_[key] = program;
    }
}

}  // namespace cocos2d
