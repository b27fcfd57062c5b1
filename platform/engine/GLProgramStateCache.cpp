/*
 * Keeps one state per program in a map keyed by the program's address, behind an instance made on
 * first request. Lookups lend the pointer without retaining it; replacing an entry or clearing the
 * map releases it.
 */
#include "engine/GLProgramStateCache.h"

#include "engine/GLProgramState.h"

namespace cocos2d {
namespace {
GLProgramStateCache* g_stateCache = nullptr;
}

GLProgramStateCache* GLProgramStateCache::getInstance() {
    if (!g_stateCache) g_stateCache = new GLProgramStateCache();
    return g_stateCache;
}

void GLProgramStateCache::destroyInstance() {
    delete g_stateCache;
    g_stateCache = nullptr;
}

GLProgramStateCache::~GLProgramStateCache() {
    removeAllGLProgramState();
}

GLProgramState* GLProgramStateCache::getGLProgramState(GLProgram* program) const {
    auto it = states_.find(program);
    return it == states_.end() ? nullptr : it->second;
}

void GLProgramStateCache::addGLProgramState(GLProgram* program, GLProgramState* state) {
    if (!program || !state) return;
    // Retained before the old entry is released, so adding the state that is already listed cannot
    // drop its count to zero in between.
    state->retain();
    auto it = states_.find(program);
    if (it != states_.end()) {
        it->second->release();
        it->second = state;
    } else {
        states_[program] = state;
    }
}

void GLProgramStateCache::removeAllGLProgramState() {
    for (auto& entry : states_) entry.second->release();
    states_.clear();
}

}  // namespace cocos2d
