#pragma once
#include "engine/Node.h"
#include "engine/Texture2D.h"

namespace cocos2d {

class Image;
class Sprite;

// An off-screen RGBA8888 picture to draw nodes into. begin() (or beginWithClear) points the
// drawing at it with a projection over its own size; nodes visited until end() are drawn into
// it when end() runs, at once, and the window's drawing is put back. newImage() reads it back
// in image row order (top row first). Without a GL context nothing is drawn and newImage
// gives null. Main thread only, outside a frame's visit.
class RenderTexture : public Node {
public:
    // Autoreleased; null for a size below 1 pixel.
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // A new image (the caller releases it), or null.
    Image* newImage(bool flipImage = true);

    Texture2D* getTexture() const { return texture_; }
    Sprite* getSprite() const { return sprite_; }
    // 0 without a GL context or when the target could not be made.
    unsigned int getFrameBufferName() const { return frameBuffer_; }

private:
    bool initWithSize(int width, int height);

    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    unsigned int frameBuffer_ = 0;
    unsigned int depthStencil_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool drawing_ = false;
    Mat4 savedProjection_;
};

}  // namespace cocos2d
