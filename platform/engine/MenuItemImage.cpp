/*
 * Turns file names or sprite frames into sprites and hands them to the base class, which keeps
 * them as children and picks the one shown. The create() overloads all end in the four-argument
 * one, passing an empty name or a null callback for what the caller left out. The frame setters
 * later swap a single image by the same base methods.
 */
#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"

namespace cocos2d {
namespace {
// An empty name gives null without trying a load, which the base takes as no image.
Node* spriteFromFile(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

Node* spriteFromFrame(SpriteFrame* frame) {
    return frame ? Sprite::createWithSpriteFrame(frame) : nullptr;
}
}  // namespace

MenuItemImage* MenuItemImage::create() {
    return create(std::string(), std::string(), std::string(), nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage) {
    return create(normalImage, selectedImage, std::string(), nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage) {
    return create(normalImage, selectedImage, disabledImage, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const ccMenuCallback& callback) {
    return create(normalImage, selectedImage, std::string(), callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalImage, const std::string& selectedImage,
                                     const std::string& disabledImage, const ccMenuCallback& callback) {
    auto* item = new MenuItemImage();
    item->initWithNormalSprite(spriteFromFile(normalImage), spriteFromFile(selectedImage),
                               spriteFromFile(disabledImage), callback);
    item->autorelease();
    return item;
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    // With a null frame the sprite goes but the item keeps its content size, so the box a touch
    // must hit stays as it was.
    setNormalImage(spriteFromFrame(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(spriteFromFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(spriteFromFrame(frame));
}

}  // namespace cocos2d
