#include "comm/GLProgramCreator.h"

#include <string>

#include "comm/GameDebugger.h"
#include "engine/FileUtils.h"
#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"

const char* GLProgramCreator::SPRITE_DEFAULT = "SPRITE_DEFAULT";
const char* GLProgramCreator::PURE_COLOR_SPRITE = "COLOR_SPRITE";
const char* GLProgramCreator::GRAY_SPRITE = "GRAY_SPRITE";
const char* GLProgramCreator::COLOR_PERCENT_SPRITE = "COLOR_PERCENT_SPRITE";

namespace {

constexpr const char* kVertexFile = "shader/CommonVecter.v";

std::string readSource(const char* file) {
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(file != nullptr ? file : "");
    return full.empty() ? std::string() : files->getStringFromFile(full);
}

}  // namespace

cocos2d::GLProgram* GLProgramCreator::createShader(const char* fragmentFile, const char* vertexFile) {
    const std::string vertex = readSource(vertexFile);
    const std::string fragment = readSource(fragmentFile);
    auto* program = new cocos2d::GLProgram();
    if (program->initWithByteArrays(vertex.c_str(), fragment.c_str()) && program->link()) {
        program->updateUniforms();
    } else {
        GameDebugger::sendLog("cocos2d-x debug info", 0, "shader %s did not build: %s", fragmentFile ? fragmentFile : "",
                              program->getErrorLog().c_str());
    }
    program->autorelease();
    return program;
}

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
    for (const Entry& e : kPrograms)
        cocos2d::GLProgramCache::getInstance()->addGLProgram(createShader(e.fragment, kVertexFile), e.name);
}
