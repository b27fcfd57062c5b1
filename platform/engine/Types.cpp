/*
 * Defines the shared constants and the vector maths that needs the standard maths library.
 */
#include "engine/Types.h"

#include <cmath>

namespace cocos2d {

const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Size Size::ZERO(0, 0);
const Rect Rect::ZERO(0, 0, 0, 0);
const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);

float Vec2::length() const {
    return std::sqrt(x * x + y * y);
}

float Vec2::getAngle() const { return std::atan2(y, x); }

Vec2 Vec2::getNormalized() const {
    const float n = length();
    // (3, 4) has length 5 and gives (0.6, 0.8); the zero test avoids dividing by zero.
    return n == 0 ? *this : Vec2(x / n, y / n);
}

}  // namespace cocos2d
