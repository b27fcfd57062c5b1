#pragma once
#include <string>

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/QuadCommand.h"
#include "engine/TextureProtocol.h"
#include "engine/VertexTypes.h"

namespace cocos2d {

class SpriteFrame;
class Texture2D;

// A node that draws one textured quad: a rectangle of a texture (possibly stored rotated in
// a sheet, possibly trimmed with an offset) in its node colour and opacity. Textures with
// premultiplied alpha blend with (ONE, ONE_MINUS_SRC_ALPHA) and have their colour scaled by
// the opacity; others blend with (SRC_ALPHA, ONE_MINUS_SRC_ALPHA). The program is the
// standard no-MVP texture-colour program, its alpha-texture variant for ETC textures.
// A sprite made without a picture has a white texture and an empty rectangle: it draws nothing
// until it is given a rectangle, and then its colour alone shows.
class Sprite : public Node, public TextureProtocol {
public:
    static Sprite* create();
    // Null when the file cannot be loaded.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame);
    // Null (with a log line) when the frame cache has no such name.
    static Sprite* createWithSpriteFrameName(const std::string& spriteFrameName);

    Sprite();
    ~Sprite() override;

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    // Sets the texture first, then chooses the program by its pixel format.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* spriteFrame);
    virtual bool initWithSpriteFrameName(const std::string& spriteFrameName);
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    // Installs the standard program for the current texture; subclasses that manage their
    // own program make it do nothing.
    virtual void updateGLProgram();

    // TextureProtocol
    Texture2D* getTexture() const override { return texture_; }
    void setTexture(Texture2D* texture) override;
    void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return blendFunc_; }

    void setTexture(const std::string& filename);
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    const Vec2& getOffsetPosition() const { return offsetPosition_; }

    // Takes texture, rectangle, rotation and offset of the frame; re-chooses the program when
    // the sprite had no texture or the frame's texture has another pixel format.
    virtual void setSpriteFrame(SpriteFrame* newFrame);
    virtual void setSpriteFrame(const std::string& spriteFrameName);
    // A new frame describing what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flippedX);
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flippedY);
    bool isFlippedY() const { return flippedY_; }

    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }

    // The quad in the sprite's own space.
    const V3F_C4B_T2F_Quad& getQuad() const { return quad_; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    void updateColor() override;
    void setTextureCoords(const Rect& rect);
    void setVertexRect(const Rect& rect);
    void updateBlendFunc();
    void updateVertices();

    Texture2D* texture_ = nullptr;  // retained
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 unflippedOffsetPositionFromCenter_;
    Vec2 offsetPosition_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool opacityModifyRGB_ = false;
    // Every change of quad_ goes through here, so the world copy is rebuilt.
    void quadChanged() { worldQuadValid_ = false; }

    V3F_C4B_T2F_Quad quad_;
    QuadCommand quadCommand_;

private:
    // quad_ in the world of the last draw, rebuilt when the quad or the transform changed.
    V3F_C4B_T2F_Quad worldQuad_;
    Mat4 worldQuadTransform_;
    bool worldQuadValid_ = false;
};

}  // namespace cocos2d
