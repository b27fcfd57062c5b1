/*
 * Remembers the last textures, program, blend function and attribute mask in file-wide variables
 * and calls GL only when a request differs from them. This holds only while changes go through
 * these functions; code that calls GL directly must be followed by invalidateStateCache.
 * drawTriangles sets up its own vertex arrays but draws with whatever program, texture and
 * blending the caller has already chosen.
 */
#include "engine/GLStateCache.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/GLContext.h"
#include "engine/GLProgram.h"
#include "engine/VertexTypes.h"

namespace cocos2d {
namespace GL {
namespace {
const int kUnits = 4;
GLuint g_textures[kUnits] = {0, 0, 0, 0};
GLuint g_program = 0;
bool g_blendKnown = false;
GLenum g_src = GL_ONE;
GLenum g_dst = GL_ZERO;
unsigned int g_attribs = 0;
}  // namespace

bool isDrawing() {
    return GLContext::getInstance()->isAvailable();
}

void bindTexture2D(unsigned int textureId) {
    bindTexture2DN(0, textureId);
}

void bindTexture2DN(unsigned int textureUnit, unsigned int textureId) {
    // Only units 0 to 3 are tracked; a request for a higher one is dropped without a bind.
    if (!isDrawing() || textureUnit >= kUnits) return;
    if (g_textures[textureUnit] == textureId) return;
    g_textures[textureUnit] = textureId;
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, textureId);
    // Unit 0 is made active again, so code that binds a texture without choosing a unit reaches
    // unit 0.
    glActiveTexture(GL_TEXTURE0);
}

void deleteTexture(unsigned int textureId) {
    if (!isDrawing() || textureId == 0) return;
    // GL may hand a deleted name out again. A remembered copy would then make the bind of the new
    // texture look redundant and be skipped.
    for (GLuint& t : g_textures)
        if (t == textureId) t = 0;
    glDeleteTextures(1, &textureId);
}

void useProgram(unsigned int program) {
    if (!isDrawing() || program == g_program) return;
    g_program = program;
    glUseProgram(program);
}

void deleteProgram(unsigned int program) {
    if (!isDrawing() || program == 0) return;
    if (program == g_program) g_program = 0;
    glDeleteProgram(program);
}

void blendFunc(unsigned int sfactor, unsigned int dfactor) {
    if (!isDrawing()) return;
    // The stored factors count only once g_blendKnown is set, so the first call after start or
    // invalidation reaches GL whatever it asks for.
    if (g_blendKnown && sfactor == g_src && dfactor == g_dst) return;
    g_blendKnown = true;
    g_src = sfactor;
    g_dst = dfactor;
    // One and zero mean that the source replaces the target, which is the same as no blending.
    if (sfactor == GL_ONE && dfactor == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(sfactor, dfactor);
    }
}

void enableVertexAttribs(unsigned int flags) {
    if (!isDrawing()) return;
    for (unsigned int i = 0; i < 3; ++i) {
        // Bit i stands for attribute index i. Going from mask 1 to mask 7 enables arrays 1 and 2
        // and leaves 0 alone.
        const unsigned int bit = 1u << i;
        const bool want = (flags & bit) != 0;
        if (want == ((g_attribs & bit) != 0)) continue;
        if (want)
            glEnableVertexAttribArray(i);
        else
            glDisableVertexAttribArray(i);
    }
    g_attribs = flags;
}

void drawTriangles(const V2F_C4B_T2F* vertices, unsigned int count) {
    if (!isDrawing() || count == 0) return;
    enableVertexAttribs(VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    // With no buffer bound, GL reads the pointers below as addresses in client memory, not as
    // offsets into a buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const GLsizei stride = sizeof(V2F_C4B_T2F);
    const auto* base = reinterpret_cast<const char*>(vertices);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(V2F_C4B_T2F, vertices));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          base + offsetof(V2F_C4B_T2F, colors));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(V2F_C4B_T2F, texCoords));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
}

void invalidateStateCache() {
    for (GLuint& t : g_textures) t = 0;
    g_program = 0;
    g_blendKnown = false;
    g_attribs = 0;
    // The cleared mask says that the three arrays are off, so they are really switched off to
    // match it.
    if (isDrawing())
        for (unsigned int i = 0; i < 3; ++i) glDisableVertexAttribArray(i);
}

}  // namespace GL
}  // namespace cocos2d
