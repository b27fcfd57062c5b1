#pragma once
#include "engine/Types.h"

namespace cocos2d {

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    Vec3() = default;
    Vec3(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}
};

struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    Vec4() = default;
    Vec4(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}
};

// A 4x4 matrix in column-major order (m[12..14] is the translation), as GL takes it.
// Products read right to left: (a * b) applied to a point applies b first.
struct Mat4 {
    float m[16];

    Mat4();  // identity
    static const Mat4 IDENTITY;

    static Mat4 translation(float x, float y, float z = 0);
    static Mat4 scaling(float x, float y, float z = 1);
    // Counter-clockwise about +z, radians.
    static Mat4 rotationZ(float radians);
    static Mat4 orthographic(float left, float right, float bottom, float top, float zNear, float zFar);

    Mat4 operator*(const Mat4& o) const;
    bool operator==(const Mat4& o) const;
    Vec3 transformPoint(const Vec3& p) const;
    Vec2 transformPoint(const Vec2& p) const;
    // The inverse; the identity when the matrix cannot be inverted.
    Mat4 getInversed() const;
    bool isIdentity() const { return *this == IDENTITY; }
};

}  // namespace cocos2d
