/*
 * Draws part of a sprite by cutting its quad into new quads at each draw. The percentage, midpoint
 * and rates are clamped when set, so the builders use them unchecked. draw picks the bar or radial
 * builder, which works in fractions of the sprite from 0 to 1 and turns them into vertices through
 * vertexAt. The result is queued as one command that points into quads_.
 */
#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/GLProgram.h"
#include "engine/GLProgramState.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace cocos2d {
namespace {
const float kTwoPi = 6.28318530718f;

float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// Where the ray from `m` clockwise from straight up by `angle` leaves the unit square.
Vec2 exitPoint(const Vec2& m, float angle) {
    // Sine goes to x and cosine to y because the angle starts at straight up: 0 points to (0, 1),
    // a quarter turn to (1, 0).
    const float dx = std::sin(angle), dy = std::cos(angle);
    // t becomes the distance to the nearest side the ray heads for. A component close to zero is
    // skipped, as its side would be divided by almost nothing. From (0.5, 0.5) at 45 degrees both
    // sides give about 0.707, which is the corner (1, 1).
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (1 - m.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -m.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - m.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -m.y / dy);
    if (t > 1e8f) t = 0;
    return Vec2(clamp01(m.x + t * dx), clamp01(m.y + t * dy));
}

float clockwiseAngleTo(const Vec2& m, const Vec2& p) {
    // The arguments are x first, then y, so zero is straight up and angles grow clockwise. From
    // the centre, corner (0, 1) gives -45 degrees, moved to 315.
    float a = std::atan2(p.x - m.x, p.y - m.y);
    if (a < 0) a += kTwoPi;
    return a;
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    std::string name = GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR;
    if (sprite && sprite->getTexture() && sprite->getTexture()->getPixelFormat() == Texture2D::PixelFormat::ETC)
        name += GLProgram::SHADER_FOR_ANDROID;
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(name));
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == sprite_) return;
    // The new sprite is retained before the old one is released, so giving up the old one cannot
    // take the new one with it.
    if (sprite) sprite->retain();
    if (sprite_) sprite_->release();
    sprite_ = sprite;
    setContentSize(sprite_ ? sprite_->getContentSize() : Size::ZERO);
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (sprite_) sprite_->setColor(color);
}

void ProgressTimer::setOpacity(GLubyte opacity) {
    Node::setOpacity(opacity);
    if (sprite_) sprite_->setOpacity(opacity);
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::max(0.0f, std::min(100.0f, percentage));
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    midpoint_ = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    barChangeRate_ = Vec2(clamp01(rate.x), clamp01(rate.y));
}

V3F_C4B_T2F ProgressTimer::vertexAt(float fx, float fy) const {
    // Needs a sprite; draw returns before building when there is none.
    const V3F_C4B_T2F_Quad& q = sprite_->getQuad();
    auto mix = [fx, fy](float bl, float br, float tl, float tr) {
        // Bilinear: blends along the bottom and top edges by fx, then between the two by fy.
        return (bl * (1 - fx) + br * fx) * (1 - fy) + (tl * (1 - fx) + tr * fx) * fy;
    };
    V3F_C4B_T2F v;
    v.vertices = Vec3(mix(q.bl.vertices.x, q.br.vertices.x, q.tl.vertices.x, q.tr.vertices.x),
                      mix(q.bl.vertices.y, q.br.vertices.y, q.tl.vertices.y, q.tr.vertices.y), 0);
    v.texCoords = Tex2F(mix(q.bl.texCoords.u, q.br.texCoords.u, q.tl.texCoords.u, q.tr.texCoords.u),
                        mix(q.bl.texCoords.v, q.br.texCoords.v, q.tl.texCoords.v, q.tr.texCoords.v));
    v.colors = q.tl.colors;
    return v;
}

void ProgressTimer::buildBar() {
    const float p = percentage_ / 100;
    // A rate of 1 makes the extent follow the percentage, a rate of 0 keeps that axis at full
    // size.
    const float ax = (1 - barChangeRate_.x) + barChangeRate_.x * p;
    const float ay = (1 - barChangeRate_.y) + barChangeRate_.y * p;
    // The extent is split around the midpoint in proportion to the room on each side. Midpoint
    // 0.25 with extent 0.5 gives 0.125 to 0.625.
    const float minX = midpoint_.x * (1 - ax), maxX = midpoint_.x + ax * (1 - midpoint_.x);
    const float minY = midpoint_.y * (1 - ay), maxY = midpoint_.y + ay * (1 - midpoint_.y);
    if (maxX <= minX || maxY <= minY) return;
    V3F_C4B_T2F_Quad q;
    q.bl = vertexAt(minX, minY);
    q.br = vertexAt(maxX, minY);
    q.tl = vertexAt(minX, maxY);
    q.tr = vertexAt(maxX, maxY);
    quads_.push_back(q);
}

void ProgressTimer::buildRadial() {
    const float sweep = percentage_ / 100 * kTwoPi;
    if (sweep <= 0) return;
    const Vec2 m = midpoint_;
    // Boundary points in sweep order: the start, every corner inside the sweep, the end.
    std::vector<float> angles = {0};
    const Vec2 corners[4] = {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)};
    for (const Vec2& c : corners) {
        float a = clockwiseAngleTo(m, c);
        // Counter-clockwise, a corner at 90 degrees is reached after 270. Zero stays zero, so the
        // test below still drops it.
        if (reverse_) a = a == 0 ? 0 : kTwoPi - a;
        // A corner at angle 0 adds nothing, since the start point is already in the list.
        if (a > 0 && a < sweep) angles.push_back(a);
    }
    std::sort(angles.begin(), angles.end());
    // The sweep exceeds every corner kept, so it can go last without another sort. A centred
    // midpoint at 50 percent gives 0, 45, 135 and 180 degrees, hence three slices.
    angles.push_back(sweep);
    const V3F_C4B_T2F centre = vertexAt(m.x, m.y);
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const float a0 = reverse_ ? -angles[i] : angles[i];
        const float a1 = reverse_ ? -angles[i + 1] : angles[i + 1];
        const Vec2 p0 = exitPoint(m, a0), p1 = exitPoint(m, a1);
        // One triangle as a quad with two corners at the centre.
        V3F_C4B_T2F_Quad q;
        q.tl = q.tr = centre;
        q.bl = vertexAt(p0.x, p0.y);
        q.br = vertexAt(p1.x, p1.y);
        quads_.push_back(q);
    }
}

void ProgressTimer::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    // Cleared before the early return, so the quad count is 0 when nothing can be drawn.
    quads_.clear();
    if (!sprite_ || !sprite_->getTexture() || !getGLProgramState() || !renderer) return;
    if (type_ == Type::BAR)
        buildBar();
    else
        buildRadial();
    if (quads_.empty()) return;
    Texture2D* texture = sprite_->getTexture();
    // The command keeps the pointer to quads_, which must not change again until the frame is
    // rendered.
    command_.init(getGlobalZOrder(), texture->getName(), getGLProgramState(), sprite_->getBlendFunc(), quads_.data(),
                  static_cast<ssize_t>(quads_.size()), transform);
    // Set on every draw, 0 included, or a value from an earlier texture would remain in the
    // command.
    command_.setAlphaTextureID(texture->getAlphaTexture() ? texture->getAlphaTexture()->getName() : 0);
    renderer->addCommand(&command_);
}

}  // namespace cocos2d
