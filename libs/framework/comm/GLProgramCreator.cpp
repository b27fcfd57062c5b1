/*
 * Turns pairs of shader files into linked programs and registers them by name in the engine's
 * program cache. init runs createShader for each table entry with one common vertex file;
 * createShader reads both sources, compiles and links them, and logs the first step that fails. A
 * failure still yields a program object, so callers tell success by isLinked, which init sums up
 * in the flag behind allBuilt.
 */
#include "comm/GLProgramCreator.h"

#include <string>

#include "comm/GameDebugger.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"

// These strings are the cache keys under which init files the programs, so a lookup must use the
// same text.
const char* GLProgramCreator::SPRITE_DEFAULT = "SPRITE_DEFAULT";
const char* GLProgramCreator::PURE_COLOR_SPRITE = "COLOR_SPRITE";
const char* GLProgramCreator::GRAY_SPRITE = "GRAY_SPRITE";
const char* GLProgramCreator::COLOR_PERCENT_SPRITE = "COLOR_PERCENT_SPRITE";

namespace {

constexpr const char* kVertexFile = "shader/CommonVecter.v";

bool g_allBuilt = false;

// The whole file through the search paths; the reason it gives no source otherwise.
const char* readSource(const char* file, std::string& source) {
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(file);
    if (full.empty() || !files->isFileExist(full)) return "is missing";
    source = files->getStringFromFile(full);
    return source.empty() ? "is empty" : nullptr;
}

// One line: the compiler's message loses its line breaks.
void logFailure(const char* kind, const char* file, const char* reason, const char* fragmentFile, std::string detail) {
    // detail is taken by value because it is edited here; trailing blanks left by the replaced
    // line breaks are then trimmed.
    for (char& c : detail) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    while (!detail.empty() && detail.back() == ' ') detail.pop_back();
    GameDebugger::sendLog("cocos2d-x debug info", 0, "%s shader %s %s%s%s; the program of %s draws nothing", kind, file, reason,
                          detail.empty() ? "" : ": ", detail.c_str(), fragmentFile);
}

}  // namespace

cocos2d::GLProgram* GLProgramCreator::createShader(const char* fragmentFile, const char* vertexFile) {
    // Null names become empty strings, so neither the file lookup nor the log's %s receives a null
    // pointer.
    const char* fragmentName = fragmentFile != nullptr ? fragmentFile : "";
    const char* vertexName = vertexFile != nullptr ? vertexFile : "";
    auto* program = new cocos2d::GLProgram();
    // Autoreleased before anything can fail, so every return below hands out the object under the
    // same ownership.
    program->autorelease();
    std::string vertex, fragment;
    // A file without source never reaches the compiler, so its name is what the line gives.
    if (const char* reason = readSource(vertexName, vertex)) {
        logFailure("vertex", vertexName, reason, fragmentName, "");
        return program;
    }
    if (const char* reason = readSource(fragmentName, fragment)) {
        logFailure("fragment", fragmentName, reason, fragmentName, "");
        return program;
    }
    // The && keeps link from running on shaders that did not compile, and uniforms are updated
    // only once the link has succeeded.
    if (program->initWithByteArrays(vertex.c_str(), fragment.c_str()) && program->link()) {
        program->updateUniforms();
        return program;
    }
    switch (program->getFault()) {
        case cocos2d::GLProgram::Fault::VertexCompile:
            logFailure("vertex", vertexName, "does not compile", fragmentName, program->getErrorLog());
            break;
        case cocos2d::GLProgram::Fault::FragmentCompile:
            logFailure("fragment", fragmentName, "does not compile", fragmentName, program->getErrorLog());
            break;
        default:
            GameDebugger::sendLog("cocos2d-x debug info", 0, "shaders %s and %s do not link: %s", vertexName, fragmentName,
                                  program->getErrorLog().c_str());
            break;
    }
    return program;
}

bool GLProgramCreator::allBuilt() { return g_allBuilt; }

void GLProgramCreator::init() {
    struct Entry {
        const char* name;
        const char* fragment;
    };
    static const Entry kPrograms[] = {
        {SPRITE_DEFAULT, "shader/SpriteDefault.fsh"},
        {PURE_COLOR_SPRITE, "shader/PureColorFrag.fsh"},
        {GRAY_SPRITE, "shader/ColorGrayFrag.fsh"},
        {COLOR_PERCENT_SPRITE, "shader/ColorPecentFrag.fsh"},
    };
    // Starts true on each run and is only ever cleared in the loop, so one unlinked program is
    // enough to make allBuilt false.
    g_allBuilt = true;
    for (const Entry& e : kPrograms) {
        cocos2d::GLProgram* program = createShader(e.fragment, kVertexFile);
        if (!program->isLinked()) g_allBuilt = false;
        // A program that failed to link is cached as well, so its name still resolves to an
        // object.
        cocos2d::GLProgramCache::getInstance()->addGLProgram(program, e.name);
    }
}
