#pragma once
#include <vector>

#include "engine/Node.h"
#include "engine/QuadCommand.h"

namespace cocos2d {

class Sprite;

// Shows part of a sprite by a percentage (0 to 100): as a bar growing from the midpoint along
// the axes of the bar change rate, or as a radial sweep clockwise from twelve o'clock around
// the midpoint (counter-clockwise when reversed; a bar's direction comes from its midpoint). Midpoint and rates are fractions of the
// sprite's size. The program is the standard texture-colour one (alpha-texture variant for ETC).
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    bool initWithSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);

    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    float getPercentage() const { return percentage_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setBarChangeRate(const Vec2& rate);
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    void setReverseProgress(bool reverse) { reverse_ = reverse; }

    // Colour and opacity are the sprite's.
    void setColor(const Color3B& color) override;
    void setOpacity(GLubyte opacity) override;

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
    // Quads (one per bar, one per radial slice) built at the last draw.
    size_t getQuadCount() const { return quads_.size(); }

private:
    // The sprite's vertex at the fraction (fx, fy) of its quad, colours from the sprite.
    V3F_C4B_T2F vertexAt(float fx, float fy) const;
    void buildBar();
    void buildRadial();

    Sprite* sprite_ = nullptr;
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
    std::vector<V3F_C4B_T2F_Quad> quads_;
    QuadCommand command_;
};

}  // namespace cocos2d
