/*
 * Turns shapes into one growing list of coloured triangles, built when a shape is added and kept
 * until clear. Every shape ends in addTriangle, so the vertex count stays a multiple of three.
 * draw only queues a command; the vertices are read when the renderer runs it, so the node must
 * still be alive then.
 */
#include "engine/DrawNode.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/GLStateCache.h"
#include "engine/Renderer.h"

namespace cocos2d {
namespace {
Color4B toBytes(const Color4F& c) {
    // Clamped before scaling so the cast cannot overflow: 1.2 becomes 255, and 0.5 gives 127.5,
    // which rounds to 128.
    auto byte = [](float v) { return static_cast<GLubyte>(std::lround((v < 0 ? 0 : v > 1 ? 1 : v) * 255)); };
    return Color4B(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Coordinates left at 0 have length 0 across the whole triangle, so the shader's disc test cuts
// nothing from plain shapes.
V2F_C4B_T2F vertex(const Vec2& p, const Color4B& c, float u = 0, float v = 0) {
    V2F_C4B_T2F out;
    out.vertices = p;
    out.colors = c;
    out.texCoords = Tex2F(u, v);
    return out;
}
}  // namespace

DrawNode* DrawNode::create() {
    auto* node = new DrawNode();
    node->init();
    node->autorelease();
    return node;
}

bool DrawNode::init() {
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR));
    return true;
}

void DrawNode::addTriangle(const V2F_C4B_T2F& a, const V2F_C4B_T2F& b, const V2F_C4B_T2F& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color) {
    const Color4B c = toBytes(color);
    // A square whose texture coordinates measure the distance from the centre; the shader
    // keeps the disc of length 1.
    const V2F_C4B_T2F a = vertex(Vec2(pos.x - radius, pos.y - radius), c, -1, -1);
    const V2F_C4B_T2F b = vertex(Vec2(pos.x - radius, pos.y + radius), c, -1, 1);
    const V2F_C4B_T2F d = vertex(Vec2(pos.x + radius, pos.y + radius), c, 1, 1);
    const V2F_C4B_T2F e = vertex(Vec2(pos.x + radius, pos.y - radius), c, 1, -1);
    // Two triangles sharing the diagonal from a to d make the square, six vertices per dot.
    addTriangle(a, b, d);
    addTriangle(a, d, e);
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    const Color4B c = toBytes(color);
    Vec2 d = to - from;
    const float length = d.length();
    // Equal ends have no direction, and dividing by the length would fail, so only a dot is drawn.
    if (length <= 0) {
        drawDot(from, radius, color);
        return;
    }
    // The normal, scaled to the radius. From (0,0) to (10,0) with radius 2 it is (0,2), so the
    // quad spans y from -2 to 2; the dots then round both ends.
    const Vec2 n(-d.y / length * radius, d.x / length * radius);
    const V2F_C4B_T2F a = vertex(from + n, c), b = vertex(from - n, c), e = vertex(to + n, c), f = vertex(to - n, c);
    addTriangle(a, b, e);
    addTriangle(b, f, e);
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // A radius of 0.5 gives a line one unit thick in the node's space.
    drawSegment(origin, destination, 0.5f, color);
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 a(origin.x, destination.y), b(destination.x, origin.y);
    drawLine(origin, a, color);
    drawLine(a, destination, color);
    drawLine(destination, b, color);
    drawLine(b, origin, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    drawSolidPoly(corners, 4, color);
}

void DrawNode::drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!verts || count < 3) return;
    drawSolidPoly(verts, static_cast<unsigned int>(count), fillColor);
    // The border is centred on the edge: a width of 4 reaches 2 units to either side. The modulo
    // joins the last corner to the first.
    if (borderWidth > 0)
        for (int i = 0; i < count; ++i) drawSegment(verts[i], verts[(i + 1) % count], borderWidth / 2, borderColor);
}

void DrawNode::drawSolidPoly(const Vec2* poli, unsigned int numberOfPoints, const Color4F& color) {
    if (!poli || numberOfPoints < 3) return;
    const Color4B c = toBytes(color);
    // A fan around the first point: five points give 0-1-2, 0-2-3 and 0-3-4, that is n - 2
    // triangles.
    for (unsigned int i = 1; i + 1 < numberOfPoints; ++i)
        addTriangle(vertex(poli[0], c), vertex(poli[i], c), vertex(poli[i + 1], c));
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    const Color4B c = toBytes(color);
    addTriangle(vertex(p1, c), vertex(p2, c), vertex(p3, c));
}

void DrawNode::clear() {
    vertices_.clear();
}

void DrawNode::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (vertices_.empty() || !renderer || !getGLProgramState()) return;
    // The command is a member because the renderer is given its address and runs it after draw has
    // returned.
    command_.init(getGlobalZOrder());
    // Kept on the node: a capture of the whole matrix would not fit the function's own room
    // and would cost an allocation every frame.
    drawTransform_ = transform;
    command_.func = [this]() { onDraw(drawTransform_); };
    renderer->addCommand(&command_);
}

void DrawNode::onDraw(const Mat4& transform) {
    getGLProgramState()->apply(transform);
    GL::blendFunc(blendFunc_.src, blendFunc_.dst);
    GL::drawTriangles(vertices_.data(), static_cast<unsigned int>(vertices_.size()));
}

}  // namespace cocos2d
