/*
 * Builds altered copies of a sprite by drawing it off-screen, reading the pixels back and running
 * a rule over each of them. The shared work sits in remade; the two public functions differ only
 * in the rule they pass. Drawing borrows the sprite's position for a moment, so the calls belong
 * on the thread that renders.
 */
#include "modules/common/SpriteImageEffects.h"

#include <functional>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace fightNS {
namespace {

using PixelRule = std::function<void(unsigned char* rgba, int x, int y, int width, int height)>;

cocos2d::Sprite* remade(cocos2d::Sprite* sprite, const PixelRule& rule) {
    if (!sprite) return nullptr;
    const cocos2d::Size size = sprite->getContentSize();
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    cocos2d::RenderTexture* target = cocos2d::RenderTexture::create(w, h);
    if (!target) return nullptr;
    const cocos2d::Vec2 position = sprite->getPosition();
    // Centres a sprite with a middle anchor in the target, whose origin is a corner; otherwise its
    // place on screen would push it out of the picture. The old position is put back after
    // drawing.
    sprite->setPosition(size.width / 2, size.height / 2);
    target->beginWithClear(0, 0, 0, 0);
    sprite->visit(cocos2d::Director::getInstance()->getRenderer(), cocos2d::Mat4::IDENTITY, 0);
    target->end();
    // Drawing is only queued until here, so the queue must be run before newImage reads the
    // pixels.
    cocos2d::Director::getInstance()->getRenderer()->render();
    sprite->setPosition(position);
    cocos2d::Image* image = target->newImage(true);
    if (!image) {
        cocos2d::log("MakeSprite: no picture could be read back; the copy is left blank");
        return cocos2d::Sprite::createWithTexture(target->getTexture());
    }
    unsigned char* data = image->getData();
    // Four bytes per pixel, row by row: in a picture 10 wide, pixel (2, 1) starts at byte (1 * 10
    // + 2) * 4 = 48.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rule(data + (static_cast<size_t>(y) * w + x) * 4, x, y, w, h);
    auto* texture = new cocos2d::Texture2D();
    texture->initWithImage(image);
    image->release();
    cocos2d::Sprite* copy = cocos2d::Sprite::createWithTexture(texture);
    // The sprite holds its own reference by now; this gives up the one from new, which would
    // otherwise leak.
    texture->release();
    copy->setPosition(position);
    return copy;
}

}  // namespace

cocos2d::Sprite* MakeSpiteGray(cocos2d::Sprite* sprite) {
    return remade(sprite, [](unsigned char* p, int, int, int, int) {
        // For (200, 100, 51) the sum is 20 + 60 + 15.3 = 95.3, cut to 95.
        const auto grey = static_cast<unsigned char>(0.1 * p[0] + 0.6 * p[1] + 0.3 * p[2]);
        p[0] = p[1] = p[2] = grey;
    });
}

cocos2d::Sprite* MakeSpiteCircle(cocos2d::Sprite* sprite) {
    return remade(sprite, [](unsigned char* p, int x, int y, int width, int) {
        const int r = width / 2;
        // At width 80, r is 40: the corner (0, 0) gives 3200 > 1600 and turns transparent, while
        // (0, 40) gives exactly 1600 and stays.
        if ((x - r) * (x - r) + (y - r) * (y - r) > r * r) p[3] = 0;
    });
}

}  // namespace fightNS
