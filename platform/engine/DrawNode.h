#pragma once
#include <vector>

#include "engine/BlendFunc.h"
#include "engine/CustomCommand.h"
#include "engine/Node.h"
#include "engine/VertexTypes.h"

namespace cocos2d {

// Shapes kept as coloured triangles in the node's space and drawn with one call per frame:
// dots, thick segments, filled and outlined polygons, rectangles and triangles. Colours are
// not premultiplied; the shader premultiplies them, so the default blend is (ONE,
// ONE_MINUS_SRC_ALPHA). clear() forgets every shape.
class DrawNode : public Node {
public:
    static DrawNode* create();

    bool init() override;

    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // Convex polygons; a border of width 0 draws none.
    void drawPolygon(const Vec2* verts, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const Vec2* poli, unsigned int numberOfPoints, const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    void clear();

    void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    size_t getVertexCount() const { return vertices_.size(); }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

private:
    void addTriangle(const V2F_C4B_T2F& a, const V2F_C4B_T2F& b, const V2F_C4B_T2F& c);
    void onDraw(const Mat4& transform);

    std::vector<V2F_C4B_T2F> vertices_;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    CustomCommand command_;
    Mat4 drawTransform_;
};

}  // namespace cocos2d
