/*
 * Draws a scene into an offscreen picture and then puts that picture on the previous target as a
 * mesh of movable tiles. beforeDraw saves the GL target state and redirects drawing; afterDraw
 * must follow it, as it restores that state before drawing. Each tile takes its position from
 * tiles_, which setTile changes, and its piece of the picture from getOriginalTile, which depends
 * only on the grid and window sizes.
 */
#include "engine/Grid.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/GLStateCache.h"
#include "engine/RenderTexture.h"
#include "engine/VertexTypes.h"

namespace cocos2d {

TiledGrid3D* TiledGrid3D::create(const Size& gridSize, const Size& windowSize) {
    auto* grid = new TiledGrid3D();
    if (!grid->init(gridSize, windowSize)) {
        delete grid;
        return nullptr;
    }
    grid->autorelease();
    return grid;
}

bool TiledGrid3D::init(const Size& gridSize, const Size& windowSize) {
    // Fractions are cut off, so a width of 15.9 gives 15 columns; gridSize_ then holds the whole
    // numbers in use.
    columns_ = static_cast<int>(gridSize.width);
    rows_ = static_cast<int>(gridSize.height);
    const int width = static_cast<int>(std::lround(windowSize.width));
    const int height = static_cast<int>(std::lround(windowSize.height));
    if (columns_ < 1 || rows_ < 1 || width < 1 || height < 1) return false;
    gridSize_ = Size(static_cast<float>(columns_), static_cast<float>(rows_));
    window_ = windowSize;
    target_ = RenderTexture::create(width, height);
    if (!target_) return false;
    target_->retain();
    tiles_.resize(static_cast<size_t>(columns_) * rows_);
    // The tiles start at their original places, so an untouched grid shows the picture unchanged.
    // The lookup needs columns_ and rows_ to be set already.
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_; ++x) tiles_[static_cast<size_t>(index(x, y))] = getOriginalTile(x, y);
    return true;
}

TiledGrid3D::~TiledGrid3D() {
    if (target_) target_->release();
}

Quad3 TiledGrid3D::getOriginalTile(int x, int y) const {
    Quad3 q;
    // index gives -1 for a tile outside the grid; getTile and setTile rely on the same value to
    // avoid reaching past tiles_.
    if (index(x, y) < 0) return q;
    const float w = window_.width / static_cast<float>(columns_);
    const float h = window_.height / static_cast<float>(rows_);
    const float left = static_cast<float>(x) * w, bottom = static_cast<float>(y) * h;
    q.bl = Vec3(left, bottom, 0);
    q.br = Vec3(left + w, bottom, 0);
    q.tl = Vec3(left, bottom + h, 0);
    q.tr = Vec3(left + w, bottom + h, 0);
    return q;
}

Quad3 TiledGrid3D::getTile(int x, int y) const {
    const int i = index(x, y);
    return i < 0 ? Quad3() : tiles_[static_cast<size_t>(i)];
}

void TiledGrid3D::setTile(int x, int y, const Quad3& corners) {
    const int i = index(x, y);
    if (i >= 0) tiles_[static_cast<size_t>(i)] = corners;
}

void TiledGrid3D::beforeDraw() {
    const unsigned int frameBuffer = target_->getFrameBufferName();
    // afterDraw makes the same test, so without a framebuffer it does not restore values that were
    // not saved here.
    if (!frameBuffer) return;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &savedFrameBuffer_);
    glGetIntegerv(GL_VIEWPORT, savedViewport_);
    // A clip or scissor set for the window has no meaning on the grid's own picture.
    savedStencilTest_ = glIsEnabled(GL_STENCIL_TEST) == GL_TRUE;
    savedScissorTest_ = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glDisable(GL_STENCIL_TEST);
    // The scissor must be off before glClear, which obeys it and would otherwise leave old pixels
    // outside the box.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    const Size& size = target_->getContentSize();
    glViewport(0, 0, static_cast<GLsizei>(size.width), static_cast<GLsizei>(size.height));
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

void TiledGrid3D::afterDraw() {
    if (!target_->getFrameBufferName()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(savedFrameBuffer_));
    glViewport(savedViewport_[0], savedViewport_[1], savedViewport_[2], savedViewport_[3]);
    if (savedStencilTest_) glEnable(GL_STENCIL_TEST);
    if (savedScissorTest_) glEnable(GL_SCISSOR_TEST);
    GLProgram* program = GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    // The previous target is already back at this point, so a missing program costs only the
    // tiles.
    if (!program) return;

    // Two triangles a tile; the picture's rows run from the bottom, as the window's do.
    std::vector<V2F_C4B_T2F> vertices;
    vertices.reserve(tiles_.size() * 6);
    const Color4B white(255, 255, 255, 255);
    // Pairs where a corner is now with where it was cut. In a 960 x 640 window of 15 x 10 tiles,
    // tile (3, 2) has its lower-left cut at (192, 128), giving texture coordinates (0.2, 0.2)
    // wherever the corner has moved.
    auto corner = [&](const Vec3& at, const Vec3& cut) {
        vertices.push_back({Vec2(at.x, at.y), white, Tex2F(cut.x / window_.width, cut.y / window_.height)});
    };
    // Tiles go out from the bottom row up and left to right, so where moved tiles overlap the
    // later one is drawn over the earlier.
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns_; ++x) {
            const Quad3& q = tiles_[static_cast<size_t>(index(x, y))];
            const Quad3 cut = getOriginalTile(x, y);
            corner(q.bl, cut.bl);
            corner(q.br, cut.br);
            corner(q.tl, cut.tl);
            corner(q.tl, cut.tl);
            corner(q.br, cut.br);
            corner(q.tr, cut.tr);
        }
    }
    program->use();
    program->setUniformsForBuiltins(Mat4::IDENTITY);
    GL::bindTexture2D(target_->getTexture()->getName());
    // The picture holds colours already multiplied by their alpha.
    GL::blendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GL::drawTriangles(vertices.data(), static_cast<unsigned int>(vertices.size()));
}

}  // namespace cocos2d
