/*
 * Plain vertex records for coloured, textured geometry, with the float colour and texture
 * coordinate types that go with them. The asserts at the end stop the build when padding or a
 * changed member alters the size of a vertex or quad.
 */
#pragma once
#include "engine/Mat4.h"
#include "engine/Types.h"

namespace cocos2d {

struct Color4F {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    Color4F() = default;
    Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
    // Maps each byte channel to the range 0 to 1: 255 becomes 1 and 51 becomes 0.2.
    explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct Tex2F {
    float u = 0;
    float v = 0;
    Tex2F() = default;
    Tex2F(float uu, float vv) : u(uu), v(vv) {}
};

// 24 bytes: position at 0, colour at 12, texture coordinates at 16.
struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

// Corners in the order top-left, bottom-left, top-right, bottom-right.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

struct V2F_C4B_T2F {
    Vec2 vertices;
    Color4B colors;
    Tex2F texCoords;
};

static_assert(sizeof(V3F_C4B_T2F) == 24, "vertex layout is part of the GL attribute set-up");
static_assert(sizeof(V3F_C4B_T2F_Quad) == 96, "four vertices");

}  // namespace cocos2d
