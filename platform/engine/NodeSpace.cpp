/*
 * Converts points and boxes between node and world space by building a 2x3 affine for each node
 * and composing them up the parent chain. The walk stops at the first Scene, whose own transform
 * is left out. The way back from the world inverts the composed matrix.
 */
#include "engine/NodeSpace.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"
#include "engine/Scene.h"

namespace cocos2d {
namespace {

// x' = a x + c y + tx, y' = b x + d y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(const Vec2& p) const { return Vec2(a * p.x + c * p.y + tx, b * p.x + d * p.y + ty); }
    // this after other
    Affine after(const Affine& o) const {
        Affine r;
        r.a = a * o.a + c * o.b;
        r.b = b * o.a + d * o.b;
        r.c = a * o.c + c * o.d;
        r.d = b * o.c + d * o.d;
        // The other transform's translation passes through this one's linear part before this
        // translation is added, which is why the order of composition matters.
        r.tx = a * o.tx + c * o.ty + tx;
        r.ty = b * o.tx + d * o.ty + ty;
        return r;
    }
    Affine inverted() const {
        const float det = a * d - b * c;
        Affine r;
        // A zero scale anywhere in the chain flattens the matrix and leaves no inverse. The
        // identity is returned then, so worldToNodePoint gives the point back unchanged.
        if (det == 0) return r;
        r.a = d / det;
        r.b = -b / det;
        r.c = -c / det;
        r.d = a / det;
        r.tx = (c * ty - d * tx) / det;
        r.ty = (b * tx - a * ty) / det;
        return r;
    }
};

Affine nodeToParent(const Node* node) {
    // Node rotation is clockwise in degrees while cos and sin turn counterclockwise, hence the
    // minus: a rotation of 90 gives b = -1, so (1, 0) goes to (0, -1).
    const float radians = -node->getRotation() * 3.14159265358979f / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    const float sx = node->getScaleX(), sy = node->getScaleY();
    // The node's own size: views that report their content's size still anchor on their own.
    const Size& size = node->Node::getContentSize();
    const Vec2 anchor(node->getAnchorPoint().x * size.width, node->getAnchorPoint().y * size.height);
    Affine t;
    t.a = cs * sx;
    t.b = sn * sx;
    t.c = -sn * sy;
    t.d = cs * sy;
    // Chosen so that the anchor lands on the position: with x 100, width 40, anchor 0.5 and scale
    // 2 unrotated, tx = 100 - 2 * 20 = 60.
    t.tx = node->getPositionX() - (t.a * anchor.x + t.c * anchor.y);
    t.ty = node->getPositionY() - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

Affine nodeToWorld(const Node* node) {
    Affine t;
    // The scene is the world: its own anchor does not move what it holds.
    for (const Node* n = node; n && !dynamic_cast<const Scene*>(n); n = n->getParent())
        t = nodeToParent(n).after(t);
    return t;
}

}  // namespace

Vec2 nodeToWorldPoint(const Node* node, const Vec2& point) {
    return nodeToWorld(node).apply(point);
}

Vec2 worldToNodePoint(const Node* node, const Vec2& point) {
    return nodeToWorld(node).inverted().apply(point);
}

Rect worldBoundingBox(const Node* node) {
    const Size& size = node->Node::getContentSize();
    const Affine t = nodeToWorld(node);
    // After a rotation or a negative scale any corner can be the extreme one, so all four are
    // carried over and measured.
    const Vec2 corners[4] = {t.apply(Vec2(0, 0)), t.apply(Vec2(size.width, 0)), t.apply(Vec2(0, size.height)),
                             t.apply(Vec2(size.width, size.height))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace cocos2d
