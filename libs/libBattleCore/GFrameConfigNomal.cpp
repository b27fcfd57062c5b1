/*
 * Finds a program by name in the cache, wraps it in a state and puts that on the target sprite.
 * config() asks the virtual getProgramState() for the state, so a derived configuration can change
 * the program by overriding that alone. Normal drawing shares one state per program, while
 * newStateOf makes a separate one that can carry its own uniforms.
 */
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

// The shared state of normal drawing; null when its program is not loaded.
cocos2d::GLProgramState* normalState(cocos2d::GLProgram* program) {
    return program != nullptr ? cocos2d::GLProgramState::getOrCreateWithGLProgram(program) : nullptr;
}

}  // namespace

cocos2d::GLProgramState* GFrameConfigNomal::getProgramState() {
    return normalState(programNamed(GLProgramCreator::SPRITE_DEFAULT));
}

// Bypasses programNamed(), which would log a missing program.
void GFrameConfigNomal::shareWith(cocos2d::Node* node) {
    cocos2d::GLProgramState* state =
        normalState(cocos2d::GLProgramCache::getInstance()->getGLProgram(GLProgramCreator::SPRITE_DEFAULT));
    if (node != nullptr && state != nullptr) node->setGLProgramState(state);
}

void GFrameConfigNomal::config() {
    install(getProgramState());
}

cocos2d::GLProgramState* GFrameConfigNomal::newStateOf(const char* programName) {
    cocos2d::GLProgram* program = programNamed(programName);
    return program != nullptr ? cocos2d::GLProgramState::create(program) : nullptr;
}

// A null state leaves the target drawing with the program it had.
void GFrameConfigNomal::install(cocos2d::GLProgramState* state) {
    if (m_target != nullptr && state != nullptr) m_target->setGLProgramState(state);
}

}  // namespace fightNS
