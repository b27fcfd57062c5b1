#pragma once

// Thin wrappers over the GL state the engine switches most: the bound textures, the program,
// the blend function and the enabled vertex attributes. Each does nothing when no GL context
// exists, so headless runs can call them freely.
namespace cocos2d {

struct V2F_C4B_T2F;

namespace GL {

enum {
    VERTEX_ATTRIB_FLAG_NONE = 0,
    VERTEX_ATTRIB_FLAG_POSITION = 1 << 0,
    VERTEX_ATTRIB_FLAG_COLOR = 1 << 1,
    VERTEX_ATTRIB_FLAG_TEX_COORD = 1 << 2,
    VERTEX_ATTRIB_FLAG_POS_COLOR_TEX =
        VERTEX_ATTRIB_FLAG_POSITION | VERTEX_ATTRIB_FLAG_COLOR | VERTEX_ATTRIB_FLAG_TEX_COORD,
};

bool isDrawing();
void bindTexture2D(unsigned int textureId);
void bindTexture2DN(unsigned int textureUnit, unsigned int textureId);
void deleteTexture(unsigned int textureId);
void useProgram(unsigned int program);
void deleteProgram(unsigned int program);
void blendFunc(unsigned int sfactor, unsigned int dfactor);
void enableVertexAttribs(unsigned int flags);
// Draws the vertices as a list of triangles with the bound program, from client memory.
void drawTriangles(const V2F_C4B_T2F* vertices, unsigned int count);
// Forgets what is believed bound, after code that set GL state directly.
void invalidateStateCache();

}  // namespace GL
}  // namespace cocos2d
