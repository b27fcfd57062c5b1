/*
 * Declares a layer that owns its quad, render command and blend function, so drawing reuses them
 * instead of allocating. Changes of size and colour reach the quad through the two overrides
 * setContentSize and updateColor.
 */
#pragma once
#include "engine/BlendProtocol.h"
#include "engine/Layer.h"
#include "engine/QuadCommand.h"
#include "engine/VertexTypes.h"

namespace cocos2d {

// A layer filled with one colour and opacity, blended (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) by
// default. Fills the window unless given a size.
class LayerColor : public Layer, public BlendProtocol {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    // init() and the one-argument form both end here, so an override of this one sees them too.
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
    void setContentSize(const Size& size) override;

    void setBlendFunc(const BlendFunc& blendFunc) override { blendFunc_ = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return blendFunc_; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    void updateColor() override;

private:
    BlendFunc blendFunc_ = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    V3F_C4B_T2F_Quad quad_;
    // Handed to the renderer by pointer on each draw, and refers to quad_ in turn.
    QuadCommand command_;
};

}  // namespace cocos2d
