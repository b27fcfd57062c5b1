/*
 * Pairs a program with uniform values that are stored by name and sent to GL when the state is
 * applied. The setters just record a kind and its numbers; apply makes the program current, sets
 * the built-in matrices and then uploads the recorded values. States are either created singly or
 * shared per program through the state cache, and a value set on a shared state is seen by all its
 * users.
 */
#include "engine/GLProgramState.h"

#include <cstring>

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLProgramStateCache.h"
#include "engine/GLStateCache.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"

namespace cocos2d {

// The result is autoreleased, so a caller that keeps it must retain it. Use this rather than
// getOrCreateWithGLProgram when the uniform values must not be shared.
GLProgramState* GLProgramState::create(GLProgram* glprogram) {
    if (!glprogram) return nullptr;
    auto* state = new GLProgramState(glprogram);
    state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* glprogram) {
    if (!glprogram) return nullptr;
    GLProgramStateCache* cache = GLProgramStateCache::getInstance();
    if (GLProgramState* shared = cache->getGLProgramState(glprogram)) return shared;
    GLProgramState* state = create(glprogram);
    cache->addGLProgramState(glprogram, state);
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& glProgramName) {
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(glProgramName);
    if (!program) {
        log("GLProgramState: no program named \"%s\"", glProgramName.c_str());
        return nullptr;
    }
    return getOrCreateWithGLProgram(program);
}

GLProgramState::GLProgramState(GLProgram* glprogram) : glprogram_(glprogram) {
    // The program must not be null here; create checks that before constructing.
    glprogram_->retain();
}

GLProgramState::~GLProgramState() {
    if (glprogram_) glprogram_->release();
}

// Recorded uniform values stay and are matched by name against the new program at the next apply.
void GLProgramState::setGLProgram(GLProgram* glprogram) {
    if (!glprogram || glprogram == glprogram_) return;
    // The new program is retained before the old one is let go, so it cannot be freed during the
    // swap.
    glprogram->retain();
    if (glprogram_) glprogram_->release();
    glprogram_ = glprogram;
}

void GLProgramState::apply(const Mat4& modelView) {
    applyGLProgram(modelView);
    applyUniforms();
}

void GLProgramState::applyGLProgram(const Mat4& modelView) {
    // The program has to be current first, because GL uniform calls write to the program in use.
    glprogram_->use();
    glprogram_->setUniformsForBuiltins(modelView);
}

// Expects the program to be in use already, as apply arranges through applyGLProgram.
void GLProgramState::applyUniforms() {
    for (auto& [name, value] : uniforms_) {
        // Looking the location up on each pass lets the same values serve another program after
        // setGLProgram.
        const int location = glprogram_->getUniformLocation(name);
        // A name the program does not use is skipped but stays recorded.
        if (location < 0) continue;
        switch (value.kind) {
            case Kind::Int:
                glprogram_->setUniformLocationWith1i(location, value.i);
                break;
            case Kind::Float:
                glprogram_->setUniformLocationWith1f(location, value.f[0]);
                break;
            case Kind::Vec2:
                glprogram_->setUniformLocationWith2f(location, value.f[0], value.f[1]);
                break;
            case Kind::Vec3:
                glprogram_->setUniformLocationWith3f(location, value.f[0], value.f[1], value.f[2]);
                break;
            case Kind::Vec4:
                glprogram_->setUniformLocationWith4f(location, value.f[0], value.f[1], value.f[2], value.f[3]);
                break;
            case Kind::Mat4:
                glprogram_->setUniformLocationWithMatrix4fv(location, value.f, 1);
                break;
            case Kind::Texture:
                // The texture goes to the unit and the sampler uniform receives the unit number,
                // not the texture id. With unit 2 and texture 57, 57 is bound to unit 2 and the
                // uniform is set to 2.
                GL::bindTexture2DN(static_cast<unsigned int>(value.unit), value.texture);
                glprogram_->setUniformLocationWith1i(location, value.unit);
                break;
        }
    }
}

// Finds or creates the entry and changes its kind without clearing old numbers. Each setter
// therefore writes every component its kind uploads; a Vec4 set again as a Vec3 may keep its old
// fourth number, which is no longer sent.
GLProgramState::UniformValue& GLProgramState::slot(const std::string& name, Kind kind) {
    UniformValue& v = uniforms_[name];
    v.kind = kind;
    return v;
}

void GLProgramState::setUniformInt(const std::string& name, int value) {
    slot(name, Kind::Int).i = value;
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    slot(name, Kind::Float).f[0] = value;
}

void GLProgramState::setUniformVec2(const std::string& name, float x, float y) {
    UniformValue& v = slot(name, Kind::Vec2);
    v.f[0] = x;
    v.f[1] = y;
}

void GLProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
    UniformValue& v = slot(name, Kind::Vec3);
    v.f[0] = x;
    v.f[1] = y;
    v.f[2] = z;
}

void GLProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    UniformValue& v = slot(name, Kind::Vec4);
    v.f[0] = x;
    v.f[1] = y;
    v.f[2] = z;
    v.f[3] = w;
}

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& value) {
    // The byte count comes from the source matrix, so f must have room for all of Mat4::m.
    std::memcpy(slot(name, Kind::Mat4).f, value.m, sizeof(value.m));
}

// Records the GL name alone and does not retain the texture, so the caller keeps it alive while
// this state draws with it. Null records name 0.
void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture) {
    setUniformTexture(name, texture ? texture->getName() : 0u);
}

void GLProgramState::setUniformTexture(const std::string& name, unsigned int textureId) {
    // This must run before slot, which overwrites the kind. The count test also keeps the index
    // operator from inserting a missing name.
    const bool known = uniforms_.count(name) != 0 && uniforms_[name].kind == Kind::Texture;
    UniformValue& v = slot(name, Kind::Texture);
    // A texture name keeps its unit when its texture changes. If the counter stands at 2, a first
    // name takes 2 and a second takes 3; setting the first again leaves it on 2.
    if (!known) v.unit = nextTextureUnit_++;
    v.texture = textureId;
}

// The fallback covers a name that was never set. The kind is not checked: after setUniformVec2
// with 3 and 4 this returns 3.
float GLProgramState::getUniformFloat(const std::string& name, float fallback) const {
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? fallback : it->second.f[0];
}

}  // namespace cocos2d
