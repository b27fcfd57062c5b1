#include "GFrameConfigNomal.h"

#include "comm/GLProgramCreator.h"
#include "comm/GameDebugger.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramState.h"
#include "engine/Sprite.h"

namespace fightNS {
namespace {

cocos2d::GLProgram* programNamed(const char* name) {
    cocos2d::GLProgram* program = cocos2d::GLProgramCache::getInstance()->getGLProgram(name);
    if (program == nullptr) GameDebugger::sendLog("cocos2d-x debug info", 0, "no program %s", name);
    return program;
}

}  // namespace

cocos2d::GLProgramState* GFrameConfigNomal::getProgramState() {
    cocos2d::GLProgram* program = programNamed(GLProgramCreator::SPRITE_DEFAULT);
    return program != nullptr ? cocos2d::GLProgramState::getOrCreateWithGLProgram(program) : nullptr;
}

void GFrameConfigNomal::shareWith(cocos2d::Node* node) {
    cocos2d::GLProgram* program = cocos2d::GLProgramCache::getInstance()->getGLProgram(GLProgramCreator::SPRITE_DEFAULT);
    if (node != nullptr && program != nullptr)
        node->setGLProgramState(cocos2d::GLProgramState::getOrCreateWithGLProgram(program));
}

void GFrameConfigNomal::config() {
    install(getProgramState());
}

cocos2d::GLProgramState* GFrameConfigNomal::newStateOf(const char* programName) {
    cocos2d::GLProgram* program = programNamed(programName);
    return program != nullptr ? cocos2d::GLProgramState::create(program) : nullptr;
}

void GFrameConfigNomal::install(cocos2d::GLProgramState* state) {
    if (m_target != nullptr && state != nullptr) m_target->setGLProgramState(state);
}

}  // namespace fightNS
