#pragma once
#include <string>

#include "engine/BlendFunc.h"
#include "engine/Node.h"
#include "engine/QuadCommand.h"
#include "engine/VertexTypes.h"

namespace cocos2d {

class SpriteFrame;
class Texture2D;

namespace ui {

// A picture drawn at any size in nine parts: the corners keep their size, the edges stretch
// along one axis and the centre along both. The cap insets are the centre's rectangle in the
// picture (x from the left, y from the top); none given means the middle third. The content
// size is the preferred size; below the corners' sum the corners shrink to fit.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const Rect& capInsets, const std::string& file);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& spriteFrameName,
                                                   const Rect& capInsets = Rect::ZERO);
    ~Scale9Sprite() override;

    bool init() override;
    virtual bool initWithSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets);
    virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    virtual bool setSpriteFrame(SpriteFrame* spriteFrame, const Rect& capInsets = Rect::ZERO);
    SpriteFrame* getSpriteFrame() const { return frame_; }

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return getContentSize(); }
    void setContentSize(const Size& size) override;
    const Size& getOriginalSize() const { return originalSize_; }
    void setInsetLeft(float inset);
    void setInsetTop(float inset);
    void setInsetRight(float inset);
    void setInsetBottom(float inset);
    float getInsetLeft() const { return insetLeft_; }
    float getInsetTop() const { return insetTop_; }
    float getInsetRight() const { return insetRight_; }
    float getInsetBottom() const { return insetBottom_; }

    void setBlendFunc(const BlendFunc& blendFunc) { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const { return blendFunc_; }
    Texture2D* getTexture() const;

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;
    size_t getQuadCount() const { return quadCount_; }

protected:
    void updateColor() override;

private:
    void updateInsets();
    void updateQuads();
    // Texture coordinates of a point of the picture, x from the left and y from the bottom.
    Tex2F texAt(float x, float y) const;

    SpriteFrame* frame_ = nullptr;  // retained
    Rect capInsets_;
    Size originalSize_;
    float insetLeft_ = 0, insetTop_ = 0, insetRight_ = 0, insetBottom_ = 0;
    BlendFunc blendFunc_ = BlendFunc::ALPHA_PREMULTIPLIED;
    V3F_C4B_T2F_Quad quads_[9];
    size_t quadCount_ = 0;
    QuadCommand command_;
};

}  // namespace ui

namespace extension {
using Scale9Sprite = ui::Scale9Sprite;
}

}  // namespace cocos2d
